/*
 * Types dialogue text one character at a time inside engine steps. Each typing loop feeds code
 * points to typeOn, which grows a local string and writes all of it to the label, then waits for
 * typeDelay. The dialogues differ in how they end: a callback, an event, a panel swap or a button
 * shown again. otherstages types nothing itself but walks a list of singlecharacter objects,
 * clearing the previous one before it submits the next.
 */
#include "kit/typewriter/typewriter.h"

#include <cstddef>

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "engine/math/text.h"
#include "play/navigation/loadscene.h"

namespace kit {

float typeDelay(char32_t c) {
    // A code point above 0xFFFF takes two UTF-16 units, so it waits 0.1 s instead of 0.05 s.
    return c > 0xFFFF ? 2.f * kTypeInterval : kTypeInterval;
}

void typeOn(const engine::Ref<engine::Text>& label, std::string& shown, char32_t c) {
    engine::appendCodePoint(shown, c);
    if (label) label->setText(shown);
}

}  // namespace kit

namespace Class9::ModelofAtom {

engine::Step c_textanim::reviewtext(bool flag, std::function<void(bool)> demo) {
    for (std::size_t i = 0; i < dialogList.size(); ++i) {
        // dialogReview still holds the previous entry here, so its box closes before the next one
        // opens. On the first pass it may be unset.
        if (dialogReview && dialogReview->box) dialogReview->box->setActive(false);
        dialogReview = dialogList[i];
        if (!dialogReview->box)
            engine::log::error(describe() + ": dialogList[" + std::to_string(i) + "] has no box");
        else
            dialogReview->box->setActive(true);
        if (!dialogReview->itext)
            engine::log::error(describe() + ": dialogList[" + std::to_string(i) + "] has no itext");
        const engine::Ref<engine::Text> label = dialogReview->itext;
        if (label) label->setText(std::string());
        std::string shown;
        for (char32_t c : engine::codePoints(dialogReview->dialogue)) {
            // Checked before each character, so losing the target pauses a line in the middle and
            // typing resumes at the same character. Both flags are static and therefore shared by
            // all c_textanim objects.
            if (!isNormal) co_await engine::until([] { return isNormal || tracking; });
            kit::typeOn(label, shown, c);
            co_await engine::seconds(kit::typeDelay(c));
        }
        co_await engine::seconds(1.f);
    }
    // The loop closes a box only when the next one opens, so the last box is closed here. With an
    // empty dialogList there may be no entry at all.
    if (dialogReview && dialogReview->box) dialogReview->box->setActive(false);
    // The callback may leave the scene: the object is reached through a reference that knows.
    const engine::Ref<engine::GameObject> self(&gameObject());
    // The caller gets the opposite of the flag it passed: reviewtext(false, f) ends in f(true).
    if (demo)
        demo(!flag);
    else
        engine::log::error(describe() + ": reviewtext was given no callback");
    if (self) self->setActive(false);
}

void c_textanim::declare(engine::TypeBuilder<c_textanim>& t) {
    t.field("dialogList", &c_textanim::dialogList);
}

}  // namespace Class9::ModelofAtom

namespace Class9 {

// Begins with row 0 alone, the first page's text. SetPanel later swaps the rows in temp when the
// view is scrolled.
void TextAnim::start() {
    if (tut) tut->setActive(false);
    if (_Dialog.empty()) {
        engine::log::error(describe() + ": _Dialog is empty: no dialogue is shown");
        return;
    }
    temp = {_Dialog[0]};
    startStep(ReviewText());
}

engine::Step TextAnim::ReviewText() {
    // This wait also lets SetPanel fill temp after it has called restart: the rows are read only
    // once the second has passed.
    co_await engine::seconds(1.f);
    // A page switch replaces `temp` and this step together; the copy keeps the rows in hand.
    const std::vector<DialogBox> rows = temp;
    for (const DialogBox& row : rows) {
        // _DialogView outlives the step, so a restarted run also closes the box that the stopped
        // run left open.
        if (_DialogView && _DialogView->box) _DialogView->box->setActive(false);
        for (const auto& o : row.ToSetActive)
            if (o) o->setActive(true);
        _DialogView = row;
        if (row.box) row.box->setActive(true);
        if (row.iText) row.iText->setText(std::string());
        std::string shown;
        for (char32_t c : engine::codePoints(row.dialogue)) {
            kit::typeOn(row.iText, shown, c);
            co_await engine::seconds(kit::typeDelay(c));
        }
        co_await engine::seconds(row.NextDialogueSpawnTime);
    }
    if (tut) {
        // ck is read when the typing ends, so the prompt follows the presses of buttonnext made up
        // to then.
        if (auto* label = tut->getComponentInChildren<engine::Text>(true))
            label->setText(ck == 1 ? "Swipe Left..." : "Back to Home...");
        else
            engine::log::error(describe() + ": tut has no text label");
        tut->setActive(true);
    } else {
        engine::reportUnsetField(*this, "tut");
    }
    // A run stopped by restart does not get here, so the event marks only runs typed to their end.
    StartLevel.raise();
}

void TextAnim::restart() {
    // Without this the old step would go on typing beside the new one, into the same labels.
    stopAllSteps();
    startStep(ReviewText());
}

void TextAnim::SetPanel(engine::Vector2 pos) {
    // Also guards begin() + 1 below, which would be out of range on an empty list.
    if (_Dialog.empty()) return;
    // The position arrives on every scroll, so isInPanel limits the restart to the moment the
    // middle is crossed. With three rows, x = 0.2 selects row 0 and x = 0.8 selects rows 1 and 2.
    // Exactly 0.5 changes nothing, which leaves the current page as it is.
    if (pos.x < 0.5f) {
        if (!isInPanel) restart();
        isInPanel = true;
        temp = {_Dialog[0]};
    } else if (pos.x > 0.5f) {
        if (isInPanel) restart();
        isInPanel = false;
        temp.assign(_Dialog.begin() + 1, _Dialog.end());
    }
}

void TextAnim::buttonnext() {
    if (tut) tut->setActive(false);
    // The first press only hides tut and moves ck to 2, which also changes the prompt ReviewText
    // will show next. A later press goes to the main menu.
    if (ck == 1) {
        ck = 2;
        return;
    }
    auto* nav = cs ? cs->getComponent<Class9::loadscene>() : nullptr;
    if (!nav) {
        engine::log::error(describe() + ": cs carries no Class9.loadscene");
        return;
    }
    nav->loadMainMenu();
}

void TextAnim::declare(engine::TypeBuilder<TextAnim>& t) {
    t.field("_Dialog", &TextAnim::_Dialog)
        .field("tut", &TextAnim::tut)
        .field("isInPanel", &TextAnim::isInPanel)
        .field("ck", &TextAnim::ck)
        .field("cs", &TextAnim::cs)
        .op("buttonnext", &TextAnim::buttonnext);
}

void Animtext::start() {
    stop = startStep(reviewtext());
}

void Animtext::ok() {
    stop = startStep(reviewtext());
}

void Animtext::Skip() {
    // Stopped first, or the step would go on typing into the label and call startpanel again at
    // its end.
    stopStep(stop);
    startpanel();
}

engine::Step Animtext::reviewtext() {
    co_await engine::seconds(1.f);
    for (const std::string& line : dialog) {
        // Each line replaces the one before it, so the label is cleared and `shown` starts empty.
        if (itext) itext->setText(std::string());
        std::string shown;
        for (char32_t c : engine::codePoints(line)) {
            kit::typeOn(itext, shown, c);
            co_await engine::seconds(kit::typeDelay(c));
        }
        co_await engine::seconds(1.f);
    }
    startpanel();
}

void Animtext::startpanel() {
    if (dialogpanel) dialogpanel->setActive(false);
    if (panel) panel->setActive(true);
}

void Animtext::declare(engine::TypeBuilder<Animtext>& t) {
    t.field("itext", &Animtext::itext)
        .field("dialog", &Animtext::dialog)
        .field("panel", &Animtext::panel)
        .field("dialogpanel", &Animtext::dialogpanel)
        .op("ok", &Animtext::ok)
        .op("Skip", &Animtext::Skip)
        .op("startpanel", &Animtext::startpanel);
}

void singlecharacter::submit() {
    startStep(executedialog());
    if (_button) _button->setActive(false);
}

engine::Step singlecharacter::executedialog() {
    for (std::size_t i = 0; i < says.size(); ++i) {
        // Line i reveals spawn[i], so the two lists run in parallel. An unset entry is allowed and
        // reveals nothing, but a missing one ends the dialogue before that line is typed.
        if (i >= spawn.size()) {
            engine::log::error(describe() + ": spawn has no entry for line " + std::to_string(i) +
                               ": the dialogue stops");
            co_return;
        }
        // The label keeps the earlier lines.
        std::string shown = _itext ? _itext->text : std::string();
        for (char32_t c : engine::codePoints(says[i])) {
            kit::typeOn(_itext, shown, c);
            co_await engine::seconds(kit::typeDelay(c));
        }
        // The break goes on the label, not on `shown`, because the next line starts again from the
        // label's text.
        if (_itext) _itext->setText(_itext->text + "\n");
        if (spawn[i]) spawn[i]->setActive(true);
        co_await engine::seconds(1.f);
    }
    if (_button) _button->setActive(true);
}

void singlecharacter::resetdialog() {
    // executedialog continues from whatever the label holds, so without this a second submit would
    // type below the old lines.
    if (_itext) _itext->setText(std::string());
    for (const auto& o : spawn)
        if (o) o->setActive(false);
}

void singlecharacter::declare(engine::TypeBuilder<singlecharacter>& t) {
    t.field("says", &singlecharacter::says)
        .field("spawn", &singlecharacter::spawn)
        .field("_itext", &singlecharacter::_itext)
        .field("_button", &singlecharacter::_button)
        .op("submit", &singlecharacter::submit)
        .op("resetdialog", &singlecharacter::resetdialog);
}

void otherstages::start() {
    Submitt();
}

void otherstages::Submitt() {
    // x is the index of the next character to start, so x - 1 is the one just finished. With x =
    // 1, character 0 is cleared, character 1 is submitted and x becomes 2. Once x equals the
    // list's size, the last character is still cleared before the error below is logged.
    if (x >= 1 && static_cast<std::size_t>(x - 1) < allcharacter.size()) {
        if (allcharacter[x - 1]) allcharacter[x - 1]->resetdialog();
        engine::log::info("X: " + std::to_string(x));
    }
    if (x < 0 || static_cast<std::size_t>(x) >= allcharacter.size() || !allcharacter[x]) {
        engine::log::error(describe() + ": allcharacter has no character " + std::to_string(x));
        return;
    }
    allcharacter[x]->submit();
    ++x;
}

void otherstages::declare(engine::TypeBuilder<otherstages>& t) {
    t.field("allcharacter", &otherstages::allcharacter)
        .field("x", &otherstages::x)
        .op("Submitt", &otherstages::Submitt);
}

}  // namespace Class9
