#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

namespace kit {

// Seconds of game time between two typed characters, in every typewriter.
inline constexpr float kTypeInterval = 0.05f;

// Game time to wait after typing `c`: one interval per 16-bit unit, so a character outside the
// basic plane shows whole and waits two. Typing loops stay inside each dialogue's own step: a
// stopped step must take its typing with it.
float typeDelay(char32_t c);
// Appends `c` to `shown` and puts the result on `label` (when set).
void typeOn(const engine::Ref<engine::Text>& label, std::string& shown, char32_t c);

}  // namespace kit

namespace Class9::ModelofAtom {

struct dialogbox {
    std::string dialogue;
    engine::Ref<engine::Text> itext;
    engine::Ref<engine::GameObject> box;

    static void declare(engine::RecordBuilder<dialogbox>& r) {
        r.field("dialogue", &dialogbox::dialogue)
            .field("itext", &dialogbox::itext)
            .field("box", &dialogbox::box);
    }
};

// The reference typewriter: boxes typed in turn; in AR mode only while the image target is tracked.
class c_textanim : public engine::Behaviour {
  public:
    std::vector<dialogbox> dialogList;
    std::optional<dialogbox> dialogReview;
    // Plain 3D mode: typing does not wait for tracking. Set by the calling screen.
    static inline bool isNormal = false;
    // Kept by the calling screen's TrackFoundEvent handler.
    static inline bool tracking = false;

    // Calls `demo(!flag)` at the end and leaves its object inactive.
    engine::Step reviewtext(bool flag, std::function<void(bool)> demo);

    static void declare(engine::TypeBuilder<c_textanim>& t);
};

}  // namespace Class9::ModelofAtom

namespace Class9 {

struct DialogBox {
    std::string dialogue;
    engine::Ref<engine::Text> iText;
    engine::Ref<engine::GameObject> box;
    float NextDialogueSpawnTime = 0.f;
    std::vector<engine::Ref<engine::GameObject>> ToSetActive;

    static void declare(engine::RecordBuilder<DialogBox>& r) {
        r.field("dialogue", &DialogBox::dialogue)
            .field("iText", &DialogBox::iText)
            .field("box", &DialogBox::box)
            .field("NextDialogueSpawnTime", &DialogBox::NextDialogueSpawnTime)
            .field("ToSetActive", &DialogBox::ToSetActive);
    }
};

// Dialogue over two pages of a paged view: row 0 on the first page, the rest on the second.
class TextAnim : public engine::Behaviour {
  public:
    std::vector<DialogBox> _Dialog;
    std::optional<DialogBox> _DialogView;
    std::vector<DialogBox> temp;
    engine::Ref<engine::GameObject> tut;
    static inline engine::Event<> StartLevel;
    bool isInPanel = true;
    int ck = 1;
    engine::Ref<engine::GameObject> cs;

    void start() override;
    engine::Step ReviewText();
    // The paged view's scroll position, each time it scrolls.
    void SetPanel(engine::Vector2 pos);
    void buttonnext();

    static void declare(engine::TypeBuilder<TextAnim>& t);

  private:
    void restart();
};

// Lines in one label; then the dialogue panel gives way to `panel`.
class Animtext : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> itext;
    std::vector<std::string> dialog;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> dialogpanel;
    engine::StepHandle stop;

    void start() override;
    void ok();
    void Skip();
    engine::Step reviewtext();
    void startpanel();

    static void declare(engine::TypeBuilder<Animtext>& t);
};

// One character's lines, kept in one label, each revealing its object; closed by `_button`.
class singlecharacter : public engine::Behaviour {
  public:
    std::vector<std::string> says;
    std::vector<engine::Ref<engine::GameObject>> spawn;
    engine::Ref<engine::Text> _itext;
    engine::Ref<engine::GameObject> _button;

    void submit();
    void resetdialog();
    engine::Step executedialog();

    static void declare(engine::TypeBuilder<singlecharacter>& t);
};

// Starts the characters one after another, each one's button starting the next.
class otherstages : public engine::Behaviour {
  public:
    std::vector<engine::Ref<singlecharacter>> allcharacter;
    int x = 0;

    void start() override;
    void Submitt();

    static void declare(engine::TypeBuilder<otherstages>& t);
};

}  // namespace Class9
