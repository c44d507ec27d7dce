#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"
#include "science/physics/common/level_flow.h"

namespace Class7 {

enum class lenstype { concave = 0, convex = 1, simple = 2 };

// The light source (simple) or a lens: while lit it sends a ray of its own, bent by its kind.
class ray : public engine::Behaviour {
  public:
    lenstype _lenstype = lenstype::simple;
    float angles = 0.f;
    bool ishit = false;
    float yoffset = 0.f;
    engine::Ref<engine::GameObject> lensespoint;
    engine::Vector3 pos;
    engine::Vector3 startpos;
    engine::Ref<engine::LineRenderer> _linerend;
    int _layer = ~0;
    bool isfinal = false;

    static constexpr float rayLength = 4.f;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    static void declare(engine::TypeBuilder<ray>& t);

  private:
    // Lets go of what this ray reached last: it goes dark unless another lit ray still reaches it.
    void release();
    void reach(engine::GameObject& object);
    // The frame in which this lens was last put out.
    int darkSince_ = -1;
};

// The paper: burns whenever the light reaches it once the student has let go of the lenses.
class fianl : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<fianl> _final;
    std::vector<engine::Ref<engine::GameObject>> allsource;
    bool win = false;
    bool haveGameCmplt = false;

    void start() override;
    void onDestroy() override;
    void showflame();
    void hideflame();
    void loadLevel();

    static void declare(engine::TypeBuilder<fianl>& t);

  private:
    physics_levels::LevelRound<loadscene> level_;
};

// The level's countdown; it stands still for good once the paper burns.
class clocklens : public physics_levels::LevelClock<clocklens, loadscene, DefaultTrackableEventHandler> {
  public:
    engine::Ref<fianl> fn;

    void start() override;
    bool won() const { return fn && fn->win; }
    // The lenses stop moving, so no win shows behind the lost panel.
    void onTimeUp();

    static void declare(engine::TypeBuilder<clocklens>& t);
};

// The winning message and the way to the next level.
class canvasui : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<canvasui, engine::InstancePolicy::FirstLive> instance;
    engine::Ref<engine::GameObject> winningtext;
    engine::Ref<engine::GameObject> ui_show;
    int currentLevel = -1;

    void awake() override;
    void start() override;
    void savelevel();
    void nextlevel();
    void nextlevelplay();

    static void declare(engine::TypeBuilder<canvasui>& t);
};

// The chapter menu's mode toggle and level buttons.
class loadlevel : public engine::Behaviour {
  public:
    static inline bool _change = true;
    engine::Ref<engine::Toggle> _tog;
    std::string sceneAR;
    std::string sceneNonAR;

    void awake() override;
    void changebool();
    void changescene();
    void MainMenu();
    void Home_Menu();

    static void declare(engine::TypeBuilder<loadlevel>& t);
};

// A level count and button list, with no behaviour of its own.
class LevelControl_Lens : public engine::Behaviour {
  public:
    int totallevels = 0;
    std::vector<engine::Ref<engine::Button>> _button;

    static void declare(engine::TypeBuilder<LevelControl_Lens>& t);
};

// The lens learn panel: a convex or a concave lens with its text.
class lenslearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> convexlens;
    engine::Ref<engine::GameObject> concavelens;
    engine::Ref<engine::GameObject> principleaxis;
    engine::Ref<engine::GameObject> textholder;
    engine::Ref<engine::Text> itext;
    std::string concavestr;
    std::string convexstr;

    void convexbutton();
    void concavebutton();

    static void declare(engine::TypeBuilder<lenslearn>& t);
};

}  // namespace Class7

template <>
struct engine::EnumNames<Class7::lenstype> {
    static std::span<const engine::EnumName<Class7::lenstype>> names();
};
