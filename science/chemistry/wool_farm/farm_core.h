#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"

namespace chemistry::farm {

enum class TypeOfPlace { Farm = 0, Mill = 1, Factory = 2, Shop = 3, ground = 4 };
enum class TypeOfPlacecanvas { Farm = 0, Mill = 1, Factory = 2, Shop = 3, ground = 4 };

class PlacesCore;
class PanelClickCore;
class TutorialsCore;

// What the two grades' farms do differently.
struct FarmRules {
    float factoryTime = 7.f;
    // Grade 7: the factory takes factoryTime per unit of wool, and its timer counts the whole run.
    bool factoryPerWool = true;
    // Grade 7: a won game at every sale; grade 6: once, at 10 coins earned in the scene.
    bool postEverySale = true;
    // Grade 6: the banner only during a tour; its hints work without one; the shop hint ends the tour.
    bool gradeSixTour = false;
    // Grade 6's diagnostic lines around the place steps.
    bool extraLogs = false;
};

// How one grade's farm components find each other.
struct FarmLinks {
    PlacesCore* (*places)();
    PanelClickCore* (*panel)();
    TutorialsCore* (*tutorials)();
    const FarmRules* rules;
};

// Shows or hides an object that may be unset in the scene.
void show(const engine::Ref<engine::GameObject>& object, bool shown);
void setText(const engine::Ref<engine::Text>& label, const std::string& value);
std::string wholePart(float seconds);
int storedMoney();

// Place marker: which place a tappable object is (1 farm, 2 factory, 3 shop).
class CanvasEnumsCore : public engine::Behaviour {
  public:
    int LinkCanvas = 0;
};

// The walker and the place cycle.
class PlacesCore : public engine::Behaviour {
  public:
    explicit PlacesCore(const FarmLinks& links);

    TypeOfPlace Place = TypeOfPlace::Farm;
    engine::Ref<engine::GameObject> Newhit;
    engine::Ref<engine::GameObject> Player;
    float Speed = 3.f;
    engine::Ref<engine::GameObject> farmTimerPanel;
    engine::Ref<engine::GameObject> farmPopPanel;
    engine::Ref<engine::GameObject> factoryTimerPanel;
    engine::Ref<engine::GameObject> factoryPopPanel;
    engine::Ref<engine::GameObject> shopTimerPanel;
    engine::Ref<engine::GameObject> shopPopPanel;
    float time = 0.f;
    engine::Ref<engine::Animator> anim;
    float setTimeFarm = 10.f;
    float setTimeFactory = 7.f;
    float setTimeShop = 10.f;
    bool startl = false;
    engine::Ref<engine::Text> farmTimer;
    engine::Ref<engine::Text> factoryTimer;
    engine::Ref<engine::Collider> Farm;
    engine::Ref<engine::GameObject> woolWarn;
    engine::Ref<engine::GameObject> yarnWarn;
    std::vector<bool> main;
    int Link = 0;
    bool blocked = false;

    void start() override;
    void update() override;

    engine::Step panel();
    engine::Step Wool();
    engine::Step Yarn();

  protected:
    template <class T>
    static void declareFields(engine::TypeBuilder<T>& t);
    const FarmLinks& links_;

  private:
    void setWalk(bool walking);
    bool stage(size_t i) const { return i < main.size() && main[i]; }
    void setStage(size_t i, bool open);
    TutorialsCore* tutorials();
    PanelClickCore* panelClick();
    engine::Step warn(engine::Ref<engine::GameObject> warning);
    bool warnedTutorials_ = false;
    bool warnedPanel_ = false;
};

// The three pop-up actions: take the wool, take the yarn, sell.
class PanelClickCore : public engine::Behaviour {
  public:
    explicit PanelClickCore(const FarmLinks& links);

    engine::Ref<engine::GameObject> FarmPanel;
    engine::Ref<engine::GameObject> FactoryPanel;
    engine::Ref<engine::GameObject> ShopPanel;
    bool Gotwool = false;
    bool GotYarn = false;
    bool GotMoney = false;
    engine::Ref<engine::GameObject> WoolImage;
    engine::Ref<engine::GameObject> YarnImage;
    engine::Ref<engine::GameObject> MoneyImage;
    int a = 0;
    int b = 0;
    int c = 0;
    engine::Ref<engine::Text> wool;
    engine::Ref<engine::Text> yarn;
    engine::Ref<engine::Text> money;
    int multi = 1;
    bool Diff = false;
    // Grade 6 only: coins earned in this scene, and whether its win went out.
    int earned = 0;
    bool flag = false;

    void start() override;
    void update() override;

    void Panel(int x);
    void no();
    engine::Step Do();

  protected:
    template <class T>
    static void declareFields(engine::TypeBuilder<T>& t);
    // Grade 7's static events.
    virtual void raiseOnclick() {}
    virtual void raiseEarnedCoin(int) {}
    // A won game, through the grade's round.
    virtual void won() = 0;
    const FarmLinks& links_;

  private:
    void sell();
    TutorialsCore* tutorials();
    bool warnedTutorials_ = false;
};

// The guided tour: an arrow and a hint over the next place to visit.
class TutorialsCore : public engine::Behaviour {
  public:
    explicit TutorialsCore(const FarmLinks& links);

    engine::Ref<engine::GameObject> FarmArrow;
    engine::Ref<engine::GameObject> FactoryArrow;
    engine::Ref<engine::GameObject> ShopArrow;
    engine::Ref<engine::GameObject> FarmTut;
    engine::Ref<engine::GameObject> FactoryTut;
    engine::Ref<engine::GameObject> ShopTut;
    engine::Ref<engine::GameObject> GoodJob;
    bool Done1 = false;
    bool Done2 = false;
    bool Done3 = false;
    engine::Ref<engine::GameObject> TUTButton;
    engine::Ref<engine::GameObject> StopButton;

    void start() override;

    void StartTUT();
    void StopTUT();
    void Farm_TUT();
    void Factory_TUT();
    void Shop_TUT();

    // The running flag (`startut` in grade 7, `isTutorial` in grade 6).
    bool running() const { return running_; }

  protected:
    template <class T>
    static void declareFields(engine::TypeBuilder<T>& t, const char* runningName);
    bool running_ = false;
    const FarmLinks& links_;

  private:
    void hint(const char* line, bool& done, const engine::Ref<engine::GameObject>& arrow,
              const engine::Ref<engine::GameObject>& panel);
};

// Hover card of a fibre object: enlarged, with its panel, while the pointer rests on it.
class FibreLearnCore : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> thisPanel;
    engine::Vector3 originalScale;
    engine::Vector3 newScale = engine::Vector3::one();

    void start() override;
    void onMouseOver() override;
    void onMouseExit() override;

  protected:
    template <class T>
    static void declareFields(engine::TypeBuilder<T>& t) {
        t.field("thisPanel", &FibreLearnCore::thisPanel)
            .field("originalScale", &FibreLearnCore::originalScale)
            .field("newScale", &FibreLearnCore::newScale);
    }
};

// The walker of a scene with the farm only; it serves until the first wool is taken.
class AnimatorsCore : public engine::Behaviour {
  public:
    explicit AnimatorsCore(const FarmLinks& links);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> Player;
    float Speed = 3.f;
    engine::Ref<engine::GameObject> farmtimerPanel;
    engine::Ref<engine::GameObject> farmPanel;
    bool GotWool = false;
    float time = 10.f;
    engine::Ref<engine::Text> TimerText;
    bool farmbool = false;
    engine::Vector3 Inipos;
    engine::Ref<engine::GameObject> newhit;

    void start() override;
    void update() override;
    engine::Step Panel();

  protected:
    template <class T>
    static void declareFields(engine::TypeBuilder<T>& t);
    const FarmLinks& links_;

  private:
    bool warnedPanel_ = false;
};

// The upgrade shop: more sheep, a better factory, a better shop.
class BuyCore : public engine::Behaviour {
  public:
    explicit BuyCore(const FarmLinks& links);

    engine::Ref<engine::GameObject> BuyOnsheep;
    engine::Ref<engine::GameObject> buyonfactory;
    engine::Ref<engine::GameObject> buyonshop;
    engine::Ref<engine::GameObject> BuyPanel;
    engine::Ref<engine::Text> Money;
    engine::Ref<engine::GameObject> RegPanel;
    engine::Ref<engine::GameObject> sheepimage;
    engine::Ref<engine::GameObject> factoryimage;
    engine::Ref<engine::GameObject> ShopImage;

    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    void buybutton();
    void BackButton();
    void buysheep();
    void buyfactory();
    void buyshop();
    engine::Step Reg();

  protected:
    template <class T>
    static void declareFields(engine::TypeBuilder<T>& t);
    const FarmLinks& links_;

  private:
    // Takes the price from "Money"; false (and the notice) when the coins do not reach it.
    bool pay(int price);
    void releaseTime();
    bool holdsTime_ = false;
};

}  // namespace chemistry::farm
