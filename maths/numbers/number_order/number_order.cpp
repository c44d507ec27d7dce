/*
 * Runs a sorting game and a sorting lesson on rows of number pieces built from digit models. In
 * the game, closing the question panel draws the numbers, builds the pieces and then builds slots
 * that expect the sorted values. A dragged piece casts a ray at its release and writes its number
 * into the slot it finds; check() later compares what each slot holds with what it expects. Slot
 * tags carry the occupancy: "Cube" is free, "Player" is taken. The lesson sorts its list and
 * rebuilds the row through the same piece builder.
 */
#include "maths/numbers/number_order/number_order.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "maths/numbers/common/panels.h"

namespace Class6 {

bool AscendingDescending::isPlayable = false;

namespace {

void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

// Digit model `digit` under `piece` at `at`, in the model's own rotation.
void placeDigit(const engine::Component& owner, const std::vector<engine::Ref<engine::GameObject>>& digits,
                int digit, const engine::Vector3& at, engine::GameObject& piece) {
    // A digit outside the list, or an entry left unset, is logged and skipped, so the piece stands
    // without that digit instead of the build stopping.
    if (digit < 0 || static_cast<size_t>(digit) >= digits.size() || !digits[static_cast<size_t>(digit)]) {
        engine::log::error(owner.describe() + ": field numbers has no model " + std::to_string(digit));
        return;
    }
    const engine::GameObject& model = *digits[static_cast<size_t>(digit)];
    engine::world().instantiate(model, at, model.transform().rotation(), &piece).setActive(true);
}

// Climbs from the object through its parents, so a digit model lying under the piece counts as the
// piece itself. An object with no such ancestor, or a null one, gives false.
bool ownedBy(const engine::GameObject* o, const engine::GameObject& piece) {
    for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (o == &piece) return true;
    return false;
}

}  // namespace

engine::GameObject* makeNumberPiece(const engine::Component& owner, const engine::GameObject& piece,
                                    const std::vector<engine::Ref<engine::GameObject>>& digits, int value,
                                    const engine::Vector3& at, engine::GameObject& parent,
                                    bool wideCollider) {
    engine::GameObject& made =
        engine::world().instantiate(piece, at, engine::Quaternion::identity(), &parent);
    made.setActive(true);
    if (auto* r = made.getComponent<engine::Renderer>()) r->material().color = engine::Color::black();
    // The new empty mesh stops the template's own shape from being drawn, which leaves the digit
    // children as the visible number. Each piece gets its own mesh object.
    if (auto* f = made.getComponent<engine::MeshFilter>()) f->setMesh(std::make_shared<engine::Mesh>());
    // The drag behaviour is added here, after the piece has been placed, and resetNumberPosition()
    // looks for it on each piece.
    made.addComponent<selectNumbers>();
    if (auto* c = made.getComponent<NumberContainer>())
        c->number = value;
    else
        engine::log::error(owner.describe() + ": piece template '" + piece.name + "' has no NumberContainer");
    auto* box = made.getComponent<engine::BoxCollider>();
    const engine::Vector3 p = made.transform().position();
    // Two digits are split by division: 47 gives 47 / 10 = 4, set one unit lower in x, and 47 % 10
    // = 7 at the piece's own position. The collider is widened and its centre moved by -0.35 in x
    // to reach over the tens digit.
    if (value >= 10) {
        if (box) {
            box->size = engine::Vector3(1.7f, 1.7f, 1.f);
            box->center = engine::Vector3(-0.35f, 0.f, 0.f);
        }
        placeDigit(owner, digits, value / 10, engine::Vector3(p.x - 1.f, p.y, p.z), made);
        placeDigit(owner, digits, value % 10, p, made);
    } else {
        if (box)
            box->size = wideCollider ? engine::Vector3(1.7f, 1.7f, 1.f) : engine::Vector3(1.f, 1.7f, 1.f);
        placeDigit(owner, digits, value, engine::Vector3(p.x, p.y, p.z - 0.0052f), made);
    }
    if (!box)
        engine::log::error(owner.describe() + ": piece template '" + piece.name + "' has no BoxCollider");
    return &made;
}

void NumberContainer::declare(engine::TypeBuilder<NumberContainer>& t) {
    t.field("number", &NumberContainer::number).field("correct_no", &NumberContainer::correct_no);
}

// The static local runs its lambda once per process, so a scene reload that wakes a new instance
// does not register the reset a second time. The reset is needed because isPlayable is static and
// outlives the instance.
void AscendingDescending::awake() {
    Singleton<AscendingDescending>::awake();
    static const bool resets = [] {
        engine::registerStaticReset([] { isPlayable = false; });
        return true;
    }();
    (void)resets;
    verdicts_.round().owner = describe();
}

// Chooses the task, 0 for ascending and 1 for descending, and shows it. No pieces exist yet:
// hideResultPanel() builds them, and numberGenrate() reads n to order the expected values.
void AscendingDescending::start() {
    n = engine::random().range(0, 2);
    const std::string question = n == 0 ? "Sorting these elements into ascending order"
                                        : "Sorting these elements into descending order";
    numbers::setPanelText(resultPanel.get(), question);
    if (questionText) questionText->text = question;
    setShown(resultPanel, true);
}

// Closing the panel has two meanings. After check() has set restart it reloads the round; before
// that it allows dragging and, the first time, builds the board.
void AscendingDescending::hideResultPanel() {
    if (restart) {
        verdicts_.round().reload();
        return;
    }
    setShown(resultPanel, false);
    isPlayable = true;
    // isStart lets the board be built once, so closing a reopened question does not add a second
    // set of pieces.
    if (isStart) {
        engine::log::info("generate");
        const int count = engine::random().range(5, 8);
        // The pieces must come first: this call fills and sorts sortList, which positionGenrate()
        // reads to give each slot its expected number.
        numberGenrate(count);
        positionGenrate(count);
        isStart = false;
    }
}

// Pieces are laid out along x in the order drawn, while sortList is sorted only after the loop, so
// the row itself does not give the answer away. Equal values may be drawn more than once.
void AscendingDescending::numberGenrate(int num) {
    if (!engine::fieldSet(*this, position, "position")) return;
    engine::Vector3 at = transform().position();
    for (int i = 0; i < num; ++i) {
        const int value = engine::random().range(0, 100);
        sortList.push_back(value);
        engine::GameObject* piece =
            makeNumberPiece(*this, *position, numbers, value, at, gameObject(), false);
        // A two-digit piece gets the tag of a taken slot, so another piece's ray that meets it
        // first finds no free slot there.
        if (value >= 10) piece->tag = "Player";
        numberContainer.emplace_back(piece);
        at.x += numGap;
    }
    // Draws of 47, 8, 63, 21 and 90 become 8, 21, 47, 63, 90, and for n == 1 the reversal gives
    // 90, 63, 47, 21, 8.
    std::sort(sortList.begin(), sortList.end());
    if (n == 1) std::reverse(sortList.begin(), sortList.end());
}

void AscendingDescending::positionGenrate(int count) {
    // The result is kept in a variable so that both fields are checked even when one fails; a
    // plain || would skip the second check.
    const bool slot = engine::fieldSet(*this, cubePOs, "cubePOs");
    if (!engine::fieldSet(*this, holder, "holder") || !slot) return;
    engine::Vector3 at = holder->transform().position();
    // The second bound matters when numberGenrate() returned early and left sortList shorter than
    // count: no slot is made without a number to expect.
    for (int i = 0; i < count && static_cast<size_t>(i) < sortList.size(); ++i) {
        engine::GameObject& made =
            world().instantiate(*cubePOs, at, engine::Quaternion::identity(), holder.get());
        made.setActive(true);
        // The slot's number is what it expects; correct_no stays apart, to be filled by the piece
        // laid on it.
        if (auto* c = made.getComponent<NumberContainer>())
            c->number = sortList[static_cast<size_t>(i)];
        else
            engine::log::error(describe() + ": slot template '" + cubePOs->name + "' has no NumberContainer");
        made.transform().localScale = engine::Vector3(2.7f, 2.7f, made.transform().localScale.z);
        cubeContainer.emplace_back(&made);
        at.x += posGap;
    }
}

// Counts the slots whose laid number equals the expected one and wins only when that count reaches
// the number of slots.
void AscendingDescending::check() {
    // With no slots every slot would count, and an unplayed game would be won.
    if (isStart) return;
    size_t placed = 0;
    for (const auto& slot : cubeContainer) {
        const NumberContainer* c = slot ? slot->getComponent<NumberContainer>() : nullptr;
        // The value -1 marks an empty slot. Numbers are compared, not pieces, so with two pieces
        // showing 21 either one fits either slot that expects 21.
        if (c && c->correct_no != -1 && c->correct_no == c->number) ++placed;
    }
    setShown(resultPanel, true);
    const bool won = placed == cubeContainer.size();
    numbers::setPanelText(resultPanel.get(), won ? "Well Done" : "Oops !! Try Again...");
    // From here on, closing the panel reloads the round, and ShowQuestion() no longer toggles it,
    // so the verdict stays up.
    restart = true;
    verdicts_.verdict(won);
}

// Toggles the question during a round and keeps isPlayable opposite to the panel, so no new drag
// can begin while the question is showing.
void AscendingDescending::ShowQuestion() {
    if (restart || !resultPanel) return;
    resultPanel->setActive(!resultPanel->activeSelf());
    isPlayable = !resultPanel->activeSelf();
}

void AscendingDescending::Tutorial() {
    setShown(resultPanel, false);
    setShown(tutorialPanel, true);
    setShown(Buttons, false);
}

void AscendingDescending::closeTutorial() {
    setShown(tutorialPanel, false);
    setShown(Buttons, true);
    // No pieces means the round has not been built, so the question must return for
    // hideResultPanel() to be reached. In a running round the player goes straight back to the
    // board.
    if (numberContainer.empty()) setShown(resultPanel, true);
}

void AscendingDescending::resetNumberPosition() {
    for (const auto& piece : numberContainer) {
        if (!piece) continue;
        if (auto* s = piece->getComponent<selectNumbers>()) {
            // The slot is released before the piece moves home. Otherwise it would keep the old
            // number and its "Player" tag, so check() would still count it and no piece could be
            // laid there.
            s->freeSlot();
            s->transform().setPosition(s->initpos);
        }
    }
}

// The names here are separate strings, so renaming a member leaves its registered name as it was.
void AscendingDescending::declare(engine::TypeBuilder<AscendingDescending>& t) {
    t.field("position", &AscendingDescending::position)
        .field("cubePOs", &AscendingDescending::cubePOs)
        .field("holder", &AscendingDescending::holder)
        .field("numbers", &AscendingDescending::numbers)
        .field("resultPanel", &AscendingDescending::resultPanel)
        .field("tutorialPanel", &AscendingDescending::tutorialPanel)
        .field("Buttons", &AscendingDescending::Buttons)
        .field("questionText", &AscendingDescending::questionText)
        .field("numGap", &AscendingDescending::numGap)
        .field("posGap", &AscendingDescending::posGap)
        .field("n", &AscendingDescending::n)
        .field("sortList", &AscendingDescending::sortList)
        .field("numList", &AscendingDescending::numList)
        .field("cubeContainer", &AscendingDescending::cubeContainer)
        .field("numberContainer", &AscendingDescending::numberContainer)
        .field("isStart", &AscendingDescending::isStart)
        .field("restart", &AscendingDescending::restart)
        .op("hideResultPanel", &AscendingDescending::hideResultPanel)
        .op("check", &AscendingDescending::check)
        .op("ShowQuestion", &AscendingDescending::ShowQuestion)
        .op("Tutorial", &AscendingDescending::Tutorial)
        .op("closeTutorial", &AscendingDescending::closeTutorial)
        .op("resetNumberPosition", &AscendingDescending::resetNumberPosition)
        .op("numberGenrate", &AscendingDescending::numberGenrate)
        .op("positionGenrate", &AscendingDescending::positionGenrate);
}

// Records the home pose, where numberGenrate() put the piece. Its z is also the base for the drag
// depth and for the depth of a laid piece.
void selectNumbers::start() {
    initpos = transform().position();
    initrot = transform().rotation();
    boxCollider = gameObject().getComponent<engine::BoxCollider>();
}

// Undoes what onMouseUp() wrote on the slot: the number goes back to -1 and the tag to "Cube", so
// a later ray accepts it. Clearing depends makes a second call do nothing.
void selectNumbers::freeSlot() {
    if (!depends) return;
    if (auto* c = depends->getComponent<NumberContainer>()) c->correct_no = -1;
    depends->tag = "Cube";
    depends = nullptr;
}

// Picking a piece up frees its slot at once, so a release over nothing leaves no stale answer
// behind.
void selectNumbers::onMouseDown() {
    if (!AscendingDescending::isPlayable) return;
    freeSlot();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 p = transform().position();
    screenPoint = camera->worldToScreenPoint(p);
    // A laid piece rests 0.1 off its home depth, so z is put back before the drag takes its
    // starting point from the object.
    transform().setPosition(engine::Vector3(p.x, p.y, initpos.z));
    drag_.rule.constraint = kit::DragConstraint::FixAxis;
    drag_.rule.axis = 2;
    // The held piece is kept on a plane one unit below its home z: with a home z of 5 it moves at
    // z = 4, in front of the row.
    drag_.rule.value = initpos.z - 1.f;
    drag_.rule.depthFromObject = true;
    // When the drag cannot begin, isDrag stays false and the drag and release handlers both return
    // at once.
    isDrag = drag_.begin(gameObject(), world().input().mousePosition());
    if (isDrag) offset = drag_.offset();
}

void selectNumbers::onMouseDrag() {
    if (!isDrag) return;
    drag_.follow(world().input().mousePosition());
}

void selectNumbers::onMouseUp() {
    if (!isDrag) return;
    drag_.end();
    isDrag = false;
    const engine::Vector3 centre = boxCollider ? boxCollider->center : engine::Vector3();
    // The collider's centre is added so that a two-digit piece aims from the middle of its two
    // digits, 0.35 lower in x than its own position.
    const engine::Vector3 origin = transform().position() + centre;
    // The piece's own collider holds the ray's origin: the first thing beyond it decides.
    const engine::RaycastHit* first = nullptr;
    const auto hits =
        engine::raycastAll(engine::Ray(origin, transform().forward()), AscendingDescending::kRayLength);
    // The hits are not taken to be in order of distance, so the loop keeps the nearest one that
    // does not belong to this piece or its digits.
    for (const auto& hit : hits)
        if (hit.gameObject && !ownedBy(hit.gameObject, gameObject()) &&
            (!first || hit.distance < first->distance))
            first = &hit;
    // Only the nearest foreign hit is tested. A taken slot is tagged "Player", so it is refused
    // and the piece goes home, even if a free slot lies farther along the ray.
    if (first && first->gameObject->compareTag("Cube")) {
        engine::GameObject& slot = *first->gameObject;
        const engine::Vector3 p = transform().position();
        transform().setPosition(engine::Vector3(p.x, initpos.y, initpos.z));
        const engine::Vector3 s = slot.transform().position();
        // With a slot at x = 3, y = 1 and a home z of 5, the piece comes to rest at (3.5, 1, 5.1).
        transform().setPosition(engine::Vector3(s.x + 0.5f, s.y, initpos.z + 0.1f));
        const NumberContainer* mine = gameObject().getComponent<NumberContainer>();
        // Writing the number and the tag marks the slot as taken, and depends remembers it so that
        // freeSlot() can undo both.
        if (auto* c = slot.getComponent<NumberContainer>()) c->correct_no = mine ? mine->number : -1;
        depends = &slot;
        slot.tag = "Player";
        return;
    }
    // With no free slot the piece returns to its recorded pose. depends is already null, since
    // onMouseDown() released the earlier slot.
    transform().setPosition(initpos);
    transform().setRotation(initrot);
}

void selectNumbers::declare(engine::TypeBuilder<selectNumbers>& t) {
    t.field("initpos", &selectNumbers::initpos)
        .field("initrot", &selectNumbers::initrot)
        .field("boxCollider", &selectNumbers::boxCollider)
        .field("screenPoint", &selectNumbers::screenPoint)
        .field("offset", &selectNumbers::offset)
        .field("depends", &selectNumbers::depends)
        .field("isDrag", &selectNumbers::isDrag);
}

void AscendingDescendingLearn::start() {
    num = engine::random().range(5, 8);
    GenrateNumbers(num);
    // The text set in the scene is saved before a sort can overwrite it, so that choice 0 and
    // GenrateNewNumber() can bring it back.
    if (resultPanelText) nutralResultString = resultPanelText->text;
    if (engine::fieldSet(*this, dropdown, "dropdown"))
        dropdown->onValueChanged.addListener(this, [this](int value) { SortNumbers(value); });
}

// Builds the row from one of two sources: with b set it replays the values saved in temp, else it
// draws new ones. sortList is refilled either way and so matches the row shown.
void AscendingDescendingLearn::GenrateNumbers(int count) {
    sortList.clear();
    if (!engine::fieldSet(*this, position, "position")) return;
    engine::Vector3 at = transform().position();
    for (int i = 0; i < count; ++i) {
        int value = 0;
        if (b) {
            // Ends the row early when fewer values were saved than count asks for.
            if (static_cast<size_t>(i) >= temp.size()) break;
            value = temp[static_cast<size_t>(i)];
        } else {
            value = engine::random().range(0, 100);
        }
        sortList.push_back(value);
        makeNumberPiece(*this, *position, numbers, value, at, gameObject(), true);
        at.x += 3.f;
    }
}

// Choices 1 and 2 sort the list and rebuild the row; 0 restores the text and leaves the row as it
// stands, and an unknown value is logged and changes nothing.
void AscendingDescendingLearn::SortNumbers(int value) {
    switch (value) {
        case 0:
            if (resultPanelText) resultPanelText->text = nutralResultString;
            return;
        case 1:
            if (resultPanelText)
                resultPanelText->text =
                    " Numbers are said to be in ascending order when they are arranged from the smallest to "
                    "the "
                    "largest number.";
            std::sort(sortList.begin(), sortList.end());
            break;
        case 2:
            if (resultPanelText)
                resultPanelText->text =
                    " Numbers are said to be in Descending order when they are arranged from the largest to "
                    "the "
                    "smallest number.";
            std::sort(sortList.begin(), sortList.end());
            std::reverse(sortList.begin(), sortList.end());
            break;
        default:
            engine::log::warning("Wrong input given, Value (passed): " + std::to_string(value));
            return;
    }
    // Must be set before ChangeValue(), whose call to GenrateNumbers() would otherwise draw new
    // numbers in place of the sorted ones.
    b = true;
    ChangeValue();
}

// Copies the sorted list to temp while removing the old pieces, because GenrateNumbers() clears
// sortList before it reads the values back.
void AscendingDescendingLearn::ChangeValue() {
    temp.clear();
    for (size_t i = 0; i < sortList.size(); ++i) {
        temp.push_back(sortList[i]);
        // The value is already saved at this point, so a row with fewer children than numbers
        // still keeps its full list.
        if (i >= gameObject().childCount()) continue;
        engine::GameObject& old = gameObject().child(i);
        engine::log::info(old.name);
        world().destroy(old);
    }
    GenrateNumbers(num);
}

void AscendingDescendingLearn::GenrateNewNumber() {
    if (resultPanelText) resultPanelText->text = nutralResultString;
    if (dropdown) dropdown->setValue(0);
    for (size_t i = 0; i < sortList.size() && i < gameObject().childCount(); ++i)
        world().destroy(gameObject().child(i));
    // Switches GenrateNumbers() back to drawing, after an earlier sort may have left it replaying
    // temp.
    b = false;
    num = engine::random().range(5, 8);
    GenrateNumbers(num);
}

void AscendingDescendingLearn::declare(engine::TypeBuilder<AscendingDescendingLearn>& t) {
    t.field("position", &AscendingDescendingLearn::position)
        .field("numbers", &AscendingDescendingLearn::numbers)
        .field("resultPanelText", &AscendingDescendingLearn::resultPanelText)
        .field("dropdown", &AscendingDescendingLearn::dropdown)
        .field("nutralResultString", &AscendingDescendingLearn::nutralResultString)
        .field("num", &AscendingDescendingLearn::num)
        .field("sortList", &AscendingDescendingLearn::sortList)
        .field("temp", &AscendingDescendingLearn::temp)
        .field("b", &AscendingDescendingLearn::b)
        .op("SortNumbers", &AscendingDescendingLearn::SortNumbers)
        .op("GenrateNewNumber", &AscendingDescendingLearn::GenrateNewNumber)
        .op("GenrateNumbers", &AscendingDescendingLearn::GenrateNumbers)
        .op("ChangeValue", &AscendingDescendingLearn::ChangeValue);
}

}  // namespace Class6
