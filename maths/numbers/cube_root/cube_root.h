/*
 * Declares the components of a cube-root exercise: numbered cubes that can be marked, and a
 * manager that keeps references to them along with the question, the answer text and the number
 * meshes. Scene objects and components are held through engine::Ref, while materials and meshes
 * are shared pointers that can have several owners. Both classes have a static declare that takes
 * a TypeBuilder of their own type.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_fields.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class8 {

// One numbered cube of the grid.
class CubeContainer : public engine::Behaviour {
  public:
    bool isSelected = false;
    int value = 0;
    std::shared_ptr<engine::Material> defaultMaterial;

    void start() override;

    static void declare(engine::TypeBuilder<CubeContainer>& t);
};

// Asks for the cube root of n·n·n; three selected cubes showing n answer it.
class CubeManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Cube;
    engine::Ref<engine::GameObject> Cube1;
    std::shared_ptr<engine::Material> cubeMaterial;
    engine::Ref<engine::GameObject> ResultPanel;
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Text> Answer;
    std::vector<std::shared_ptr<engine::Mesh>> Numbers;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> buttonContainer;
    engine::Vector3 currentPosition;
    // This list and selectedCube refer to the cube components and hold no copies, so a change to
    // isSelected or value on a cube is seen through either.
    std::vector<engine::Ref<CubeContainer>> cubecontainer;
    int cubeRoot = 0;
    std::vector<engine::Ref<CubeContainer>> selectedCube;
    int number = 0;
    std::vector<int> tempNum;
    int tempI = 0, tempJ = 0;
    int ans = 1;

    void start() override;
    void update() override;

    void genrateCuberootValue();
    void Grid();
    void cubeColor(engine::GameObject& cube);
    int selectedElement();
    void Check();
    // Has the return type of the engine's coroutines, which are launched through startStep rather
    // than called as plain functions.
    engine::Step showResult();
    void Restart();
    void tutorial();
    void closeTutorial();

    static void declare(engine::TypeBuilder<CubeManager>& t);

  private:
    void setFace(engine::GameObject& cube, size_t face, int digit);
    void writeAnswer(const std::string& text);
    // Every check is judged and reported; the student may check again.
    kit::VerdictRounds<Analytics> answers_;
};

}  // namespace Class8
