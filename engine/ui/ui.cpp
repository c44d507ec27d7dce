/*
 * Finds which UI graphic lies under the pointer, turns mouse state into pointer events for its
 * handlers, and lays out and orders graphics for drawing. Components register in lists of Refs,
 * which raycast and drawList both filter through candidate, so hits and drawing share one
 * visibility test. Each pointerEvents call lays out, raycasts, then passes the topmost object
 * through hover, press, drag and release in that order. Those steps share data_, clickTarget_,
 * hovered_ and pressed_: press fills in the targets that drag and release use, and release clears
 * them.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// Keeps one entry per item, so a component that registers twice is still drawn and hit once.
template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
    for (const auto& r : list)
        if (r.get() == &item) return;
    list.emplace_back(item);
}

template <class T>
void removeFrom(std::vector<Ref<T>>& list, T& item) {
    // Dead Refs go in the same pass, so the list sheds destroyed components whenever one
    // unregisters.
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

// Root index, then sibling indexes down to the object: later paths draw later.
std::vector<int> hierarchyPath(const GameObject& o, const World& w) {
    // Sibling 3 under sibling 0 under root 2 gives [2, 0, 3]. Its parent's path [2, 0] is a prefix
    // and compares lower, so a child draws over its parent.
    std::vector<int> path;
    const GameObject* at = &o;
    for (; at->parent(); at = at->parent()) path.push_back(at->siblingIndex());
    const auto& roots = w.roots();
    auto it = std::find(roots.begin(), roots.end(), at);
    path.push_back(static_cast<int>(it - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// One matching bit of mask is enough. A component that is not a Behaviour has no enabled flag to
// test, so it counts as enabled.
PointerHandler* handlerFor(Component& c, unsigned mask) {
    auto* h = dynamic_cast<PointerHandler*>(&c);
    if (!h) return nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->enabled()) return nullptr;
    return (h->handledPointerEvents() & mask) ? h : nullptr;
}

GameObject* targetFor(GameObject* from, unsigned mask) {
    for (GameObject* a = from; a; a = a->parent()) {
        // An inactive or dying object is stepped over, and the climb goes on to its parent.
        if (!a->activeInHierarchy() || a->destroyPending()) continue;
        for (const auto& c : a->components())
            if (c->alive() && handlerFor(*c, mask)) return a;
    }
    return nullptr;
}

}  // namespace

void deliverPointerEvent(PointerHandler& h, PointerEventKind kind, PointerEventData& data) {
    switch (kind) {
        case PointerEventKind::Down:
            return h.onPointerDown(data);
        case PointerEventKind::Up:
            return h.onPointerUp(data);
        case PointerEventKind::Click:
            return h.onPointerClick(data);
        case PointerEventKind::Enter:
            return h.onPointerEnter(data);
        case PointerEventKind::Exit:
            return h.onPointerExit(data);
        case PointerEventKind::BeginDrag:
            return h.onBeginDrag(data);
        case PointerEventKind::Drag:
            return h.onDrag(data);
        case PointerEventKind::EndDrag:
            return h.onEndDrag(data);
        case PointerEventKind::Scroll:
            return h.onScroll(data);
    }
}

GameObject* pointerTarget(GameObject* from, PointerEventKind kind) {
    return targetFor(from, pointerBit(kind));
}

bool sendPointerEvent(GameObject* target, PointerEventKind kind, PointerEventData& data) {
    if (!target || !target->activeInHierarchy()) return false;
    // Handlers may add or remove components; run over the list as it stood.
    std::vector<Ref<Component>> comps;
    for (const auto& c : target->components()) comps.emplace_back(c.get());
    bool sent = false;
    for (const auto& ref : comps) {
        Component* c = ref.get();
        // An earlier handler may have destroyed this component; its Ref then reads null.
        if (!c) continue;
        PointerHandler* h = handlerFor(*c, pointerBit(kind));
        if (!h) continue;
        sent = true;
        guarded(*c, "a UI pointer event", [&] { deliverPointerEvent(*h, kind, data); });
    }
    return sent;
}

Ui& Ui::of(World& world) {
    static std::unordered_map<World*, std::unique_ptr<Ui>> table;
    // Holding the Ui by unique_ptr keeps its address fixed when the table grows, which the pointer
    // given to addSystem relies on.
    auto& slot = table[&world];
    if (slot) {
        const auto& systems = world.systems();
        if (std::find(systems.begin(), systems.end(), slot.get()) != systems.end()) return *slot;
    }
    // None yet, or left by a world that ended at this address.
    slot = std::make_unique<Ui>(world);
    world.addSystem(slot.get());
    return *slot;
}

Ui::Ui(World& world) : world_(&world) {}

Ui::~Ui() = default;

void Ui::addGraphic(Graphic& g) {
    addOnce(graphics_, g);
}
void Ui::removeGraphic(Graphic& g) {
    removeFrom(graphics_, g);
}
void Ui::addLayout(LayoutGroup& g) {
    addOnce(layouts_, g);
}
void Ui::removeLayout(LayoutGroup& g) {
    removeFrom(layouts_, g);
}
void Ui::addFitter(ContentSizeFitter& f) {
    addOnce(fitters_, f);
}
void Ui::removeFitter(ContentSizeFitter& f) {
    removeFrom(fitters_, f);
}

std::optional<Ui::Candidate> Ui::candidate(Graphic& g) {
    if (!g.isActiveAndEnabled()) return std::nullopt;
    GameObject& o = g.gameObject();
    if (o.destroyPending()) return std::nullopt;
    auto frame = frameOf(o);
    if (!frame) return std::nullopt;
    Candidate c;
    c.graphic = &g;
    c.rect = frame->screenRect();
    // Climbs from the graphic to the root: the nearest canvas becomes c.canvas, yet a disabled
    // canvas at any level hides the graphic.
    for (GameObject* a = &o; a; a = a->parent()) {
        for (Canvas* cv : a->getComponents<Canvas>()) {
            if (!cv->enabled()) return std::nullopt;
            if (!c.canvas) c.canvas = cv;
        }
        // A mask clips what lies below it, so one on the graphic's own object does not clip that
        // graphic.
        if (a == &o) continue;
        for (Mask* m : a->getComponents<Mask>()) {
            if (!m->enabled()) continue;
            Rect r = screenRect(*a);
            // Nested masks intersect: x ranges 0 to 100 and 50 to 200 leave 50 to 100.
            c.clip = c.clip ? Rect::minMaxRect(
                                  std::max(r.xMin(), c.clip->xMin()), std::max(r.yMin(), c.clip->yMin()),
                                  std::min(r.xMax(), c.clip->xMax()), std::min(r.yMax(), c.clip->yMax()))
                            : r;
        }
    }
    if (!c.canvas) return std::nullopt;
    return c;
}

std::vector<UiHit> Ui::raycast(Vector2 p) const {
    struct Found {
        UiHit hit;
        std::vector<int> path;
    };
    std::vector<Found> found;
    for (const auto& ref : graphics_) {
        Graphic* g = ref.get();
        if (!g || !g->raycastTarget) continue;
        auto c = candidate(*g);
        if (!c || !c->rect.contains(p) || (c->clip && !c->clip->contains(p))) continue;
        // Canvas groups that let rays through affect hits only; drawList still returns their
        // graphics.
        if (!groupEffect(g->gameObject()).blocksRaycasts) continue;
        Found f;
        f.hit.object = Ref<GameObject>(g->gameObject());
        f.hit.graphic = Ref<Graphic>(g);
        f.hit.canvas = Ref<Canvas>(c->canvas);
        f.hit.sortingOrder = c->canvas->effectiveSortingOrder();
        f.hit.screenRect = c->rect;
        f.path = hierarchyPath(g->gameObject(), *world_);
        found.push_back(std::move(f));
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
        return a.path > b.path;
    });
    std::vector<UiHit> hits;
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back(std::move(f.hit));
    return hits;
}

std::vector<UiDrawItem> Ui::drawList() const {
    struct Found {
        UiDrawItem item;
        std::vector<int> path;
    };
    std::vector<Found> found;
    for (const auto& ref : graphics_) {
        Graphic* g = ref.get();
        if (!g) continue;
        auto c = candidate(*g);
        if (!c) continue;
        Found f;
        f.item.graphic = Ref<Graphic>(g);
        f.item.screenRect = c->rect;
        f.item.clip = c->clip;
        f.item.color = g->drawColor();
        f.item.sortingOrder = c->canvas->effectiveSortingOrder();
        f.path = hierarchyPath(g->gameObject(), *world_);
        found.push_back(std::move(f));
    }
    // A higher sorting order beats any hierarchy position. Graphics with equal order and path,
    // such as two on one object, stay in registration order.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.item.sortingOrder != b.item.sortingOrder) return a.item.sortingOrder < b.item.sortingOrder;
        return a.path < b.path;
    });
    std::vector<UiDrawItem> items;
    items.reserve(found.size());
    for (auto& f : found) items.push_back(std::move(f.item));
    return items;
}

bool Ui::isPointerOverUi() const {
    return !raycast(world_->input().mousePosition()).empty();
}

void Ui::applyLayout() {
    // Dead Refs must go before the sorts, whose comparators dereference both sides without a
    // check.
    std::erase_if(fitters_, [](const Ref<ContentSizeFitter>& r) { return !r; });
    std::erase_if(layouts_, [](const Ref<LayoutGroup>& r) { return !r; });
    // Contents size themselves from the inside out, then groups place children from the outside in.
    auto fitters = fitters_;
    // A copy is sorted and walked, so a fit() that registers or unregisters components cannot
    // invalidate the loop. The null test in the loop covers a fitter destroyed by an earlier call.
    std::stable_sort(fitters.begin(), fitters.end(), [](const auto& a, const auto& b) {
        return depthOf(a->gameObject()) > depthOf(b->gameObject());
    });
    for (const auto& f : fitters)
        if (f && f->isActiveAndEnabled()) guarded(*f, "the layout", [&] { f->fit(); });
    auto groups = layouts_;
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return depthOf(a->gameObject()) < depthOf(b->gameObject());
    });
    for (const auto& g : groups)
        if (g && g->isActiveAndEnabled()) guarded(*g, "the layout", [&] { g->rebuild(); });
}

void Ui::setSelected(Selectable* s) {
    Selectable* old = selected_.get();
    if (old == s) return;
    // Stored before either call, so both see the new selection through selected(). If onDeselect
    // picks another control, the check below skips onSelect for s, which is no longer selected.
    selected_ = Ref<Selectable>(s);
    if (old) guarded(*old, "the deselect call", [&] { old->onDeselect(); });
    if (s && selected_.get() == s) guarded(*s, "the select call", [&] { s->onSelect(); });
}

void Ui::updateHover(GameObject* top) {
    // Either handler kind makes an object the hover target, so one with only an exit handler is
    // tracked too. Moving between two children of the same target sends nothing.
    constexpr unsigned mask = pointerBit(PointerEventKind::Enter) | pointerBit(PointerEventKind::Exit);
    GameObject* target = top ? targetFor(top, mask) : nullptr;
    if (target == hovered_.get()) return;
    // Exit goes out while pointerEnter still names the old object; Enter goes out once it names
    // the new one.
    if (GameObject* old = hovered_.get()) sendPointerEvent(old, PointerEventKind::Exit, data_);
    hovered_ = Ref<GameObject>(target);
    data_.pointerEnter = hovered_;
    if (target) sendPointerEvent(target, PointerEventKind::Enter, data_);
}

void Ui::press(GameObject* top) {
    pressed_ = true;
    data_.pressPosition = data_.position;
    data_.dragging = false;
    data_.clickCount = 1;
    data_.used = false;

    Selectable* pick = nullptr;
    // The nearest enabled Selectable on the object or an ancestor wins. Pressing where there is
    // none leaves pick null, which clears the selection.
    for (GameObject* a = top; a && !pick; a = a->parent())
        for (Selectable* s : a->getComponents<Selectable>())
            if (s->enabled()) {
                pick = s;
                break;
            }
    setSelected(pick);

    GameObject* downTarget = pointerTarget(top, PointerEventKind::Down);
    GameObject* clickTarget = pointerTarget(top, PointerEventKind::Click);
    // With no Down handler the click target stands in, so it still gets Up, and a drag taken by
    // another object can cancel its click.
    data_.pointerPress = Ref<GameObject>(downTarget ? downTarget : clickTarget);
    data_.pointerDrag = Ref<GameObject>(pointerTarget(top, PointerEventKind::Drag));
    clickTarget_ = Ref<GameObject>(clickTarget);
    if (downTarget) sendPointerEvent(downTarget, PointerEventKind::Down, data_);
}

void Ui::drag() {
    GameObject* target = data_.pointerDrag.get();
    if (!target) return;
    bool moved = data_.delta.x != 0.f || data_.delta.y != 0.f;
    if (!data_.dragging) {
        // Measured from the press point rather than per frame, so slow moves add up. At the
        // default threshold of 5, an offset of (3, 4) has length 5 and starts the drag.
        if (Vector2::distance(data_.position, data_.pressPosition) < dragThreshold) return;
        data_.dragging = true;
        sendPointerEvent(target, PointerEventKind::BeginDrag, data_);
        // A drag taken by another object (a list under a button) cancels the press and its click.
        GameObject* pressedObject = data_.pointerPress.get();
        if (pressedObject && pressedObject != target) {
            sendPointerEvent(pressedObject, PointerEventKind::Up, data_);
            data_.pointerPress.reset();
            clickTarget_.reset();
        }
        // The frame that begins the drag also sends Drag, even when its own delta is zero.
        moved = true;
    }
    if (moved && data_.pointerDrag) sendPointerEvent(data_.pointerDrag.get(), PointerEventKind::Drag, data_);
}

void Ui::release(GameObject* top) {
    if (GameObject* p = data_.pointerPress.get()) sendPointerEvent(p, PointerEventKind::Up, data_);
    // A click needs the target found at press and the one under the pointer now to be the same
    // object, so sliding off a button before release cancels it.
    GameObject* clickNow = pointerTarget(top, PointerEventKind::Click);
    if (clickTarget_ && clickTarget_.get() == clickNow)
        sendPointerEvent(clickNow, PointerEventKind::Click, data_);
    // The dragging flag is cleared only after EndDrag, so its handlers still read it as true.
    if (data_.dragging && data_.pointerDrag)
        sendPointerEvent(data_.pointerDrag.get(), PointerEventKind::EndDrag, data_);
    pressed_ = false;
    data_.dragging = false;
    data_.pointerPress.reset();
    data_.pointerDrag.reset();
    clickTarget_.reset();
}

void Ui::scroll(GameObject* top, Vector2 delta) {
    data_.scrollDelta = delta;
    if (GameObject* target = pointerTarget(top, PointerEventKind::Scroll))
        sendPointerEvent(target, PointerEventKind::Scroll, data_);
    // Cleared so that later events of other kinds do not carry an old wheel delta.
    data_.scrollDelta = {};
}

void Ui::clearPointer() {
    // State is dropped silently: no Exit, Up, EndDrag or deselect call is sent. The last position
    // is kept, so the next delta is still measured from it.
    data_ = PointerEventData{};
    clickTarget_.reset();
    hovered_.reset();
    selected_.reset();
    pressed_ = false;
    hoverParked_ = false;
}

void Ui::pointerEvents() {
    applyLayout();
    const InputSystem& in = world_->input();
    Vector2 pos = in.mousePosition();
    bool down = in.getMouseButtonDown(0);
    bool up = in.getMouseButtonUp(0);
    // The first call has no earlier position, so it reports no movement and a zero delta.
    bool moved = hasLastPosition_ && !pos.exactlyEquals(lastPosition_);
    data_.delta = hasLastPosition_ ? pos - lastPosition_ : Vector2{};
    data_.position = pos;
    lastPosition_ = pos;
    hasLastPosition_ = true;

    auto hits = raycast(pos);
    GameObject* top = hits.empty() ? nullptr : hits.front().object.get();
    data_.hit = hits.empty() ? std::nullopt : std::optional<UiHit>(hits.front());

    if (down || moved) hoverParked_ = false;
    updateHover(hoverParked_ ? nullptr : top);
    // A press and release within one frame run both steps in order; drag sits out the frame of the
    // press.
    if (down) press(top);
    if (pressed_ && !down) drag();
    if (up && pressed_) release(top);
    // A lifted finger hovers nothing.
    if (up && in.touchCount() > 0) {
        hoverParked_ = true;
        updateHover(nullptr);
    }
    Vector2 wheel = in.mouseScrollDelta();
    // Only vertical wheel movement triggers the event, though handlers receive both axes.
    if (wheel.y != 0.f) scroll(top, wheel);

    // Runs after press, so a control selected by this frame's press already gets this frame's
    // keyboard input.
    if (Selectable* s = selected_.get())
        if (s->isActiveAndEnabled()) guarded(*s, "keyboard input", [&] { s->processKeyboard(); });
}

void Ui::animate() {
    tweens_.advance(world_->time().scaledDeltaTime);
}

void Ui::render() {
    applyLayout();
}

// Only pointer and selection state is dropped; registrations and running tweens stay.
void Ui::sceneChanging() {
    clearPointer();
}

}  // namespace engine
