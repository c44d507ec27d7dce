#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_rect.h"
#include "kit/round/game_round.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"

namespace Class9::circles {

// A theorem of the quiz: its statement and the figures that show it.
struct Theorem {
    engine::Ref<engine::GameObject> m_Text;
    std::vector<engine::Ref<engine::GameObject>> m_Circles;

    static void declare(engine::RecordBuilder<Theorem>& r) {
        r.field("m_Text", &Theorem::m_Text).field("m_Circles", &Theorem::m_Circles);
    }
};

// The quiz: a theorem's statement over three figures, one of them its own; four right taps win.
class CirclesManager : public engine::Behaviour {
  public:
    int initealhealth = 3;
    int Health = 0;
    int Score = 0;
    engine::Ref<engine::Text> HealthText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> LostPanel;
    std::vector<Theorem> m_Theorems;
    int index = 0;
    std::array<engine::Ref<engine::GameObject>, 3> OptionCircles;
    std::array<std::string, 3> answerString;
    // The theorems the two wrong figures came from, in slot order before the shuffle.
    std::array<int, 2> wrongTheorems{};

    void start() override;
    void update() override;

    void ResetGame();
    void NextStep();
    void GetTheorem(const Theorem& thisTheorem, bool flag);
    void GetThreeOptions();
    void DoRayCast();
    // The judgement of a tap on the object called `name`.
    void judge(const std::string& name);
    void ChangeScore(int value);
    void ChangeHealth(int value);
    // Whether the scene holds enough theorems for a quiz (three, each with a figure).
    bool playable() const { return playable_; }

    static void declare(engine::TypeBuilder<CirclesManager>& t);

  private:
    engine::GameObject* figureOf(int theorem);
    bool playable_ = true;
    geometry::ReplayRound<kit::GameRound<Class9::Analytics>> round_;
};

}  // namespace Class9::circles

namespace Class9 {

// The learn pager: eight word cards, one page a swipe.
class CirclesLearn : public engine::Behaviour, public engine::PointerHandler {
  public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> content;
    float childWidth = 1190.f;
    float startPos = 0.f;
    engine::Vector3 positionChange;
    engine::Vector3 prevPosition;
    std::vector<engine::Ref<engine::GameObject>> WordsList;
    int index = 0;

    // The clamps of the content's x: page 0 and page 7.
    static constexpr float kFirstPage = 45.f;
    static constexpr float kLastPage = -8285.f;

    void awake() override;
    unsigned handledPointerEvents() const override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
    // The end of a swipe of `d` screen pixels (negative: to the left).
    void endSwipe(float d);
    // The content's anchored position, as the pager reads and sets it.
    engine::Vector3 contentPosition() const;

    static void declare(engine::TypeBuilder<CirclesLearn>& t);

  private:
    void showCard(bool shown);
    void setContent(engine::Vector3 p);
};

}  // namespace Class9
