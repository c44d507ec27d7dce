#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/button3d/button3d.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"

namespace Class8 {

// How many cans of paint cover a brick wall? The student lines up cans and submits; a roller then
// paints the wall, and a new wall follows. The game never ends by itself.
class c_M811_Manager : public engine::Behaviour {
  public:
    int num_Cans = 0;
    float can_Cap = 0.f;
    engine::Ref<engine::GameObject> canTemplate;
    std::vector<engine::Ref<engine::GameObject>> paintCans;
    engine::Vector3 paintCanStartPos{9.75f, -4.f, 0.f};
    engine::Vector3 paintCanPos;
    engine::Ref<engine::GameObject> roller;
    std::vector<engine::Vector3> rollerMovementTransforms;
    int rollerIndex = 0;
    int rows = 0;
    int colums = 0;
    int length = 0;
    int breadth = 0;
    engine::Ref<engine::GameObject> brickTemplate;
    std::vector<engine::Ref<engine::GameObject>> brickWall;
    engine::Ref<engine::GameObject> wallObj;
    engine::Ref<engine::TextMesh> canNumText;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Text> detsText;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> detailPanel;
    bool isPainting = false;
    bool trackFound = false;
    bool isAR = false;
    float t = 0.f;

    void awake() override;
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override { gate_.onDisable(); }
    void start() override;
    void update() override;

    void TrackFound(bool found) { trackFound = found; }
    void Next();
    void ResetPaints();
    void DestroyandClearList(std::vector<engine::Ref<engine::GameObject>>& list);
    void CreateQuestions();
    void GenerateBricks();
    void f_ClickCan();
    void f_ClickInfo(engine::GameObject* panel);
    void f_Submit();
    void SetRollerTransforms(int n);
    engine::Step Paint(std::string message, engine::Color colour);

    // Whether the game has laid out its scene (after the target was found, in AR).
    bool laidOut() const { return laidOut_; }

    static void declare(engine::TypeBuilder<c_M811_Manager>& t);

  private:
    engine::Step begin();
    void layOut();
    engine::GameObject* copyOf(const engine::Ref<engine::GameObject>& original, const char* field,
                               const engine::Vector3& at, engine::GameObject* parent);

    kit::TrackingGate gate_;
    geometry::ReplayRound<kit::GameRound<Analytics>> round_;
    engine::StepHandle painting_;
    bool laidOut_ = false;
};

struct Button3DRules {
    static constexpr auto press = kit::button3d::PressOn::Down;
};

class c_M811_Button3D : public kit::button3d::Button3DBody<c_M811_Button3D, Button3DRules> {};

// Puts the game's buttons on the left and right screen edges, whatever the screen's shape.
class c_M811_RoomCreator : public engine::Behaviour {
  public:
    float WIDTH = 0.f;
    float HEIGHT = 0.f;
    // The transforms of these objects.
    engine::Ref<engine::GameObject> ButtonSubmit;
    engine::Ref<engine::GameObject> ButtonPaintBucket;
    engine::Ref<engine::GameObject> ButtonQuestionInfo;
    engine::Ref<engine::GameObject> ButtonTutorial;

    void start() override;

    static void declare(engine::TypeBuilder<c_M811_RoomCreator>& t);
};

// On the roller: colours every brick (tagged "Player") that enters its trigger.
class c_M811_paintBrush : public engine::Behaviour {
  public:
    engine::Color BrickPaintColor = engine::Color(0.86f, 0.3f, 0.55f, 1.f);

    void onTriggerEnter(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<c_M811_paintBrush>& t);
};

}  // namespace Class8
