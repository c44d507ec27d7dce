/*
 * Declares the shared account, the plots with their trees and stumps, and the UI object that links
 * them. The UI object and the account are singletons, so plots reach both without holding
 * references. The UI object in turn holds the plots in a list and acts on the one its index
 * selects. Work that takes time is declared as engine::Step and has to be started with startStep.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/round/verdict_rounds.h"
#include "kit/text_panels/text_panels.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

// The conservation forest farm (grade 8): four plots bought, sown and harvested; the wood sells
// itself. The learn objects sit on the kit's text panels.

namespace Class8 {

// The value doubles as the index into UIConservation::Farms, so that list must keep this order.
enum class Farmno { f1 = 0, f2 = 1, f3 = 2, f4 = 3 };

class Account : public Class8::Singleton<Account> {
  public:
    // Enough for one full sowing of 35 trees, with 15 left over.
    static constexpr int kStartMoney = 50;
    int WoodCount = 0;
    int Money = kStartMoney;
    // Written by CheckTreeCount as a fresh sum over all plots.
    int TotalTreeCount = 0;

    void start() override { ResetAccount(); }
    // Does not check the balance; BuyNow and SowTrees compare it with the cost first.
    void Buy(int a) { Money -= a; }
    void ResetAccount();

    static void declare(engine::TypeBuilder<Account>& t);
};

class TreeFarm : public engine::Behaviour {
  public:
    // Rows times columns must equal UIConservation::kPlotTrees, 5 x 7 = 35, since the sowing cost
    // is worked out from that number.
    static constexpr int kRows = 5;
    static constexpr int kColumns = 7;
    static constexpr float kTreeStep = 0.1f;
    static constexpr float kAfterSowing = 1.f;
    // Four full plots of 35 trees.
    static constexpr int kWinTrees = 140;
    // A recount of this many trees or fewer loses the game.
    static constexpr int kLosingTrees = 4;

    engine::Ref<engine::GameObject> SowStartpoint;  // its transform
    engine::Ref<engine::GameObject> Tree;           // the sapling template
    engine::Ref<engine::GameObject> LeftTree;
    Farmno Farm = Farmno::f1;
    float Gap = 1.f;
    // Kept in planting order, because Harvest cuts from the front.
    std::vector<engine::Ref<engine::GameObject>> Trees;
    // Place of the last tree cut, where the next sowing stops.
    engine::Vector3 LastPos;
    int price = 0;
    // Not the opposite of _IsHarvested: after a partial harvest both are false, and the plot can
    // be sown or cut.
    bool _IsSown = false;
    bool Bought = false;
    // One flag for all plots, set by a click and cleared when the panels shut.
    static inline bool Block = false;
    bool _IsHarvested = true;

    void start() override;
    void onMouseUpAsButton() override;

    engine::Step SowTrees();
    engine::Step Harvest(int harvestnum);
    void CheckTreeCount();

    static void declare(engine::TypeBuilder<TreeFarm>& t);
};

// A sapling growing to its full size, 0.01 of its clock per frame.
class TreeScript : public engine::Behaviour {
  public:
    // Added once per frame, so growing to 1 takes about 100 frames whatever the frame rate.
    static constexpr float kClockStep = 0.01f;
    float time = 0.f;
    float TimeToGrow = 1.f;
    float Growth = 1.f;

    void start() override { startStep(grow()); }
    engine::Step grow();

    static void declare(engine::TypeBuilder<TreeScript>& t);
};

// A stump: gone after its time.
class Cutree : public engine::Behaviour {
  public:
    float time = 4.f;
    void update() override;
    static void declare(engine::TypeBuilder<Cutree>& t);
};

class UIConservation : public Class8::Singleton<UIConservation> {
  public:
    static constexpr int kPlotTrees = 35;
    static constexpr float kMessageSeconds = 1.f;
    static constexpr float kUnblockDelay = 0.2f;
    static constexpr float kSaleDelay = 2.f;
    static constexpr float kSaleStep = 0.1f;
    static constexpr float kWinDelay = 1.5f;

    engine::Ref<engine::GameObject> ConfirmPanel, HarvestPanel, BuyPanel, ProbPanel, WinPanel, LostPanel,
        StartPanel;
    engine::Ref<engine::Text> HarvestValue, Money, WoodCount, TotalTreeCount, Cost, Problem;
    std::vector<engine::Ref<TreeFarm>> Farms;
    engine::Ref<engine::Slider> HarvestSlider;
    // The plot clicked last; the panel methods work on it.
    int Index12 = 0;
    // Set for the confirm panel only, not for the buy panel.
    bool _PanelOn = false;

    void start() override;
    void update() override;

    void BuyNow();
    void ShutPanel();
    void SowTrees();
    void HarvestTrees();
    void HarvestOkay();
    void Retry();
    void Continue();
    void Showpanel();
    void Buy();
    void SowNow();
    void ShowMessege(int i);
    void GameOver();
    engine::Step Info(std::string Stuff);
    engine::Step StaticValues();
    engine::Step Win();
    engine::Step ContinueNow();
    // The money and wood texts from the account.
    void refresh();

    static void declare(engine::TypeBuilder<UIConservation>& t);

  private:
    TreeFarm* selected();
    kit::VerdictRounds<Analytics> rounds_;
};

// Declared ahead because the two classes name each other as template arguments.
class PanelWork_Conservation;
class Learn_Conservation : public kit::text_panels::LearnBody<Learn_Conservation, PanelWork_Conservation> {};
class PanelWork_Conservation : public kit::text_panels::PanelBody<PanelWork_Conservation, Learn_Conservation,
                                                                  kit::text_panels::GradeEightSingleton> {};

}  // namespace Class8

namespace engine {
template <>
struct EnumNames<Class8::Farmno> {
    static std::span<const EnumName<Class8::Farmno>> names();
};
}  // namespace engine

void registerForestFarm(engine::Registry& registry);
