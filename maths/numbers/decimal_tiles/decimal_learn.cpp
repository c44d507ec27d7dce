/*
 * Runs the learn panel for one-place decimals. At start it makes up to three tiles, each holding
 * the two digits of a decimal n.d, and keeps them in tempNum. A tap marks one tile, explains n.d
 * as a fraction over ten, and puts two fractions on the answer positions: the reduced form and a
 * random one. The text and the first fraction both come from reduceOverTen, so they agree. The
 * fractions of the previous tap are tracked in dest and destroyed before new ones are made.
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

void DecimalLearn::start() {
    for (size_t i = 0; i < 3; ++i) {
        // A missing position costs only its own tile, while a missing Tile template ends the loop,
        // since no later pass could make one either.
        if (i >= OptionPositions.size() || !OptionPositions[i]) {
            engine::log::error(describe() + ": field OptionPositions has no position " + std::to_string(i));
            continue;
        }
        if (!engine::fieldSet(*this, Tile, "Tile")) return;
        engine::GameObject& tile = world().instantiate(*Tile, OptionPositions[i]->transform().position(),
                                                       engine::Quaternion::identity(), &gameObject());
        tile.setActive(true);
        auto* p = tile.getComponent<Propert>();
        if (!p) {
            engine::log::error(describe() + ": the tile " + tile.name + " has no Propert");
            continue;
        }
        // The upper bound of range is exclusive, so both digits run from 1 to 8. Here numerator
        // and denominator hold the digits of a decimal: 3 and 4 stand for 3.4, not for 3/4.
        const int n = engine::random().range(1, 9);
        const int d = engine::random().range(1, 9);
        p->numerator = n;
        p->denominator = d;
        p->singleNum(true);
        p->singleDen(true);
        p->showNumerator(n, numbersMesh, *p, describe());
        p->showDenominator(d, numbersMesh, *p, describe());
        // Kept so that update can clear the marks; a tile without a Propert stays in the scene but
        // is not listed.
        tempNum.emplace_back(p);
    }
}

void DecimalLearn::update() {
    Propert* tapped = tappedTile();
    if (!tapped) return;
    if (result) result->setActive(true);
    if (message) message->setActive(false);
    for (const engine::Ref<engine::GameObject>& mark : rightWrong)
        if (mark) mark->setActive(true);
    // Only one tile may be marked. The tapped tile is normally in this list too, so all are
    // cleared first and it is marked afterwards.
    for (const engine::Ref<Propert>& option : tempNum) {
        if (!option) continue;
        option->selected = false;
        paint(*option, normalMaterial);
    }
    tapped->selected = true;
    paint(*tapped, selectedMaterial);
    optionMenu(tapped);
}

namespace {

// The fraction a/b after reduction; divisor is 0 when nothing was divided out, which
// describeDecimal tests.
struct Reduced {
    int a, b, divisor;
};

// Writes n.d as (10n + d)/10 and divides by 2 or else 5, the only primes in 10. So 1.2 gives 12/10
// = 6/5 with divisor 2, 1.5 gives 15/10 = 3/2 with divisor 5, and 1.3 stays 13/10. One division
// reaches lowest terms because d is never 0 on these tiles, so 10n + d is not a multiple of both.
Reduced reduceOverTen(int n, int d) {
    const int a = 10 * n + d;
    for (int j : {2, 5})
        if (a % j == 0) return {a / j, 10 / j, j};
    return {a, 10, 0};
}

}  // namespace

std::string DecimalLearn::describeDecimal(int n, int d) {
    const Reduced r = reduceOverTen(n, d);
    const int a = 10 * n + d;
    std::string s = std::to_string(n) + "." + std::to_string(d) + " instead of " + std::to_string(a) + "/10" +
                    " Now numerator and denominator ";
    s += r.divisor ? "divided by " + std::to_string(r.divisor) : std::string("not divided by any number");
    s += " then output is " + std::to_string(r.a) + "/" + std::to_string(r.b) + ".";
    return s;
}

void DecimalLearn::optionMenu(Propert* number) {
    if (!number) return;
    const int n = number->numerator;
    const int d = number->denominator;
    if (engine::fieldSet(*this, descriptionText, "descriptionText")) {
        descriptionText->setText(describeDecimal(n, d));
        if (engine::GameObject* area = descriptionText->gameObject().parent()) area->setActive(true);
    }
    // Clears the list along with the objects, so that the next tap does not destroy them a second
    // time.
    for (const engine::Ref<engine::GameObject>& shown : dest)
        if (shown) world().destroy(*shown);
    dest.clear();
    const Reduced r = reduceOverTen(n, d);
    showAnswer(0, r.a, r.b);
    // The second pair is not derived from the tapped tile; each part is drawn from 1 to 19.
    showAnswer(1, engine::random().range(1, 20), engine::random().range(1, 20));
}

void DecimalLearn::showAnswer(size_t slot, int num, int den) {
    if (slot >= AnswerPositions.size() || !AnswerPositions[slot]) {
        engine::log::error(describe() + ": field AnswerPositions has no position " + std::to_string(slot));
        return;
    }
    if (!engine::fieldSet(*this, fraction, "fraction")) return;
    engine::GameObject& copy = world().instantiate(*fraction, AnswerPositions[slot]->transform().position(),
                                                   engine::Quaternion::identity(), &gameObject());
    // Makes the copy active whatever state the template is in.
    copy.setActive(true);
    temp = {num, den};
    if (auto* f = copy.getComponent<FractionClass>()) {
        f->showNumerator(num, numbersMesh, *f, describe());
        f->showDenominator(den, numbersMesh, *f, describe());
    } else {
        engine::log::error(describe() + ": the answer " + copy.name + " has no FractionClass");
    }
    // Listed even without a FractionClass, so that the next tap removes this copy as well.
    dest.emplace_back(&copy);
}

void DecimalLearn::restart() {
    reloadByName(world());
}

void DecimalLearn::declare(engine::TypeBuilder<DecimalLearn>& t) {
    t.field("Tile", &DecimalLearn::Tile)
        .field("fraction", &DecimalLearn::fraction)
        .field("selectedMaterial", &DecimalLearn::selectedMaterial)
        .field("normalMaterial", &DecimalLearn::normalMaterial)
        .field("result", &DecimalLearn::result)
        .field("rightWrong", &DecimalLearn::rightWrong)
        .field("message", &DecimalLearn::message)
        .field("descriptionText", &DecimalLearn::descriptionText)
        .field("numbersMesh", &DecimalLearn::numbersMesh)
        .field("AnswerPositions", &DecimalLearn::AnswerPositions)
        .field("OptionPositions", &DecimalLearn::OptionPositions)
        .op("optionMenu", &DecimalLearn::optionMenu)
        .op("restart", &DecimalLearn::restart);
}

}  // namespace Class6
