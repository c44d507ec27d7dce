#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector2.h"
#include "engine/render/mesh.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "kit/sliders/numbers.h"
#include "kit/sliders/world_slider.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"

namespace Class7 {

// Three digit places that show an angle with its leading zeros ("045"), one place a frame.
class anglevalues : public engine::Behaviour {
  public:
    std::vector<int> numbers = std::vector<int>(3);
    std::vector<engine::Ref<Numbers>> AngleNumbers = std::vector<engine::Ref<Numbers>>(3);

    void setnumbervalues(int value);
    engine::Step SetNumber(int value);

    static void declare(engine::TypeBuilder<anglevalues>& t);
};

// A grid triangle with two angles shown; the student sets the third interior angle or the
// exterior angle at P2 on the slider and answers. Each answer posts and reloads the scene.
class TriangleGenerator : public engine::Behaviour {
  public:
    float Width = 0.2f;
    std::vector<engine::Vector2> P = std::vector<engine::Vector2>(3);
    std::vector<float> angle = std::vector<float>(4);
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Ref<anglevalues>> angleValue = std::vector<engine::Ref<anglevalues>>(4);
    std::vector<engine::Ref<engine::GameObject>> angleName = std::vector<engine::Ref<engine::GameObject>>(4);
    engine::Ref<Slidermath> slider;
    engine::Vector2 TriangleOffset;
    engine::Ref<engine::GameObject> cube;
    engine::Ref<engine::GameObject> ResultPanel;
    int No = 2;
    bool _TrackFound = true;
    bool isGameAR = false;

    void awake() override;
    void start() override;
    void update() override { round_.tick(); }
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override { gate_.onDisable(); }

    void TrackFound(bool found);
    void ButtonClick();
    void Genrate();
    void Slidervalue(int value);
    void check();
    // Draws the triangle of `P`: its solid, its angles and its marks.
    void CreateTriangle();

    // Whether a triangle has been drawn in this scene load.
    bool drawn() const { return drawn_; }

    static void declare(engine::TypeBuilder<TriangleGenerator>& t);

  private:
    anglevalues* display(int index);

    kit::GameRound<Analytics> round_;
    kit::TrackingGate gate_;
    bool drawn_ = false;
};

// The learn page: the interior-angle rule (even buttons) or the exterior-angle rule (odd).
class TriangleLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> tagtext;
    std::vector<engine::Ref<engine::GameObject>> formula = std::vector<engine::Ref<engine::GameObject>>(2);
    std::vector<engine::Ref<engine::GameObject>> Answer = std::vector<engine::Ref<engine::GameObject>>(2);

    void OnButtonClick(int i);
    static void declare(engine::TypeBuilder<TriangleLearn>& t);
};

// A triangle of line bars in the y-z plane with its exterior angle at B and the angles at A and C.
class formangles : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> line1, line2, line3, line4;
    int angle1 = 0;
    int angle2 = 0;
    int angle3 = 0;
    int length1 = 0;
    int length2 = 0;
    int length3 = 0;
    int calculateangle = 0;
    engine::Ref<engine::GameObject> A, B, C;
    engine::Ref<anglevalues> _angleval;
    engine::Ref<anglevalues> _angleval2;

    void start() override { makeangle(); }
    void makeangle();
    static void declare(engine::TypeBuilder<formangles>& t);
};

}  // namespace Class7
