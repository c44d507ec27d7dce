/*
 * Runs a bar graph exercise for two grades on shared templates, with small hover labels beside it.
 * Manager picks a question row, shows its panel and axes and has the builder lay out the bars. The
 * student selects a bar, and Clamp turns slider values into that bar's height through the
 * selection class's selectedBar. Submit then compares every bar with the row's values, scaled by
 * the ratio that Clamp hands to the manager when enabled. A static holds the last row used so that
 * the next pick differs, and bars and values are paired by index, so their order matters.
 */
#include "maths/numbers/bar_graph/bar_graph.h"

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "kit/draws/draws.h"
#include "maths/numbers/common/panels.h"

namespace bargraph {

namespace {

void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

// The bars carry their visible mesh on the first child, not on the root. The result is null when
// there is no child or it has no renderer, and callers test for that.
engine::Renderer* childRenderer(engine::GameObject& o) {
    return o.childCount() > 0 ? o.child(0).getComponent<engine::Renderer>() : nullptr;
}

// pillars() returns a reference, so the empty case needs a list that outlives the call.
const std::vector<engine::Ref<engine::GameObject>> kNoBars;

}  // namespace

// ---- Row ----

template <bool ItemAxis>
void Row<ItemAxis>::declare(engine::RecordBuilder<Row>& r) {
    r.field("input", &Row::input)
        .field("noofbar", &Row::noofbar)
        .field("panel", &Row::panel)
        .field("bar", &Row::bar)
        .field("axis", &Row::axis);
    // Decided at compile time, so rows without an item axis do not expose this field.
    if constexpr (ItemAxis) r.field("xaxis", &Row::xaxis);
    r.field("mathsval", &Row::mathsval);
}

// The member bodies live in this source file, so the variants used elsewhere have to be
// instantiated here or they would not link.
template struct Row<false>;
template struct Row<true>;

// ---- Builder ----

void Builder::makeNow(int n) {
    // pos is a member and moves on with each bar. Where this reset is off, another build continues
    // to the right of the last one.
    if (copy_.resetsStart) pos = engine::Vector3(1.f, 0.f, 0.f);
    if (engine::fieldSet(*this, xaxis, "xaxis")) {
        // Each bar takes one unit plus a gap, and the axis is stretched along y to cover them: 4
        // bars with xgap 0.5 need 4 + 2 = 6, plus axisExtra.
        const float count = static_cast<float>(n);
        xaxis->transform().localScale =
            engine::Vector3(copy_.axisX, count + copy_.axisExtra + xgap * count, 0.3f);
    }
    // The axis above is sized even for zero bars; only the bars themselves need a positive count.
    if (n <= 0 || !engine::fieldSet(*this, blocks, "blocks")) return;
    for (int k = 0; k < n; ++k) {
        // The step comes before the placing. Starting from x 1 with xgap 0.5, the bars stand at
        // 2.5, 4.0, 5.5 and so on.
        pos = pos + engine::Vector3(xgap + 1.f, 0.f, 0.f);
        engine::GameObject& bar = world().instantiate(*blocks, pos, engine::Quaternion::identity(),
                                                      copy_.parentsBars ? &gameObject() : nullptr);
        bar.setActive(true);
        // Bars are appended from left to right, and judge pairs them with the row's values by this
        // index.
        _pillars.emplace_back(&bar);
    }
}

template <class T>
void Builder::declareBuilder(engine::TypeBuilder<T>& t) {
    t.field("xaxis", &T::xaxis)
        .field("blocks", &T::blocks)
        .field("_pillars", &T::_pillars)
        .field("xgap", &T::xgap);
}

// ---- Manager ----

template <class RowT, class BuilderT, class Poster>
void Manager<RowT, BuilderT, Poster>::awake() {
    // This local belongs to one instantiation of the template, so each manager type registers its
    // reset once, however many times a manager wakes.
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        // -1 is no row index, so after a reset no row is barred from being picked.
        engine::registerStaticReset([] { previouslevel = -1; });
    }
    // usable_ holds indices into _makeval, so rows can be left out without moving the others.
    usable_.clear();
    for (size_t i = 0; i < _makeval.size(); ++i) {
        const RowT& row = _makeval[i];
        // The count is tested for being positive first, since a negative one would turn into a
        // huge size_t. A row with 5 bars and 4 values is left out; spare values do no harm.
        if (row.noofbar > 0 && row.mathsval.size() < static_cast<size_t>(row.noofbar)) {
            engine::log::error(describe() + ": row " + std::to_string(i) + " has " +
                               std::to_string(row.mathsval.size()) + " values for " +
                               std::to_string(row.noofbar) + " bars; it is left out");
            continue;
        }
        usable_.push_back(static_cast<int>(i));
    }
}

template <class RowT, class BuilderT, class Poster>
void Manager<RowT, BuilderT, Poster>::start() {
    graphicrepresentation();
}

template <class RowT, class BuilderT, class Poster>
int Manager<RowT, BuilderT, Poster>::spawnlevel() {
    // The list must not be empty here, which graphicrepresentation checks before it calls.
    const int count = static_cast<int>(usable_.size());
    // One row is used every time: no other row can follow it.
    if (count == 1) return usable_[0];
    // Draws a place in usable_ but compares the row number stored there. With usable_ {0, 2, 3}
    // and previouslevel 2, place 1 is drawn again and place 2 gives row 3.
    const int pick = kit::drawUntil([count] { return engine::random().range(0, count); },
                                    [this](int i) {
                                        if (usable_[static_cast<size_t>(i)] != previouslevel) return true;
                                        if (copy_.logsPick) engine::log::info("galat");
                                        return false;
                                    },
                                    0, "bar graph row");
    return usable_[static_cast<size_t>(pick)];
}

template <class RowT, class BuilderT, class Poster>
void Manager<RowT, BuilderT, Poster>::swapShown(engine::Ref<engine::GameObject>& held,
                                                const engine::Ref<engine::GameObject>& next) {
    // Hiding comes before showing, so when both refer to the same object it ends up visible.
    setShown(held, false);
    held = next;
    setShown(held, true);
}

template <class RowT, class BuilderT, class Poster>
void Manager<RowT, BuilderT, Poster>::graphicrepresentation() {
    if (_makeval.empty()) {
        engine::log::error(describe() + ": field _makeval has no question row");
        return;
    }
    // Tested before the pick, because spawnlevel would otherwise draw from an empty range.
    if (usable_.empty()) {
        engine::log::error(describe() + ": no question row has a value for every bar");
        return;
    }
    const int r = spawnlevel();
    // Recorded before anything is built, so the row counts as used even if a field below is unset.
    previouslevel = r;
    const RowT& row = _makeval[static_cast<size_t>(r)];
    if (engine::fieldSet(*this, _graph, "_graph")) {
        if (copy_.logsPick) {
            engine::log::info(std::to_string(r));
            engine::log::info(_graph->gameObject().name);
        }
        _graph->build(row.noofbar);
    }
    if (engine::fieldSet(*this, itext, "itext")) itext->setText(row.input);
    swapShown(contentaxis, row.axis);
    if (copy_.itemAxis) swapShown(contentxaxis, row.xaxis);
    setShown(row.panel, true);
    // Hidden only when it differs from the new panel, which was switched on just above and would
    // otherwise go dark again.
    if (_panels && _panels != row.panel) _panels->setActive(false);
    _panels = row.panel;
    swapShown(bars, row.bar);
    // judge reads these values, so they have to change together with the bars built above.
    _graphsval = row.mathsval;
}

template <class RowT, class BuilderT, class Poster>
const std::vector<engine::Ref<engine::GameObject>>& Manager<RowT, BuilderT, Poster>::pillars() const {
    // A missing graph looks the same as a graph without bars, which judge and Submit already
    // handle.
    return _graph ? _graph->_pillars : kNoBars;
}

template <class RowT, class BuilderT, class Poster>
bool Manager<RowT, BuilderT, Poster>::judge() const {
    const std::vector<engine::Ref<engine::GameObject>>& built = pillars();
    // Without this the loop would run zero times and an empty graph would count as right.
    if (built.empty()) return false;
    for (size_t k = 0; k < built.size(); ++k) {
        // A bar with no value to match, or one that is gone, makes the whole drawing wrong.
        if (k >= _graphsval.size() || !built[k]) return false;
        const int want = _graphsval[k];
        const BarMark* mark = built[k]->getComponent<BarMark>();
        // A bar set by the slider is judged from its stored slider value, not from its rounded
        // height. With v 3, maxx 20, ratio 2 and a wanted 3, the height is 1.5 and the test is 3 *
        // 10 * 2 = 60 against 3 * 20 = 60. Multiplying out avoids a quotient such as 10 / 3.
        if (mark && mark->slid) {
            // v * 10 / maxx times ratio is the value, in whole numbers.
            if (static_cast<double>(mark->slid->value) * 10.0 * static_cast<double>(ratio) !=
                static_cast<double>(want) * static_cast<double>(mark->slid->maxx))
                return false;
        } else if (built[k]->transform().localScale.y * ratio != static_cast<float>(want)) {
            // Without a slider record, the bar's own y scale times ratio has to equal the value
            // exactly.
            return false;
        }
    }
    return true;
}

template <class RowT, class BuilderT, class Poster>
void Manager<RowT, BuilderT, Poster>::Submit() {
    // Comes ahead of the bar check, so grade 6 opens its result panel even when there is nothing
    // to judge, and the panel is open by the time showVerdict writes on it.
    beforeJudging();
    if (pillars().empty()) return;
    const bool right = judge();
    verdicts_.verdict(right);
    showVerdict(right);
}

template <class RowT, class BuilderT, class Poster>
template <class T>
void Manager<RowT, BuilderT, Poster>::declareManager(engine::TypeBuilder<T>& t) {
    t.field("_makeval", &T::_makeval)
        .field("_graph", &T::_graph)
        .field("itext", &T::itext)
        .field("_panels", &T::_panels)
        .field("bars", &T::bars)
        .field("contentaxis", &T::contentaxis)
        .field("val", &T::val)
        .field("ratio", &T::ratio)
        .field("_graphsval", &T::_graphsval)
        .op("spawnlevel", &T::spawnlevel)
        .op("graphicrepresentation", &T::graphicrepresentation)
        .op("Submit", &T::Submit)
        .op("changesliderval", &T::changesliderval);
}

// Instantiated here for the same reason as Row: the bodies are not visible to other sources.
template class Manager<Class6::makegraphvalue, Class6::makegraph, Class6::Analytics>;
template class Manager<Class9::makegraphvalue, Class9::makegraphclass8, Class9::Analytics>;

// ---- Clamp ----

template <class Slider, class ManagerT, class Selection>
void Clamp<Slider, ManagerT, Selection>::onEnable() {
    // judge multiplies heights by this ratio, so the manager takes the scale of whichever clamp
    // was enabled last.
    if (engine::fieldSet(*this, _manager, "_manager")) _manager->ratio = static_cast<float>(ratio);
    if (!engine::fieldSet(*this, _slide, "_slide")) return;
    // The flag keeps a second enable without a disable between from subscribing twice, which would
    // run showval twice per change.
    if (!subscribed_) _slide->eventSliderValueInt.subscribe(this, &Clamp::showval);
    subscribed_ = true;
    _slide->ResetValues();
    _slide->Min = minx;
    _slide->Max = maxx;
}

template <class Slider, class ManagerT, class Selection>
void Clamp<Slider, ManagerT, Selection>::onDisable() {
    // The slider's event refers to this object, so it has to let go before the component is
    // switched off.
    if (_slide && subscribed_) _slide->eventSliderValueInt.unsubscribe(this, &Clamp::showval);
    // Cleared even when the slider is already gone, so the next enable subscribes afresh.
    subscribed_ = false;
}

template <class Slider, class ManagerT, class Selection>
void Clamp<Slider, ManagerT, Selection>::showval(int v) {
    // The label follows the slider even while no bar is selected.
    if (_textval) _textval->text = std::to_string(v);
    engine::GameObject* bar = Selection::selectedBar();
    if (!bar) return;
    // The slider's full range maps onto a height of 10: with maxx 50, a value of 20 gives 4. maxx
    // must not be zero.
    const float h = static_cast<float>(v) * 10.f / static_cast<float>(maxx);
    engine::Transform& t = bar->transform();
    // The selection class decides whether the bar keeps its own width and depth or has both set to
    // 1.
    t.localScale = Selection::kKeepsWidth ? engine::Vector3(t.localScale.x, h, t.localScale.z)
                                          : engine::Vector3(1.f, h, 1.f);
    // The limit is stored with the value because judge needs both to undo this scaling without
    // rounding.
    if (BarMark* mark = bar->getComponent<BarMark>()) mark->slid = BarMark::Slid{v, maxx};
}

template <class Slider, class ManagerT, class Selection>
void Clamp<Slider, ManagerT, Selection>::declare(engine::TypeBuilder<Clamp>& t) {
    t.field("_slide", &Clamp::_slide)
        .field("minx", &Clamp::minx)
        .field("maxx", &Clamp::maxx)
        .field("_textval", &Clamp::_textval)
        .field("ratio", &Clamp::ratio)
        .field("_manager", &Clamp::_manager)
        .op("showval", &Clamp::showval);
}

template class Clamp<Class6::Slider3D, Class6::graphmanager, Class6::sliderobj>;
template class Clamp<Class9::Slider3D, Class9::graphmanager8, Class9::pillars>;

}  // namespace bargraph

// ---- grade 6 ----

namespace Class6 {

void makegraph::awake() {
    targetWait_.listen(trackFound);
}

void makegraph::StartMaking(int content) {
    startStep(making(content));
}

engine::Step makegraph::making(int n) {
    // With _FlagAR set, building waits until the target is found; otherwise it goes straight on. A
    // Submit during the first wait finds no bars and gives no verdict.
    if (_FlagAR) co_await targetWait_.untilFound();
    for (const auto& o : shownOnFound)
        if (o) o->setActive(true);
    makeNow(n);
}

void makegraph::declare(engine::TypeBuilder<makegraph>& t) {
    declareBuilder(t);
    t.field("pos", &makegraph::pos)
        .field("trackFound", &makegraph::trackFound)
        .field("_FlagAR", &makegraph::_FlagAR)
        .field("shownOnFound", &makegraph::shownOnFound)
        .op("StartMaking", &makegraph::StartMaking)
        .op("makegraphbar", &makegraph::makegraphbar)
        .op("TrackFound", &makegraph::TrackFound);
}

void graphmanager::hideTutorial() {
    if (engine::fieldSet(*this, tutorialPanel, "tutorialPanel")) tutorialPanel->setActive(false);
}

void graphmanager::hideResultPanel() {
    world().scenes().reloadActiveByIndex(describe());
    if (ResultPanel) ResultPanel->setActive(false);
}

// Opens the panel before the verdict is known; showVerdict then writes the text on it.
void graphmanager::beforeJudging() {
    if (engine::fieldSet(*this, ResultPanel, "ResultPanel")) ResultPanel->setActive(true);
}

void graphmanager::showVerdict(bool right) {
    numbers::setPanelText(ResultPanel.get(), right ? "You Win !" : "You Lose !!");
}

void graphmanager::declare(engine::TypeBuilder<graphmanager>& t) {
    declareManager(t);
    t.field("ResultPanel", &graphmanager::ResultPanel)
        .field("tutorialPanel", &graphmanager::tutorialPanel)
        .op("hideTutorial", &graphmanager::hideTutorial)
        .op("hideResultPanel", &graphmanager::hideResultPanel);
}

void sliderobj::awake() {
    mesh = bargraph::childRenderer(gameObject());
    // Taken before any highlight is applied, so that deselecting can put the bar's own material
    // back.
    if (mesh)
        normalMat = mesh->sharedMaterial();
    else
        engine::log::error(describe() + ": the bar's first child has no renderer");
}

// The earlier bar gets its material back before the new one is highlighted. In this order,
// pressing the selected bar again leaves it highlighted.
void sliderobj::onMouseDown() {
    if (sliderobj* before = _sliderobj.get(); before && before->mesh)
        before->mesh->setSharedMaterial(before->normalMat);
    _sliderobj.offer(this);
    if (mesh && highlightMat) mesh->setSharedMaterial(highlightMat);
}

// Null until a bar has been pressed; Clamp::showval then changes only its label.
engine::GameObject* sliderobj::selectedBar() {
    sliderobj* s = _sliderobj.get();
    return s ? &s->gameObject() : nullptr;
}

void sliderobj::declare(engine::TypeBuilder<sliderobj>& t) {
    t.field("highlightMat", &sliderobj::highlightMat);
}

// A bar without a child renderer is accepted quietly: the hover still shows its panel and text,
// just without a highlight.
void learngraph::awake() {
    mesh = bargraph::childRenderer(gameObject());
    if (mesh) normalMat = mesh->sharedMaterial();
}

void learngraph::onMouseEnter() {
    if (mesh && HighLightMat) mesh->setSharedMaterial(HighLightMat);
}

void learngraph::onMouseOver() {
    if (panel) panel->setActive(true);
    if (Itext) Itext->setText(istring);
}

void learngraph::onMouseExit() {
    if (mesh) mesh->setSharedMaterial(normalMat);
    if (panel) panel->setActive(false);
}

void learngraph::declare(engine::TypeBuilder<learngraph>& t) {
    t.field("Itext", &learngraph::Itext)
        .field("istring", &learngraph::istring)
        .field("panel", &learngraph::panel)
        .field("HighLightMat", &learngraph::HighLightMat);
}

void pielarn::awake() {
    // Stored ahead of the camera check, so the hover growth has its base size even when the early
    // return is taken.
    initscale = transform().localScale;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::log::error(describe() + ": the pie needs a main camera to stand beside the screen's edge");
        return;
    }
    // Projects the top right pixel onto the plane z = 0. For a camera at z -10 looking along +z,
    // the depth passed is 10.
    const engine::Vector3 corner = camera->screenToWorldPoint(
        engine::Vector3(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()),
                        -camera->transform().position().z));
    if (engine::fieldSet(*this, Graph, "Graph")) {
        const engine::Vector3 p = Graph->transform().position();
        // Only x changes, and a wider view moves the graph further left: with maxXForPieChart 12
        // and a corner at x 8 it stands at 4.
        Graph->transform().setPosition(engine::Vector3(maxXForPieChart - corner.x, p.y, p.z));
    }
}

void pielarn::onMouseOver() {
    if (itext) {
        itext->text = istring;
        itext->color = stringColor;
    }
    // Added to the stored size, not the current one, so repeated calls while the pointer rests
    // here do not keep growing the slice.
    transform().localScale = initscale + engine::Vector3(0.1f, 0.1f, 0.1f);
}

void pielarn::onMouseExit() {
    if (itext) itext->text.clear();
    transform().localScale = initscale;
}

void pielarn::declare(engine::TypeBuilder<pielarn>& t) {
    t.field("itext", &pielarn::itext)
        .field("istring", &pielarn::istring)
        .field("stringColor", &pielarn::stringColor)
        .field("Graph", &pielarn::Graph)
        .field("maxXForPieChart", &pielarn::maxXForPieChart);
}

}  // namespace Class6

// ---- grade 9 ----

namespace Class9 {

void makegraphclass8::declare(engine::TypeBuilder<makegraphclass8>& t) {
    declareBuilder(t);
    t.field("yaxis", &makegraphclass8::yaxis)
        .field("initialxgap", &makegraphclass8::initialxgap)
        .field("pos", &makegraphclass8::pos)
        .op("makegraphbar", &makegraphclass8::makegraphbar)
        .op("makeyaxis", &makegraphclass8::makeyaxis);
}

void graphmanager8::restartlvl() {
    world().scenes().reloadActiveByIndex(describe());
}

void graphmanager8::showVerdict(bool right) {
    // Switches on just the panel that fits the verdict and leaves the other as it was.
    bargraph::setShown(right ? correctPanel : wrongPanel, true);
}

void graphmanager8::declare(engine::TypeBuilder<graphmanager8>& t) {
    declareManager(t);
    t.field("contentxaxis", &graphmanager8::contentxaxis)
        .field("_val", &graphmanager8::_val)
        .field("wrongPanel", &graphmanager8::wrongPanel)
        .field("correctPanel", &graphmanager8::correctPanel)
        .op("restartlvl", &graphmanager8::restartlvl);
}

// The grade 9 counterpart of sliderobj::selectedBar: Onhit fills the slot, and Clamp reads it
// through this call.
engine::GameObject* pillars::selectedBar() {
    pillars* p = _pillars.get();
    return p ? &p->gameObject() : nullptr;
}

void Onhit::update() {
    const engine::InputSystem& input = world().input();
    if (input.getMouseButtonDown(0)) select(input.mousePosition());
}

// Returns true only when a bar was hit. Every early return leaves the earlier selection and its
// colour alone, so a press on empty space does not deselect.
bool Onhit::select(engine::Vector2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const auto hit = engine::raycast(camera->screenPointToRay(engine::Vector3(screen.x, screen.y, 0.f)));
    if (!hit || !hit->gameObject) return false;
    // The ray hits the visible child, while the pillars component sits on its parent.
    engine::GameObject* root = hit->gameObject->parent();
    pillars* bar = root ? root->getComponent<pillars>() : nullptr;
    if (!bar) return false;
    // The old bar is repainted before the new one turns red, so picking the same bar twice leaves
    // it red.
    if (pillars* before = pillars::_pillars.get())
        if (engine::Renderer* r = bargraph::childRenderer(before->gameObject())) r->material().color = _color;
    pillars::_pillars.offer(bar);
    if (engine::Renderer* r = hit->gameObject->getComponent<engine::Renderer>())
        r->material().color = engine::Color(1.f, 0.f, 0.f, 1.f);
    return true;
}

void Onhit::declare(engine::TypeBuilder<Onhit>& t) {
    t.field("_color", &Onhit::_color);
}

void learngraph::paint(const engine::Color& colour) {
    if (engine::Renderer* r = bargraph::childRenderer(gameObject())) r->material().color = colour;
}

void learngraph::onMouseEnter() {
    // Orange, written as the byte values 255, 145, 0 scaled to the range 0 to 1.
    paint(engine::Color(1.f, 145.f / 255.f, 0.f, 1.f));
}

void learngraph::onMouseOver() {
    if (panel) panel->setActive(true);
    if (Itext) Itext->setText(istring);
}

void learngraph::onMouseExit() {
    // Ends on a fixed blue (0, 187, 255), not on whatever colour the bar had before the pointer
    // came.
    paint(engine::Color(0.f, 187.f / 255.f, 1.f, 1.f));
    if (panel) panel->setActive(false);
}

void learngraph::declare(engine::TypeBuilder<learngraph>& t) {
    t.field("Itext", &learngraph::Itext)
        .field("istring", &learngraph::istring)
        .field("panel", &learngraph::panel);
}

}  // namespace Class9
