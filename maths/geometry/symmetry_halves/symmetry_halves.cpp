/*
 * Runs a symmetry quiz and a separate demonstration for two grades, whose differences are settled
 * at compile time by the policy G. A press on an answer button hangs its pieces on two static
 * holders and calls the handler, which judges the choice, flashes a panel and slides the holders
 * to their end positions. When that step ends, NextStep puts the pieces back and draws another
 * figure. The handler's start has to fill the holders before a press can move pieces. PlayerInput
 * holds the clock during an answer, and _TrackFound holds it while the target is lost or a round
 * is over.
 */
#include "maths/geometry/symmetry_halves/symmetry_halves.h"

#include <algorithm>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/countdown/label_text.h"
#include "kit/draws/draws.h"

namespace geometry::symmetry {

namespace {

// The first object named `wanted` at or below `root`, switched-off ones included.
engine::GameObject* findBelow(engine::GameObject& root, const std::string& wanted) {
    if (root.name == wanted) return &root;
    // The search goes depth first: a child's whole branch is looked through before its next
    // sibling, so of two pieces with the same name the one in the earlier branch wins.
    for (engine::GameObject* child : root.children())
        if (engine::GameObject* found = findBelow(*child, wanted)) return found;
    return nullptr;
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void reparent(std::vector<engine::Ref<engine::GameObject>>& pieces, engine::GameObject* to) {
    for (auto& piece : pieces)
        if (piece) piece->setParent(to, true);
}

std::vector<engine::Vector3> positionsOf(const std::vector<engine::Ref<engine::GameObject>>& pieces) {
    std::vector<engine::Vector3> at;
    at.reserve(pieces.size());
    // An unset piece still takes a place, filled with a zero vector, so that entry i of the result
    // belongs to piece i when returnTo reads it.
    for (const auto& piece : pieces) at.push_back(piece ? piece->transform().position() : engine::Vector3());
    return at;
}

void returnTo(std::vector<engine::Ref<engine::GameObject>>& pieces, const std::vector<engine::Vector3>& at) {
    // Pieces beyond the end of the saved list stay where they are: with three pieces and two saved
    // positions, the third is not moved.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i] && i < at.size()) pieces[i]->transform().setPosition(at[i]);
}

void toOrigin(engine::GameObject* holder) {
    if (holder) holder->transform().setPosition(engine::Vector3());
}

}  // namespace

// ---- ObjectHandler

template <class G>
void ObjectHandlerBody<G>::awake() {
    // This override replaces the base's awake, so the singleton's own set-up has to be called
    // here.
    G::HandlerBase::awake();
    // The flag outlives the scene; a scene that opens shows its tutorial, so play waits for it.
    if constexpr (G::hasTutorial) tutorialFlag = true;
}

template <class G>
void ObjectHandlerBody<G>::start() {
    if (engine::fieldSet(*this, holder1, "holder1")) Obj1Holder.offer(holder1.get());
    if (engine::fieldSet(*this, holder2, "holder2")) Obj2Holder.offer(holder2.get());
    // MoveHalves reads these static copies, so a later change to EndPos1 or EndPos2 has no effect
    // until start copies them again.
    Obj1EndPos = EndPos1;
    Obj2EndPos = EndPos2;
    round_.owner = this->describe();
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, true, false, this->isActiveAndEnabled());
    countdown_.owner = this->describe();
    countdown_.prefix = "Time Left: ";
    countdown_.display = kit::CountdownDisplay::Fixed;
    countdown_.decimals = 1;
    countdown_.singlePrecision = true;
    countdown_.warnsWithoutLabel = false;
    countdown_.label = TimerTxt ? &TimerTxt->gameObject() : nullptr;
    engine::fieldSet(*this, TimerTxt, "TimerTxt");
    engine::fieldSet(*this, HealthTxt, "HealthTxt");
    engine::fieldSet(*this, ScoreTxt, "ScoreTxt");
    Length = static_cast<int>(ButtonObjects.size());
    ResetGame();
    // Where the first draw must differ from index, one figure is not enough: with Length 1 and
    // index 0, the range 0 to Length holds no other number to draw.
    if (Length < (G::firstDrawSkipsIndex ? 2 : 1)) {
        engine::log::error(this->describe() + ": field ButtonObjects holds " + std::to_string(Length) +
                           " figures; the game needs " + (G::firstDrawSkipsIndex ? "two" : "one") +
                           " at least and does not start");
        // ResetGame has just set this to true; clearing it makes update return before it starts a
        // clock for a game without figures.
        _TrackFound = false;
        return;
    }
    FirstStep();
}

template <class G>
typename ObjectHandlerBody<G>::Button* ObjectHandlerBody<G>::button(int i) {
    // Logs a bad index or an empty entry and returns null, so callers have to test the result
    // before they use it.
    if (i < 0 || i >= static_cast<int>(ButtonObjects.size()) || !ButtonObjects[static_cast<size_t>(i)]) {
        engine::log::error(this->describe() + ": field ButtonObjects has no button at " + std::to_string(i));
        return nullptr;
    }
    return ButtonObjects[static_cast<size_t>(i)].get();
}

template <class G>
void ObjectHandlerBody<G>::showFigure(int i, bool on) {
    Button* b = button(i);
    if (!b) return;
    engine::GameObject* group = b->gameObject().parent();
    engine::GameObject* figure = group ? group->parent() : nullptr;
    if (!figure) {
        engine::log::error(b->describe() + ": an answer button sits in a button group inside its figure");
        return;
    }
    figure->setActive(on);
    // A press switches the button group off on its own, and showing the figure again would not
    // undo that, so the group is switched on here too.
    if (on) group->setActive(true);
}

template <class G>
void ObjectHandlerBody<G>::showPanel(engine::Ref<engine::GameObject>& panel, const char* field, bool on) {
    if (engine::fieldSet(*this, panel, field)) panel->setActive(on);
}

// Sets the counters directly and then calls the Change methods with 0 to redraw the texts. With
// initHealth at 0 that call would already take the lost branch, which clears _TrackFound, so the
// flag is set after both calls. PlayerInput and the current figure are left as they are.
template <class G>
void ObjectHandlerBody<G>::ResetGame() {
    showPanel(LostPanel, "LostPanel", false);
    showPanel(WinPanel, "WinPanel", false);
    showPanel(WrongChoicePanel, "WrongChoicePanel", false);
    showPanel(WellDonePanel, "WellDonePanel", false);
    Health = initHealth;
    ChangeHealth(0);
    Score = 0;
    ChangeScore(0);
    _TrackFound = true;
    time = static_cast<float>(timeLimit);
}

template <class G>
void ObjectHandlerBody<G>::FirstStep() {
    if constexpr (G::firstDrawSkipsIndex)
        index = kit::drawOtherThan(0, Length, index);
    else
        index = engine::random().range(0, Length);
    showFigure(index, true);
}

// The pieces go home before the figure is shown again, because a grade 7 button records their
// positions when it is enabled and would otherwise take the moved ones as home. Hiding comes
// before showing because the draw may give the same index again, and the reverse order would then
// leave the figure hidden.
template <class G>
void ObjectHandlerBody<G>::NextStep() {
    if (Button* b = button(index)) {
        if (!G::piecesByName || b->moves()) b->ResetObjects();
    }
    showFigure(index, false);
    index = engine::random().range(0, Length);
    showFigure(index, true);
}

template <class G>
void ObjectHandlerBody<G>::update() {
    if constexpr (G::hasTutorial)
        if (tutorialFlag) return;
    if (!_TrackFound || PlayerInput) return;
    // A difference means that other code wrote the time. If an answer comes at 13.4 seconds,
    // MoveHalves sets time to 20 while clockShown_ is still 13.4, so the countdown restarts from
    // 20; in ordinary frames the two are equal and it runs on.
    if (time != clockShown_ && time > 0.f) countdown_.start(time);
    if (countdown_.running()) {
        countdown_.tick(this->world().time().deltaTime());
        time = static_cast<float>(countdown_.remaining());
        clockShown_ = time;
        if (countdown_.expired()) timeOut();
        return;
    }
    // A clock that ran out and is found again runs out again, as the time left stays at zero.
    time -= this->world().time().deltaTime();
    clockShown_ = time;
    timeOut();
}

// Running out costs one life and shows the lost panel even if lives remain. With _TrackFound
// cleared, update does nothing until the flag is set again, for instance by TrackFound or
// ResetGame.
template <class G>
void ObjectHandlerBody<G>::timeOut() {
    ChangeHealth(-1);
    showPanel(LostPanel, "LostPanel", true);
    _TrackFound = false;
}

template <class G>
void ObjectHandlerBody<G>::answer(float lerpTime, int choice, bool moving) {
    // Set before the verdict so that update leaves the clock alone until MoveHalves clears it.
    PlayerInput = true;
    engine::Ref<engine::GameObject> panel;
    if (choice == 1) {
        ChangeScore(1);
        panel = WellDonePanel;
    } else {
        ChangeHealth(-1);
        panel = WrongChoicePanel;
    }
    // The steps start after the score or health has changed, so a stopAllSteps inside that change
    // does not end them. MoveHalves has to run to its end, since it is what clears PlayerInput.
    this->startStep(PanelStep(panel));
    this->startStep(MoveHalves(lerpTime, moving));
}

template <class G>
void ObjectHandlerBody<G>::MovingAnswer(float lerpTime, int choice) {
    answer(lerpTime, choice, true);
}

template <class G>
void ObjectHandlerBody<G>::StillAnswer(float lerpTime, int choice) {
    answer(lerpTime, choice, false);
}

// The panel is taken by value because the step outlives the call to answer, whose local reference
// is gone by the time the wait ends.
template <class G>
engine::Step ObjectHandlerBody<G>::PanelStep(engine::Ref<engine::GameObject> panel) {
    if (!panel) {
        engine::log::error(this->describe() + ": the answer's panel is not set");
        co_return;
    }
    panel->setActive(true);
    co_await engine::seconds(1.5f);
    if (panel) panel->setActive(false);
}

template <class G>
engine::Step ObjectHandlerBody<G>::MoveHalves(float progress, bool moving) {
    float p = progress;
    while (p <= 1.f) {
        p += this->world().time().deltaTime();
        if (moving) {
            const float t = std::clamp(p, 0.f, 1.f);
            // The slide is measured from the world origin, not from where the holder stands, so
            // ResetObjects has to bring the holders back there or the next slide would begin with
            // a jump.
            if (Obj1Holder) Obj1Holder->transform().setPosition(engine::Vector3::lerp({}, Obj1EndPos, t));
            if (Obj2Holder) Obj2Holder->transform().setPosition(engine::Vector3::lerp({}, Obj2EndPos, t));
        }
        co_await engine::nextFrame();
    }
    co_await engine::seconds(pause);
    PlayerInput = false;
    time = static_cast<float>(timeLimit);
    NextStep();
}

template <class G>
void ObjectHandlerBody<G>::ChangeScore(int points) {
    Score += points;
    setText(ScoreTxt, G::scoreText(Score));
    // The test is for equality, so single points trigger the win on reaching the score and not
    // beyond it: grade 7 judges at 20, plays on, and returns here at 21.
    if (Score != G::winScore) return;
    round_.judge(true);
    if constexpr (G::winEndsGame) {
        this->stopAllSteps();
        showPanel(WrongChoicePanel, "WrongChoicePanel", false);
        showPanel(WellDonePanel, "WellDonePanel", false);
        showPanel(WinPanel, "WinPanel", true);
        _TrackFound = false;
    }
}

template <class G>
void ObjectHandlerBody<G>::ChangeHealth(int delta) {
    Health += delta;
    std::string lives;
    for (int i = 0; i < Health; ++i) lives += "\u258C";
    setText(HealthTxt, lives + G::healthSuffix());
    // Grade 6 loses at exactly 0, grade 7 at 0 or below. Three wrong answers from 3 lives end
    // both, but a further loss from 0 to -1 is judged again in grade 7 and returns here in grade
    // 6.
    if (G::lostBelowZero ? Health > 0 : Health != 0) return;
    round_.judge(false);
    this->stopAllSteps();
    showPanel(WrongChoicePanel, "WrongChoicePanel", false);
    showPanel(WellDonePanel, "WellDonePanel", false);
    showPanel(LostPanel, "LostPanel", true);
    _TrackFound = false;
}

template <class G>
void ObjectHandlerBody<G>::declare(engine::TypeBuilder<typename G::Handler>& t) {
    using H = typename G::Handler;
    t.field("holder1", &H::holder1)
        .field("holder2", &H::holder2)
        .field("EndPos1", &H::EndPos1)
        .field("EndPos2", &H::EndPos2)
        .field("ButtonObjects", &H::ButtonObjects)
        .field("Length", &H::Length)
        .field("index", &H::index)
        .field("HealthTxt", &H::HealthTxt)
        .field("initHealth", &H::initHealth)
        .field("Health", &H::Health)
        .field("ScoreTxt", &H::ScoreTxt)
        .field("Score", &H::Score)
        .field("TimerTxt", &H::TimerTxt)
        .field("timeLimit", &H::timeLimit)
        .field("time", &H::time)
        .field("_TrackFound", &H::_TrackFound)
        .field("PlayerInput", &H::PlayerInput)
        .field("pause", &H::pause)
        .field("LostPanel", &H::LostPanel)
        .field("WinPanel", &H::WinPanel)
        .field("WrongChoicePanel", &H::WrongChoicePanel)
        .field("WellDonePanel", &H::WellDonePanel)
        .op("TrackFound", &H::TrackFound)
        .op("ResetGame", &H::ResetGame)
        .op("FirstStep", &H::FirstStep)
        .op("NextStep", &H::NextStep)
        .op("PanelStep", &H::PanelStep)
        .op("ChangeScore", &H::ChangeScore)
        .op("ChangeHealth", &H::ChangeHealth);
    if constexpr (G::hasTutorial) t.op("SwitchTutFlag", &H::SwitchTutFlag);
}

// ---- Button3D

template <class G>
bool Button3DBody<G>::moves() const {
    // In grade 6 the answer depends on the name that awake copies from the object, so before awake
    // it is false.
    if constexpr (G::piecesByName)
        return name == "Button1" || name == "Button2";
    else
        return true;
}

template <class G>
void Button3DBody<G>::awake() {
    if constexpr (G::piecesByName) {
        name = gameObject().name;
        engine::GameObject* group = gameObject().parent();
        parent = group ? group->parent() : nullptr;
        // Two empty slots per half replace what the lists held, so a piece that is not found stays
        // unset and the later loops skip it.
        Obj1.assign(2, nullptr);
        Obj2.assign(2, nullptr);
        if (!parent) {
            engine::log::error(describe() + ": field parent: the button has no figure above its group");
            return;
        }
        // Button1 splits the figure into pieces 1, 2 and 3, 4; Button2 into 1, 3 and 2, 4. Both
        // cover the same four pieces, so ResetObjects on one also brings home what the other moved
        // within that figure.
        const char* pairs[2][2][2] = {{{"1", "2"}, {"3", "4"}}, {{"1", "3"}, {"2", "4"}}};
        int which = name == "Button1" ? 0 : name == "Button2" ? 1 : -1;
        if (which < 0) return;
        for (int half = 0; half < 2; ++half)
            for (int k = 0; k < 2; ++k) {
                const std::string piece = pairs[which][half][k];
                engine::GameObject* found = findBelow(*parent, piece);
                if (!found)
                    engine::log::error(parent->describe() + ": field " + (half == 0 ? "Obj1" : "Obj2") +
                                       " of " + describe() + ": no piece named \"" + piece + "\"");
                (half == 0 ? Obj1 : Obj2)[static_cast<size_t>(k)] = found;
            }
    }
}

template <class G>
void Button3DBody<G>::onEnable() {
    // Grade 7 takes the pieces' places at each enable as home, so they must be back in the figure
    // by then. Grade 6 records nothing, as its pieces return to the origin.
    if constexpr (!G::resetToOrigin) {
        Position1 = positionsOf(Obj1);
        Position2 = positionsOf(Obj2);
    }
}

template <class G>
void Button3DBody<G>::onMouseDown() {
    if constexpr (G::hasTutorial)
        if (G::Handler::tutorialFlag) return;
    auto* handler = G::Handler::Instance();
    const int choice = isSymmetrical ? 1 : 0;
    if (moves()) {
        if (!G::Handler::Obj1Holder || !G::Handler::Obj2Holder)
            engine::log::error(describe() + ": the game's holders are not set; the halves stay");
        reparent(Obj1, G::Handler::Obj1Holder.get());
        reparent(Obj2, G::Handler::Obj2Holder.get());
        handler->MovingAnswer(LerpTime, choice);
    } else {
        handler->StillAnswer(LerpTime, choice);
    }
    // Hiding the group takes the buttons away while the answer plays. The answer's steps were
    // started on the handler, not on this button, and showFigure brings the group back.
    if (engine::GameObject* group = gameObject().parent()) group->setActive(false);
}

// The pieces leave the holders before the holders return to the origin, since pieces still
// attached would be carried along. An unset parent is reported, but the reset goes on, so the
// positions and holders are restored all the same.
template <class G>
void Button3DBody<G>::ResetObjects() {
    engine::GameObject* back = parent.get();
    if (!back) engine::reportUnsetField(*this, "parent");
    reparent(Obj1, back);
    reparent(Obj2, back);
    if constexpr (G::resetToOrigin) {
        for (auto* half : {&Obj1, &Obj2})
            for (auto& piece : *half)
                if (piece) piece->transform().setPosition(engine::Vector3());
    } else {
        returnTo(Obj1, Position1);
        returnTo(Obj2, Position2);
    }
    toOrigin(G::Handler::Obj1Holder.get());
    toOrigin(G::Handler::Obj2Holder.get());
}

template <class G>
void Button3DBody<G>::declare(engine::TypeBuilder<typename G::Button>& t) {
    using B = typename G::Button;
    t.field("LerpTime", &B::LerpTime)
        .field("Obj1", &B::Obj1)
        .field("Obj2", &B::Obj2)
        .field("isSymmetrical", &B::isSymmetrical)
        .field("parent", &B::parent)
        .op("ResetObjects", &B::ResetObjects);
    if constexpr (!G::piecesByName) t.field("Position1", &B::Position1).field("Position2", &B::Position2);
}

// ---- LearnSymmetry

template <class G>
engine::GameObject* LearnSymmetryBody<G>::holder(int half) const {
    // The grades keep their holders under different field names, and declare registers just the
    // set that matches the grade; reading the other set would find nothing from the scene.
    if constexpr (G::grade == 6)
        return half == 0 ? Obj1Holder.get() : Obj2Holder.get();
    else
        return half == 0 ? holder1.get() : holder2.get();
}

template <class G>
engine::Vector3 LearnSymmetryBody<G>::endPosition(int half) const {
    if constexpr (G::grade == 6)
        return half == 0 ? Obj1EndPos : Obj2EndPos;
    else
        return half == 0 ? EndPos1 : EndPos2;
}

template <class G>
void LearnSymmetryBody<G>::onEnable() {
    Position1 = positionsOf(Obj1);
    Position2 = positionsOf(Obj2);
}

template <class G>
void LearnSymmetryBody<G>::showOptions(bool on) {
    // At most three entries of each list are switched, and shorter lists are fine. The meshes lose
    // their renderer but their objects stay active, so moving_ is what turns down another press on
    // this button.
    const size_t n = 3;
    for (size_t i = 0; i < std::min(n, meshRenderer.size()); ++i)
        if (meshRenderer[i]) meshRenderer[i]->setEnabled(on);
    for (size_t i = 0; i < std::min(n, text.size()); ++i)
        if (text[i]) text[i]->gameObject().setActive(on);
}

template <class G>
void LearnSymmetryBody<G>::onMouseDown() {
    // One demonstration at a time: the figure's pieces are on their way already.
    if (moving_) return;
    // Checked before a piece is touched, so a demonstration without holders leaves the figure as
    // it was.
    if (!holder(0) || !holder(1)) {
        engine::log::error(describe() + ": the demonstration's holders are not set");
        return;
    }
    reparent(Obj1, holder(0));
    reparent(Obj2, holder(1));
    startStep(move(LerpTime));
    if constexpr (G::grade == 6) {
        if (isSymmetrical) {
            if (engine::fieldSet(*this, RightText, "RightText")) RightText->setActive(true);
        } else if (engine::fieldSet(*this, WrongText, "WrongText")) {
            WrongText->setActive(true);
        }
        if (engine::fieldSet(*this, VertualParent, "VertualParent")) VertualParent->setActive(false);
    } else {
        startStep(flash(isSymmetrical ? WellDonePanel : WrongChoicePanel));
        showOptions(false);
    }
}

template <class G>
engine::Step LearnSymmetryBody<G>::flash(engine::Ref<engine::GameObject> panel) {
    if (!panel) {
        engine::log::error(describe() + ": the verdict's panel is not set");
        co_return;
    }
    panel->setActive(true);
    co_await engine::seconds(1.5f);
    if (panel) panel->setActive(false);
}

// Uses the same one-per-second ramp from LerpTime as the quiz, but on this object's own holders
// and without a score. The holders are looked up again each frame, as one may be gone after a
// wait. ResetObjects ends the demonstration and clears moving_, which lets the button be pressed
// again.
template <class G>
engine::Step LearnSymmetryBody<G>::move(float progress) {
    moving_ = true;
    float p = progress;
    while (p <= 1.f) {
        p += world().time().deltaTime();
        const float t = std::clamp(p, 0.f, 1.f);
        for (int half = 0; half < 2; ++half)
            if (engine::GameObject* h = holder(half))
                h->transform().setPosition(engine::Vector3::lerp({}, endPosition(half), t));
        co_await engine::nextFrame();
    }
    // Grade 6 waits a fixed two seconds, because pause is registered as a scene field for grade 7
    // alone.
    co_await engine::seconds(G::grade == 6 ? 2.f : pause);
    ResetObjects();
}

template <class G>
void LearnSymmetryBody<G>::ResetObjects() {
    moving_ = false;
    engine::GameObject* back = parent.get();
    if (!back) engine::reportUnsetField(*this, "parent");
    reparent(Obj1, back);
    reparent(Obj2, back);
    returnTo(Obj1, Position1);
    returnTo(Obj2, Position2);
    toOrigin(holder(0));
    toOrigin(holder(1));
    // Undoes what onMouseDown switched: grade 6 gets its buttons back and loses both verdicts,
    // whichever was shown, while grade 7 gets its options back and leaves its panel to flash.
    if constexpr (G::grade == 6) {
        if (VertualParent) VertualParent->setActive(true);
        if (RightText) RightText->setActive(false);
        if (WrongText) WrongText->setActive(false);
    } else {
        showOptions(true);
    }
}

template <class G>
void LearnSymmetryBody<G>::declare(engine::TypeBuilder<typename G::Learn>& t) {
    using L = typename G::Learn;
    t.field("LerpTime", &L::LerpTime)
        .field("Obj1", &L::Obj1)
        .field("Obj2", &L::Obj2)
        .field("isSymmetrical", &L::isSymmetrical)
        .field("parent", &L::parent)
        .op("ResetObjects", &L::ResetObjects);
    if constexpr (G::grade == 6) {
        t.field("Obj1Holder", &L::Obj1Holder)
            .field("Obj2Holder", &L::Obj2Holder)
            .field("Obj1EndPos", &L::Obj1EndPos)
            .field("Obj2EndPos", &L::Obj2EndPos)
            .field("VertualParent", &L::VertualParent)
            .field("RightText", &L::RightText)
            .field("WrongText", &L::WrongText);
    } else {
        t.field("holder1", &L::holder1)
            .field("holder2", &L::holder2)
            .field("EndPos1", &L::EndPos1)
            .field("EndPos2", &L::EndPos2)
            .field("pause", &L::pause)
            .field("WrongChoicePanel", &L::WrongChoicePanel)
            .field("WellDonePanel", &L::WellDonePanel)
            .field("meshRenderer", &L::meshRenderer)
            .field("text", &L::text);
    }
}

// The member bodies live in this source file, so other units can link to them only through these
// instantiations; a further grade needs its own three lines.
template class ObjectHandlerBody<Class6::SymmetryGrade>;
template class Button3DBody<Class6::SymmetryGrade>;
template class LearnSymmetryBody<Class6::SymmetryGrade>;
template class ObjectHandlerBody<Class7::SymmetryGrade>;
template class Button3DBody<Class7::SymmetryGrade>;
template class LearnSymmetryBody<Class7::SymmetryGrade>;

}  // namespace geometry::symmetry
