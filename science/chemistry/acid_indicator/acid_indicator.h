#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "kit/round/leave_post.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

// Acids, bases and salts (grade 7): a dropper carries a drop of a test solution onto an indicator
// strip, whose colour tells the student the solution's kind; and the learn scene's three indicators.

namespace Class7 {

class dropes;
class flask;
class litmuspaper;
class selectbox_abs;

// Sets each level's solution: its colour and its kind.
class startlevel : public engine::Behaviour {
  public:
    enum class _phstage : std::int32_t { acid = 0, base1 = 1, salt = 2 };

    // The test solution's renderer: its material takes the level's colour.
    engine::Ref<engine::Renderer> _mat;
    _phstage ph = _phstage::acid;
    std::vector<engine::Color> _color;
    engine::Ref<dropes> _dropes;

    void start() override;
    void levelstarted();

    static void declare(engine::TypeBuilder<startlevel>& t);
};

// The indicator strip's colour: its own, then faded to the colour of the level's kind.
class dropes : public engine::Behaviour {
  public:
    float t = 0.f;
    engine::Color color1 = engine::Color::white();
    engine::Color color2 = engine::Color::white();
    engine::Color color3 = engine::Color::white();
    engine::Color _color = engine::Color::white();
    bool showcolor = false;
    engine::Ref<startlevel> _level;

    void update() override;
    void Stripcolor();

    static void declare(engine::TypeBuilder<dropes>& t);

  private:
    void paint(const engine::Color& c);
};

class movingobject;

// The solution flask: pressed to dip the dropper in, and again to draw the solution up.
class flask : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Content1;
    bool isin = false;
    engine::Ref<movingobject> _moving;
    bool isuse1 = true;
    engine::Ref<litmuspaper> _litmus;
    bool hascollected = false;

    void onMouseDown() override;
    void fill();
    void empty();

    static void declare(engine::TypeBuilder<flask>& t);
};

// The indicator strip: pressed to carry the dropper over it, and again to bring it back.
class litmuspaper : public engine::Behaviour {
  public:
    engine::Ref<movingobject> _moving;
    bool isuse3 = false;
    bool isout = false;
    engine::Ref<flask> _flask;

    void onMouseDown() override;

    static void declare(engine::TypeBuilder<litmuspaper>& t);
};

// The dropper's four moves between its rest point, the flask and the strip.
class movingobject : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> obj_holder;
    engine::Ref<engine::GameObject> secondpoint;
    engine::Ref<engine::GameObject> firstpoint;
    engine::Ref<engine::GameObject> thirdobject;
    float t = 0.f;
    engine::Vector3 initpos;
    engine::Quaternion initrot;
    engine::Ref<engine::Animator> _anim;
    bool _go = false;
    bool _animstart = false;
    engine::Ref<flask> _flask;
    engine::Ref<selectbox_abs> _select;
    engine::Ref<dropes> _dropes;
    engine::Ref<engine::GameObject> UIpanel;

    void Startdipping();
    void stopdipping();
    void startdrop();
    void stopdrop();

    engine::Step startdip();
    engine::Step removedip();
    engine::Step dipsol();
    engine::Step dipsolback();

    static void declare(engine::TypeBuilder<movingobject>& t);

  private:
    void record();
    // The pose blended from the recorded one to the target's at `t`, clamped.
    void blend();
    bool reachedTarget();
    engine::Step untilPlayedThrough();
    void allow(bool flaskPresses, bool drags);
};

// A piece the student may slide across the table at its own height.
class selectbox_abs : public engine::Behaviour {
  public:
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> fill;
    engine::Ref<engine::GameObject> tip;
    bool snap = false;
    bool isuse2 = true;
    engine::Vector3 pos;
    bool hassnaped = false;
    engine::Ref<engine::GameObject> pointcontain;
    engine::Vector3 poschange;
    engine::Ref<engine::Collider> col;
    engine::Vector3 initpos;
    int sortval = 0;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;

    static void declare(engine::TypeBuilder<selectbox_abs>& t);
};

class acidtutorial;

// Judges the answers, keeps the score and posts the scene's first verdict.
class winner : public engine::Behaviour {
  public:
    using Onclicked = void (*)();
    static inline engine::Event<> click;

    engine::Ref<startlevel> _levels;
    engine::Ref<engine::GameObject> _uipanel;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> loose;
    engine::Ref<engine::GameObject> _but;
    engine::Ref<acidtutorial> _acid;
    bool haveSentAnalytics = false;
    int score = 0;
    engine::Ref<engine::Text> sctxt;
    engine::Ref<engine::GameObject> GameoverPanel;

    void awake() override;
    void onDestroy() override;

    void checkanswere(int x);
    engine::Step _panel();
    void LoadLevel();

    static void declare(engine::TypeBuilder<winner>& t);

  private:
    void post(bool won);
    kit::GameRound<Analytics> round_;
    kit::LeavePost<loadscene> leave_{round_};
};

// One hint of the tutorial.
struct components {
    std::string _str;
    engine::Ref<engine::GameObject> enablearrow;
    engine::Ref<engine::Collider> enablecollider;

    static void declare(engine::RecordBuilder<components>& r) {
        r.field("_str", &components::_str)
            .field("enablearrow", &components::enablearrow)
            .field("enablecollider", &components::enablecollider);
    }
};

// The optional tutorial of the first level: one hint at a time, only its object pressable.
class acidtutorial : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<acidtutorial, engine::InstancePolicy::FirstLive> _tut;

    std::vector<engine::Ref<engine::GameObject>> disabledarrow;
    std::vector<engine::Ref<engine::Collider>> _collider;
    bool tutstart = false;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> textholder;
    int count = 0;
    bool _startingtut = false;
    std::vector<components> _components;
    engine::Ref<engine::Text> _buttontext;
    int touchcount = 0;

    void awake() override;

    void starttut();
    void continuetut(int currentindex);
    void removeall();

    static void declare(engine::TypeBuilder<acidtutorial>& t);

  private:
    void hideArrows();
    void lockColliders(bool enabled);
};

// The learn scene: each button colours the three indicators as its kind of solution would.
class learnAcidsBasesSalts : public engine::Behaviour {
  public:
    engine::Ref<engine::Renderer> litmus;
    engine::Ref<engine::Renderer> termaric;
    engine::Ref<engine::Renderer> chinarose;
    std::vector<engine::Color> litmusColor;
    std::vector<engine::Color> termaricColor;
    std::vector<engine::Color> chinaRoseColor;
    engine::Ref<engine::Text> text;

    void check(int a);

    static void declare(engine::TypeBuilder<learnAcidsBasesSalts>& t);
};

}  // namespace Class7

void registerAcidIndicator(engine::Registry& registry);
