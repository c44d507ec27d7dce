// The element cards: the tapped card green, the one before red, its data on the info texts.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "science/chemistry/element_cards/element_cards.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

// Taps cards on screen as a player would and reads the result from the card's material and the
// shared info texts. Each card's coloured part is its first child, which serves both as the tap
// target and as the place the colour is read. The tests rely on the order of taps, since a card's
// colour depends on which one was tapped before.
class ElementCards : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class9/structure_of_the_atom"));
        ASSERT_TRUE(a.open("Atom_Elements"));
    }
    engine::Color colour(const std::string& card) {
        return a.object(card)->child(0).getComponent<engine::Renderer>()->material().color;
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    void tapCard(const std::string& card) {
        a.harness().tap(a.screenAt(a.object(card)->child(0).transform().position()));
        a.frames();
    }
    chem_test::ChemHarness a;
};

const engine::Color kRed(1.f, 0.f, 0.f, 1.f);
const engine::Color kGreen(0.f, 1.f, 0.f, 1.f);

TEST_F(ElementCards, EachCardMovesAtItsOwnDrawnSpeed) {
    // Only the range is checked, both ends included, so the test holds for whatever speeds are
    // drawn.
    for (const char* card : {"Hydrogen", "Carbon", "Argon"}) {
        const float speed = a.object(card)->getComponent<engine::Animator>()->getFloat("speed");
        EXPECT_GE(speed, -1.f) << card;
        EXPECT_LE(speed, 1.f) << card;
    }
}

TEST_F(ElementCards, TapsLightTheCardAndShowItsData) {
    // Taken from Oxygen before any tap and compared with Sodium at the end, which works because
    // untapped cards share one colour.
    const engine::Color start = colour("Oxygen");
    tapCard("Oxygen");
    EXPECT_EQ(colour("Oxygen"), kGreen);
    EXPECT_EQ(text("NameValue"), "Oxygen");
    EXPECT_EQ(text("AtomicnumberValue"), "8");
    EXPECT_EQ(text("ValencyValue"), "2");
    EXPECT_EQ(text("SymbolValue"), "O");
    // Tapped again, the card is also the one before; it must stay green and not turn red.
    tapCard("Oxygen");
    EXPECT_EQ(colour("Oxygen"), kGreen);
    tapCard("Phosphorus");
    EXPECT_EQ(colour("Oxygen"), kRed);
    EXPECT_EQ(colour("Phosphorus"), kGreen);
    // The valency as entered, whatever it holds.
    EXPECT_EQ(text("ValencyValue"), "3, 5");
    // Sodium was never tapped, so red must reach the previous card alone.
    EXPECT_NE(colour("Sodium"), kRed);
    EXPECT_EQ(colour("Sodium"), start);
    // Beside the cards: nothing changes.
    a.harness().tap({4.f, 200.f});
    a.frames();
    EXPECT_EQ(colour("Phosphorus"), kGreen);
    EXPECT_EQ(text("NameValue"), "Phosphorus");
}

}  // namespace
