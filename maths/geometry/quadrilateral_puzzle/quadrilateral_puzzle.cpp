/*
 * Runs a timed puzzle in which figures are assembled from dragged pieces and then labelled with
 * arrows. The manager opens a figure through StartThis; pieces reaching home call
 * CheckForCompletion, and the last one starts StartMoving, which slides the assembly to its end
 * position and opens a word group. Linked arrows call CheckForLinks, which opens the next group
 * after a pause, and a figure with no group left calls the manager's NextStep. The game ends when
 * the list is used up or the countdown expires. The bodies are templates over a grade policy,
 * instantiated here for both grades.
 */
#include "maths/geometry/quadrilateral_puzzle/quadrilateral_puzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "kit/ar_gate/default_trackable_event_handler.h"

namespace geometry {

namespace {

// A scatter area lying inside its excluded disc would otherwise be searched for ever.
constexpr int kScatterDraws = 1000;
constexpr float kSnapDistance = 0.75f;

const engine::Color kRed(255.f, 0.f, 0.f, 255.f);
const engine::Color kCyan(0.f, 255.f, 255.f, 255.f);

void paintObject(engine::GameObject& object, const engine::Color& colour) {
    if (auto* renderer = object.getComponent<engine::MeshRenderer>())
        renderer->material().color = colour;
    else
        engine::log::error(object.describe() + ": the piece has no MeshRenderer to colour");
}

float distanceXY(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// ---- DragPieces

template <class G>
void DragPiecesBody<G>::awake() {
    takeScreenOffset();
}

template <class G>
void DragPiecesBody<G>::takeScreenOffset() {
    if constexpr (G::offsetFromScreen) {
        if (screenTaken_) return;
        // Set before the camera check, so a missing camera is reported once per piece and Offset
        // then stays at fixedOffset().
        screenTaken_ = true;
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            engine::log::error(this->describe() + ": field Offset needs a main camera");
            return;
        }
        // The pixel corner is projected at the camera's distance from the plane z = 0: a camera at
        // z = -10 gives a depth of 10. A world corner at (8, 5) then makes Offset (6, 2), half the
        // width and height of the scatter area.
        const engine::Vector3 corner = camera->screenToWorldPoint(
            engine::Vector3(static_cast<float>(camera->pixelWidth()),
                            static_cast<float>(camera->pixelHeight()), -camera->transform().position().z));
        Offset = engine::Vector2(corner.x - 2.f, corner.y - 3.f);
    }
}

template <class G>
engine::Vector3 DragPiecesBody<G>::excludedCentre() const {
    if constexpr (G::scatterAroundOffset)
        return PieceOffSet;
    else
        return G::excludedCentre();
}

template <class G>
void DragPiecesBody<G>::TempAwake(engine::Vector3 off) {
    // A piece added under an object still being set up is created after this call.
    takeScreenOffset();
    PieceOffSet = off;
    // Home is wherever the piece stands now, so this has to be read before the next line scatters
    // it.
    initPos = this->transform().position();
    this->transform().setPosition(SetRandPos());
    paintObject(this->gameObject(), kRed);
    isInPlace = false;
}

template <class G>
engine::Vector3 DragPiecesBody<G>::SetRandPos() {
    const engine::Vector3 centre = excludedCentre();
    for (int draw = 0; draw < kScatterDraws; ++draw) {
        const float x = engine::random().range(-Offset.x, Offset.x) + PieceOffSet.x;
        const float y = engine::random().range(-Offset.y, Offset.y) + PieceOffSet.y + G::shiftY;
        const engine::Vector3 p(x, y, -0.5f);
        // The distance includes z. With the centre at z = 0 and radius 3, the disc reaches only
        // sqrt(9 - 0.25), about 2.96, in the plane of the pieces.
        if (engine::Vector3::distance(p, centre) > G::scatterRadius) return p;
    }
    // The area's corner farthest from the excluded disc.
    const float ox = std::abs(Offset.x), oy = std::abs(Offset.y);
    // Each axis goes to the side away from the disc's centre. For a centre of (5, 3), no piece
    // offset and Offset (5, 3), the corner is (-5, -3); a tie goes to the positive side.
    const float x = PieceOffSet.x + (centre.x > PieceOffSet.x ? -ox : ox);
    const float y = PieceOffSet.y + G::shiftY + (centre.y > PieceOffSet.y + G::shiftY ? -oy : oy);
    engine::GameObject* figure =
        this->gameObject().parent() ? this->gameObject().parent()->parent() : nullptr;
    engine::log::warning((figure ? figure->describe() : this->describe()) + ": no scatter place for " +
                         this->describe() + " after " + std::to_string(kScatterDraws) +
                         " draws; it waits in the corner of its area");
    return engine::Vector3(x, y, -0.5f);
}

// Snaps the piece home if it is near enough, otherwise leaves it where it was dropped. The
// distance includes z, so a home at z = 0 leaves about 0.56 of the 0.75 for x and y together.
template <class G>
void DragPiecesBody<G>::OnRelease() {
    engine::Transform& tr = this->transform();
    engine::Vector3 p = tr.position();
    p.z = -0.5f;
    tr.setPosition(p);
    if (engine::Vector3::distance(p, initPos) > kSnapDistance) return;
    tr.setPosition(initPos);
    paintObject(this->gameObject(), kCyan);
    if (auto* collider = this->gameObject().template getComponent<engine::MeshCollider>()) {
        // Disabling acts at once, whenever the destroy is carried out, so the placed piece cannot
        // be picked up in between.
        collider->setEnabled(false);
        this->world().destroy(*collider);
    }
    isInPlace = true;
    this->setEnabled(false);
    // The lines below still use this component, so they rely on the destroy being carried out
    // later and not inside the call.
    this->world().destroy(*this);
    // The expected hierarchy is figure, Pieces, piece. A piece placed elsewhere is still fixed at
    // home but is not counted for a figure.
    engine::GameObject* pieces = this->gameObject().parent();
    engine::GameObject* figureObject = pieces ? pieces->parent() : nullptr;
    auto* figure = figureObject ? figureObject->template getComponent<typename G::Figure>() : nullptr;
    if (!figure) {
        engine::log::error(this->describe() + ": the piece's grandparent has no ObjectBehavior");
        return;
    }
    figure->CheckForCompletion();
}

template <class G>
void DragPiecesBody<G>::declare(engine::TypeBuilder<typename G::Pieces>& t) {
    using P = typename G::Pieces;
    P::declareDrag(t);
    t.field("Offset", &P::Offset)
        .field("isInPlace", &P::isInPlace)
        .field("initPos", &P::initPos)
        .field("PieceOffSet", &P::PieceOffSet);
}

// ---- ObjectBehavior

template <class G>
void ObjectBehaviorBody<G>::awake() {
    // Parts are found by exact name among the direct children, and a later child of the same name
    // replaces an earlier one. GetLinks reads Links, so it has to follow this loop.
    for (engine::GameObject* child : gameObject().children()) {
        const std::string& name = child->name;
        if (name == "Pieces")
            Pieces = child;
        else if (name == "Boundry")
            Boundry = child;
        else if (name == "Details")
            Details = child;
        else if (name == "EndPos")
            EndPos = child;
        else if (name == "Links")
            Links = child;
    }
    GetLinks();
    // A figure without its own EndPos slides its pieces to Details.
    if (!EndPos) EndPos = Details;
    engine::fieldSet(*this, Pieces, "Pieces");
    engine::fieldSet(*this, EndPos, "EndPos");
    children = Pieces;
    if (Pieces) {
        // The list first: a piece's component may change the hierarchy it is added to.
        const std::vector<engine::GameObject*> list = Pieces->children();
        for (engine::GameObject* piece : list) {
            auto* drag = piece->addComponent<typename G::Pieces>();
            drag->TempAwake(Offset);
        }
    }
    PiecesCount = Pieces ? static_cast<int>(Pieces->childCount()) : 0;
}

template <class G>
void ObjectBehaviorBody<G>::GetLinks() {
    // Words and linkPieces run in parallel: index i in both belongs to the same child of Links.
    // Clearing them first lets the lists be built again without duplicates.
    Words.clear();
    linkPieces.clear();
    if (Links) {
        for (engine::GameObject* group : Links->children()) {
            Words.emplace_back(group);
            linkPieces.emplace_back();
        }
    }
    for (size_t i = 0; i < Words.size(); ++i) {
        // From here on Words[i] is the Queue child and the word group is its parent, which is why
        // SetCurruntLinkList switches parents on and off.
        if (engine::GameObject* queue = Words[i]->findChild("Queue"))
            Words[i] = queue;
        else
            engine::log::error(describe() + ": word group " + Words[i]->describe() + " has no child Queue");
        for (Link* arrow : Words[i]->template getComponentsInChildren<Link>(true))
            linkPieces[i].emplace_back(arrow);
    }
    // Starts as the number of groups and then serves as the index that SetCurruntLinkList counts
    // down.
    WordsLength = static_cast<int>(Words.size());
}

// Shows the outline and the pieces; the details and the links stay hidden until StartMoving has
// finished.
template <class G>
void ObjectBehaviorBody<G>::StartThis() {
    if (engine::fieldSet(*this, Boundry, "Boundry")) Boundry->setActive(true);
    if (engine::fieldSet(*this, Pieces, "Pieces")) Pieces->setActive(true);
    if (engine::fieldSet(*this, Links, "Links")) Links->setActive(false);
    if (engine::fieldSet(*this, Details, "Details")) Details->setActive(false);
}

// Expects one call per piece that reaches home. With three pieces the first two calls return and
// the third starts the move.
template <class G>
void ObjectBehaviorBody<G>::CheckForCompletion() {
    PiecesDone += 1;
    if (PiecesDone < PiecesCount) return;
    startStep(StartMoving());
    if (engine::fieldSet(*this, Boundry, "Boundry")) Boundry->setActive(false);
}

// Takes about one second of frame time. Each lerp starts from the position already reached, so the
// motion is not linear: with t at 0.25, 0.5, 0.75 and 1, the distance left is 0.75, 0.375, about
// 0.09 and 0 of the whole.
template <class G>
engine::Step ObjectBehaviorBody<G>::StartMoving() {
    while (t < 1.f) {
        t += world().time().deltaTime();
        if (Pieces && EndPos)
            Pieces->transform().setPosition(
                engine::Vector3::lerp(Pieces->transform().position(), EndPos->transform().position(), t));
        co_await engine::nextFrame();
    }
    // The counter is a member and not a local, so it is cleared for another run.
    t = 0.f;
    if (engine::fieldSet(*this, Details, "Details")) Details->setActive(true);
    if (engine::fieldSet(*this, Links, "Links")) Links->setActive(true);
    SetCurruntLinkList();
}

// Opens the word groups from last to first. With three groups the calls open 2, 1 and 0, and the
// fourth hands over to the manager; a figure without groups hands over on the first call.
template <class G>
void ObjectBehaviorBody<G>::SetCurruntLinkList() {
    for (auto& word : Words)
        if (word && word->parent()) word->parent()->setActive(false);
    WordsLength -= 1;
    if (WordsLength < 0) {
        G::Manager::Instance()->NextStep();
        gameObject().setActive(false);
        return;
    }
    const auto index = static_cast<size_t>(WordsLength);
    if (index >= Words.size() || !Words[index]) return;
    if (engine::GameObject* group = Words[index]->parent()) group->setActive(true);
    // CheckForLinks looks only at this list, so it has to match the group just shown.
    curruntList = linkPieces[index];
}

// Goes on only when the arrows of the open group are all linked; empty references do not hold it
// back.
template <class G>
void ObjectBehaviorBody<G>::CheckForLinks() {
    for (auto& arrow : curruntList)
        if (arrow && !arrow->isThereYet) return;
    startStep(groupPause());
}

template <class G>
engine::Step ObjectBehaviorBody<G>::groupPause() {
    co_await engine::seconds(1.f);
    SetCurruntLinkList();
}

template <class G>
void ObjectBehaviorBody<G>::declare(engine::TypeBuilder<typename G::Figure>& t) {
    using F = typename G::Figure;
    t.field("Offset", &F::Offset)
        .field("PiecesCount", &F::PiecesCount)
        .field("PiecesDone", &F::PiecesDone)
        .field("WordsLength", &F::WordsLength)
        .field("t", &F::t)
        .op("GetLinks", &F::GetLinks)
        .op("StartThis", &F::StartThis)
        .op("CheckForCompletion", &F::CheckForCompletion)
        .op("StartMoving", &F::StartMoving)
        .op("SetCurruntLinkList", &F::SetCurruntLinkList)
        .op("CheckForLinks", &F::CheckForLinks);
}

// ---- UQManager

template <class G>
void UQManagerBody<G>::start() {
    round_.owner = this->describe();
    // The fourth argument passes on whether this component is active now; onEnable and onDisable
    // report later changes to the gate.
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, isTrackFound, !isARGame,
                 this->isActiveAndEnabled());
    if (engine::fieldSet(*this, youLostPanel, "youLostPanel")) youLostPanel->setActive(false);
    if (engine::fieldSet(*this, youWonPanel, "youWonPanel")) youWonPanel->setActive(false);
    engine::fieldSet(*this, timerText, "timerText");
    countdown_.owner = this->describe();
    countdown_.display = kit::CountdownDisplay::Fixed;
    countdown_.decimals = 1;
    countdown_.label = timerText ? &timerText->gameObject() : nullptr;
    countdown_.gate = &gate_;
    countdown_.onExpired = [this] { end(false, youLostPanel, "youLostPanel"); };
    // Comes last because a list without figures completes the game inside this call, which stops
    // countdown_ and judges round_.
    NextStep();
}

// Choice is the index of the next figure, not of the one in play. For a figure, an empty entry and
// a figure, the first call starts 0 and leaves 1, the second skips 1, starts 2 and leaves 3, and
// the third completes the game.
template <class G>
void UQManagerBody<G>::NextStep() {
    while (Choice < static_cast<int>(ListObjects.size()) && !ListObjects[static_cast<size_t>(Choice)]) {
        engine::log::error(this->describe() + ": field ListObjects has no figure at " +
                           std::to_string(Choice));
        ++Choice;
    }
    if (Choice >= static_cast<int>(ListObjects.size())) {
        GameCompleted();
        return;
    }
    Figure* figure = ListObjects[static_cast<size_t>(Choice)].get();
    figure->gameObject().setActive(true);
    figure->StartThis();
    Choice += 1;
}

template <class G>
void UQManagerBody<G>::update() {
    if (!isPlaying) return;
    // A difference means that timeT was set from outside since the last frame. The first update
    // also gets here, because clockShown_ begins at -1, and that starts the clock. A negative time
    // counts as 0.
    if (timeT != clockShown_) countdown_.start(std::max(timeT, 0.f));
    // May call end() through onExpired. The rest of this update still runs, so timeT takes the
    // final value, and the next update returns at once.
    countdown_.tick(this->world().time().deltaTime());
    if (isARGame) isTrackFound = gate_.tracked();
    timeT = static_cast<float>(countdown_.remaining());
    clockShown_ = timeT;
}

template <class G>
void UQManagerBody<G>::GameCompleted() {
    end(true, youWonPanel, "youWonPanel");
}

// Both outcomes come through here. Clearing isPlaying halts update and with it the clock; the
// figures are not touched.
template <class G>
void UQManagerBody<G>::end(bool won, engine::Ref<engine::GameObject>& panel, const char* field) {
    if (engine::fieldSet(*this, panel, field)) panel->setActive(true);
    isPlaying = false;
    countdown_.stop();
    round_.judge(won);
}

template <class G>
void UQManagerBody<G>::ResetGame() {
    engine::SceneManager& scenes = this->world().scenes();
    // A scene outside the build (no index) is not played again.
    if (scenes.activeSceneIndex() < 0) {
        engine::log::error(this->describe() + ": ResetGame: the active scene \"" + scenes.activeSceneName() +
                           "\" has no build index");
        return;
    }
    scenes.reloadActive();
}

template <class G>
void UQManagerBody<G>::declare(engine::TypeBuilder<typename G::Manager>& t) {
    using M = typename G::Manager;
    t.field("youLostPanel", &M::youLostPanel)
        .field("youWonPanel", &M::youWonPanel)
        .field("timerText", &M::timerText)
        .field("timeT", &M::timeT)
        .field("isPlaying", &M::isPlaying)
        .field("isARGame", &M::isARGame)
        .field("isTrackFound", &M::isTrackFound)
        .field("ListObjects", &M::ListObjects)
        .field("Choice", &M::Choice)
        .op("TrackFound", &M::TrackFound)
        .op("NextStep", &M::NextStep)
        .op("GameCompleted", &M::GameCompleted)
        .op("ResetGame", &M::ResetGame);
}

// ---- arrows

template <class Base>
void ArrowCore<Base>::paint() {
    if (lineRenderer) {
        // The material is assigned before the colour, so that the colour goes to the one then in
        // use.
        if (lineMat) lineRenderer->setSharedMaterial(lineMat);
        lineRenderer->material().color = color;
    }
    for (auto& head : arrowHeads) {
        if (!head) continue;
        if (lineMat) head->setSharedMaterial(lineMat);
        head->material().color = color;
    }
}

template <class Base>
void ArrowCore<Base>::drawLine() {
    if (lineRenderer) lineRenderer->setPositions(positions);
}

template <class Base>
bool ArrowCore<Base>::releasedThisFrame() const {
    return this->world().input().getMouseButtonUp(0);
}

template <class Base>
std::vector<engine::Collider*> ArrowCore<Base>::touching() const {
    engine::GameObject& self = this->gameObject();
    const engine::Vector3 at = this->transform().position();
    // The puzzle is flat: arrows ride at z = -0.5 over parts near z = 0, so the arrow's point is
    // judged at each part's own depth.
    std::vector<engine::Collider*> found;
    for (engine::Collider* c : this->world().template findObjectsOfType<engine::Collider>()) {
        engine::GameObject& other = c->gameObject();
        // Skips the arrow with its own children, and parts already taken: linkTo disables a
        // collider first, so another arrow released in the same frame does not find it.
        if (&other == &self || other.isChildOf(self) || !c->enabled() || other.destroyPending()) continue;
        // An arrow at (2, 1, -0.5) over a part centred at z = 0 is tested at (2, 1, 0).
        if (c->containsPoint(engine::Vector3(at.x, at.y, c->bounds().center.z))) found.push_back(c);
    }
    // Nearness is measured in x and y to the centres of the bounds, and equal distances keep the
    // order of the search.
    std::stable_sort(found.begin(), found.end(), [&](engine::Collider* a, engine::Collider* b) {
        return distanceXY(a->bounds().center, at) < distanceXY(b->bounds().center, at);
    });
    return found;
}

template <class Base>
void ArrowCore<Base>::linkTo(engine::Collider& touched) {
    for (auto& head : arrowHeads)
        if (head) head->setEnabled(false);
    const engine::Vector3 p = touched.transform().position();
    // A part at (3, 1, 0) puts the line's end at (3, 1, -0.5). Index 1 has to exist, which awake
    // sees to.
    positions[1] = engine::Vector3(p.x, p.y, p.z - 0.5f);
    drawLine();
    touched.setEnabled(false);
    this->world().destroy(touched);
    // Stops followRule from pulling the arrow back and update from looking for another part.
    isThereYet = true;
}

template <class Base>
void ArrowCore<Base>::followRule() {
    if (isThereYet) return;
    engine::Transform& tr = this->transform();
    // The jump back comes before the line's end is read, so a release without a link leaves a line
    // of no length.
    if (releasedThisFrame()) tr.setPosition(positions[0]);
    positions[1] = tr.position();
    drawLine();
    // At the start itself there is no direction to look in, so the arrow keeps its rotation.
    if (engine::Vector3::distance(positions[0], positions[1]) > 1e-5f) tr.lookAt(positions[0]);
}

template <class G>
void LinkPieceBody<G>::awake() {
    this->lineRenderer = this->gameObject().template getComponent<engine::LineRenderer>();
    if constexpr (G::collectsArrowHeads) {
        this->arrowHeads.clear();
        for (auto* r : this->gameObject().template getComponentsInChildren<engine::MeshRenderer>(true))
            this->arrowHeads.emplace_back(r);
    }
    this->paint();
    // positions is a registered field and may hold fewer than the two points that the line code
    // indexes.
    if (this->positions.size() < 2) this->positions.resize(2);
    this->positions[0] = this->transform().position();
}

// Contact writes the linked name into TargetName, so this finds parts taken during play as well as
// targets set beforehand.
template <class G>
bool LinkPieceBody<G>::CheckName(const std::string& thisName) const {
    for (const auto& other : unpaired)
        if (other && other->TargetName == thisName) return true;
    return false;
}

// Keeps arrows from linking to one another by their object names. The whole name has to match:
// "Link (3)" does, "Link (6)" does not.
template <class G>
bool LinkPieceBody<G>::isLink(const std::string& thisName) {
    for (const char* name : {"Link", "Link (1)", "Link (2)", "Link (3)", "Link (4)", "Link (5)"})
        if (thisName == name) return true;
    return false;
}

template <class G>
bool LinkPieceBody<G>::contact(engine::Collider& touched) {
    colName = touched.gameObject().name;
    if (CheckName(colName) || isLink(colName)) return false;
    if (colName == TargetName || TargetName.empty()) {
        if constexpr (G::logsContacts) engine::log::info("Detected Hit: " + colName + " # Step 3.");
        // Has to run before CheckForLinks, which reads the isThereYet set here; otherwise the last
        // arrow of a group would count as open.
        this->linkTo(touched);
        TargetName = colName;
        if (engine::fieldSet(*this, thisObj, "thisObj")) thisObj->CheckForLinks();
        // The paired arrow now accepts only a part with this same name, even if it had no target
        // before.
        if (linkPair) linkPair->TargetName = colName;
        return true;
    }
    if constexpr (G::logsContacts) engine::log::info(" # Step 4.");
    // A wrong part pulls the line back to its start; returning false lets update try the next
    // collider.
    this->positions[1] = this->positions[0];
    this->drawLine();
    return false;
}

template <class G>
void LinkPieceBody<G>::update() {
    // Candidates come nearest first and the loop stops at the first link, so one release links at
    // most one part.
    if (!this->isThereYet && this->releasedThisFrame())
        for (engine::Collider* c : this->touching())
            if (contact(*c)) break;
    // Has to follow the contact test, because on a release it moves the arrow back to its start
    // and the drop point is lost.
    this->followRule();
}

template <class G>
void LinkPieceBody<G>::declare(engine::TypeBuilder<Link>& t) {
    Link::declareArrow(t);
    t.field("colName", &Link::colName)
        .field("TargetName", &Link::TargetName)
        .field("thisObj", &Link::thisObj)
        .field("linkPair", &Link::linkPair)
        .field("unpaired", &Link::unpaired);
}

// The template bodies are defined in this source file, so a grade needs its instantiations here
// for other files to link against them. ArrowCore is listed by drag base, and LinkPiece1 shares
// the Class8 one.
template class DragPiecesBody<Class8::PuzzleGrade>;
template class ObjectBehaviorBody<Class8::PuzzleGrade>;
template class UQManagerBody<Class8::PuzzleGrade>;
template class ArrowCore<Class8::DragDrop>;
template class LinkPieceBody<Class8::PuzzleGrade>;
template class DragPiecesBody<Class9::Quardrilaterals::PuzzleGrade>;
template class ObjectBehaviorBody<Class9::Quardrilaterals::PuzzleGrade>;
template class UQManagerBody<Class9::Quardrilaterals::PuzzleGrade>;
template class ArrowCore<Class9::DragDrop>;
template class LinkPieceBody<Class9::Quardrilaterals::PuzzleGrade>;

}  // namespace geometry

namespace Class8 {

// Unlike LinkPieceBody, this does not look for renderers; it paints the ones already set in its
// fields.
void LinkPiece1::awake() {
    paint();
    if (positions.size() < 2) positions.resize(2);
    positions[0] = transform().position();
}

void LinkPiece1::update() {
    if (!isThereYet && releasedThisFrame()) {
        const std::vector<engine::Collider*> under = touching();
        // Takes the nearest part without checking names. linkTo removes that part's collider, so
        // another arrow cannot link through it.
        if (!under.empty()) linkTo(*under.front());
    }
    followRule();
}

}  // namespace Class8
