#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/text_mesh.h"
#include "kit/door_quiz/door_records.h"

namespace Class9 {

// The door quiz's question and verdict: row `select` (one of the first three) is asked at the
// table; the door walked to answers it.
class MasterScript : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<MasterScript, engine::InstancePolicy::FirstLive> instance;

    engine::Ref<engine::GameObject> QuesPanel;
    engine::Ref<engine::GameObject> WrongAnswerpanel;
    engine::Ref<engine::GameObject> RightAnswerpanel;
    engine::Ref<engine::GameObject> instructionPanel;
    engine::Ref<engine::TextMesh> Option1;
    engine::Ref<engine::TextMesh> Option2;
    engine::Ref<engine::TextMesh> Option3;
    engine::Ref<engine::TextMesh> Option4;
    std::vector<Questions1> Equations;
    int select = 0;
    int userAnswer = 0;
    bool isReachedTable = false;
    bool isReachedDoor = false;
    bool isCrossedDoor = false;
    bool isAnswerWrong = false;

    void awake() override { instance.offer(this); }
    void start() override;
    void update() override;

    void LoadQuestion(int i);
    void SelectAnswer(int x) { userAnswer = x; }
    void hideInstruc();

    // Row `select`, or none when the quiz has no question.
    const Questions1* asked() const;

    static void declare(engine::TypeBuilder<MasterScript>& t);

  private:
    bool hasQuestion_ = false;
};

}  // namespace Class9
