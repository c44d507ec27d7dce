#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "maths/geometry/common/replay_round.h"
#include "maths/geometry/quadrilateral_puzzle/drag_drop.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace geometry {

// What the grade copies of the puzzle differ in (a policy `G`):
//   DragBase, Pieces, Figure, Manager, Link, Poster: the grade's types;
//   offsetFromScreen: `DragPieces.Offset` comes from the screen when the piece is created, else
//   it stays at fixedOffset(); shiftY: added to a scattered y; scatterAroundOffset: the excluded
//   disc is centred on `PieceOffSet`, else on excludedCentre(); scatterRadius: the disc's radius;
//   clockSeconds: `timeT` at construction; Round: the grade's round (its poster, or none);
//   logsContacts: the arrows write their contact steps to the log; collectsArrowHeads: an arrow
//   takes every mesh renderer on and below it as its arrowheads.

// One piece of a figure: scattered red, dragged home, cyan and fixed once within 0.75 of home.
template <class G>
class DragPiecesBody : public G::DragBase {
  public:
    engine::Vector2 Offset = G::fixedOffset();
    bool isInPlace = false;
    engine::Vector3 initPos;
    engine::Vector3 PieceOffSet;

    void awake() override;
    void TempAwake(engine::Vector3 off);
    engine::Vector3 SetRandPos();
    void OnRelease() override;

    static void declare(engine::TypeBuilder<typename G::Pieces>& t);

  private:
    engine::Vector3 excludedCentre() const;
    void takeScreenOffset();
    bool screenTaken_ = false;
};

// One figure: its pieces, outline, details and word groups, worked through in turn.
template <class G>
class ObjectBehaviorBody : public engine::Behaviour {
  public:
    using Link = typename G::Link;

    engine::Ref<engine::GameObject> children;
    int PiecesCount = 0;
    int PiecesDone = 0;
    engine::Ref<engine::GameObject> EndPos;
    engine::Ref<engine::GameObject> Boundry;
    engine::Ref<engine::GameObject> Links;
    engine::Ref<engine::GameObject> Details;
    engine::Ref<engine::GameObject> Pieces;
    engine::Vector3 Offset;
    std::vector<std::vector<engine::Ref<Link>>> linkPieces;
    std::vector<engine::Ref<engine::GameObject>> Words;
    int WordsLength = 0;
    std::vector<engine::Ref<Link>> curruntList;
    float t = 0.f;

    void awake() override;
    void GetLinks();
    void StartThis();
    void CheckForCompletion();
    engine::Step StartMoving();
    void SetCurruntLinkList();
    void CheckForLinks();

    static void declare(engine::TypeBuilder<typename G::Figure>& t);

  private:
    engine::Step groupPause();
};

// The list of figures and the countdown.
template <class G>
class UQManagerBody : public G::ManagerBase {
  public:
    using Figure = typename G::Figure;

    engine::Ref<engine::GameObject> youLostPanel;
    engine::Ref<engine::GameObject> youWonPanel;
    engine::Ref<engine::Text> timerText;
    float timeT = G::clockSeconds;
    bool isPlaying = true;
    bool isARGame = false;
    bool isTrackFound = false;
    std::vector<engine::Ref<Figure>> ListObjects;
    int Choice = 0;

    void start() override;
    void update() override;
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override { gate_.onDisable(); }
    void TrackFound(bool flag) {
        isTrackFound = flag;
        gate_.onFound(flag);
    }
    void NextStep();
    void GameCompleted();
    void ResetGame();

    static void declare(engine::TypeBuilder<typename G::Manager>& t);

  private:
    void end(bool won, engine::Ref<engine::GameObject>& panel, const char* field);

    // Play goes on after the verdict (a late completion still shows its panel), so every end
    // is judged; the restart reloads the scene.
    ReplayRound<typename G::Round> round_;
    kit::TrackingGate gate_;
    kit::Countdown countdown_;
    // The clock as last written: a scene or control that sets `timeT` restarts the countdown there.
    float clockShown_ = -1.f;
};

// What both kinds of arrow share: the line from the start, the arrowheads, the way back, and
// the colliders under the arrow at a release.
template <class Base>
class ArrowCore : public Base {
  public:
    std::vector<engine::Vector3> positions = std::vector<engine::Vector3>(2);
    bool isThereYet = false;
    std::shared_ptr<engine::Material> lineMat;
    engine::Color color = engine::Color::white();
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> arrowHeads;

  protected:
    // Line and arrowheads take `lineMat` and `color`.
    void paint();
    void drawLine();
    bool releasedThisFrame() const;
    // The colliders under the arrow's point at a release, nearest first; its own are left out.
    std::vector<engine::Collider*> touching() const;
    // Stays on the touched object: heads hidden, line to 0.5 in front of it, its collider gone.
    void linkTo(engine::Collider& touched);
    // Back to the start after a release; the line follows the arrow, which faces its start.
    void followRule();

    template <class Self>
    static void declareArrow(engine::TypeBuilder<Self>& t) {
        Base::declareDrag(t);
        t.field("positions", &Self::positions)
            .field("lineMat", &Self::lineMat)
            .field("color", &Self::color)
            .field("lineRenderer", &Self::lineRenderer)
            .field("arrowHeads", &Self::arrowHeads);
    }
};

// The puzzle's link arrow: links only to its target (or, with none, to any part no other arrow
// claims) and tells its figure.
template <class G>
class LinkPieceBody : public ArrowCore<typename G::DragBase> {
  public:
    using Link = typename G::Link;

    std::string colName;
    std::string TargetName;
    engine::Ref<typename G::Figure> thisObj;
    engine::Ref<Link> linkPair;
    std::vector<engine::Ref<Link>> unpaired;

    void awake() override;
    void update() override;
    bool CheckName(const std::string& thisName) const;
    static bool isLink(const std::string& thisName);

    static void declare(engine::TypeBuilder<Link>& t);

  private:
    // The contact rule for one touched collider; true once linked.
    bool contact(engine::Collider& touched);
};

}  // namespace geometry

namespace Class8 {
class DragPieces;
class ObjectBehavior;
class UQManager;
class LinkPiece;
struct PuzzleGrade {
    using DragBase = DragDrop;
    using Pieces = DragPieces;
    using Figure = ObjectBehavior;
    using Manager = UQManager;
    using ManagerBase = Singleton<UQManager>;
    using Link = LinkPiece;
    static constexpr bool offsetFromScreen = true;
    static engine::Vector2 fixedOffset() { return engine::Vector2(0.f, 0.f); }
    static constexpr float shiftY = -1.f;
    static constexpr bool scatterAroundOffset = true;
    static engine::Vector3 excludedCentre() { return engine::Vector3(0.f, 0.f, 0.f); }
    static constexpr float scatterRadius = 1.5f;
    static constexpr float clockSeconds = 660.f;
    using Round = kit::GameRound<Analytics>;
    static constexpr bool logsContacts = false;
    static constexpr bool collectsArrowHeads = true;
};
class DragPieces : public geometry::DragPiecesBody<PuzzleGrade> {};
class ObjectBehavior : public geometry::ObjectBehaviorBody<PuzzleGrade> {};
class UQManager : public geometry::UQManagerBody<PuzzleGrade> {};
class LinkPiece : public geometry::LinkPieceBody<PuzzleGrade> {};

// A free labelling arrow: links to whatever collider it is released on and tells nobody.
class LinkPiece1 : public geometry::ArrowCore<DragDrop> {
  public:
    void awake() override;
    void update() override;
    static void declare(engine::TypeBuilder<LinkPiece1>& t) { declareArrow(t); }
};
}  // namespace Class8

namespace Class9::Quardrilaterals {
class DragPieces;
class ObjectBehavior;
class UQManager;
class LinkPiece;
struct PuzzleGrade {
    using DragBase = Class9::DragDrop;
    using Pieces = DragPieces;
    using Figure = ObjectBehavior;
    using Manager = UQManager;
    using ManagerBase = Class9::Singleton<UQManager>;
    using Link = LinkPiece;
    static constexpr bool offsetFromScreen = false;
    static engine::Vector2 fixedOffset() { return engine::Vector2(5.f, 3.f); }
    static constexpr float shiftY = 0.f;
    static constexpr bool scatterAroundOffset = false;
    static engine::Vector3 excludedCentre() { return engine::Vector3(5.f, 3.f, 0.f); }
    static constexpr float scatterRadius = 3.f;
    static constexpr float clockSeconds = 600.f;
    using Round = geometry::SilentRound;
    static constexpr bool logsContacts = true;
    static constexpr bool collectsArrowHeads = false;
};
class DragPieces : public geometry::DragPiecesBody<PuzzleGrade> {};
class ObjectBehavior : public geometry::ObjectBehaviorBody<PuzzleGrade> {};
class UQManager : public geometry::UQManagerBody<PuzzleGrade> {};
class LinkPiece : public geometry::LinkPieceBody<PuzzleGrade> {};
}  // namespace Class9::Quardrilaterals
