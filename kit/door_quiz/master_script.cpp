/*
 * Picks one question row at start, then turns the reached and crossed flags and the chosen answer
 * into visible panels on each update. start sets hasQuestion_, asked hands the row to update only
 * while that holds and select is in range, and update does nothing without a row. The flags are
 * plain state that other code sets, apart from isReachedTable, which hideInstruc also raises.
 */
#include "kit/door_quiz/master_script.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/log/log.h"
#include "engine/math/random.h"

namespace Class9 {

int Questions1::choice(int door) const {
    switch (door) {
        case 1:
            return Choice1;
        case 2:
            return Choice2;
        case 3:
            return Choice3;
        case 4:
            return Choice4;
        default:
            return 0;
    }
}

namespace {
void show(const engine::Ref<engine::GameObject>& panel, bool on) {
    if (panel) panel->setActive(on);
}
}  // namespace

void MasterScript::start() {
    show(QuesPanel, false);
    // Only the first three rows are ever asked.
    const int rows = static_cast<int>(std::min<std::size_t>(Equations.size(), 3));
    // Returning before hasQuestion_ is set keeps asked() at null, so an empty table leaves update
    // idle instead of indexing a missing row.
    if (rows == 0) {
        engine::log::error(describe() + ": field Equations has no rows; no question is asked");
        return;
    }
    select = engine::random().range(0, rows);
    hasQuestion_ = true;
}

const Questions1* MasterScript::asked() const {
    // select and Equations are public fields that can change after start, so the range is checked
    // on each call. The pointer leads into the vector and must not be kept across a change to
    // Equations.
    if (!hasQuestion_ || select < 0 || static_cast<std::size_t>(select) >= Equations.size()) return nullptr;
    return &Equations[static_cast<std::size_t>(select)];
}

void MasterScript::update() {
    const Questions1* row = asked();
    if (!row) return;
    if (isReachedTable) {
        show(QuesPanel, true);
        LoadQuestion(select);
    } else {
        show(QuesPanel, false);
    }
    // The verdict is worked out afresh on each update, so a new userAnswer counts from the next
    // one. A wrong answer shows its panel only once the door is crossed, a right one as soon as it
    // is reached.
    isAnswerWrong = userAnswer != row->CorrectAns;
    if (!isAnswerWrong) engine::log::info("Correct Answer Selected");
    if (isAnswerWrong && isCrossedDoor) show(WrongAnswerpanel, true);
    if (isReachedDoor && !isAnswerWrong) show(RightAnswerpanel, true);
}

void MasterScript::LoadQuestion(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Equations.size()) {
        engine::log::error(describe() + ": field Equations has no row " + std::to_string(i));
        return;
    }
    const Questions1& row = Equations[static_cast<std::size_t>(i)];
    const engine::Ref<engine::TextMesh>* options[] = {&Option1, &Option2, &Option3, &Option4};
    // Doors count from 1 and the array from 0: door 3 writes Choice3 into options[2], which is
    // Option3. An unset text is skipped.
    for (int door = 1; door <= 4; ++door)
        if (const auto& text = *options[door - 1]) text->text = std::to_string(row.choice(door));
}

void MasterScript::hideInstruc() {
    isReachedTable = true;
    show(instructionPanel, false);
}

void MasterScript::declare(engine::TypeBuilder<MasterScript>& t) {
    t.field("QuesPanel", &MasterScript::QuesPanel)
        .field("WrongAnswerpanel", &MasterScript::WrongAnswerpanel)
        .field("RightAnswerpanel", &MasterScript::RightAnswerpanel)
        .field("instructionPanel", &MasterScript::instructionPanel)
        .field("Option1", &MasterScript::Option1)
        .field("Option2", &MasterScript::Option2)
        .field("Option3", &MasterScript::Option3)
        .field("Option4", &MasterScript::Option4)
        .field("Equations", &MasterScript::Equations)
        .field("select", &MasterScript::select)
        .field("userAnswer", &MasterScript::userAnswer)
        .op("LoadQuestion", &MasterScript::LoadQuestion)
        .op("SelectAnswer", &MasterScript::SelectAnswer)
        .op("hideInstruc", &MasterScript::hideInstruc);
}

}  // namespace Class9
