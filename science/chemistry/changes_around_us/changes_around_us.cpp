/*
 * Runs the pair game and the learn scene's panels. UI_CAU::Continue starts Work_CAU's Starting
 * step, which calls Spawner for pair 0; Spawner places two materials and starts Final_Spawner,
 * which lets update slide them together and then swaps them for a product. Clicks_CAU judges a
 * click against that product through the shared Spawned_Final_Group: a right answer brings the
 * next pair, a wrong one goes to GameManager_CAU, which has UI_CAU show a panel. The components
 * reach each other through null-checked Instance slots. In the learn scene, PanelChoose_CAU sets
 * block when a panel opens and NUM_CAU::Simple clears it.
 */
#include "science/chemistry/changes_around_us/changes_around_us.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_manager.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/pointer/pointer_ray.h"

namespace engine {
std::span<const EnumName<Class6::TypeOfReaction>> EnumNames<Class6::TypeOfReaction>::names() {
    using T = Class6::TypeOfReaction;
    // The table is static, so the returned span stays valid after the call ends.
    static constexpr std::array<EnumName<T>, 2> kNames{
        {{"Reversible", T::Reversible}, {"Irreversible", T::Irreversible}}};
    return kNames;
}
}  // namespace engine

namespace Class6 {

namespace {
// Gives an empty string for a null object or one without a Name_CAU, so a label goes blank instead
// of failing. The const_cast serves the getComponent call; the object isn't changed here.
std::string nameOf(const engine::GameObject* o) {
    auto* n = o ? const_cast<engine::GameObject*>(o)->getComponent<Name_CAU>() : nullptr;
    return n ? n->Name : std::string();
}
}  // namespace

void Name_CAU::declare(engine::TypeBuilder<Name_CAU>& t) {
    t.field("Name", &Name_CAU::Name);
}

void Enums_CAU::declare(engine::TypeBuilder<Enums_CAU>& t) {
    t.field("Reaction", &Enums_CAU::Reaction);
}

// Closes the panel and clears the chooser's block, without which PanelChoose_CAU::update would go
// on ignoring releases.
void NUM_CAU::Simple() {
    if (InfoPanel) InfoPanel->setActive(false);
    if (PanelChoose_CAU* chooser = PanelChoose_CAU::Instance.get()) chooser->block = false;
}

void NUM_CAU::declare(engine::TypeBuilder<NUM_CAU>& t) {
    t.field("InfoPanel", &NUM_CAU::InfoPanel).op("Simple", &NUM_CAU::Simple);
}

// ---- the pair cycle ----

void Work_CAU::awake() {
    Instance.offer(this);
    // The callback is set before attach, so a change the gate reports from then on reaches
    // trackFlag through TrackFound.
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFlag, false, true);
}

void Work_CAU::start() {
    // A print already in view when the game opens counts as found.
    gate_.catchUp();
}

// Waits for the go-ahead, then begins the cycle at pair 0: a fixed 2 seconds with isNormal set,
// otherwise for as long as trackFlag stays false.
engine::Step Work_CAU::Starting() {
    if (isNormal)
        co_await engine::seconds(kPlainStart);
    else
        co_await engine::until([this] {
            // catchUp comes before the read, so a find it reports through gate_.changed counts in
            // the same check.
            gate_.catchUp();
            return trackFlag;
        });
    Spawner(0);
}

engine::GameObject* Work_CAU::spawn(const std::vector<engine::Ref<engine::GameObject>>& list,
                                    const char* field, int i, const engine::Ref<engine::GameObject>& at,
                                    const engine::Quaternion& rotation) {
    // The range test runs before the cast to size_t, which would turn a negative i into a huge
    // index. A list of 3 accepts 0 to 2, and an empty slot among them is refused as well.
    if (i < 0 || i >= static_cast<int>(list.size()) || !list[static_cast<size_t>(i)]) {
        engine::log::error(describe() + ": " + field + " has no template at " + std::to_string(i));
        return nullptr;
    }
    if (!at) {
        engine::log::error(describe() + ": a spawn point for " + field + " is not set");
        return nullptr;
    }
    return &world().instantiate(*list[static_cast<size_t>(i)], at->transform().position(), rotation);
}

// Starts one round. Index picks the entry in both material lists and, through Final_Spawner, in
// the product list, so the three lists must keep the same order.
void Work_CAU::Spawner(int Index) {
    engine::GameObject* first = spawn(First_Group_Elements, "First_Group_Elements", Index,
                                      FirstGroupSpawnPoint, engine::Quaternion::identity());
    engine::GameObject* second = spawn(Second_Group_Elements, "Second_Group_Elements", Index,
                                       SecondGroupSpawnPoint, engine::Quaternion::identity());
    // Both spawns are tried before this test, so each missing half gets its own error line. With
    // either one missing, the round stops here and no product follows.
    if (!first || !second) return;
    Spawned_First_Group = first;
    Spawned_Second_Group = second;
    if (UI_CAU* ui = UI_CAU::Instance.get()) {
        // Blanks the last product's name so it doesn't stand beside the new pair.
        if (ui->Final_Text) ui->Final_Text->text = " ";
        ui->TextSET(nameOf(first), nameOf(second));
    }
    SETParent(first, second);
    startStep(Final_Spawner(Index));
}

// Counted from the spawn with a TimeRequisite of 3, the slide starts at 2 seconds, the pair gives
// way to the particles at 5 and the product appears at 6.
engine::Step Work_CAU::Final_Spawner(int I) {
    co_await engine::seconds(kBeforeSlide);
    StartLerp = true;
    co_await engine::seconds(TimeRequisite);
    if (Spawned_First_Group) world().destroy(*Spawned_First_Group);
    if (Spawned_Second_Group) world().destroy(*Spawned_Second_Group);
    if (final_particle && FinalGroupSpawnPoint) {
        particle_ref = &world().instantiate(*final_particle, FinalGroupSpawnPoint->transform().position(),
                                            engine::Quaternion::euler(-90.f, 0.f, 0.f));
        SETParent(particle_ref.get());
    }
    // There is no wait between destroying the pair and this line. The next update then puts T back
    // to 0, ready for the following slide.
    StartLerp = false;
    co_await engine::seconds(kBeforeProduct);
    if (engine::GameObject* product = spawn(Final_Group_Elements, "Final_Group_Elements", I,
                                            FinalGroupSpawnPoint, engine::Quaternion::identity())) {
        // Click judges nothing while this reference is empty, so storing the product is what opens
        // the round to an answer.
        Spawned_Final_Group = product;
        SETParent(product);
        if (UI_CAU* ui = UI_CAU::Instance.get()) ui->TextSET(nameOf(product));
    }
}

void Work_CAU::SETParent(engine::GameObject* a, engine::GameObject* b) {
    // The one-argument call goes first because it attaches the container to parent_target and logs
    // a missing one. The check for b can then stay quiet, and the error appears once.
    SETParent(a);
    if (b && Empty_Gameobject) b->setParent(Empty_Gameobject.get());
}

void Work_CAU::SETParent(engine::GameObject* a) {
    if (!Empty_Gameobject) {
        engine::log::error(describe() + ": Empty_Gameobject is not set");
        return;
    }
    // The container is put under parent_target before anything goes into it, so the spawned
    // objects hang below that target too.
    if (parent_target) Empty_Gameobject->setParent(parent_target.get());
    if (a) a->setParent(Empty_Gameobject.get());
}

// Moves the pair while StartLerp is true. T counts the seconds of the current slide and returns to
// 0 when none is running, so each slide eases in afresh.
void Work_CAU::update() {
    if (!StartLerp) {
        T = 0.f;
        return;
    }
    T += engine::time().deltaTime();
    if (!FinalGroupSpawnPoint) return;
    // k is a share of the distance still left, since the lerp starts from the current position, so
    // the motion isn't linear. With Speed 0.5, k is 0.25 at T 0.5 and reaches 1 at T 2, where the
    // object lands on its target; min holds it there.
    const float k = std::min(T * Speed, 1.f);
    const engine::Vector3 end = FinalGroupSpawnPoint->transform().position();
    auto slide = [&](const engine::Ref<engine::GameObject>& o, float side) {
        if (!o) return;
        engine::Transform& t = o->transform();
        // Each object stops half its x scale to its own side of the end point. With end.x 0 and
        // scales of 2 they stop at 1 and -1, so bodies one unit wide before scaling meet at 0
        // without overlapping.
        const engine::Vector3 to(end.x + side * t.localScale.x / 2.f, end.y, end.z);
        t.setPosition(engine::Vector3::lerp(t.position(), to, k));
    };
    slide(Spawned_First_Group, 1.f);
    slide(Spawned_Second_Group, -1.f);
}

void Work_CAU::declare(engine::TypeBuilder<Work_CAU>& t) {
    t.field("First_Group_Elements", &Work_CAU::First_Group_Elements)
        .field("Second_Group_Elements", &Work_CAU::Second_Group_Elements)
        .field("Final_Group_Elements", &Work_CAU::Final_Group_Elements)
        .field("Spawned_First_Group", &Work_CAU::Spawned_First_Group)
        .field("Spawned_Second_Group", &Work_CAU::Spawned_Second_Group)
        .field("Spawned_Final_Group", &Work_CAU::Spawned_Final_Group)
        .field("final_particle", &Work_CAU::final_particle)
        .field("Empty_Gameobject", &Work_CAU::Empty_Gameobject)
        .field("particle_ref", &Work_CAU::particle_ref)
        .field("FirstGroupSpawnPoint", &Work_CAU::FirstGroupSpawnPoint)
        .field("SecondGroupSpawnPoint", &Work_CAU::SecondGroupSpawnPoint)
        .field("FinalGroupSpawnPoint", &Work_CAU::FinalGroupSpawnPoint)
        .field("parent_target", &Work_CAU::parent_target)
        .field("TimeRequisite", &Work_CAU::TimeRequisite)
        .field("T", &Work_CAU::T)
        .field("Speed", &Work_CAU::Speed)
        .field("Place1", &Work_CAU::Place1)
        .field("place2", &Work_CAU::place2)
        .field("StartLerp", &Work_CAU::StartLerp)
        .field("isNormal", &Work_CAU::isNormal)
        .field("trackFlag", &Work_CAU::trackFlag)
        .op("TrackFound", &Work_CAU::TrackFound)
        .op("Starting", &Work_CAU::Starting)
        .op("Spawner", &Work_CAU::Spawner)
        .op("Final_Spawner", &Work_CAU::Final_Spawner);
}

// ---- answers ----

void Clicks_CAU::Click(int i) {
    Work_CAU* work = Work_CAU::Instance.get();
    engine::GameObject* product = work ? work->Spawned_Final_Group.get() : nullptr;
    if (product && Win_point < WIN) {
        auto* reaction = product->getComponent<Enums_CAU>();
        // For an Irreversible product only 2 is right; 1, another number, or a product without an
        // Enums_CAU counts as a wrong answer.
        const bool right = reaction && ((i == 1 && reaction->Reaction == TypeOfReaction::Reversible) ||
                                        (i == 2 && reaction->Reaction == TypeOfReaction::Irreversible));
        if (!right) {
            if (GameManager_CAU* gm = GameManager_CAU::Instance.get()) gm->GameOver();
        } else {
            // Raised before good(), which reads it to decide whether another pair is due.
            ++Win_point;
            good();
            if (UI_CAU* ui = UI_CAU::Instance.get()) ui->SetScore(Win_point);
        }
    }
    // Tested after the scoring, so the click that earns the last point also brings the win.
    if (Win_point == WIN)
        if (GameManager_CAU* gm = GameManager_CAU::Instance.get()) gm->WIN();
}

// Removes the answered product and starts the next pair, unless the target is reached. With WIN at
// 3, the first two right answers move index to 1 and 2 and the third returns at once, so pairs 0
// to 2 are used and the last product stays in view.
void Clicks_CAU::good() {
    if (Win_point >= WIN) return;
    ++index;
    engine::log::info("Good");
    Work_CAU* work = Work_CAU::Instance.get();
    if (!work) return;
    if (work->Spawned_Final_Group) world().destroy(*work->Spawned_Final_Group);
    work->Spawner(index);
}

void Clicks_CAU::declare(engine::TypeBuilder<Clicks_CAU>& t) {
    t.field("index", &Clicks_CAU::index)
        .field("Win_point", &Clicks_CAU::Win_point)
        .field("WIN", &Clicks_CAU::WIN)
        .op("Click", &Clicks_CAU::Click)
        .op("good", &Clicks_CAU::good);
}

// ---- texts and panels ----

void UI_CAU::start() {
    ldr = world().findObjectOfType<LoaderScript>();
}

void UI_CAU::Continue() {
    if (Open_Panel) Open_Panel->setActive(false);
    // The step is started on Work_CAU, so it belongs to that component and not to the UI.
    if (Work_CAU* work = Work_CAU::Instance.get()) work->startStep(work->Starting());
}

void UI_CAU::Retry() {
    // Looks once more in case start found no loader.
    if (!ldr) ldr = world().findObjectOfType<LoaderScript>();
    if (ldr)
        ldr->ReplayGameScene();
    else
        engine::log::error(describe() + ": no LoaderScript in the scene to replay the game");
}

void UI_CAU::TextSET(const std::string& First, const std::string& Second) {
    if (First_Text) First_Text->text = First;
    if (Second_Text) Second_Text->text = Second;
}

// Sets the product's label alone; the two labels of the pair keep their text.
void UI_CAU::TextSET(std::string Final) {
    if (Final_Text) Final_Text->text = Final;
}

void UI_CAU::SetScore(int Score) {
    if (Score_Text) Score_Text->text = std::to_string(Score);
}

void UI_CAU::Win_Sequence() {
    if (Win_Panel) Win_Panel->setActive(true);
}

void UI_CAU::Lose_Sequence() {
    if (Lose_Panel) Lose_Panel->setActive(true);
}

void UI_CAU::declare(engine::TypeBuilder<UI_CAU>& t) {
    t.field("ldr", &UI_CAU::ldr)
        .field("First_Text", &UI_CAU::First_Text)
        .field("Second_Text", &UI_CAU::Second_Text)
        .field("Final_Text", &UI_CAU::Final_Text)
        .field("Score_Text", &UI_CAU::Score_Text)
        .field("Open_Panel", &UI_CAU::Open_Panel)
        .field("Lose_Panel", &UI_CAU::Lose_Panel)
        .field("Win_Panel", &UI_CAU::Win_Panel)
        .op("Continue", &UI_CAU::Continue)
        .op("Retry", &UI_CAU::Retry)
        .op("SetScore", &UI_CAU::SetScore)
        .op("Win_Sequence", &UI_CAU::Win_Sequence)
        .op("Lose_Sequence", &UI_CAU::Lose_Sequence);
}

// ---- the end of a game ----

void GameManager_CAU::GameOver() {
    // The loss is recorded first, whether or not a UI_CAU exists to show it.
    rounds_.lose();
    if (UI_CAU* ui = UI_CAU::Instance.get()) ui->Lose_Sequence();
    engine::log::info("You Lose");
}

void GameManager_CAU::WIN() {
    engine::log::info("YouWin");
    if (UI_CAU* ui = UI_CAU::Instance.get()) ui->Win_Sequence();
}

void GameManager_CAU::ReLaunch() {
    world().scenes().reloadActive();
}

void GameManager_CAU::declare(engine::TypeBuilder<GameManager_CAU>& t) {
    t.op("GameOver", &GameManager_CAU::GameOver)
        .op("WIN", &GameManager_CAU::WIN)
        .op("ReLaunch", &GameManager_CAU::ReLaunch);
}

// ---- the learn scene ----

void PanelChoose_CAU::update() {
    // Releases aren't looked at while a panel is open, so a tap on it can't open another object's
    // panel.
    if (block) return;
    kit::PointerQuery q;
    q.moment = kit::PointerMoment::Up;
    NUM_CAU* hit = kit::pointerHit<NUM_CAU>(q);
    if (!hit) return;
    newhit = &hit->gameObject();
    if (hit->InfoPanel) hit->InfoPanel->setActive(true);
    block = true;
}

void PanelChoose_CAU::declare(engine::TypeBuilder<PanelChoose_CAU>& t) {
    t.field("newhit", &PanelChoose_CAU::newhit).field("block", &PanelChoose_CAU::block);
}

}  // namespace Class6

// The names are written out by hand, so renaming a class in C++ leaves its registered name as it
// was.
void registerChangesAroundUs(engine::Registry& r) {
    r.add<Class6::Name_CAU>("Class6.Name_CAU");
    r.add<Class6::Enums_CAU>("Class6.Enums_CAU");
    r.add<Class6::NUM_CAU>("Class6.NUM_CAU");
    r.add<Class6::Work_CAU>("Class6.Work_CAU");
    r.add<Class6::Clicks_CAU>("Class6.Clicks_CAU");
    r.add<Class6::UI_CAU>("Class6.UI_CAU");
    r.add<Class6::GameManager_CAU>("Class6.GameManager_CAU");
    r.add<Class6::PanelChoose_CAU>("Class6.PanelChoose_CAU");
}
