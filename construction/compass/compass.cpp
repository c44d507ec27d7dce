/*
 * Runs a geometry practice of four questions, in each of which the player places a compass on
 * marked points and draws two arcs. Button operations and clicks start coroutine steps that move
 * the compass and trace the arcs; after the second arc the radii and points are checked, and a
 * pass draws the result lines while a miss reloads the scene. WinCount picks the question and
 * count the arc within it. _First_Phase lets the slider drive the arms, and _Second_Phase lets a
 * click place the compass. start() has to find the scene complete, or ready_ keeps the practice
 * from running.
 */
#include "construction/compass/compass.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

namespace Class6 {

namespace {

// Names are compared in lower case, so A and a are the same point. An unset reference gives an
// empty string, which matches neither a nor b. The unsigned char parameter is needed because
// tolower is undefined for negative values.
std::string lowerName(const engine::Ref<engine::GameObject>& o) {
    if (!o) return {};
    std::string s = o->name;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}

// Indexed by question, in the same order as the cases in CheckFilter().
const char* const kPassTexts[] = {"This Is The Specified Line Bisection", "This Is The Specified Triangle",
                                  "This Is The Specified Angle Bisection",
                                  "This Is The Specified Line Angle(A)"};

}  // namespace

void EnumScript::declare(engine::TypeBuilder<EnumScript>& t) {
    t.field("TypeOfobj", &EnumScript::TypeOfobj);
}

void QuestionDetails::declare(engine::RecordBuilder<QuestionDetails>& r) {
    r.field("QuestionMain", &QuestionDetails::QuestionMain)
        .field("Model", &QuestionDetails::Model)
        .field("ArcStartAngle1", &QuestionDetails::ArcStartAngle1)
        .field("ArcEndAngle1", &QuestionDetails::ArcEndAngle1)
        .field("ArcStartAngle2", &QuestionDetails::ArcStartAngle2)
        .field("ArcEndAngle2", &QuestionDetails::ArcEndAngle2)
        .field("StartPoint1", &QuestionDetails::StartPoint1)
        .field("EndPoint1", &QuestionDetails::EndPoint1)
        .field("Line1", &QuestionDetails::Line1)
        .field("ARC1", &QuestionDetails::ARC1)
        .field("ARC2", &QuestionDetails::ARC2)
        .field("ArcRadius1", &QuestionDetails::ArcRadius1)
        .field("ArcRadius2", &QuestionDetails::ArcRadius2)
        .field("StartPoint2", &QuestionDetails::StartPoint2)
        .field("EndPoint2", &QuestionDetails::EndPoint2)
        .field("Line2", &QuestionDetails::Line2)
        .field("RequiredRadius", &QuestionDetails::RequiredRadius);
}

// The texts, buttons and panels are not required by checkScene(), so this helper and showObject()
// pass over those that are unset.
void Compass::setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void Compass::showObject(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

bool Compass::lineEnds(const engine::Ref<engine::GameObject>& o) {
    const EnumScript* e = o ? o->getComponent<EnumScript>() : nullptr;
    return e && e->TypeOfobj == Typee::LineEnds;
}

// Null once the fourth question is won, when WinCount equals the number of records, so callers
// must test the result.
QuestionDetails* Compass::current() {
    if (WinCount < 0 || static_cast<size_t>(WinCount) >= Questions.size()) return nullptr;
    return &Questions[static_cast<size_t>(WinCount)];
}

bool Compass::checkScene() {
    bool ok = true;
    // Records the problem and goes on, so one start lists all the unset fields instead of only the
    // first.
    auto need = [&](bool present, const std::string& what) {
        if (!present) {
            engine::reportUnsetField(*this, what);
            ok = false;
        }
    };
    // The number is fixed by the rest of the code: CheckFilter() has four cases, kPassTexts four
    // entries, and the practice ends when WinCount reaches 4.
    if (Questions.size() != 4) {
        engine::log::error(describe() + ": field Questions needs 4 records, has " +
                           std::to_string(Questions.size()));
        ok = false;
    }
    for (size_t i = 0; i < Questions.size(); ++i) {
        const QuestionDetails& q = Questions[i];
        const std::string at = "Questions[" + std::to_string(i) + "].";
        need(static_cast<bool>(q.Model), at + "Model");
        need(static_cast<bool>(q.ARC1), at + "ARC1");
        need(static_cast<bool>(q.ARC2), at + "ARC2");
        need(static_cast<bool>(q.Line1), at + "Line1");
        need(static_cast<bool>(q.StartPoint1), at + "StartPoint1");
        need(static_cast<bool>(q.EndPoint1), at + "EndPoint1");
        // A second result line is optional, but a record that has one needs both of its ends.
        if (q.Line2) {
            need(static_cast<bool>(q.StartPoint2), at + "StartPoint2");
            need(static_cast<bool>(q.EndPoint2), at + "EndPoint2");
        }
    }
    need(static_cast<bool>(CompassRef), "CompassRef");
    need(static_cast<bool>(Radius_Slider), "Radius_Slider");
    need(static_cast<bool>(PinTip), "PinTip");
    need(static_cast<bool>(PencilTip), "PencilTip");
    need(static_cast<bool>(PinArm), "PinArm");
    need(static_cast<bool>(PencilArm), "PencilArm");
    return ok;
}

void Compass::start() {
    round_.owner = describe();
    ready_ = checkScene();
    if (!ready_) {
        engine::log::error(describe() + ": the compass practice stays on its start panel");
        return;
    }
    StartFunctionality();
}

void Compass::StartFunctionality() {
    // The pose is kept so that ObjectPooler() can put the compass back before each new question.
    CompassInitialPos = CompassRef->transform().position();
    CompassInitialRot = CompassRef->transform().eulerAngles();
    _First_Phase = true;
    const float tips =
        engine::Vector3::distance(PinTip->transform().position(), PencilTip->transform().position());
    // Written as a negated comparison so that a distance that is not a number is refused along
    // with 0; the next statement divides by it.
    if (!(tips > 0.f)) {
        engine::log::error(describe() +
                           ": PinTip and PencilTip stand at one place; 'Ratio' cannot be measured");
        ready_ = false;
        return;
    }
    Ratio = (PinArm->transform().eulerAngles() - PencilArm->transform().eulerAngles()).magnitude() / tips;
    // The position of PencilArm serves as the hinge, and the leg lengths are measured from it
    // once. openArms() divides by both, so neither may be 0.
    const engine::Vector3 hinge = PencilArm->transform().position();
    pinLeg_ = engine::Vector3::distance(PinTip->transform().position(), hinge);
    pencilLeg_ = engine::Vector3::distance(hinge, PencilTip->transform().position());
    if (!(pinLeg_ > 0.f) || !(pencilLeg_ > 0.f)) {
        engine::log::error(describe() +
                           ": a leg of the compass has no length (PinTip or PencilTip stands at "
                           "the hinge, PencilArm); the arms cannot open");
        ready_ = false;
        return;
    }
    // Only z is turned when the arms open; the x and y angles of the rest pose are put back each
    // time.
    pinArmRest_ = PinArm->transform().localEulerAngles();
    pencilArmRest_ = PencilArm->transform().localEulerAngles();
    // Finds the side to which the pencil arm opens. The signed difference matters because a lean
    // of -30 degrees may be stored as 330, which would otherwise look positive.
    const float opened = engine::mathf::deltaAngle(0.f, pencilArmRest_.z);
    side_ = opened < 0.f ? -1.f : 1.f;
}

void Compass::update() {
    if (!ready_) return;
    if (_First_Phase) SliderToCompass();
    if (world().input().getMouseButtonDown(0)) PlacementOnClick();
}

void Compass::SliderToCompass() {
    // The label drops the fraction, so 7.9 shows as 7, while the radius uses the full value: a
    // slider at 6 gives a radius of 1.5.
    const float value = Radius_Slider->value();
    setText(Radius_Text, std::to_string(static_cast<int>(value)));
    Radius = value * 0.25f;
    openArms(Radius);
}

// Both points stand on the table `radius` apart: the triangle of the two legs and the radius
// gives the opening at the hinge and the pin leg's lean towards the pencil.
void Compass::openArms(float radius) {
    const float a = pinLeg_;
    const float b = pencilLeg_;
    float r = std::max(radius, 0.f);
    if (r > a + b) {
        // tooWide_ limits this to one warning, since openArms() runs on each update while the
        // slider is active.
        if (!tooWide_)
            engine::log::warning(describe() + ": a radius of " + engine::formatGeneral(radius) +
                                 " is wider than the legs reach (" + engine::formatGeneral(a + b) +
                                 "); the compass opens fully");
        tooWide_ = true;
        r = a + b;
    }
    // The angle between the sides `s1` and `s2` of a triangle whose third side is `far`.
    auto angle = [](float s1, float s2, float far) {
        // The law of cosines. Rounding can push the cosine slightly past 1 or -1, for example at
        // full reach, and acos would then give no number, so it is clamped.
        const float c = (s1 * s1 + s2 * s2 - far * far) / (2.f * s1 * s2);
        return std::acos(std::clamp(c, -1.f, 1.f)) * engine::mathf::Rad2Deg;
    };
    // With both legs 5 long and a radius of 6, the cosine at the hinge is 14 / 50, so the opening
    // is about 73.7 degrees. The angle at the pin is about 53.1 degrees, so the pin leg leans 36.9
    // degrees from upright and the hinge stands over the middle.
    const float opening = angle(a, b, r);
    // At radius 0 there is no triangle and the formula would divide by 0, so the pin leg stays
    // upright.
    const float lean = r > 0.f ? 90.f - angle(a, r, b) : 0.f;
    // The arms turn in opposite directions, and side_ mirrors both for a compass that opens the
    // other way.
    PinArm->transform().setLocalEulerAngles({pinArmRest_.x, pinArmRest_.y, -side_ * lean});
    PencilArm->transform().setLocalEulerAngles({pencilArmRest_.x, pencilArmRest_.y, side_ * opening});
}

// Shows either the tool buttons with the question or the hint text, not both. Callers that need
// another mix change single objects afterwards, so their calls must come after this one.
void Compass::ButtonState(bool State) {
    showObject(ScaleButton, State);
    showObject(PlaceButton, State);
    showObject(DrawButton, State);
    if (QuestionText) QuestionText->gameObject().setActive(State);
    if (StartText) StartText->gameObject().setActive(!State);
}

void Compass::Scaler() {
    if (!ready_) return;
    ButtonState(false);
    _First_Phase = true;
    Radius_Slider->gameObject().setActive(true);
    if (StartText) StartText->gameObject().setActive(true);
    setText(StartText, "Use The Slider To Adjust The Radius And press Okay");
    showObject(OkayButton, true);
}

void Compass::Okay() {
    if (!ready_) return;
    ButtonState(true);
    // ButtonState(true) has just shown this button. It is hidden again because the compass must be
    // placed before an arc can be drawn.
    showObject(DrawButton, false);
    _First_Phase = false;
    Radius_Slider->gameObject().setActive(false);
    if (StartText) StartText->gameObject().setActive(false);
    showObject(OkayButton, false);
}

void Compass::Placer() {
    if (!ready_) return;
    if (StartText) StartText->color = engine::Color::white();
    setText(StartText, "Click On The Position That You Think The Centre of The Arc Should be At");
    // Stops the slider from driving the arms during placement. In the fourth question Okay() is
    // not used, so this is where that phase ends.
    _First_Phase = false;
    _Second_Phase = true;
    ButtonState(false);
}

void Compass::Drawer() {
    QuestionDetails* q = current();
    if (!ready_ || !q || !round_.accepting()) return;
    if (StartText) StartText->color = engine::Color::red();
    ButtonState(false);
    // count goes up before the step starts because arcdraw() takes 1 to mean the first arc. The
    // old value picks the end angle.
    const int before = count;
    ++count;
    startStep(ThirdStepOfCircle(before == 0 ? q->ArcEndAngle1 : q->ArcEndAngle2));
}

void Compass::NextFunc() {
    if (!ready_ || !round_.accepting()) return;
    // Win() has already raised WinCount, so it is the index of the question to show next.
    startStep(ObjectPooler(WinCount));
}

void Compass::RetryGame() {
    engine::SceneManager& scenes = world().scenes();
    // A scene without a build index cannot be reloaded, so this logs the reason and leaves the
    // scene as it is.
    const int index = scenes.activeSceneIndex();
    if (index < 0) {
        engine::log::error(describe() + ": the active scene '" + scenes.activeSceneName() +
                           "' has no build index; it cannot be reloaded");
        return;
    }
    scenes.reloadActive();
}

void Compass::Continue() {
    showObject(StartPanel, false);
}

void Compass::PlacementOnClick() {
    // A click that hits nothing useful leaves _Second_Phase on, so the player can simply try
    // again.
    if (!_Second_Phase || !round_.accepting()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector2 mouse = world().input().mousePosition();
    auto hit = engine::raycast(cam->screenPointToRay({mouse.x, mouse.y, 0.f}));
    // Only the task's marked points can hold the compass.
    if (!hit || !hit->gameObject || !hit->gameObject->getComponent<EnumScript>()) return;
    DeciderHitt(*hit->gameObject, hit->point);
}

void Compass::DeciderHitt(engine::GameObject& hit, engine::Vector3 point) {
    QuestionDetails* q = current();
    if (!q) return;
    float heading;
    if (count == 0) {
        HitObject1 = engine::Ref<engine::GameObject>(&hit);
        // Must run before the heading is read, since it may exchange the start angles in the
        // record.
        Angles(*q);
        heading = q->ArcStartAngle1;
    } else {
        HitObject2 = engine::Ref<engine::GameObject>(&hit);
        heading = q->ArcStartAngle2;
    }
    const EnumScript* kind = HitObject1 ? HitObject1->getComponent<EnumScript>() : nullptr;
    startStep(SecondStepOfCircle(point, heading, kind ? kind->TypeOfobj : Typee::Others));
}

// Placing the first arc at b exchanges the two arcs' angles in the record itself, so the b angles
// are used first. Moving from b to a before drawing exchanges them back, because switchcount is 1
// by then.
void Compass::Angles(QuestionDetails& question) {
    const std::string name = lowerName(HitObject1);
    const bool exchange = name == "b" || (name == "a" && switchcount > 0);
    if (exchange) {
        std::swap(question.ArcStartAngle1, question.ArcStartAngle2);
        std::swap(question.ArcEndAngle1, question.ArcEndAngle2);
    }
    ++switchcount;
}

engine::Step Compass::SecondStepOfCircle(engine::Vector3 hitinfo, float StartAngle, Typee Type) {
    // Cleared at the start of the move, so a click while the compass travels does not start a
    // second one.
    _Second_Phase = false;
    engine::Transform& t = CompassRef->transform();
    const engine::Vector3 fromPos = t.position();
    const engine::Vector3 fromRot = t.eulerAngles();
    Time = 0.f;
    // Moves in about a hundred small steps with a wait of Timediff seconds after each. The
    // starting pose was saved above, so each step is a blend of two fixed poses and errors do not
    // build up.
    while (Time <= 1.f) {
        if (Type == Typee::LineEnds)
            t.setEulerAngles(engine::Vector3::lerp(fromRot, {0.f, StartAngle, 0.f}, Time));
        t.setPosition(engine::Vector3::lerp(fromPos, hitinfo, Time));
        co_await engine::seconds(Timediff);
        Time += 0.01f;
    }
    ButtonState(true);
    if (StartText) StartText->gameObject().setActive(false);
    // The fourth question has a fixed radius, so the scale button that ButtonState(true) has just
    // shown is hidden again.
    if (WinCount == 3) showObject(ScaleButton, false);
}

engine::Step Compass::ThirdStepOfCircle(float EndAngle) {
    Time = 0.f;
    index1 = index2 = 0;
    engine::Transform& t = CompassRef->transform();
    const engine::Vector3 fromRot = t.eulerAngles();
    setText(StartText, "");
    // The point is recorded before the turn, so it belongs to the previous pass. Running past 1
    // with the turn held at its end lets the last pose be recorded too: the pass at about 1.04
    // draws the point reached at 1.
    while (Time < 1.1f) {
        arcdraw(PencilTip->transform().position());
        t.setEulerAngles(engine::Vector3::lerp(fromRot, {0.f, EndAngle, 0.f}, std::min(Time, 1.f)));
        engine::log::info(t.eulerAngles().toString());
        co_await engine::seconds(Timediff);
        Time += 0.04f;
    }
    // ObjectChooser() may show all the buttons again, so the draw button is hidden after it. It
    // comes back when the compass has been placed anew.
    ObjectChooser();
    showObject(DrawButton, false);
    if (WinCount == 3) showObject(ScaleButton, false);
}

void Compass::arcdraw(engine::Vector3 Points) {
    QuestionDetails* q = current();
    if (!q) return;
    const bool first = count == 1;
    engine::LineRenderer* line = first ? q->ARC1.get() : q->ARC2.get();
    int& index = first ? index1 : index2;
    if (!line) return;
    // The line is lengthened first because the new point needs a slot at index. Adjust then lowers
    // the point below the pencil tip.
    line->setPositionCount(index + 1);
    line->setPosition(index, {Points.x, Points.y - Adjust, Points.z});
    ++index;
}

// Files the radius by point, not by order: Radius1 belongs to a and Radius2 to b. Drawing from b
// first with radius 2 sets Radius2, and the arc from a then sets Radius1. The second arc goes
// straight on to the check.
void Compass::ObjectChooser() {
    if (count > 1) {
        if (lowerName(HitObject2) == "a")
            Radius1 = Radius;
        else
            Radius2 = Radius;
        CheckFilter(WinCount);
        return;
    }
    ButtonState(true);
    if (HitObject1) {
        if (lowerName(HitObject1) == "b")
            Radius2 = Radius;
        else
            Radius1 = Radius;
    }
}

void Compass::CheckFilter(int FilterIndex) {
    // Keeps the index inside the switch, the records and kPassTexts.
    if (FilterIndex < 0 || FilterIndex > 3 || static_cast<size_t>(FilterIndex) >= Questions.size()) return;
    const QuestionDetails& q = Questions[static_cast<size_t>(FilterIndex)];
    const bool ends = lineEnds(HitObject1) && lineEnds(HitObject2);
    const bool different = HitObject1 && HitObject2 && HitObject1.get() != HitObject2.get();
    bool pass = false;
    switch (FilterIndex) {
        // Equal radii from two different line ends, no smaller than the record asks for. Equal
        // arcs from both ends of a line can meet only if the radius is at least half its length.
        case 0:
            pass = Radius1 == Radius2 && Radius1 >= q.RequiredRadius && ends && different;
            break;
        // ArcRadius1 and ArcRadius2 are in slider units. Multiplying by 4 undoes the 0.25 of
        // SliderToCompass() without rounding, so a slider at 6 gives 1.5 and then exactly 6 again.
        case 1:
            pass = Radius1 * 4.f == q.ArcRadius1 && Radius2 * 4.f == q.ArcRadius2 && ends;
            break;
        // Here the smallest radius is fixed at 1, which is a slider value of 4.
        case 2:
            pass = Radius1 >= 1.f && Radius1 == Radius2 && ends && different;
            break;
        // The radius is not checked, as the player does not choose it in this question.
        case 3:
            pass = ends && different;
            break;
    }
    if (pass) {
        setText(StartText, kPassTexts[FilterIndex]);
        Win();
    } else {
        startStep(Lose());
    }
}

void Compass::Win() {
    engine::log::info("Win");
    // The record is fetched before WinCount goes up, because current() would otherwise return the
    // next question or null.
    if (QuestionDetails* q = current()) {
        startStep(ResultantLine(q->Line1, q->StartPoint1, q->EndPoint1));
        if (q->Line2) startStep(ResultantLine(q->Line2, q->StartPoint2, q->EndPoint2));
    }
    count = 0;
    switchcount = 0;
    ++WinCount;
}

// The references are taken by value because the step goes on over many frames after Win() has
// returned.
engine::Step Compass::ResultantLine(engine::Ref<engine::LineRenderer> Line,
                                    engine::Ref<engine::GameObject> StartPoint,
                                    engine::Ref<engine::GameObject> Endpoint) {
    Time = 0.f;
    int index = 0;
    while (Time <= 1.1f) {
        // Checked on each pass, since the line or an end point may be gone after a wait.
        if (!Line || !StartPoint || !Endpoint) co_return;
        Line->setPositionCount(index + 1);
        // Each frame adds one point further along the way, so the line seems to be drawn. The
        // blend is held at 1 for the last passes, which makes the line reach its end point.
        Line->setPosition(
            index, engine::Vector3::lerp(StartPoint->transform().position(), Endpoint->transform().position(),
                                         std::min(Time, 1.f)));
        co_await engine::nextFrame();
        Time += 0.01f;
        ++index;
    }
    // Win() has raised WinCount long before this is reached, so 4 means that the last question is
    // done.
    if (WinCount == 4)
        startStep(Final());
    else
        showObject(NextButton, true);
}

engine::Step Compass::ObjectPooler(int IndexModel) {
    const int n = IndexModel;
    // The model of question n - 1 is hidden and that of n shown, so n must be at least 1 and have
    // a record. After the fourth win nothing happens here.
    if (n > 4 || n < 1 || static_cast<size_t>(n) >= Questions.size()) co_return;
    co_await engine::seconds(0.3f);
    showObject(Questions[static_cast<size_t>(n - 1)].Model, false);
    showObject(Questions[static_cast<size_t>(n)].Model, true);
    ButtonState(true);
    CompassRef->transform().setPosition(CompassInitialPos);
    CompassRef->transform().setEulerAngles(CompassInitialRot);
    setText(QuestionText, Questions[static_cast<size_t>(n)].QuestionMain);
    showObject(NextButton, false);
    if (n == 3) {
        showObject(ScaleButton, false);
        // With this phase on, the next update carries the slider's value into the arms: 8 gives a
        // radius of 2. The scale button is hidden, so the player is not offered a change.
        _First_Phase = true;
        Radius_Slider->setValue(8.f);
    }
}

engine::Step Compass::Final() {
    round_.win();
    co_await engine::seconds(1.f);
    showObject(WonPanel, true);
}

engine::Step Compass::Lose() {
    // The round is marked lost before the wait, so the outcome is already set during the two
    // seconds in which the panel is shown.
    round_.lose();
    engine::log::info("NO Win");
    showObject(LostPanel, true);
    co_await engine::seconds(2.f);
    RetryGame();
}

// Each string is the registered name of a field or operation and is separate from the C++ name, so
// renaming a member here does not change it.
void Compass::declare(engine::TypeBuilder<Compass>& t) {
    t.field("Questions", &Compass::Questions)
        .field("Radius_Text", &Compass::Radius_Text)
        .field("OkayButton", &Compass::OkayButton)
        .field("ScaleButton", &Compass::ScaleButton)
        .field("PlaceButton", &Compass::PlaceButton)
        .field("DrawButton", &Compass::DrawButton)
        .field("NextButton", &Compass::NextButton)
        .field("StartText", &Compass::StartText)
        .field("QuestionText", &Compass::QuestionText)
        .field("StartPanel", &Compass::StartPanel)
        .field("LostPanel", &Compass::LostPanel)
        .field("WonPanel", &Compass::WonPanel)
        .field("CompassRef", &Compass::CompassRef)
        .field("Radius_Slider", &Compass::Radius_Slider)
        .field("PinTip", &Compass::PinTip)
        .field("PencilTip", &Compass::PencilTip)
        .field("PinArm", &Compass::PinArm)
        .field("PencilArm", &Compass::PencilArm)
        .field("Timediff", &Compass::Timediff)
        .field("Adjust", &Compass::Adjust)
        .op("Scaler", &Compass::Scaler)
        .op("Okay", &Compass::Okay)
        .op("Placer", &Compass::Placer)
        .op("Drawer", &Compass::Drawer)
        .op("NextFunc", &Compass::NextFunc)
        .op("RetryGame", &Compass::RetryGame)
        .op("Continue", &Compass::Continue);
}

}  // namespace Class6
