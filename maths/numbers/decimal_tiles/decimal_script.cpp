/*
 * Runs a game of marking the fraction tiles that equal a given decimal. start launches setUp,
 * which lays out a random grid, takes the value of one tile as the question and counts the
 * matches. From then on update toggles the mark of a tapped tile, and check compares the marks
 * with the values, either reporting a win or taking a life. objList links these stages: it is
 * empty until the grid is laid out, and check does nothing while it is.
 */
#include "maths/numbers/decimal_tiles/decimal_tiles.h"

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "maths/numbers/decimal_tiles/tile_helpers.h"

namespace Class6 {

using tiles::paint;
using tiles::reloadByName;
using tiles::tappedTile;
using tiles::valueOf;

void DecimalScript::awake() {
    // Done in awake, so that the wait is set up before start launches the step that may await it.
    targetWait_.listen(trackFound);
}

void DecimalScript::start() {
    startStep(setUp());
}

engine::Step DecimalScript::setUp() {
    // In an AR game nothing below runs until the target is found; other games go straight on.
    if (_FlagAR) co_await targetWait_.untilFound();
    // The upper bound is exclusive, so the grid has 2 or 3 rows and 2 or 3 columns, within the
    // three entries of grid and names below.
    const int rows = engine::random().range(2, 4);
    const int columns = engine::random().range(2, 4);
    if (engine::fieldSet(*this, positionsParent, "positionsParent")) {
        // Halves the parent's scale on an axis with only two tiles. This has to come before the
        // tiles are made, because makeTile reads the world positions of the slots, which move with
        // a scaled parent.
        engine::Vector3 scale = positionsParent->transform().localScale;
        if (columns == 2) scale.x *= 0.5f;
        if (rows == 2) scale.y *= 0.5f;
        positionsParent->transform().localScale = scale;
    }
    // healthManager takes one off before writing, so the player starts with 3 shown.
    health = 4;
    healthManager();
    const std::vector<engine::Ref<engine::GameObject>>* grid[] = {&FirstRow, &SecondRow, &ThirdRow};
    const char* names[] = {"FirstRow", "SecondRow", "ThirdRow"};
    for (int r = 0; r < rows; ++r) {
        const auto& row = *grid[r];
        for (int c = 0; c < columns; ++c) {
            if (static_cast<size_t>(c) >= row.size() || !row[static_cast<size_t>(c)]) {
                engine::log::error(describe() + ": field " + names[r] + " has no position " +
                                   std::to_string(c));
                continue;
            }
            makeTile(row[static_cast<size_t>(c)]);
        }
    }
    if (objList.empty()) {
        engine::log::error(describe() + ": no tile was made; the game stops");
        co_return;
    }
    // The question is the value of a tile on the board, so at least that tile is a right answer.
    const auto& asked =
        objList[static_cast<size_t>(engine::random().range(0, static_cast<int>(objList.size())))];
    if (Propert* p = asked ? asked->getComponent<Propert>() : nullptr) ques = valueOf(*p);
    if (question)
        question->setText("Select The Fraction Part Of \"" + numbers::shortestFloatText(ques) + "\"?");
    possibility();
}

// Makes one tile whose fraction has a short decimal form. The denominator is a base from value
// times a divisor of n, so the divisor cancels: n = 6 with divisor 3 and base 5 gives 6/15 = 2/5 =
// 0.4. With bases 2 and 5 the result has at most one decimal place, and the denominator is at most
// 5 * 9 = 45, which fits the two digit slots. The caller has already checked that `at` is set.
void DecimalScript::makeTile(const engine::Ref<engine::GameObject>& at) {
    if (!engine::fieldSet(*this, Tile, "Tile")) return;
    engine::GameObject& tile =
        world().instantiate(*Tile, at->transform().position(), engine::Quaternion::identity(), &gameObject());
    tile.setActive(true);
    const int n = engine::random().range(1, 10);
    // Collects the divisors of n; 1 always divides, so the list is never empty when one is drawn
    // from it.
    tempNum.clear();
    for (int k = 1; k <= n; ++k)
        if (n % k == 0) tempNum.push_back(k);
    const int base = value[static_cast<size_t>(engine::random().range(0, 2))];
    const int den =
        base * tempNum[static_cast<size_t>(engine::random().range(0, static_cast<int>(tempNum.size())))];
    tempNum1.clear();
    if (den >= 10)
        tempNum1 = {den / 10, den % 10};
    else
        tempNum1 = {den};
    const std::string owner = describe() + " tile " + tile.name;
    if (auto* shown = tile.getComponent<FractionClass>()) {
        shown->showNumerator(n, numbersMesh, *shown, owner);
        shown->showDenominator(den, numbersMesh, *shown, owner);
    } else {
        engine::log::error(owner + ": the tile has no FractionClass");
    }
    if (auto* p = tile.getComponent<Propert>()) {
        // Unlike on the learn panel, these two really are the parts of a fraction, and valueOf
        // divides them.
        p->numerator = n;
        p->denominator = den;
    } else {
        engine::log::error(owner + ": the tile has no Propert");
    }
    objList.emplace_back(&tile);
}

// Counts from zero at each call, so it can be run again. Exact float comparison works because
// division rounds equal ratios to the same float: 1/2 and 3/6 both give 0.5.
void DecimalScript::possibility() {
    possible = 0;
    for (const engine::Ref<engine::GameObject>& o : objList) {
        Propert* p = o ? o->getComponent<Propert>() : nullptr;
        if (p && p->denominator != 0 && valueOf(*p) == ques) ++possible;
    }
}

void DecimalScript::update() {
    Propert* p = tappedTile();
    if (!p) return;
    // A second tap takes the mark off again, and any number of tiles can be marked at once.
    p->selected = !p->selected;
    paint(*p, p->selected ? selectedMaterial : normalMaterial);
}

void DecimalScript::check() {
    // Before the tiles are laid out (an AR game waiting for its target) there is nothing to judge:
    // no tile would count as every right tile marked.
    if (objList.empty()) return;
    bool right = true;
    for (const engine::Ref<engine::GameObject>& o : objList) {
        Propert* p = o ? o->getComponent<Propert>() : nullptr;
        if (!p || p->denominator == 0) continue;
        const bool equal = valueOf(*p) == ques;
        // A mismatch either way is wrong. With 0.5 asked and tiles 1/2, 3/6 and 2/5, marking only
        // 1/2 fails because 3/6 was missed, and marking all three fails because of 2/5.
        if (equal != p->selected) right = false;
    }
    if (right) {
        showResult("Nice Job !!");
        answers_.verdict(true);
        return;
    }
    // The life is taken before the test. From 3, the first two wrong checks leave 2 and 1 and
    // flash the message; the third leaves 0 and reports a loss.
    healthManager();
    if (health > 0) {
        startStep(flashMessage());
        return;
    }
    showResult("OOps Try Again !!");
    answers_.verdict(false);
}

// Without resultText nothing is shown, but check still reports the verdict, since that is a
// separate call.
void DecimalScript::showResult(const std::string& verdict) {
    if (!engine::fieldSet(*this, resultText, "resultText")) return;
    if (engine::GameObject* area = resultText->gameObject().parent()) area->setActive(true);
    resultText->setText(verdict);
}

engine::Step DecimalScript::flashMessage() {
    if (messageText) messageText->setActive(true);
    co_await engine::seconds(1.f);
    if (messageText) messageText->setActive(false);
}

void DecimalScript::healthManager() {
    --health;
    if (healthText) healthText->setText(std::to_string(health));
}

void DecimalScript::RestartGame() {
    reloadByName(world());
}

void DecimalScript::declare(engine::TypeBuilder<DecimalScript>& t) {
    t.field("Tile", &DecimalScript::Tile)
        .field("messageText", &DecimalScript::messageText)
        .field("selectedMaterial", &DecimalScript::selectedMaterial)
        .field("normalMaterial", &DecimalScript::normalMaterial)
        .field("question", &DecimalScript::question)
        .field("resultText", &DecimalScript::resultText)
        .field("healthText", &DecimalScript::healthText)
        .field("numbersMesh", &DecimalScript::numbersMesh)
        .field("value", &DecimalScript::value)
        .field("positionsParent", &DecimalScript::positionsParent)
        .field("FirstRow", &DecimalScript::FirstRow)
        .field("SecondRow", &DecimalScript::SecondRow)
        .field("ThirdRow", &DecimalScript::ThirdRow)
        .field("_FlagAR", &DecimalScript::_FlagAR)
        .field("trackFound", &DecimalScript::trackFound)
        .op("check", &DecimalScript::check)
        .op("RestartGame", &DecimalScript::RestartGame)
        .op("TrackFound", &DecimalScript::TrackFound)
        .op("healthManager", &DecimalScript::healthManager)
        .op("possibility", &DecimalScript::possibility);
}
}  // namespace Class6
