#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector2.h"
#include "kit/round/game_round.h"

enum class MatchingBlockClass3 : std::int32_t { NotMatch = 0, RightBlock = 1, WrongBlock = 2 };

// The blank of a question panel: a trigger that one block at a time may take.
class NullSpaceBtn : public engine::Behaviour {
  public:
    bool isFix = false;
    std::string countForMatchingQueString;

    static void declare(engine::TypeBuilder<NullSpaceBtn>& t);
};

// An answer block, dragged onto the blank and judged where it is let go.
class DragClass3 : public engine::Behaviour {
  public:
    // The block is dragged in the plane this far from the camera.
    static constexpr float kDragDepth = 32.f;
    // A block on the blank rests this far left of the blank's centre.
    static constexpr float kRestLeftOfBlank = 2.f;

    std::string countForMatchingAnsString;
    bool isright = false;
    MatchingBlockClass3 matchBlocks = MatchingBlockClass3::NotMatch;
    engine::Vector2 position;
    engine::Vector2 scaling;
    bool isFix = false;
    engine::Vector2 blankBlockPos;
    engine::Ref<engine::GameObject> collisionObject;
    std::int32_t handcount = 0;
    engine::Ref<engine::GameObject> hand;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Back to where the block began, flat.
    void sendHome();
    // The number the block carries, written on it spaced out.
    void carry(int number);

    static void declare(engine::TypeBuilder<DragClass3>& t);
};

class PatternActive;

// The question of one panel: the answer from its two numbers, written on a block drawn at
// random, and distinct wrong numbers from the scene's pool on the others.
class DragCheck : public engine::Behaviour {
  public:
    static constexpr float kCheckDelay = 0.1f;

    std::vector<engine::Ref<engine::GameObject>> optionList;
    engine::Ref<engine::GameObject> firstText;
    engine::Ref<engine::GameObject> secondText;
    std::int32_t firstInt = 0;
    std::int32_t secondInt = 0;
    std::int32_t answerInt = 0;
    std::vector<std::int32_t> falseoptlist;
    std::int32_t ranoption = 0;
    engine::Ref<PatternActive> pactive;

    void start() override;
    void Add();
    void Sub();
    void OptionFuntion();
    void DoneDrag();
    engine::Step CheckButton();

    bool checking() const { return checking_; }

    static void declare(engine::TypeBuilder<DragCheck>& t);

  private:
    // Clears the blocks and reads the two numbers; false when either is not a whole number.
    bool readQuestion();
    bool checking_ = false;
};

// The series of question panels of one scene, with its result and tutorial panels and retry.
class PatternActive : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> paternList;
    std::int32_t patternIndex = 0;
    engine::Ref<engine::GameObject> ResultPanel;
    engine::Ref<engine::GameObject> TutorialPanel;
    std::int32_t PatternInt = 0;

    void start() override;
    void DoneDrag();
    void Retry();
    void TutorialFuntion();
    void TutorialFuntionClose();
    void ResultPanelFunction();

    // The panel shown, or null before the series starts.
    engine::GameObject* shownPanel() const;

    static void declare(engine::TypeBuilder<PatternActive>& t);

  private:
    // Nothing is posted from these scenes: the round only reloads.
    kit::RoundCore round_{nullptr};
};
