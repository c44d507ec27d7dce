#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/registry.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class9::triangle {

// An angle label: the nearest whole number (halves to even) and "'" for the degree sign.
std::string angleLabel(float degrees);
// A side label with one decimal.
std::string sideLabel(float length);
// The pen's heading: `axis` turned by `degrees` in the x-z plane, a positive turn from +x toward +z.
engine::Vector3 heading(const engine::Vector3& axis, float degrees);

// The shown triangle: a random thin prism in the object's x-y plane, two of its angles and its
// three sides written beside it.
class MeshGenrator : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<MeshGenrator, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::MeshRenderer> mr;
    engine::Mesh* mesh = nullptr;
    std::array<float, 3> angles{};
    std::array<float, 3> distance{};
    std::array<engine::Ref<engine::TextMesh>, 3> angleText;
    std::array<engine::Ref<engine::TextMesh>, 3> distanceText;

    void awake() override;
    void start() override;

    void CreateRandomPoints(float triangleMaxSize, float triangleMinSize);
    void CreateMesh(const std::array<engine::Vector2, 3>& P, float width);

    static void declare(engine::TypeBuilder<MeshGenrator>& t);

  private:
    void place(const engine::Ref<engine::TextMesh>& label, const char* field, const engine::Vector3& at);
};

// The pen: the angle slider turns it, the distance slider moves it forward, the fix button records
// each turn and side; after the third side the drawing is judged against the shown triangle.
class Rotatteanddraw : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> Angle;
    engine::Ref<engine::Slider> Distance;
    engine::Ref<engine::Text> TextSliderAngle;
    engine::Ref<engine::Text> TextSliderDistance;
    engine::Ref<engine::LineRenderer> Triangle;
    engine::Ref<engine::Button> FixButton;
    float startAngle = 0.f;
    engine::Vector3 startposition;
    engine::Vector3 currentaxis;
    bool state = false;
    int lineindex = 1;
    std::vector<float> AllAngles;
    std::vector<float> AllSides;
    engine::Vector3 temp;
    bool j = false;

    void awake() override;
    void start() override;
    void update() override;

    void FixTemp();
    void OnMove();
    void Submit();

    static void declare(engine::TypeBuilder<Rotatteanddraw>& t);

  private:
    void show(const engine::Ref<engine::Slider>& slider, const char* field, bool visible);
    float angleValue() const { return Angle ? Angle->value() : 0.f; }
    float distanceValue() const { return Distance ? Distance->value() : 0.f; }

    kit::GameRound<Class9::Analytics> round_;
};

}  // namespace Class9::triangle

namespace Class9 {

// The free pen of the practice scene: the rotate slider turns it in the x-y plane, each change of
// the draw slider moves it forward again; nothing is judged.
class Triangles : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> rotateSlider;
    engine::Ref<engine::Slider> drawSlider;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::LineRenderer> line;
    int i = 0;

    void start() override;

    void HideAndShow(bool j);
    void OnClickRotation();
    void OnClickDraw();
    // The student lets go of the rotate slider, then of the draw slider.
    void OnRotationUp();
    void OnDrawUp();

    static void declare(engine::TypeBuilder<Triangles>& t);

  private:
    void show(const engine::Ref<engine::Slider>& slider, const char* field, bool visible);
};

}  // namespace Class9
