#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/verdict_rounds.h"
#include "kit/shapes/room_maker.h"
#include "play/results/analytics.h"

class LoaderScript;

namespace reflection_rays {

// The grade differences of the reflection game; every other rule is shared.
struct Grade8 {
    // Grade 6 ends the game after the tenth point.
    static constexpr bool endsAfterTenPoints = false;
    // Grade 6 plays again through the chapter's switcher, grade 8 reloads the scene.
    static constexpr bool replaysThroughSwitcher = false;
    using Poster = Class8::Analytics;
};
struct Grade6 {
    static constexpr bool endsAfterTenPoints = true;
    static constexpr bool replaysThroughSwitcher = true;
    using Poster = Class6::Analytics;
};

// The game manager: aims the reflected ray every frame, flies the ball and judges the throw.
template <class G>
class Rays_Lights : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Rays_Lights, engine::InstancePolicy::FirstLive> Instance;

    engine::Vector3 Init1;
    engine::Vector3 Init2;
    engine::Ref<engine::Text> ScoreKeep;
    bool DUMDUM = false;
    engine::Ref<engine::GameObject> Initiator;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::GameObject> Mirror;
    engine::Vector3 hul;
    engine::Vector3 initpos;
    engine::Vector3 FinalPos;
    bool move = false;
    bool move2 = false;
    bool done = false;
    engine::Ref<engine::GameObject> okay;
    float t = 0.f;
    engine::Ref<engine::GameObject> Text_i;
    engine::Ref<engine::GameObject> Text_r;
    float x_axis = 0.f;
    float z_axis = 0.f;
    float x = 0.f;
    std::vector<engine::Ref<engine::GameObject>> RandomPlaces;
    int WinScore = 0;
    float TimeRequisite = 0.f;
    engine::Ref<engine::GameObject> Final;
    int temp = 0;

    // Leg length in seconds, the source's rectangle, the reach of both rays.
    static constexpr float legSeconds = 1.7f;
    static constexpr float minX = -5.f, maxX = -0.5f, minZ = -2.f, maxZ = 2.5f;
    static constexpr float incidentReach = 100.f, reflectedReach = 20.f;

    void awake() override;
    void start() override;
    void update() override;

    void Win();
    engine::Step Placement(engine::Ref<engine::GameObject> Obj);
    void ResetOther();

    // The reflected direction for an angle of incidence `x` in degrees: angle out = angle in.
    static engine::Vector3 reflectedDirection(float x);
    // The place index drawn among all but `last` from a draw in 0..count-2.
    static int placeAfter(int last, int draw) { return draw >= last ? draw + 1 : draw; }

    static void declare(engine::TypeBuilder<Rays_Lights>& t);

    // Each catch is a win, a ball on the wall a loss; play goes on after a win.
    kit::VerdictRounds<typename G::Poster> round;

  private:
    bool ready() const;
    bool broken_ = false;
};

// Drags the light source and throws the ball when let go.
template <class G>
class ObjHold : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<ObjHold, engine::InstancePolicy::FirstLive> Instance;

    engine::Vector3 screenpoint;
    engine::Vector3 offset;
    bool Blocked = true;

    void awake() override;
    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<ObjHold>& t);

  private:
    kit::DragAtDepth drag_;
};

// The path of the light (three points) and the mirror's normal (two points).
template <class G>
class Pathtracer : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Pathtracer, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<engine::GameObject> Source;
    engine::Ref<engine::GameObject> Ball;
    engine::Ref<engine::GameObject> a;
    engine::Ref<engine::GameObject> b;
    engine::Ref<engine::LineRenderer> Normal;
    engine::Ref<engine::LineRenderer> lr;

    void awake() override;
    void start() override;
    void update() override;
    void ResetPath();

    static void declare(engine::TypeBuilder<Pathtracer>& t);

  private:
    void setPath(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2);
};

// The catch: into the target, then off to `fin`.
template <class G>
class basket : public engine::Behaviour {
  public:
    bool trig1 = false;
    bool trig = false;
    float t = 0.f;
    engine::Ref<engine::GameObject> fin;
    static inline engine::Vector3 init;
    static inline engine::Vector3 init2;
    static inline bool Hold = false;

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<basket>& t);
};

// The start and end panels.
template <class G>
class UI : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<UI, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::GameObject> LostPanel;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<LoaderScript> ls;
    // The end panel's titles: a game ended by the tenth point shows the win title, not "Game over".
    engine::Ref<engine::GameObject> WinTitle;
    engine::Ref<engine::GameObject> LostTitle;

    void awake() override;
    void start() override;
    void Continue();
    engine::Step LostUI();
    void Lose();

    static void declare(engine::TypeBuilder<UI>& t);
};

// A hotspot of the learn stage: grows under the pointer, opens its panel when tapped.
template <class G>
class Touch_lights : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Infopanel;
    bool zoom = true;
    static inline bool block = true;

    static constexpr float growth = 0.2f;

    void start() override;
    void onMouseOver() override;
    void onMouseExit() override;
    void onMouseUpAsButton() override;
    void Simple();

    static void declare(engine::TypeBuilder<Touch_lights>& t);

  private:
    void shrink();
};

// The learn panel's continue button: the hotspots react from then on.
template <class G>
class Learb : public engine::Behaviour {
  public:
    void Continue();
    static void declare(engine::TypeBuilder<Learb>& t);
};

// A simple hotspot: larger under the pointer, its panel shown on a press.
template <class G>
class LightsLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> InfoPanel;

    void awake() override;
    void onMouseOver() override;
    void onMouseExit() override;
    void onMouseDown() override;

    static void declare(engine::TypeBuilder<LightsLearn>& t);
};

// A fixed guide line from the mirror to this object.
template <class G>
class Lines : public engine::Behaviour {
  public:
    engine::Ref<engine::LineRenderer> lr;
    engine::Ref<engine::GameObject> mirror;

    void start() override;
    static void declare(engine::TypeBuilder<Lines>& t);
};

}  // namespace reflection_rays

namespace Class8 {
using Rays_Lights = reflection_rays::Rays_Lights<reflection_rays::Grade8>;
using ObjHold = reflection_rays::ObjHold<reflection_rays::Grade8>;
using Pathtracer = reflection_rays::Pathtracer<reflection_rays::Grade8>;
using basket = reflection_rays::basket<reflection_rays::Grade8>;
using UI = reflection_rays::UI<reflection_rays::Grade8>;
using Touch_lights = reflection_rays::Touch_lights<reflection_rays::Grade8>;
using Learb = reflection_rays::Learb<reflection_rays::Grade8>;
using LightsLearn = reflection_rays::LightsLearn<reflection_rays::Grade8>;
using Lines = reflection_rays::Lines<reflection_rays::Grade8>;
}  // namespace Class8

namespace Class6 {
using Rays_Lights = reflection_rays::Rays_Lights<reflection_rays::Grade6>;
using ObjHold = reflection_rays::ObjHold<reflection_rays::Grade6>;
using Pathtracer = reflection_rays::Pathtracer<reflection_rays::Grade6>;
using basket = reflection_rays::basket<reflection_rays::Grade6>;
using UI = reflection_rays::UI<reflection_rays::Grade6>;
using Touch_lights = reflection_rays::Touch_lights<reflection_rays::Grade6>;
using Learb = reflection_rays::Learb<reflection_rays::Grade6>;
using LightsLearn = reflection_rays::LightsLearn<reflection_rays::Grade6>;
using Lines = reflection_rays::Lines<reflection_rays::Grade6>;

// The grade 8 room fitted to the screen, under the grade 6 name: the same walls at the same places.
class RoomMaker : public Class8::RoomMaker {};
}  // namespace Class6
