/*
 * Runs a grid game in which the area or perimeter of the built shape must equal a shown number.
 * NextTurn() draws the question into isArea and Value, check() measures the grid and passes the
 * outcome to ChangeScore() or ChangeHealth(), and these update the round's counters and judge its
 * end. One template body serves two grades: Policy selects at compile time how a check is
 * triggered, when the next question comes and which panels and texts are used.
 */
#include "maths/geometry/area_perimeter_grid/ap_manager.h"

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "kit/pointer/pointer_ray.h"

namespace geometry {

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::start() {
    // The counters are bound first so that the health and score changes that follow reach their
    // texts.
    bindRound();
    _Health = initHealth;
    if constexpr (Policy::redrawsHealthAtStart) ChangeHealth(0);
    NextTurn();
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::update() {
    if constexpr (Policy::checksByRay) {
        // Only the frame in which the button goes down counts, so holding it does not check again.
        if (!world().input().getMouseButtonDown(0)) return;
        kit::PointerQuery q;
        q.moment = kit::PointerMoment::Down;
        q.tag = "Finish";
        q.nearestOnly = true;
        if (kit::pointerRay(q)) check();
    }
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::onMouseDown() {
    // Empty for a policy that checks by ray; otherwise one press could be judged here and in
    // update().
    if constexpr (!Policy::checksByRay) {
        engine::log::info("Mouse Down");
        check();
    }
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::check() {
    Grid* grid = Grid::Instance();
    // Only the measure asked for is compared, so a shape with the right area counts whatever its
    // perimeter.
    const int built = isArea ? grid->CheckArea() : grid->CheckParameter();
    if (built == Value)
        ChangeScore(1);
    else
        ChangeHealth(-1);
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::NextTurn() {
    // The grid is cleared with each question, so the last shape is not measured against the new
    // number.
    Grid::Instance()->ResetGrid();
    engine::Random& rng = engine::random();
    const int r = rng.rangeInclusive(0, 1);
    isArea = r == 0;
    if (engine::fieldSet(*this, AreaText, "AreaText")) AreaText->setActive(isArea);
    if (engine::fieldSet(*this, ParameterText, "ParameterText")) ParameterText->setActive(!isArea);
    // Areas run from 1 to 48. Perimeters are doubled to stay even, from 4 to 28, because a shape
    // made of whole unit squares has an even perimeter.
    GenerateNumber(isArea ? rng.rangeInclusive(1, 48) : 2 * rng.rangeInclusive(2, 14));
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::showDigit(std::vector<engine::Ref<engine::GameObject>>& list,
                                                          const char* field, int digit, bool on) {
    // The digit itself is the list index, so a list needs an object for each digit it may show;
    // with numbers up to 48 the tens go from 0 to 4.
    if (digit < 0 || static_cast<size_t>(digit) >= list.size() || !list[static_cast<size_t>(digit)]) {
        engine::log::error(describe() + ": field " + field + " has no digit " + std::to_string(digit));
        return;
    }
    list[static_cast<size_t>(digit)]->setActive(on);
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::GenerateNumber(int n) {
    // The old digits are hidden before the new ones are shown. Going from 24 to 28 hides and then
    // shows the same tens object; the reverse order would leave it hidden. Value is replaced last
    // because it tells which digits to hide.
    showDigit(TensNumbers, "TensNumbers", Value / 10, false);
    showDigit(OnceNumbers, "OnceNumbers", Value % 10, false);
    showDigit(TensNumbers, "TensNumbers", n / 10, true);
    showDigit(OnceNumbers, "OnceNumbers", n % 10, true);
    Value = n;
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::setPanelText(const engine::Ref<engine::GameObject>& panel,
                                                             const char* field, const std::string& text) {
    if (!engine::fieldSet(*this, panel, field)) return;
    if (auto* label = panel->template getComponentInChildren<engine::Text>(true))
        label->setText(text);
    else
        engine::log::error(describe() + ": field " + field + " has no text among its children");
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::bindRound() {
    round_.replay();
    round_.owner = describe();
    bindCounter(round_.lives, HealthText, "\u2590");
    bindCounter(round_.score, ScoreText);
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::ChangeScore(int points) {
    // check() has already compared the old Value by now, so the next question can replace it
    // before the point is added. Under this policy the question changes even on the winning point.
    if constexpr (Policy::questionFirst) NextTurn();
    _Score += points;
    engine::fieldSet(*this, ScoreText, "ScoreText");
    round_.score.set(_Score);
    if constexpr (Policy::questionFirst) {
        if (_Score == Policy::pointsToWin) {
            round_.judge(true);
            if (engine::fieldSet(*this, winPanel, "winPanel")) winPanel->setActive(true);
        }
    } else {
        // Below the target a new question follows; adding 0, as restart() does, brings one without
        // the popup.
        if (_Score < Policy::pointsToWin) {
            if (points > 0) popup("You got 1 point...");
            NextTurn();
        } else {
            // This branch has no win panel of its own: LostPanel serves both ends, and its text
            // tells them apart.
            if (engine::fieldSet(*this, LostPanel, "LostPanel")) LostPanel->setActive(true);
            setPanelText(LostPanel, "LostPanel", "You Win\n\n-Retry-");
        }
        // The test is for equality, so a point beyond the target does not judge the round again.
        if (_Score == Policy::pointsToWin) round_.judge(true);
    }
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::ChangeHealth(int delta) {
    _Health += delta;
    engine::fieldSet(*this, HealthText, "HealthText");
    round_.lives.set(_Health);
    if (Policy::popups && delta < 0) popup("You Lost 1 health...");
    // With lives left the question and the grid stay, so the player can correct the shape and
    // check again.
    if (_Health > 0) return;
    if (engine::fieldSet(*this, LostPanel, "LostPanel")) LostPanel->setActive(true);
    // Written on each loss, because a win may have left its own wording on the same panel.
    if constexpr (Policy::writesEndText) setPanelText(LostPanel, "LostPanel", "You Lost\n\n-Retry-");
    round_.judge(false);
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::popup(const std::string& message) {
    startStep(winlosetxtshown(message));
}

// Shows the message for one second and hides it again. The message is taken by value so that the
// coroutine owns a copy; the string passed to popup() may be a temporary that is gone before the
// coroutine ends.
template <class Self, class Grid, class Poster, class Policy>
engine::Step APManagerBody<Self, Grid, Poster, Policy>::winlosetxtshown(std::string message) {
    if (!engine::fieldSet(*this, Showpopuptxt, "Showpopuptxt")) co_return;
    setPanelText(Showpopuptxt, "Showpopuptxt", message);
    Showpopuptxt->setActive(true);
    co_await engine::seconds(1.f);
    setPanelText(Showpopuptxt, "Showpopuptxt", " ");
    // Tested again after the wait, since the object may have gone in that second.
    if (Showpopuptxt) Showpopuptxt->setActive(false);
    engine::log::info("--winlosetxtshown--");
}

// Common to ResetGame() and WinGame(), which differ only in the panel they hide.
template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::restart(const engine::Ref<engine::GameObject>& panel,
                                                        const char* field) {
    if (engine::fieldSet(*this, panel, field)) panel->setActive(false);
    bindRound();
    // Lives are filled before ChangeHealth(0) runs: with _Health still at zero, that call would
    // judge the round lost again.
    _Health = initHealth;
    ChangeHealth(0);
    _Score = 0;
    ChangeScore(0);
    NextTurn();
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::ResetGame() {
    restart(LostPanel, "LostPanel");
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::WinGame() {
    restart(winPanel, "winPanel");
}

template <class Self, class Grid, class Poster, class Policy>
void APManagerBody<Self, Grid, Poster, Policy>::declare(engine::TypeBuilder<Self>& t) {
    t.field("AreaText", &Self::AreaText)
        .field("ParameterText", &Self::ParameterText)
        .field("TensNumbers", &Self::TensNumbers)
        .field("OnceNumbers", &Self::OnceNumbers)
        .field("LostPanel", &Self::LostPanel);
    // The win panel and its operation are declared only under the policy whose ChangeScore() opens
    // that panel.
    if constexpr (Policy::questionFirst) t.field("winPanel", &Self::winPanel).op("WinGame", &Self::WinGame);
    t.field("HealthText", &Self::HealthText)
        .field("ScoreText", &Self::ScoreText)
        .field("initHealth", &Self::initHealth);
    if constexpr (Policy::popups) t.field("Showpopuptxt", &Self::Showpopuptxt);
    t.op("ResetGame", &Self::ResetGame).op("NextTurn", &Self::NextTurn);
}

// The template's members are defined in this source file, so other units can link to them only
// through these explicit instantiations. A further grade needs its own line here.
template class APManagerBody<Class6::APManager, Class6::GridManager, Class6::Analytics, Grade6Ap>;
template class APManagerBody<Class7::APManager, Class7::GridManager, Class7::Analytics, Grade7Ap>;

}  // namespace geometry
