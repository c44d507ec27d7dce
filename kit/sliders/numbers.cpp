/*
 * Shows one digit by switching objects in a list on and off, the digit being the index.
 * curruntActiveNumber tracks the entry that is on, with -1 for none.
 */
#include "kit/sliders/numbers.h"

#include <string>

#include "engine/log/log.h"

namespace Class7 {

// Indexes outside the list and empty entries are ignored silently; SetValue() does the reporting.
void Numbers::show(int index, bool on) {
    if (index < 0 || static_cast<size_t>(index) >= NumberList.size()) return;
    if (auto& o = NumberList[static_cast<size_t>(index)]) o->setActive(on);
}

void Numbers::start() {
    // Entry 0 keeps the state the scene gave it.
    for (size_t i = 1; i < NumberList.size(); ++i) show(static_cast<int>(i), false);
}

void Numbers::SetValue(int value) {
    // Checked before anything is hidden, so a refused value leaves the old digit in view.
    if (value < 0 || static_cast<size_t>(value) >= NumberList.size() ||
        !NumberList[static_cast<size_t>(value)]) {
        engine::log::error(describe() + ": SetValue(" + std::to_string(value) +
                           ") has no object in NumberList (" + std::to_string(NumberList.size()) +
                           " entries)");
        return;
    }
    // Hiding comes before showing: setting the digit already shown switches it off and on again,
    // and it ends visible. The index starts at 0, so the first call also hides entry 0.
    if (curruntActiveNumber != -1) show(curruntActiveNumber, false);
    show(value, true);
    curruntActiveNumber = value;
}

void Numbers::RemoveAll() {
    if (curruntActiveNumber != -1) show(curruntActiveNumber, false);
    // Marks the place as blank, so the next SetValue() has nothing to hide.
    curruntActiveNumber = -1;
}

void Numbers::declare(engine::TypeBuilder<Numbers>& t) {
    t.field("NumberList", &Numbers::NumberList)
        .op("SetValue", &Numbers::SetValue)
        .op("RemoveAll", &Numbers::RemoveAll);
}

}  // namespace Class7
