#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/core/transform.h"
#include "engine/math/decimal.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "kit/sliders/slider3d.h"

namespace Class9 {

// The runner on the marked track, the force slider and the nine apples: a force equal to work over
// distance sends the next apple into the basket.
class MotionManager : public engine::Behaviour {
  public:
    // The first manager created.
    static inline engine::InstanceSlot<MotionManager, engine::InstancePolicy::FirstLive> instance;

    engine::Ref<Slider3D> slider;
    engine::Ref<engine::GameObject> spring;
    std::vector<engine::Ref<engine::GameObject>> apple;
    engine::Ref<engine::TextMesh> forceText;
    engine::Ref<engine::TextMesh> workText;
    engine::Ref<engine::GameObject> applePosition;
    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::TextMesh>> distanceText;
    std::vector<engine::Ref<engine::GameObject>> playerPosition;
    engine::Ref<engine::GameObject> cloud;
    engine::Vector3 cloudLerpPosition1;
    engine::Vector3 cloudLerpPosition2;
    engine::Ref<engine::GameObject> rain;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Button> fireButton;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Vector3 cloudPosition;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rb;
    engine::Decimal sliderValue;
    int currentIndex = 0;
    bool fire = false;
    std::vector<int> distanceList;
    int randomDistance = 0;
    engine::Vector3 playerCurrentPosition;
    float time = 0.f;
    int tempRandomDistance = 0;
    engine::Vector3 currentVelocity;
    engine::Ref<engine::Text> scoretxt;
    engine::Ref<engine::GameObject> Target;
    int count = 0;
    int work = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void GetDistance(int distanceValue);
    void WorkAssign();
    void GetSliderValue(float v);
    engine::Vector3 GetVelocity(const engine::Transform& cannonBallTr, const engine::Transform& target,
                                float selectedAngle) const;
    void FireApple();
    void updatescoretxt();
    void Restart();
    void hideTutorialPanel();

    static void declare(engine::TypeBuilder<MotionManager>& t);

  private:
    engine::Step stop();
    engine::Step GoToPosition();
    engine::Step CloudMovement();
    engine::Step gameovershow();
    // The apple still there at `index`, or null.
    engine::GameObject* appleAt(int index) const;
    int markCount() const { return static_cast<int>(playerPosition.size()); }
    void setCloudCollider(bool on);
    void triggerRunner(const char* trigger);

    engine::Vector3 previousGravity_;
    bool gravitySet_ = false;
};

// An apple: a hit in any trigger but the cloud's, a blast in the cloud or on the ground.
class AppleScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> appleBlast;

    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(engine::Collision& collision) override;

    static void declare(engine::TypeBuilder<AppleScript>& t);

  private:
    void blast();
    // A destroyed apple meets nothing else in the step it went in.
    bool gone_ = false;
};

// One learn slide.
struct Learn {
    std::string headerText;
    engine::AssetPath sprite;
    std::string text;

    static void declare(engine::RecordBuilder<Learn>& r);
};

// The learn slides, one at a time, with back and next.
class WorkEnergyLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> imagePanel;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Button> prebttn;
    engine::Ref<engine::Button> nextbttn;
    std::vector<Learn> learn;
    int i = -1;

    void start() override;
    void update() override;
    void Next();
    void Back();

    static void declare(engine::TypeBuilder<WorkEnergyLearn>& t);

  private:
    void show();
};

}  // namespace Class9
