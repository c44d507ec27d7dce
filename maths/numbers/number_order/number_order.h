#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class6 {

// The number a piece shows or a slot expects, and on a slot the number lying on it (-1: none).
class NumberContainer : public engine::Behaviour {
  public:
    std::int32_t number = 0;
    std::int32_t correct_no = -1;

    static void declare(engine::TypeBuilder<NumberContainer>& t);
};

// Numbers from 0 to 99 put in ascending or descending order by dragging pieces onto slots.
class AscendingDescending : public Singleton<AscendingDescending> {
  public:
    static constexpr float kRayLength = 20.f;

    engine::Ref<engine::GameObject> position;
    engine::Ref<engine::GameObject> cubePOs;
    engine::Ref<engine::GameObject> holder;
    std::vector<engine::Ref<engine::GameObject>> numbers;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> Buttons;
    engine::Ref<engine::Text> questionText;
    float numGap = 0.f;
    float posGap = 0.f;

    std::int32_t n = 0;
    std::vector<std::int32_t> sortList;
    std::vector<std::int32_t> numList;
    std::vector<engine::Ref<engine::GameObject>> cubeContainer;
    std::vector<engine::Ref<engine::GameObject>> numberContainer;
    bool isStart = true;
    bool restart = false;
    // Shared with every piece, and kept across reloads.
    static bool isPlayable;

    void awake() override;
    void start() override;

    void hideResultPanel();
    void check();
    void ShowQuestion();
    void Tutorial();
    void closeTutorial();
    void resetNumberPosition();
    void numberGenrate(int num);
    void positionGenrate(int count);

    static void declare(engine::TypeBuilder<AscendingDescending>& t);

  private:
    kit::VerdictRounds<Analytics> verdicts_;
};

// One piece's drag: lifted towards the viewer while held, laid on the free slot behind it at the
// release, else sent back.
class selectNumbers : public engine::Behaviour {
  public:
    engine::Vector3 initpos;
    engine::Quaternion initrot = engine::Quaternion::identity();
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> depends;
    bool isDrag = false;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    // The slot under the piece is freed (nothing when it lies on none).
    void freeSlot();

    static void declare(engine::TypeBuilder<selectNumbers>& t);

  private:
    kit::DragAtDepth drag_;
};

// A row of random numbers, laid out again in ascending or descending order as the drop-down asks.
class AscendingDescendingLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> position;
    std::vector<engine::Ref<engine::GameObject>> numbers;
    engine::Ref<engine::Text> resultPanelText;
    engine::Ref<engine::Dropdown> dropdown;
    std::string nutralResultString;
    std::int32_t num = 0;
    std::vector<std::int32_t> sortList;
    std::vector<std::int32_t> temp;
    bool b = false;

    void start() override;
    void SortNumbers(int value);
    void GenrateNewNumber();
    void GenrateNumbers(int count);
    void ChangeValue();

    static void declare(engine::TypeBuilder<AscendingDescendingLearn>& t);
};

// A number piece made from the template under `parent` at `at`: black, its mesh cleared, its digits
// as children. `wideCollider` gives a one-digit piece the two-digit collider.
engine::GameObject* makeNumberPiece(const engine::Component& owner, const engine::GameObject& piece,
                                    const std::vector<engine::Ref<engine::GameObject>>& digits, int value,
                                    const engine::Vector3& at, engine::GameObject& parent, bool wideCollider);

}  // namespace Class6
