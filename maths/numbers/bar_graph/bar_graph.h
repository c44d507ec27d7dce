#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "kit/sliders/slider3d.h"
#include "maths/numbers/common/target_wait.h"
#include "play/results/analytics.h"

// The bar graph a student builds with a 3D slider, one family for grades 6 and 9: what the grades
// do differently is their copy table.
namespace bargraph {

struct CopyTable {
    // The build waits for the print when the scene runs in AR.
    bool waitsForTarget;
    // The bar axis line's local scale for n bars: (axisX, n + axisExtra + xgap * n, 0.3).
    float axisX;
    float axisExtra;
    // Each build starts from (1, 0, 0); otherwise from where the last build ended.
    bool resetsStart;
    // The bars are children of the builder (their position still a world one).
    bool parentsBars;
    // A repeated row pick writes "galat"; the pick and the builder are logged.
    bool logsPick;
    // Each row has an item axis of its own, shown with it.
    bool itemAxis;
};

inline constexpr CopyTable kGrade6{true, 1.15f, 1.f, false, true, false, false};
inline constexpr CopyTable kGrade9{false, 0.6f, 1.5f, true, false, true, true};

// One question: its text, how many bars and the value each must show.
template <bool ItemAxis>
struct Row {
    std::string input;
    std::int32_t noofbar = 0;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> bar;
    engine::Ref<engine::GameObject> axis;
    engine::Ref<engine::GameObject> xaxis;
    std::vector<std::int32_t> mathsval;

    static void declare(engine::RecordBuilder<Row>& r);
};

// What a bar remembers of the slider that last set it: a height the slider gave is judged in
// whole numbers, so 31 with maxx 70 and ratio 7 is right although 31 * 10 / 70 is not exact.
class BarMark : public engine::Behaviour {
  public:
    struct Slid {
        int value;
        int maxx;
    };
    std::optional<Slid> slid;
};

class Builder : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> xaxis;
    engine::Ref<engine::GameObject> yaxis;
    engine::Ref<engine::GameObject> blocks;
    std::vector<engine::Ref<engine::GameObject>> _pillars;
    float xgap = 0.f;
    float initialxgap = 0.f;
    engine::Vector3 pos;
    bool trackFound = false;
    bool _FlagAR = false;

    // The n bars of a question; grade 6 may wait for its print first.
    virtual void build(int n) = 0;

  protected:
    explicit Builder(const CopyTable& copy) : copy_(copy) {}
    // The axis scaled and the bars placed, at once.
    void makeNow(int n);
    template <class T>
    static void declareBuilder(engine::TypeBuilder<T>& t);

    const CopyTable& copy_;
};

// The activity: picks a row other than the last build's, builds its bars and judges them.
template <class RowT, class BuilderT, class Poster>
class Manager : public engine::Behaviour {
  public:
    std::vector<RowT> _makeval;
    engine::Ref<BuilderT> _graph;
    engine::Ref<engine::Text> itext;
    engine::Ref<engine::GameObject> _panels;
    engine::Ref<engine::GameObject> bars;
    engine::Ref<engine::GameObject> contentaxis;
    engine::Ref<engine::GameObject> contentxaxis;
    std::int32_t val = 0;
    float ratio = 0.f;
    std::vector<std::int32_t> _graphsval;
    std::vector<std::int32_t> _val;

    // The row used by the last build of the run: a restart draws another.
    static inline int previouslevel = -1;

    void awake() override;
    void start() override;

    int spawnlevel();
    void graphicrepresentation();
    void Submit();
    void changesliderval(int x) { val = x; }

    // The bars of the question in play (the builder's own list), empty before a build.
    const std::vector<engine::Ref<engine::GameObject>>& pillars() const;
    // Every built bar shows its value; false without bars.
    bool judge() const;

  protected:
    explicit Manager(const CopyTable& copy) : copy_(copy) {}
    template <class T>
    static void declareManager(engine::TypeBuilder<T>& t);
    virtual void showVerdict(bool right) = 0;
    virtual void beforeJudging() {}

    const CopyTable& copy_;

  private:
    static void swapShown(engine::Ref<engine::GameObject>& held, const engine::Ref<engine::GameObject>& next);
    // Rows that can be judged: one value per bar.
    std::vector<int> usable_;
    kit::VerdictRounds<Poster> verdicts_;
};

// Connects one slider to the selected bar.
template <class Slider, class ManagerT, class Selection>
class Clamp : public engine::Behaviour {
  public:
    engine::Ref<Slider> _slide;
    std::int32_t minx = 0;
    std::int32_t maxx = 0;
    engine::Ref<engine::TextMesh> _textval;
    std::int32_t ratio = 0;
    engine::Ref<ManagerT> _manager;

    void onEnable() override;
    void onDisable() override;
    void showval(int v);

    static void declare(engine::TypeBuilder<Clamp>& t);

  private:
    bool subscribed_ = false;
};

}  // namespace bargraph

namespace Class6 {

class makegraph;
class sliderobj;
using makegraphvalue = bargraph::Row<false>;

class makegraph : public bargraph::Builder {
  public:
    // In AR, the controls outside the print (the slider) wait hidden for it with the bars.
    std::vector<engine::Ref<engine::GameObject>> shownOnFound;

    makegraph() : Builder(bargraph::kGrade6) {}
    void awake() override;
    void build(int n) override { StartMaking(n); }
    void StartMaking(int content);
    void makegraphbar(int content) { StartMaking(content); }
    void TrackFound(bool flag) { targetWait_.found(flag); }

    static void declare(engine::TypeBuilder<makegraph>& t);

  private:
    engine::Step making(int n);
    numbers::TargetWait targetWait_;
};

class graphmanager : public bargraph::Manager<makegraphvalue, makegraph, Analytics> {
  public:
    engine::Ref<engine::GameObject> ResultPanel;
    engine::Ref<engine::GameObject> tutorialPanel;

    graphmanager() : Manager(bargraph::kGrade6) {}
    void hideTutorial();
    void hideResultPanel();

    static void declare(engine::TypeBuilder<graphmanager>& t);

  protected:
    void beforeJudging() override;
    void showVerdict(bool right) override;
};

// A bar: a press selects it and paints it.
class sliderobj : public bargraph::BarMark {
  public:
    static constexpr bool kKeepsWidth = false;
    static inline engine::InstanceSlot<sliderobj> _sliderobj;
    engine::Ref<engine::Renderer> mesh;
    std::shared_ptr<engine::Material> normalMat;
    std::shared_ptr<engine::Material> highlightMat;

    void awake() override;
    void onMouseDown() override;
    static engine::GameObject* selectedBar();

    static void declare(engine::TypeBuilder<sliderobj>& t);
};

using barclamp = bargraph::Clamp<Slider3D, graphmanager, sliderobj>;

// A graph part that explains itself while the pointer rests on it.
class learngraph : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> Itext;
    std::string istring;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Renderer> mesh;
    std::shared_ptr<engine::Material> normalMat;
    std::shared_ptr<engine::Material> HighLightMat;

    void awake() override;
    void onMouseEnter() override;
    void onMouseOver() override;
    void onMouseExit() override;

    static void declare(engine::TypeBuilder<learngraph>& t);
};

// A slice of the learn pie: grows and explains itself under the pointer.
class pielarn : public engine::Behaviour {
  public:
    engine::Vector3 initscale;
    engine::Ref<engine::TextMesh> itext;
    std::string istring;
    engine::Color stringColor = engine::Color::black();
    engine::Ref<engine::GameObject> Graph;
    float maxXForPieChart = 4.f;

    void awake() override;
    void onMouseOver() override;
    void onMouseExit() override;

    static void declare(engine::TypeBuilder<pielarn>& t);
};

}  // namespace Class6

namespace Class9 {

class pillars;
using makegraphvalue = bargraph::Row<true>;

class makegraphclass8 : public bargraph::Builder {
  public:
    makegraphclass8() : Builder(bargraph::kGrade9) {}
    void build(int n) override { makegraphbar(n); }
    void makegraphbar(int content) { makeNow(content); }
    void makeyaxis() {}

    static void declare(engine::TypeBuilder<makegraphclass8>& t);
};

class graphmanager8 : public bargraph::Manager<makegraphvalue, makegraphclass8, Analytics> {
  public:
    engine::Ref<engine::GameObject> wrongPanel;
    engine::Ref<engine::GameObject> correctPanel;

    graphmanager8() : Manager(bargraph::kGrade9) {}
    void restartlvl();

    static void declare(engine::TypeBuilder<graphmanager8>& t);

  protected:
    void showVerdict(bool right) override;
};

// Marks a bar; the selected one is `_pillars`.
class pillars : public bargraph::BarMark {
  public:
    static constexpr bool kKeepsWidth = true;
    static inline engine::InstanceSlot<pillars> _pillars;
    static engine::GameObject* selectedBar();

    static void declare(engine::TypeBuilder<pillars>&) {}
};

using barclamp = bargraph::Clamp<Slider3D, graphmanager8, pillars>;

// Selects the bar under a press of the primary button.
class Onhit : public engine::Behaviour {
  public:
    engine::Color _color = engine::Color::white();

    void update() override;
    // The bar under a screen point, selected and painted; false when the ray meets no bar.
    bool select(engine::Vector2 screen);

    static void declare(engine::TypeBuilder<Onhit>& t);
};

class learngraph : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> Itext;
    std::string istring;
    engine::Ref<engine::GameObject> panel;

    void onMouseEnter() override;
    void onMouseOver() override;
    void onMouseExit() override;

    static void declare(engine::TypeBuilder<learngraph>& t);

  private:
    void paint(const engine::Color& colour);
};

}  // namespace Class9
