#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/slider.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class9 {

// World units per grid step.
inline constexpr float kGridStep = 0.52f;

// A slider value in grid steps, truncated toward zero (1.03 reads 1).
int gridSteps(float value);

// The task: the rectangle (or square) with corners (+-x, +-y).
std::string coordinateTask(int x, int y);

// The game: four corners marked by two sliders, judged against the asked ones.
class CoordinateGeometry : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> XAxis;
    engine::Ref<engine::GameObject> intersectPoint1;
    engine::Ref<engine::GameObject> intersectPoint2;
    engine::Ref<engine::GameObject> intersectPoint3;
    engine::Ref<engine::GameObject> intersectPoint4;
    engine::Ref<engine::GameObject> xObject;
    engine::Ref<engine::GameObject> yObject;
    engine::Ref<engine::Slider> xSlider;
    engine::Ref<engine::Slider> ySlider;
    engine::Ref<engine::TextMesh> Question;
    engine::Ref<engine::GameObject> resultPanel;
    int pointX = 0;
    int pointY = 0;
    float X = 0.f;
    float Y = 0.f;
    std::array<engine::Vector2, 4> Points{};
    std::array<bool, 4> b{};

    void awake() override;
    void start() override;

    void PointGenrate();
    void OnValueChange(int i);
    void Check();
    void Draw();
    engine::Step wait(int count);
    void RestartGame();

    static void declare(engine::TypeBuilder<CoordinateGeometry>& t);

  private:
    kit::VerdictRounds<Class9::Analytics> rounds_;
};

// One shape's corner labels and the colour it takes when tapped.
struct TextList {
    std::vector<engine::Ref<engine::TextMesh>> textField;
    engine::Color color = engine::Color::white();

    static void declare(engine::RecordBuilder<TextList>& r) {
        r.field("textField", &TextList::textField).field("color", &TextList::color);
    }
};

// The learn panel: a tapped rectangle or square shows its corner labels.
class CoordiateLearn : public engine::Behaviour {
  public:
    std::vector<TextList> Text;

    void update() override;
    void Onclick(int i, engine::GameObject* selectObj);

    static void declare(engine::TypeBuilder<CoordiateLearn>& t);
};

}  // namespace Class9
