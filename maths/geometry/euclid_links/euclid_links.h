#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/game_round.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"

namespace Class9 {

// A term's link handle: dragged out of its term with a line behind it, dropped on a target
// (tagged "Player", its anchor the first child), where it snaps and takes the target.
class c_Linkscript : public engine::Behaviour {
  public:
    engine::Vector3 startPos;
    engine::Ref<engine::GameObject> CorrectLink;
    engine::Ref<engine::GameObject> connectedLink;
    engine::Ref<engine::LineRenderer> line;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;
    engine::Vector3 dir;
    engine::Ref<engine::GameObject> connectedObj;

    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    bool linked() const { return static_cast<bool>(connectedLink); }

    static void declare(engine::TypeBuilder<c_Linkscript>& t);

  private:
    // Undoes the link: the target takes a handle again.
    void unlink();
    kit::DragAtDepth drag_;
};

// Judges the whole set of links once every handle is linked, and replays the scene.
class c_M95_Manager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<c_Linkscript>> links;
    engine::Ref<engine::GameObject> gameOverPanel;

    void start() override;
    void f_Submit();
    void f_Replay();

    static void declare(engine::TypeBuilder<c_M95_Manager>& t);

  private:
    // Every submit is judged and told to the poster, which keeps the scene's first.
    geometry::ReplayRound<kit::GameRound<Analytics>> round_;
};

// One learn page.
struct LearnData {
    std::string topicName;
    engine::AssetPath sprite;

    static void declare(engine::RecordBuilder<LearnData>& r);
};

// Pages through the learn topics, a title and a picture each, stopping at both ends.
class c_M95_Learn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> showPanel;
    std::vector<LearnData> learnData;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    int count = 0;

    void start() override;
    void Next();
    void Back();

    static void declare(engine::TypeBuilder<c_M95_Learn>& t);

  private:
    void show();
};

}  // namespace Class9
