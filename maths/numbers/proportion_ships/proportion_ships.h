#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "kit/round/verdict_rounds.h"
#include "maths/numbers/common/target_wait.h"
#include "play/results/analytics.h"

namespace Class8 {

// One question row: its text and how many ships answer it.
struct QuestionAns {
    std::string question;
    std::int32_t answer = 0;

    static void declare(engine::RecordBuilder<QuestionAns>& r);
};

// A ship wandering the sea until it is tapped: it slides sideways and forwards while it turns,
// and a bump into another ship or a border may flip either sign of its motion.
class ShipController : public engine::Behaviour {
  public:
    bool isStay = false;
    float speed = 4.f;
    std::vector<std::int32_t> num{1, -1};
    std::int32_t xDir = 1;
    std::int32_t zDir = 1;
    std::int32_t yRot = 1;

    void start() override;
    void update() override;
    void onCollisionEnter(engine::Collision& collision) override;

    void randomXDirection();
    void randomZDirection();

    static void declare(engine::TypeBuilder<ShipController>& t);

  private:
    std::int32_t randomSign() const;
    void keepOnPlane();
    float plane_ = 0.f;
};

// The question asks for a number; the student parks that many of the wandering ships in the
// harbour's twelve slots by tapping them, then checks the count.
class InverseManager : public engine::Behaviour {
  public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static constexpr float kSlotStepZ = 12.f;
    static constexpr float kColumnStepX = 8.f;
    static constexpr float kGlide = 0.1f;

    engine::Ref<engine::GameObject> ship;
    engine::Ref<engine::GameObject> tutPanel;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> messagePanel;
    std::vector<engine::Vector3> shipPosition;
    std::vector<engine::Vector3> shipStayPosition;
    std::vector<QuestionAns> question;
    std::vector<engine::Ref<engine::GameObject>> ships;
    engine::RaycastHit hit;
    std::int32_t totalShip = 0;
    engine::Vector3 position;
    bool run = false;
    bool trackFound = false;
    bool isAR = false;
    std::int32_t count = -1;
    std::int32_t randQues = 0;

    void awake() override;
    void start() override;
    void update() override;

    void TrackFound(bool flag) { targetWait_.found(flag); }
    engine::Step Begin();
    void Init();
    void QuestionGenrate();
    void genrateShips();
    void stayPosition();
    void check();
    void restart();
    void tutorialPanel();
    void runShip(engine::GameObject& obj, const engine::Vector3& startPos, const engine::Vector3& endPos,
                 float time);
    engine::Vector3 findShipPosition();

    // The drawn row; null before the draw or without rows.
    const QuestionAns* row() const;
    bool built() const { return built_; }

    static void declare(engine::TypeBuilder<InverseManager>& t);

  private:
    void pick();
    bool built_ = false;
    // What the stored hit met, so a glide never follows an object gone since.
    engine::Ref<engine::GameObject> hitObject_;
    numbers::TargetWait targetWait_;
    // Every check is a verdict of its own; the student may check again.
    kit::VerdictRounds<Analytics> verdicts_;
};

// The learn spot: its panel shows while it is pressed, until the pointer leaves it.
class InverseLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> messagePanel;

    void onMouseDown() override;
    void onMouseExit() override;

    static void declare(engine::TypeBuilder<InverseLearn>& t);
};

}  // namespace Class8
