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
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace geometry::symmetry {

// What the grade copies differ in (a policy `G`):
//   Handler, Button, HandlerBase, Poster: the grade's types;
//   hasTutorial: the static tutorial flag holds the clock and the buttons;
//   firstDrawSkipsIndex: the first figure is never the one at `index`;
//   piecesByName: a button finds its halves by the piece names "1" to "4" and the third
//   button answers without moving; else the halves are scene values and every button moves;
//   resetToOrigin: pieces go back to the world origin, else where they were when the button
//   was enabled; winScore, winEndsGame, lostBelowZero: the table's ends;
//   scoreText, healthText: the two texts.

template <class G>
class ObjectHandlerBody : public G::HandlerBase {
  public:
    using Button = typename G::Button;

    engine::Ref<engine::GameObject> holder1;
    engine::Ref<engine::GameObject> holder2;
    // The scene's holders and end positions, for its buttons; a reloaded scene offers its own.
    static inline engine::InstanceSlot<engine::GameObject> Obj1Holder;
    static inline engine::InstanceSlot<engine::GameObject> Obj2Holder;
    engine::Vector3 EndPos1;
    engine::Vector3 EndPos2;
    static inline engine::Vector3 Obj1EndPos;
    static inline engine::Vector3 Obj2EndPos;
    std::vector<engine::Ref<Button>> ButtonObjects;
    int Length = 0;
    int index = 0;
    engine::Ref<engine::Text> HealthTxt;
    int initHealth = 3;
    int Health = 0;
    engine::Ref<engine::Text> ScoreTxt;
    int Score = 0;
    engine::Ref<engine::Text> TimerTxt;
    int timeLimit = 20;
    float time = 0.f;
    bool _TrackFound = true;
    bool PlayerInput = false;
    float pause = 1.f;
    engine::Ref<engine::GameObject> LostPanel;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> WrongChoicePanel;
    engine::Ref<engine::GameObject> WellDonePanel;
    static inline bool tutorialFlag = true;

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override { gate_.onDisable(); }

    void TrackFound(bool found) { _TrackFound = found; }
    void ResetGame();
    void FirstStep();
    void NextStep();
    void MovingAnswer(float lerpTime, int choice);
    void StillAnswer(float lerpTime, int choice);
    engine::Step PanelStep(engine::Ref<engine::GameObject> panel);
    engine::Step MoveHalves(float progress, bool moving);
    void ChangeScore(int points);
    void ChangeHealth(int delta);
    void SwitchTutFlag() { tutorialFlag = !tutorialFlag; }

    static void declare(engine::TypeBuilder<typename G::Handler>& t);

  private:
    void answer(float lerpTime, int choice, bool moving);
    void timeOut();
    // Shows or hides figure i (the grandparent of its button) and its button group (the parent).
    void showFigure(int i, bool on);
    Button* button(int i);
    void showPanel(engine::Ref<engine::GameObject>& panel, const char* field, bool on);

    geometry::ReplayRound<kit::GameRound<typename G::Poster>> round_;
    kit::TrackingGate gate_;
    kit::Countdown countdown_;
    // The clock as last written: a new figure or a reset sets `time` and so restarts it.
    float clockShown_ = -1.f;
};

template <class G>
class Button3DBody : public engine::Behaviour {
  public:
    float LerpTime = 0.f;
    std::vector<engine::Vector3> Position1;
    std::vector<engine::Vector3> Position2;
    std::vector<engine::Ref<engine::GameObject>> Obj1;
    std::vector<engine::Ref<engine::GameObject>> Obj2;
    bool isSymmetrical = false;
    engine::Ref<engine::GameObject> parent;
    std::string name;

    void awake() override;
    void onEnable() override;
    void onMouseDown() override;
    void ResetObjects();
    // Whether a press moves this button's halves ("Button3" of grade 6 does not).
    bool moves() const;

    static void declare(engine::TypeBuilder<typename G::Button>& t);
};

// The learn demonstration: a button over a figure whose press moves its halves apart and back.
template <class G>
class LearnSymmetryBody : public engine::Behaviour {
  public:
    float LerpTime = 0.f;
    std::vector<engine::Vector3> Position1;
    std::vector<engine::Vector3> Position2;
    std::vector<engine::Ref<engine::GameObject>> Obj1;
    std::vector<engine::Ref<engine::GameObject>> Obj2;
    bool isSymmetrical = false;
    engine::Ref<engine::GameObject> parent;
    // Grade 6: its own holders and end positions, the demonstration's buttons and two verdicts.
    engine::Ref<engine::GameObject> Obj1Holder;
    engine::Ref<engine::GameObject> Obj2Holder;
    engine::Vector3 Obj1EndPos;
    engine::Vector3 Obj2EndPos;
    engine::Ref<engine::GameObject> VertualParent;
    engine::Ref<engine::GameObject> RightText;
    engine::Ref<engine::GameObject> WrongText;
    // Grade 7: holders, end positions, a pause, two panels and the three options' parts.
    engine::Ref<engine::GameObject> holder1;
    engine::Ref<engine::GameObject> holder2;
    engine::Vector3 EndPos1;
    engine::Vector3 EndPos2;
    float pause = 1.f;
    engine::Ref<engine::GameObject> WrongChoicePanel;
    engine::Ref<engine::GameObject> WellDonePanel;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer;
    std::vector<engine::Ref<engine::TextMesh>> text;

    void onEnable() override;
    void onMouseDown() override;
    void ResetObjects();
    bool moving() const { return moving_; }

    static void declare(engine::TypeBuilder<typename G::Learn>& t);

  private:
    engine::Step move(float progress);
    engine::Step flash(engine::Ref<engine::GameObject> panel);
    void showOptions(bool on);
    engine::GameObject* holder(int half) const;
    engine::Vector3 endPosition(int half) const;
    bool moving_ = false;
};

}  // namespace geometry::symmetry

namespace Class6 {
class ObjectHandler;
class Button3D;
class LearnSymmetry;
struct SymmetryGrade {
    using Handler = ObjectHandler;
    using Button = Button3D;
    using Learn = LearnSymmetry;
    using HandlerBase = Singleton<ObjectHandler>;
    using Poster = Analytics;
    static constexpr int grade = 6;
    static constexpr bool hasTutorial = true;
    static constexpr bool firstDrawSkipsIndex = true;
    static constexpr bool piecesByName = true;
    static constexpr bool resetToOrigin = true;
    static constexpr int winScore = 10;
    static constexpr bool winEndsGame = true;
    static constexpr bool lostBelowZero = false;
    static std::string scoreText(int score) { return "Score :" + std::to_string(score); }
    static std::string healthSuffix() { return ": Health"; }
};
class ObjectHandler : public geometry::symmetry::ObjectHandlerBody<SymmetryGrade> {};
class Button3D : public geometry::symmetry::Button3DBody<SymmetryGrade> {};
class LearnSymmetry : public geometry::symmetry::LearnSymmetryBody<SymmetryGrade> {};
}  // namespace Class6

namespace Class7 {
class ObjectHandler;
class Button3D;
class LearnSymmetry;
struct SymmetryGrade {
    using Handler = ObjectHandler;
    using Button = Button3D;
    using Learn = LearnSymmetry;
    using HandlerBase = Singleton<ObjectHandler>;
    using Poster = Analytics;
    static constexpr int grade = 7;
    static constexpr bool hasTutorial = false;
    static constexpr bool firstDrawSkipsIndex = false;
    static constexpr bool piecesByName = false;
    static constexpr bool resetToOrigin = false;
    static constexpr int winScore = 20;
    static constexpr bool winEndsGame = false;
    static constexpr bool lostBelowZero = true;
    static std::string scoreText(int score) { return std::to_string(score) + ":S"; }
    static std::string healthSuffix() { return ":H"; }
};
class ObjectHandler : public geometry::symmetry::ObjectHandlerBody<SymmetryGrade> {};
class Button3D : public geometry::symmetry::Button3DBody<SymmetryGrade> {};
class LearnSymmetry : public geometry::symmetry::LearnSymmetryBody<SymmetryGrade> {};
}  // namespace Class7
