/*
 * Runs a game about painting a brick wall with the right number of cans. Each question draws the
 * wall, the brick size and a coverage per can that divides the wall's area; the player adds cans
 * and submits, a roller travels over the bricks, and the result panel shows until Next builds a
 * new question. Nothing can be played before layOut has run, which in AR waits for the tracked
 * target, and isPainting locks cans and submission from a submit until Next. Two smaller
 * components place the buttons at the screen's edges and recolour objects that enter a trigger.
 */
#include "maths/geometry/paint_cans/paint_cans.h"

#include <algorithm>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "kit/ar_gate/default_trackable_event_handler.h"

namespace Class8 {

namespace {

// Past this many cans a tap adds none.
constexpr int kMostCans = 11;
// Distance between neighbouring cans, which stand in a row running to the left.
constexpr float kCanStep = 1.2f;
// The roller's waypoints are reached when 2t reaches 1.
constexpr float kWaypointRate = 2.f;
// How long the result panel stays up before the next question comes by itself.
constexpr float kNextDelay = 1.5f;

const engine::Color kRed(1.f, 0.f, 0.f, 1.f);
const engine::Color kGreen(0.f, 1.f, 0.f, 1.f);

// The world point of a screen point at the main camera's distance from z = 0.
bool screenCorner(float x, float y, engine::Vector3& out) {
    // Without a main camera `out` is left untouched, so the caller keeps its own fallback.
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    // A camera at z = -10 gives a depth of 10, which reaches the plane z = 0 when it looks along
    // the z axis.
    out = cam->screenToWorldPoint(engine::Vector3(x, y, -cam->transform().position().z));
    return true;
}

}  // namespace

// ---- c_M811_Manager

void c_M811_Manager::awake() {
    // The callback is in place before attach, so no report can arrive without a receiver.
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, false, !isAR, isActiveAndEnabled());
}

void c_M811_Manager::start() {
    round_.owner = describe();
    startStep(begin());
}

engine::Step c_M811_Manager::begin() {
    if (isAR) {
        gate_.catchUp();
        co_await engine::until([this] {
            // The gate is brought up to date on each check, before trackFound is read.
            gate_.catchUp();
            return trackFound;
        });
    }
    // layOut has to come first, since Next returns at once until laidOut_ is set.
    layOut();
    Next();
}

// Done once before the first question: finds the can row's start near the right screen edge, swaps
// the roller template for a copy and creates the bricks' parent. A right edge at x = 8 puts the
// first can at 7.25.
void c_M811_Manager::layOut() {
    const engine::InputSystem& input = world().input();
    engine::Vector3 corner;
    if (!screenCorner(static_cast<float>(input.screenWidth()), 0.f, corner))
        engine::log::error(describe() + ": no main camera; the cans start at " + "(" +
                           std::to_string(paintCanStartPos.x) + ", -3.25)");
    else
        paintCanStartPos = engine::Vector3(corner.x - 0.75f, -3.25f, 0.1f);
    paintCanPos = paintCanStartPos;
    // From here on `roller` means the copy, so later moves leave the template where it is. When no
    // copy is made the field stays as it was, which is why its users test it.
    if (engine::GameObject* made = copyOf(roller, "roller", paintCanPos, &gameObject())) roller = made;
    engine::GameObject& wall = world().createObject("Wall");
    wall.setParent(&gameObject(), false);
    wallObj = &wall;
    // The text is looked up under the panel each time, so a value set through the declared field
    // does not survive.
    resultText = nullptr;
    if (resultPanel) resultText = resultPanel->getComponentInChildren<engine::Text>(true);
    if (!resultText) engine::log::error(describe() + ": field resultPanel has no text among its children");
    // Set last, because it opens Next, f_ClickCan and f_Submit.
    laidOut_ = true;
}

// Returns null when the field is not set, and otherwise an active copy.
engine::GameObject* c_M811_Manager::copyOf(const engine::Ref<engine::GameObject>& original, const char* field,
                                           const engine::Vector3& at, engine::GameObject* parent) {
    if (!engine::fieldSet(*this, original, field)) return nullptr;
    engine::GameObject& copy = world().instantiate(*original, at, engine::Quaternion::identity(), parent);
    // The templates wait inactive in the scene.
    copy.setActive(true);
    return &copy;
}

void c_M811_Manager::update() {
    // The space bar skips to a new question even while the roller is moving, since Next stops a
    // run in progress.
    if (world().input().getKeyDown(engine::KeyCode::Space)) Next();
}

void c_M811_Manager::Next() {
    if (!laidOut_) return;
    // A roller run or a next wall still pending would build a second wall over this one.
    if (painting_.valid()) stopStep(painting_);
    painting_ = {};
    // Next may be called by hand while the delayed call from Paint is still waiting; left in
    // place, that call would replace the new question too.
    cancelInvoke("Next");
    // Paint leaves this set when it ends, so cans and submission stay locked under the result
    // panel until this point.
    isPainting = false;
    if (detailPanel) detailPanel->setActive(false);
    if (resultPanel) resultPanel->setActive(false);
    ResetPaints();
    CreateQuestions();
}

void c_M811_Manager::ResetPaints() {
    DestroyandClearList(paintCans);
    // Put back before the roller is moved, because the roller is sent to this position.
    paintCanPos = paintCanStartPos;
    if (roller) roller->transform().setPosition(paintCanPos);
    num_Cans = 0;
    if (canNumText) canNumText->text = "x 0";
}

// Destroys the objects from last to first, passing over empty references, and then empties the
// list so that it holds nothing destroyed.
void c_M811_Manager::DestroyandClearList(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it) world().destroy(**it);
    list.clear();
}

// With 3 rows, 4 columns and bricks of 5 x 2 the area is 120, whose divisors up to 10 are 1, 2, 3,
// 4, 5, 6, 8 and 10. If 8 is drawn, one can covers 15 and eight cans are the answer. The answer is
// at most 10 and the limit is 11 cans, so the right number can be reached and also exceeded.
void c_M811_Manager::CreateQuestions() {
    engine::Random& rng = engine::random();
    rows = rng.rangeInclusive(3, 10);
    engine::log::info(std::to_string(rows));
    colums = rng.rangeInclusive(3, 10);
    engine::log::info(std::to_string(colums));
    length = rng.rangeInclusive(2, 10);
    engine::log::info(std::to_string(length));
    // length is at least 2, so this range is never empty and a brick is always longer than it is
    // wide.
    breadth = rng.rangeInclusive(1, length - 1);
    engine::log::info(std::to_string(breadth));
    const int area = rows * colums * length * breadth;
    // Drawn straight among the divisors in 1..10: each as likely as redrawing until one divides.
    std::vector<int> divisors;
    // 1 divides every area, so the list has at least one entry to draw from.
    for (int c = 1; c <= 10; ++c)
        if (area % c == 0) divisors.push_back(c);
    const int cans = divisors[static_cast<size_t>(rng.range(0, static_cast<int>(divisors.size())))];
    engine::log::info(std::to_string(cans));
    can_Cap = static_cast<float>(area / cans);
    engine::log::info(std::to_string(area / cans));
    if (detsText)
        detsText->text =
            "Brick length : " + std::to_string(length) + "cm,\nBrick width : " + std::to_string(breadth) +
            "cm,\nArea painted with one can : " + std::to_string(area / cans) + "cm<sup>2</sup>.";
    GenerateBricks();
}

void c_M811_Manager::GenerateBricks() {
    // The old wall goes even when the template is missing; brickWall is then empty and
    // SetRollerTransforms plans no path.
    DestroyandClearList(brickWall);
    // Tested once here, because copyOf would repeat the check for each brick.
    if (!engine::fieldSet(*this, brickTemplate, "brickTemplate")) return;
    for (int a = 0; a < rows; ++a) {
        for (int i = 0; i < colums; ++i) {
            // Columns are one unit apart and centred on x = 0: four of them stand at -1.5, -0.5,
            // 0.5 and 1.5. Rows go down by 0.5, so five of them run from y = 3.5 to 1.5. The list
            // is therefore filled row by row from the top left, an order SetRollerTransforms
            // depends on.
            const engine::Vector3 at(-colums * 0.5f + i + 0.5f, (rows / 2 - a) * 0.5f + 2.5f, 0.f);
            if (engine::GameObject* brick = copyOf(brickTemplate, "brickTemplate", at, wallObj.get()))
                brickWall.push_back(brick);
        }
    }
}

void c_M811_Manager::f_ClickCan() {
    if (isPainting || num_Cans >= kMostCans || !laidOut_) return;
    engine::GameObject* can = copyOf(canTemplate, "canTemplate", paintCanPos, &gameObject());
    // A can that could not be made is not counted and does not move the row on.
    if (!can) return;
    num_Cans += 1;
    paintCans.push_back(can);
    // paintCanPos is now the next free place, where the roller waits and to which it returns after
    // painting.
    paintCanPos.x -= kCanStep;
    if (roller) roller->transform().setPosition(paintCanPos + engine::Vector3(-0.2f, 0.f, 0.f));
    if (canNumText) canNumText->text = "x " + std::to_string(num_Cans);
}

// Flips the panel between shown and hidden, and does so during painting as well.
void c_M811_Manager::f_ClickInfo(engine::GameObject* panel) {
    if (!panel) {
        engine::log::error(describe() + ": f_ClickInfo needs a panel");
        return;
    }
    panel->setActive(!panel->activeSelf());
}

void c_M811_Manager::f_Submit() {
    if (isPainting || !laidOut_) return;
    // An empty submission is not judged, so it counts neither as right nor as wrong.
    if (num_Cans == 0) {
        engine::log::info("Input Something");
        return;
    }
    // Whole numbers of cm² well inside a float's exact range: the comparison is exact.
    const float paint = can_Cap * static_cast<float>(num_Cans);
    // The wall is at most 10 x 10 x 10 x 9 = 9000, and eleven cans of at most 9000 make 99000, far
    // below 2^24, up to which a float holds every whole number.
    const float wall = static_cast<float>(length * breadth * rows * colums);
    std::string message;
    engine::Color colour = kRed;
    if (paint > wall) {
        round_.judge(false);
        message = "Too much paint";
        SetRollerTransforms(1);
    } else if (paint < wall) {
        round_.judge(false);
        message = "Too less paint";
        SetRollerTransforms(-1);
    } else {
        round_.judge(true);
        engine::log::info("Correct number");
        message = "Correct";
        colour = kGreen;
        SetRollerTransforms(0);
    }
    // Locked here already, so the lock does not depend on when Paint's body first runs.
    isPainting = true;
    // The handle is kept so that Next can stop the run.
    painting_ = startStep(Paint(message, colour));
}

// Plans the roller's path over the bricks, row by row from the left. Only the ends of a row become
// waypoints, because the roller passes the bricks between them on its way. A negative n plans
// about half the wall, for too little paint; 0 and 1 both give the whole wall.
void c_M811_Manager::SetRollerTransforms(int n) {
    rollerMovementTransforms.clear();
    // An empty path lets Paint go straight to the result.
    if (!roller || brickWall.empty()) return;
    const engine::Vector3 r = roller->transform().position();
    auto at = [this](int k) { return brickWall[static_cast<size_t>(k)]->transform().position(); };
    auto lifted = [&at](int k, float z) {
        const engine::Vector3 b = at(k);
        return engine::Vector3(b.x, b.y, z);
    };
    // With 3 rows of 4 bricks N is 12: a full run touches bricks 0, 3, 4, 7, 8 and 11, a short one
    // 0, 3 and 4 before it lifts off at brick 6.
    const int N = static_cast<int>(brickWall.size());
    rollerMovementTransforms.push_back(engine::Vector3(r.x, r.y, -0.5f));
    rollerMovementTransforms.push_back(lifted(0, -0.5f));
    rollerMovementTransforms.push_back(at(0));
    const int end = n >= 0 ? N : N / 2;
    int k = 1;
    for (; k < end; ++k) {
        if (k % colums == 0 || (k + 1) % colums == 0) rollerMovementTransforms.push_back(at(k));
        // Between rows the roller is raised, moved back to the start of the next row and only then
        // lowered, so it does not run over the bricks on the way. The last brick has no next row,
        // hence the bound.
        if (k + 1 < N && (k + 1) % colums == 0) {
            rollerMovementTransforms.push_back(lifted(k, -0.45f));
            rollerMovementTransforms.push_back(lifted(k + 1, -0.45f));
        }
    }
    // k has stopped at `end`, the first brick left out. The clamp matters only for a wall of a
    // single brick, where k = 1 would lie past the list.
    if (n < 0) rollerMovementTransforms.push_back(lifted(std::min(k, N - 1), -0.45f));
    rollerMovementTransforms.push_back(paintCanPos);
    rollerIndex = 0;
}

// Both arguments are taken by value because the coroutine outlives f_Submit, whose locals they
// are.
engine::Step c_M811_Manager::Paint(std::string message, engine::Color colour) {
    isPainting = true;
    while (rollerIndex < static_cast<int>(rollerMovementTransforms.size())) {
        // If the roller is gone the run ends early, but the result is still shown.
        if (!roller) break;
        t += world().time().deltaTime();
        const engine::Vector3 target = rollerMovementTransforms[static_cast<size_t>(rollerIndex)];
        engine::Transform& rt = roller->transform();
        // Each step starts from the roller's present position, not from the last waypoint, while
        // the factor grows with t. At 0.1 s a frame the factors are 0.2, 0.4, 0.6, 0.8 and 1, so a
        // waypoint takes about half a second however far away it is.
        rt.setPosition(engine::Vector3::lerp(rt.position(), target, kWaypointRate * t));
        if (rt.position() == target) {
            rollerIndex += 1;
            // The factor has to start from zero again, or the roller would jump to the next
            // waypoint at once.
            t = 0.f;
        }
        co_await engine::nextFrame();
    }
    // The text is filled in before the panel appears, so the previous result does not show.
    if (resultText) {
        resultText->color = colour;
        resultText->text = message;
    }
    if (resultPanel) resultPanel->setActive(true);
    invoke("Next", kNextDelay);
    engine::log::info("finished");
    t = 0.f;
}

// The operation name "Next" is the same string that invoke and cancelInvoke are given, so keep
// them alike. The parameter t hides the member of that name, which is reached here through its
// qualified name.
void c_M811_Manager::declare(engine::TypeBuilder<c_M811_Manager>& t) {
    t.field("num_Cans", &c_M811_Manager::num_Cans)
        .field("can_Cap", &c_M811_Manager::can_Cap)
        .field("canTemplate", &c_M811_Manager::canTemplate)
        .field("paintCans", &c_M811_Manager::paintCans)
        .field("paintCanStartPos", &c_M811_Manager::paintCanStartPos)
        .field("paintCanPos", &c_M811_Manager::paintCanPos)
        .field("roller", &c_M811_Manager::roller)
        .field("rollerMovementTransforms", &c_M811_Manager::rollerMovementTransforms)
        .field("rollerIndex", &c_M811_Manager::rollerIndex)
        .field("rows", &c_M811_Manager::rows)
        .field("colums", &c_M811_Manager::colums)
        .field("length", &c_M811_Manager::length)
        .field("breadth", &c_M811_Manager::breadth)
        .field("brickTemplate", &c_M811_Manager::brickTemplate)
        .field("brickWall", &c_M811_Manager::brickWall)
        .field("wallObj", &c_M811_Manager::wallObj)
        .field("canNumText", &c_M811_Manager::canNumText)
        .field("resultText", &c_M811_Manager::resultText)
        .field("detsText", &c_M811_Manager::detsText)
        .field("resultPanel", &c_M811_Manager::resultPanel)
        .field("detailPanel", &c_M811_Manager::detailPanel)
        .field("isPainting", &c_M811_Manager::isPainting)
        .field("trackFound", &c_M811_Manager::trackFound)
        .field("isAR", &c_M811_Manager::isAR)
        .field("t", &c_M811_Manager::t)
        .op("Next", &c_M811_Manager::Next)
        .op("f_ClickCan", &c_M811_Manager::f_ClickCan)
        .op("f_ClickInfo", &c_M811_Manager::f_ClickInfo)
        .op("f_Submit", &c_M811_Manager::f_Submit);
}

// ---- c_M811_RoomCreator

void c_M811_RoomCreator::start() {
    // Takes the world position of the screen's top right corner and moves the buttons to the side
    // edges.
    const engine::InputSystem& input = world().input();
    engine::Vector3 corner;
    if (!screenCorner(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()),
                      corner)) {
        engine::log::error(describe() + ": no main camera; the buttons stay where they are");
        return;
    }
    WIDTH = corner.x;
    HEIGHT = corner.y;
    // Changes only x and z: each button keeps its own height, and unset ones are passed over.
    auto place = [](const engine::Ref<engine::GameObject>& o, float x) {
        if (o) o->transform().setPosition(engine::Vector3(x, o->transform().position().y, -0.1f));
    };
    place(ButtonSubmit, WIDTH);
    place(ButtonTutorial, WIDTH);
    // The left edge is taken as the mirror image of the right one, which holds for a camera
    // centred on x = 0: a right edge at 8 gives -8.
    place(ButtonPaintBucket, -WIDTH);
    place(ButtonQuestionInfo, -WIDTH);
}

void c_M811_RoomCreator::declare(engine::TypeBuilder<c_M811_RoomCreator>& t) {
    t.field("WIDTH", &c_M811_RoomCreator::WIDTH)
        .field("HEIGHT", &c_M811_RoomCreator::HEIGHT)
        .field("ButtonSubmit", &c_M811_RoomCreator::ButtonSubmit)
        .field("ButtonPaintBucket", &c_M811_RoomCreator::ButtonPaintBucket)
        .field("ButtonQuestionInfo", &c_M811_RoomCreator::ButtonQuestionInfo)
        .field("ButtonTutorial", &c_M811_RoomCreator::ButtonTutorial);
}

// ---- c_M811_paintBrush

void c_M811_paintBrush::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    // Other objects entering the trigger keep their colour, as do tagged ones without a mesh
    // renderer.
    if (!o.compareTag("Player")) return;
    if (auto* r = o.getComponent<engine::MeshRenderer>()) r->material().color = BrickPaintColor;
}

void c_M811_paintBrush::declare(engine::TypeBuilder<c_M811_paintBrush>& t) {
    t.field("BrickPaintColor", &c_M811_paintBrush::BrickPaintColor);
}

}  // namespace Class8
