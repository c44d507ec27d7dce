/*
 * Registers the five Class7 components under their qualified names: glyph, generated expression,
 * holder, draggable box and learn panel.
 */
#include "maths/numbers/expression_terms/register_expression_terms.h"

#include "maths/numbers/expression_terms/expression_terms.h"

void registerExpressionTerms(engine::Registry& registry) {
    registry.add<Class7::GameChar>("Class7.GameChar");
    registry.add<Class7::AlgebricExpression>("Class7.AlgebricExpression");
    registry.add<Class7::Holder>("Class7.Holder");
    registry.add<Class7::SelectBox>("Class7.SelectBox");
    registry.add<Class7::ColorChanger>("Class7.ColorChanger");
}
