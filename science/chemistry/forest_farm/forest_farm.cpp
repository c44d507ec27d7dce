/*
 * Runs a small tree economy on several plots. A click on a plot stores its index in the UI object
 * and opens either the confirm or the buy panel; the UI methods then act on that stored plot,
 * charge the account and start a timed step on the plot that plants or cuts trees one by one.
 * Cutting adds wood, which another timed step on the UI object turns into money. After each sowing
 * or cutting the trees of all plots are recounted, and the total decides between winning and
 * losing. A shared flag makes the plots ignore clicks while a panel is up.
 */
#include "science/chemistry/forest_farm/forest_farm.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace engine {
std::span<const EnumName<Class8::Farmno>> EnumNames<Class8::Farmno>::names() {
    using T = Class8::Farmno;
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<EnumName<T>, 4> kNames{
        {{"f1", T::f1}, {"f2", T::f2}, {"f3", T::f3}, {"f4", T::f4}}};
    return kNames;
}
}  // namespace engine

namespace Class8 {

// ---- the account ----

void Account::ResetAccount() {
    // Account and UIConservation both reset from their start(), so the opening state is the same
    // whichever runs first.
    WoodCount = 0;
    Money = kStartMoney;
    TotalTreeCount = 0;
}

void Account::declare(engine::TypeBuilder<Account>& t) {
    t.field("WoodCount", &Account::WoodCount)
        .field("Money", &Account::Money)
        .field("TotalTreeCount", &Account::TotalTreeCount)
        .op("Buy", &Account::Buy)
        .op("ResetAccount", &Account::ResetAccount);
}

// ---- a plot ----

void TreeFarm::start() {
    // The flag is shared, so no plot reacts until ContinueNow or ShutPanel clears it.
    Block = true;
    // The first plot is owned from the start; the others lead to the buy panel.
    if (Farm == Farmno::f1) Bought = true;
}

void TreeFarm::onMouseUpAsButton() {
    if (Block) return;
    Block = true;
    UIConservation* ui = UIConservation::Instance();
    // Must be stored before Showpanel, which finds its plot through this index.
    ui->Index12 = static_cast<int>(Farm);
    if (!ui->_PanelOn) ui->Showpanel();
}

// Plants row by row from the start point, one tree every 0.1 s, up to 5 rows of 7. After a partial
// harvest it refills only the places that were cut.
engine::Step TreeFarm::SowTrees() {
    UIConservation* ui = UIConservation::Instance();
    ui->startStep(ui->StaticValues());
    _IsSown = true;
    if (!SowStartpoint || !Tree) {
        engine::log::error(describe() + ": SowStartpoint or the tree template is not set");
        co_return;
    }
    engine::Vector3 p = SowStartpoint->transform().position();
    const float x0 = p.x;
    size_t k = 0;
    bool done = false;
    for (int i = 0; i < kRows && !done; ++i) {
        for (int j = 0; j < kColumns; ++j) {
            engine::GameObject& tree =
                world().instantiate(*Tree, p, engine::Quaternion::identity(), &gameObject());
            // New trees go in front of the survivors, in planting order, so the next harvest
            // begins at the start point again. With 25 survivors and 10 new trees, the new ones
            // take indexes 0 to 9 and the survivors move to 10 to 34.
            Trees.insert(Trees.begin() + static_cast<std::ptrdiff_t>(std::min(k, Trees.size())), &tree);
            ++k;
            co_await engine::seconds(kTreeStep);
            // LastPos is where the latest harvest stopped. If 10 trees were cut with Gap 1, it is
            // the third place of the second row (x0 + 2, z + 1), so planting ends with the tenth
            // tree and the standing ones are not doubled.
            if (p == LastPos) {
                done = true;
                break;
            }
            p.x += Gap;
        }
        if (done || p == LastPos) break;
        p = engine::Vector3(x0, p.y, p.z + Gap);
    }
    co_await engine::seconds(kAfterSowing);
    // Until this point HarvestOkay answers "Sow First" for a plot that was empty before the
    // sowing.
    _IsHarvested = false;
    CheckTreeCount();
    if (Account::Instance()->TotalTreeCount >= kWinTrees) ui->startStep(ui->Win());
}

// Cuts from the front of Trees, in planting order, leaving a stump at each place. The count is
// clamped, so a request for 50 of 35 trees cuts 35 and a negative one cuts none.
engine::Step TreeFarm::Harvest(int harvestnum) {
    const int n = std::clamp(harvestnum, 0, static_cast<int>(Trees.size()));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* tree = Trees[static_cast<size_t>(i)].get();
        if (!tree) continue;
        const engine::Vector3 at = tree->transform().position();
        if (LeftTree) world().instantiate(*LeftTree, at, engine::Quaternion::identity(), &gameObject());
        LastPos = at;
        world().destroy(*tree);
        co_await engine::seconds(kTreeStep);
    }
    // Removed together after the loop, so the indexes do not shift during the waits between trees.
    Trees.erase(Trees.begin(), Trees.begin() + n);
    // Cutting 10 trees gives 20 wood, which sells for 20 money, while replanting them costs 10.
    Account::Instance()->WoodCount += 2 * n;
    // Even a partial harvest opens the plot for sowing again; _IsHarvested below needs an empty
    // plot.
    _IsSown = false;
    CheckTreeCount();
    if (Trees.empty()) _IsHarvested = true;
    UIConservation* ui = UIConservation::Instance();
    // Comes after the wood is added, because the step begins by refreshing the texts.
    ui->startStep(ui->StaticValues());
}

// Recounts every plot instead of adjusting a running total. SowTrees and Harvest call it when they
// finish, so the empty farm at the start is not itself a loss.
void TreeFarm::CheckTreeCount() {
    int total = 0;
    for (TreeFarm* f : world().findObjectsOfType<TreeFarm>()) total += static_cast<int>(f->Trees.size());
    Account::Instance()->TotalTreeCount = total;
    if (total <= kLosingTrees) UIConservation::Instance()->GameOver();
}

// Block is left out because it is static and belongs to no single plot.
void TreeFarm::declare(engine::TypeBuilder<TreeFarm>& t) {
    t.field("SowStartpoint", &TreeFarm::SowStartpoint)
        .field("Tree", &TreeFarm::Tree)
        .field("LeftTree", &TreeFarm::LeftTree)
        .field("Farm", &TreeFarm::Farm)
        .field("Gap", &TreeFarm::Gap)
        .field("Trees", &TreeFarm::Trees)
        .field("LastPos", &TreeFarm::LastPos)
        .field("price", &TreeFarm::price)
        .field("_IsSown", &TreeFarm::_IsSown)
        .field("Bought", &TreeFarm::Bought)
        .field("_IsHarvested", &TreeFarm::_IsHarvested)
        .op("SowTrees", &TreeFarm::SowTrees)
        .op("Harvest", &TreeFarm::Harvest)
        .op("CheckTreeCount", &TreeFarm::CheckTreeCount);
}

// ---- trees and stumps ----

engine::Step TreeScript::grow() {
    Growth = engine::random().range(1.5f, 2.f);
    // The target is relative to the scale the object starts with: scale 1 and Growth 1.8 end at
    // 1.8, passing 1.4 when the clock reads 0.5.
    const engine::Vector3 from = transform().localScale;
    const engine::Vector3 to = from * Growth;
    time = 0.f;
    while (time <= TimeToGrow) {
        // The factor is capped at 1, so a TimeToGrow above 1 holds the full size, while one of 0.5
        // stops halfway.
        transform().localScale = engine::Vector3::lerp(from, to, std::min(time, 1.f));
        co_await engine::nextFrame();
        time += kClockStep;
    }
}

void TreeScript::declare(engine::TypeBuilder<TreeScript>& t) {
    t.field("time", &TreeScript::time)
        .field("TimeToGrow", &TreeScript::TimeToGrow)
        .field("Growth", &TreeScript::Growth);
}

void Cutree::update() {
    // Counts in real seconds, unlike the per-frame clock of TreeScript.
    time -= engine::time().deltaTime();
    if (time <= 0.f) world().destroy(gameObject());
}

void Cutree::declare(engine::TypeBuilder<Cutree>& t) {
    t.field("time", &Cutree::time);
}

// ---- panels and buttons ----

void UIConservation::start() {
    Account::Instance()->ResetAccount();
    refresh();
}

void UIConservation::update() {
    if (HarvestValue && HarvestSlider) HarvestValue->text = engine::formatGeneral(HarvestSlider->value());
    // Read every frame because CheckTreeCount changes the total without calling refresh.
    if (TotalTreeCount) TotalTreeCount->text = std::to_string(Account::Instance()->TotalTreeCount);
}

void UIConservation::refresh() {
    Account* a = Account::Instance();
    if (Money) Money->text = std::to_string(a->Money);
    if (WoodCount) WoodCount->text = std::to_string(a->WoodCount);
}

// Gives the plot at Index12, or logs an error and returns null for an index out of range or an
// empty entry; callers then do nothing.
TreeFarm* UIConservation::selected() {
    if (Index12 < 0 || Index12 >= static_cast<int>(Farms.size()) || !Farms[static_cast<size_t>(Index12)]) {
        engine::log::error(describe() + ": Farms has no plot " + std::to_string(Index12));
        return nullptr;
    }
    return Farms[static_cast<size_t>(Index12)].get();
}

// An owned plot gets the confirm panel, any other the price and the buy panel.
void UIConservation::Showpanel() {
    TreeFarm* farm = selected();
    if (!farm) return;
    if (farm->Bought) {
        if (ConfirmPanel) ConfirmPanel->setActive(true);
        _PanelOn = true;
    } else {
        Buy();
    }
}

void UIConservation::Buy() {
    TreeFarm* farm = selected();
    if (!farm) return;
    if (Cost) Cost->text = std::to_string(farm->price);
    if (BuyPanel) BuyPanel->setActive(true);
}

// Closes the three plot panels and lets the plots take clicks again. The message panel is not
// among them, so a message started just before stays up.
void UIConservation::ShutPanel() {
    for (auto* p : {&ConfirmPanel, &HarvestPanel, &BuyPanel})
        if (*p) (*p)->setActive(false);
    _PanelOn = false;
    TreeFarm::Block = false;
}

void UIConservation::BuyNow() {
    TreeFarm* farm = selected();
    if (!farm) return;
    Account* a = Account::Instance();
    // Exactly the price is enough.
    if (a->Money < farm->price) {
        startStep(Info("Not Enough Money"));
        ShutPanel();
        return;
    }
    farm->Bought = true;
    a->Buy(farm->price);
    ShutPanel();
    // Index12 counts from 0, so index 1 reads "Farm 2".
    startStep(Info("Farm " + std::to_string(Index12 + 1) + " is Unlocked"));
    refresh();
}

engine::Step UIConservation::Info(std::string Stuff) {
    if (Problem) Problem->text = Stuff;
    if (ProbPanel) ProbPanel->setActive(true);
    co_await engine::seconds(kMessageSeconds);
    if (ProbPanel) ProbPanel->setActive(false);
}

void UIConservation::ShowMessege(int i) {
    if (i == 1) startStep(Info("Sow First"));
    if (i == 2) startStep(Info("Harvest First"));
}

void UIConservation::SowTrees() {
    TreeFarm* farm = selected();
    if (!farm) return;
    // A sown plot is refused before anything is paid.
    if (farm->_IsSown) {
        ShowMessege(2);
        return;
    }
    // One money per missing tree: 35 for an empty plot, 10 after 10 of 35 were cut.
    const int cost = kPlotTrees - static_cast<int>(farm->Trees.size());
    Account* a = Account::Instance();
    if (a->Money < cost) {
        startStep(Info("Not Enough Money"));
        return;
    }
    a->Buy(cost);
    refresh();
    SowNow();
}

// Sows without charging. It checks _IsSown itself because it is also published as an operation of
// its own.
void UIConservation::SowNow() {
    TreeFarm* farm = selected();
    if (!farm) return;
    if (farm->_IsSown) {
        ShowMessege(2);
        return;
    }
    // The step is started on the plot, not on this UI object.
    farm->startStep(farm->SowTrees());
    ShutPanel();
}

void UIConservation::HarvestTrees() {
    TreeFarm* farm = selected();
    if (!farm) return;
    if (HarvestPanel) HarvestPanel->setActive(true);
    // The slider's upper end follows the trees now on the plot.
    if (HarvestSlider) HarvestSlider->setMaxValue(static_cast<float>(farm->Trees.size()));
}

void UIConservation::HarvestOkay() {
    TreeFarm* farm = selected();
    if (!farm) return;
    if (farm->_IsHarvested) {
        ShowMessege(1);
        return;
    }
    // A fraction is dropped, so 7.9 cuts 7 trees.
    const int n = HarvestSlider ? static_cast<int>(std::trunc(HarvestSlider->value())) : 0;
    farm->startStep(farm->Harvest(n));
    ShutPanel();
}

void UIConservation::GameOver() {
    if (LostPanel) LostPanel->setActive(true);
    rounds_.lose();
}

// Sells one wood for one money every 0.1 s after a 2 s pause; 20 wood take about 4 s in all.
engine::Step UIConservation::StaticValues() {
    refresh();
    co_await engine::seconds(kSaleDelay);
    Account* a = Account::Instance();
    // There is no wait between this test and the decrement, so the count stays at or above zero
    // even if two sales overlap.
    while (a->WoodCount > 0) {
        --a->WoodCount;
        ++a->Money;
        refresh();
        co_await engine::seconds(kSaleStep);
    }
}

engine::Step UIConservation::Win() {
    co_await engine::seconds(kWinDelay);
    if (WinPanel) WinPanel->setActive(true);
    rounds_.win();
}

// Restores the account and its texts only; plots and trees are not touched here.
void UIConservation::Retry() {
    Account::Instance()->ResetAccount();
    refresh();
}

void UIConservation::Continue() {
    startStep(ContinueNow());
}

engine::Step UIConservation::ContinueNow() {
    if (StartPanel) StartPanel->setActive(false);
    // Plots go on ignoring clicks for 0.2 s after the start panel has gone.
    co_await engine::seconds(kUnblockDelay);
    TreeFarm::Block = false;
}

// The timed steps are not published; the methods above start them.
void UIConservation::declare(engine::TypeBuilder<UIConservation>& t) {
    t.field("ConfirmPanel", &UIConservation::ConfirmPanel)
        .field("HarvestPanel", &UIConservation::HarvestPanel)
        .field("BuyPanel", &UIConservation::BuyPanel)
        .field("ProbPanel", &UIConservation::ProbPanel)
        .field("WinPanel", &UIConservation::WinPanel)
        .field("LostPanel", &UIConservation::LostPanel)
        .field("StartPanel", &UIConservation::StartPanel)
        .field("HarvestValue", &UIConservation::HarvestValue)
        .field("Money", &UIConservation::Money)
        .field("WoodCount", &UIConservation::WoodCount)
        .field("TotalTreeCount", &UIConservation::TotalTreeCount)
        .field("Cost", &UIConservation::Cost)
        .field("Problem", &UIConservation::Problem)
        .field("Farms", &UIConservation::Farms)
        .field("HarvestSlider", &UIConservation::HarvestSlider)
        .field("Index12", &UIConservation::Index12)
        .field("_PanelOn", &UIConservation::_PanelOn)
        .op("BuyNow", &UIConservation::BuyNow)
        .op("ShutPanel", &UIConservation::ShutPanel)
        .op("SowTrees", &UIConservation::SowTrees)
        .op("HarvestTrees", &UIConservation::HarvestTrees)
        .op("HarvestOkay", &UIConservation::HarvestOkay)
        .op("Retry", &UIConservation::Retry)
        .op("Continue", &UIConservation::Continue)
        .op("Showpanel", &UIConservation::Showpanel)
        .op("Buy", &UIConservation::Buy)
        .op("SowNow", &UIConservation::SowNow)
        .op("ShowMessege", &UIConservation::ShowMessege)
        .op("GameOver", &UIConservation::GameOver);
}

}  // namespace Class8

void registerForestFarm(engine::Registry& r) {
    r.add<Class8::Account>("Class8.Account");
    r.add<Class8::TreeFarm>("Class8.TreeFarm");
    r.add<Class8::TreeScript>("Class8.TreeScript");
    r.add<Class8::Cutree>("Class8.Cutree");
    r.add<Class8::UIConservation>("Class8.UIConservation");
    // This class and the next have empty bodies in the header and take their behaviour from the
    // kit's templates.
    r.add<Class8::Learn_Conservation>("Class8.Learn_Conservation");
    r.add<Class8::PanelWork_Conservation>("Class8.PanelWork_Conservation");
}
