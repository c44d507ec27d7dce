#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/render/text_mesh.h"
#include "kit/sliders/world_slider.h"
#include "maths/geometry/angle_values/angle.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"

namespace Class7 {

// Question after question, the student opens an angle that stands in a relation to a given one;
// every end posts (the poster keeps the first) and restarts the game after `restartTime`.
class AngleManager : public engine::Behaviour {
  public:
    int AngleOneInDegrees = 0;
    // -1: any opening below 360 minus the given angle.
    int AngleTwoInDegrees = 0;
    int PlayerInput = 0;
    engine::Ref<engine::TextMesh> HealthTxt;
    engine::Ref<engine::TextMesh> ScoreTxt;
    int _Health = 0;
    int initHealth = 3;
    int Score = 0;
    engine::Ref<engine::GameObject> youLostPanel;
    engine::Ref<engine::GameObject> youWonPanel;
    int restartTime = 3;
    int winningScore = 10;
    std::vector<engine::Ref<engine::TextMesh>> AngleText = std::vector<engine::Ref<engine::TextMesh>>(5);
    std::vector<engine::Ref<Angle>> Angles = std::vector<engine::Ref<Angle>>(2);
    engine::Ref<Slidermath> AngleSlider;

    void start() override { Start(); }
    void onEnable() override;
    void onDisable() override;

    void Start();
    void ChangeAngle(int value);
    void UpdatePlayerInput(int value);
    void CheckPlayerInput(int value);
    void ChangeHealth(int h);
    void ChangeScore(int s);
    void ChooseAngleType();

    // The kind of the question posed last (0 complementary .. 4 vertically opposite).
    int kind() const { return kind_; }

    static void declare(engine::TypeBuilder<AngleManager>& t);

  private:
    Angle* angle(size_t index);
    void end(bool won, const engine::Ref<engine::GameObject>& panel, const char* field);

    geometry::ReplayRound<kit::GameRound<Analytics>> round_;
    // The listeners stand on the student's angle and slider as they were when they were added.
    engine::Ref<Angle> heard_;
    engine::Ref<Slidermath> heardSlider_;
    int kind_ = -1;
};

}  // namespace Class7
