/*
 * Shows a worked percentage for the slice under the pointer and hides it when the pointer leaves,
 * and opens or closes a separate formula panel. The slice number passed to MouseOver picks an
 * entry of value.
 */
#include <string>

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "maths/numbers/common/panels.h"
#include "maths/numbers/pie_chart/pie_chart.h"

namespace Class8 {

// An index outside value is logged and leaves the panel as it was. The text is written before the
// panel is switched on, so the previous slice's formula does not show first.
void PIELearn::MouseOver(int i) {
    if (i < 0 || static_cast<size_t>(i) >= value.size()) {
        engine::log::error(describe() + ": field value has no entry " + std::to_string(i));
        return;
    }
    // For v = 10 the text reads 10*100/50=20%, the sum being done in integers.
    const int v = value[static_cast<size_t>(i)];
    numbers::setPanelText(resultPanel.get(),
                          std::to_string(v) + "*100/50=" + std::to_string(v * 100 / 50) + "%");
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(true);
}

void PIELearn::MouseOverExit() {
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(false);
}

void PIELearn::showFormulaPanel() {
    if (engine::fieldSet(*this, formulaPanel, "formulaPanel")) formulaPanel->setActive(true);
}

void PIELearn::hideFormulaPanel() {
    if (engine::fieldSet(*this, formulaPanel, "formulaPanel")) formulaPanel->setActive(false);
}

void PIELearn::declare(engine::TypeBuilder<PIELearn>& t) {
    t.field("value", &PIELearn::value)
        .field("resultPanel", &PIELearn::resultPanel)
        .field("formulaPanel", &PIELearn::formulaPanel)
        .op("MouseOver", &PIELearn::MouseOver)
        .op("MouseOverExit", &PIELearn::MouseOverExit)
        .op("showFormulaPanel", &PIELearn::showFormulaPanel)
        .op("hideFormulaPanel", &PIELearn::hideFormulaPanel);
}

}  // namespace Class8
