#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "kit/round/game_round.h"
#include "kit/round/leave_post.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

// Soil (grade 7): a soil profile stacked from the bottom up with a drop-down panel of layer buttons,
// judged against the right order; and a learn view where a tapped layer slides out to be read.

namespace Class7 {

// The stacking game.
class layer : public engine::Behaviour {
  public:
    using Onclicked = void (*)();
    static inline engine::Event<> Onclick;

    std::vector<engine::Ref<engine::GameObject>> spawnpoints;
    std::vector<engine::Ref<engine::GameObject>> allobj;
    int no = 0;
    std::vector<engine::Ref<engine::GameObject>> contentadd;
    std::vector<engine::Ref<engine::GameObject>> Correct;
    engine::Ref<engine::GameObject> startobj;
    engine::Vector3 pos;
    int x = 0;
    bool isswitch = false;
    std::vector<bool> _allbool;
    std::vector<engine::Ref<engine::GameObject>> _icon;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::GameObject> _plant;
    float t = 0.f;
    engine::Ref<engine::GameObject> _img;
    std::string str1;
    std::string str2;
    engine::Ref<engine::GameObject> ButtonPanel;
    bool hasSentAnalytics = false;

    void start() override;
    void onDestroy() override;

    void showonbox(int order);
    void buttonswitch();
    void Submmit();
    void Dissolve();
    void spawnobj(int order);
    void Removeobject(int order);
    void objspawn(int order);
    void remove(int order);
    void LoadLevel();
    engine::Step grow();

    static void declare(engine::TypeBuilder<layer>& t);

  private:
    // Where a layer put on top of the first `height` layers of the stack goes.
    engine::Vector3 placeAbove(size_t height) const;
    bool validOrder(int order, const char* operation) const;
    void post(bool won);
    void message(const std::string& text);

    kit::GameRound<Analytics> round_;
    kit::LeavePost<loadscene> leave_{round_};
};

// The learn view: a tapped layer slides out, the arrow points at it and its description shows.
class CheckLayer : public engine::Behaviour {
  public:
    engine::Ref<engine::TextMesh> text;
    engine::Ref<engine::GameObject> obj1;
    engine::Ref<engine::GameObject> obj2;
    engine::Ref<engine::GameObject> Arrow;

    void update() override;
    void CheckGroups(const std::string& name);

    static void declare(engine::TypeBuilder<CheckLayer>& t);
};

}  // namespace Class7

void registerSoilLayers(engine::Registry& registry);
