/*
 * Gathers the registration of the number topics into one call. Each topic has its own register
 * function that adds its types to the registry, and registerNumbersComponents passes the same
 * registry to them one after another. Nothing is returned or checked between the calls, so this
 * code does not react to a registration that goes wrong.
 */
#include "maths/numbers/register_numbers.h"

#include "maths/numbers/answer_blocks/register_answer_blocks.h"
#include "maths/numbers/bar_graph/register_bar_graph.h"
#include "maths/numbers/common/buttons.h"
#include "maths/numbers/cryptarithm/register_cryptarithm.h"
#include "maths/numbers/cube_root/register_cube_root.h"
#include "maths/numbers/decimal_tiles/register_decimal_tiles.h"
#include "maths/numbers/exponents_quiz/register_exponents_quiz.h"
#include "maths/numbers/expression_boxes/register_expression_boxes.h"
#include "maths/numbers/expression_terms/register_expression_terms.h"
#include "maths/numbers/factorisation/register_factorisation.h"
#include "maths/numbers/fraction_board/register_fraction_board.h"
#include "maths/numbers/fraction_compare/register_fraction_compare.h"
#include "maths/numbers/histogram/register_histogram.h"
#include "maths/numbers/integer_line/register_integer_line.h"
#include "maths/numbers/linear_equation_catch/register_linear_equation_catch.h"
#include "maths/numbers/money_life/register_money_life.h"
#include "maths/numbers/multiples_grid/register_multiples_grid.h"
#include "maths/numbers/number_line/register_number_line.h"
#include "maths/numbers/number_order/register_number_order.h"
#include "maths/numbers/number_types/register_number_types.h"
#include "maths/numbers/pie_chart/register_pie_chart.h"
#include "maths/numbers/probability_events/register_probability_events.h"
#include "maths/numbers/proportion_ships/register_proportion_ships.h"
#include "maths/numbers/rational_compare/register_rational_compare.h"
#include "maths/numbers/simple_equation_catch/register_simple_equation_catch.h"
#include "maths/numbers/square_root/register_square_root.h"
#include "maths/numbers/tree_shadows/register_tree_shadows.h"
#include "maths/numbers/two_point_line/register_two_point_line.h"
#include "maths/numbers/word_problem/register_word_problem.h"
#include "maths/numbers/xy_grids/register_xy_grids.h"

// A new topic needs two edits here, its include above and its call below. With the include alone
// the code still builds, but this function leaves the topic's types out of the registry.
void registerNumbersComponents(engine::Registry& registry) {
    registerFractionBoard(registry);
    registerFractionCompare(registry);
    registerDecimalTiles(registry);
    registerMultiplesGrid(registry);
    registerXyGrids(registry);
    registerSquareRoot(registry);
    registerCubeRoot(registry);
    registerNumberTypes(registry);
    registerTwoPointLine(registry);
    registerExpressionBoxes(registry);
    registerExpressionTerms(registry);
    // Reaches the Class9 probability types, whose names are set in that topic's own source.
    registerProbabilityEvents(registry);
    // The shared buttons are registered like a topic, though their function comes from
    // common/buttons.h and not from a register header.
    registerNumbersButtons(registry);
    registerFactorisation(registry);
    registerPieChart(registry);
    // This and the next call add the Class8 types for comparing fractions and parking ships.
    registerRationalCompare(registry);
    registerProportionShips(registry);
    registerMoneyLife(registry);
    registerHistogram(registry);
    registerCryptarithm(registry);
    registerTreeShadows(registry);
    registerWordProblem(registry);
    registerAnswerBlocks(registry);
    registerNumberOrder(registry);
    registerBarGraph(registry);
    registerIntegerLine(registry);
    registerLinearEquationCatch(registry);
    registerExponentsQuiz(registry);
    registerNumberLine(registry);
    // Each function is called once in this list; keep it so when adding or moving a call.
    registerSimpleEquationCatch(registry);
}
