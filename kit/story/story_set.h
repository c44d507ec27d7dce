#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/ui/graphic.h"

namespace kit {

// A story typed line by line into a few boxes (line i into box i mod boxes), on game time.
// `Self` is the namespace's own type; the speed rocket game's `UI` also closes its start panel.
template <class Self>
class StoryBody : public engine::Behaviour {
  public:
    std::vector<std::string> Dialogues;
    std::vector<engine::Ref<engine::Text>> Box;
    float TimeBetweenDialogues = 0.f;
    float DialogueSpeed = 0.f;
    bool block = false;

    void start() override { startStep(DialogueSystem()); }

    engine::Step DialogueSystem();
    engine::Step TextFeeder(engine::Ref<engine::Text> TextField, std::string Dialogue);

  protected:
    static void declareStory(engine::TypeBuilder<Self>& t);
    // The story has ended.
    virtual void storyDone() {}
    void reportOnce(const std::string& what);

  private:
    bool whole_ = false;
    std::set<std::string> reported_;
};

}  // namespace kit

#define KIT_STORY_SET                                                              \
    class StorySet : public kit::StoryBody<StorySet> {                             \
      public:                                                                      \
        static void declare(engine::TypeBuilder<StorySet>& t) { declareStory(t); } \
    }

namespace Class9::triangle {
KIT_STORY_SET;
}
namespace Class9::Proabability {
KIT_STORY_SET;
}
namespace Class9::Sound9th {
KIT_STORY_SET;
}
namespace Class9::Food {
KIT_STORY_SET;
}
namespace Class9::Parallel {
KIT_STORY_SET;
}

#undef KIT_STORY_SET

namespace Class9::GRM {

// The speed rocket game's story, which also holds its start, win and lose panels.
class UI : public kit::StoryBody<UI> {
  public:
    engine::Ref<engine::GameObject> LosePanel;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> StartPanel;

    void Continue();
    void GameWin();
    void GameOver();
    // Time scale 1 first, so a retry from a paused game never opens a frozen one.
    void Retry();

    static void declare(engine::TypeBuilder<UI>& t);

  protected:
    void storyDone() override { Continue(); }

  private:
    void show(const engine::Ref<engine::GameObject>& panel, const char* field, bool visible);
};

}  // namespace Class9::GRM
