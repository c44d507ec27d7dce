// The element properties panel driven through its chapter: the prompt hiding the buttons and the
// text, a new element clearing the text, and the seven buttons' texts for the nine elements.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "science/chemistry/element_properties/element_properties.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class8::c_LearnManager;

// Each test starts with the metals chapter's scene open, LearnButton pressed and the properties
// panel on screen. From there a test picks an element through the dropdown, presses a property
// button by its object name and reads what InfoText then holds. The panel's own handlers do the
// work in between, so the tests cover the wiring of the buttons as well as the texts.
class PropertiesPanel : public ::testing::Test {
  protected:
    // A failed ASSERT in SetUp keeps gtest from running the test body, so the bodies use `list`
    // without checking it again. The waits matter: the panel is a clone that is looked up only
    // after LearnButton has been pressed and half a second has run.
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class8/metals_and_non_metals"));
        ASSERT_TRUE(a.open("MetalsAndNonMetals"));
        a.frames(2);
        a.press("LearnButton");
        a.seconds(0.5f);
        ASSERT_NE(a.object("ElementProperties(Clone)"), nullptr);
        list = a.object("ElementDropdown")->getComponent<engine::Dropdown>();
        ASSERT_TRUE(list);
    }
    // The value is an index into the dropdown's options: 0 is the prompt, 1 to 9 are the elements.
    // One frame runs afterwards, so the checks see the panel after it has had a turn to update.
    void choose(int value) {
        list->setValue(value);
        a.frames(1);
    }
    // Looks the text up anew on every call and returns a copy, so a string taken before a press
    // doesn't change with the panel.
    std::string info() { return a.object("InfoText")->getComponent<engine::Text>()->text; }

    ChemHarness a;
    // Borrowed from the scene that `a` keeps open; the fixture never frees it.
    engine::Dropdown* list = nullptr;
};

TEST_F(PropertiesPanel, TheListOffersThePromptAndTheNineElementsInOrder) {
    // The position in this array is the number the other tests use for the element: choose(3) is
    // Sodium, choose(7) is Chlorine.
    const char* names[] = {"Select",  "Copper", "Iron",     "Sodium", "Magnesium",
                           "Sulphur", "Zinc",   "Chlorine", "Carbon", "Calcium"};
    // Has to be fatal: the loop below indexes ten options and would read past the end of a shorter
    // list.
    ASSERT_EQ(list->options.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(list->options[i].text, names[i]);
    EXPECT_FALSE(a.shown("PropertyButtons")) << "nothing to press before an element is chosen";
    EXPECT_FALSE(a.shown("InfoText"));
}

TEST_F(PropertiesPanel, ThePromptHidesButtonsAndTextAndANewElementClearsTheText) {
    choose(3);
    EXPECT_TRUE(a.shown("PropertyButtons"));
    EXPECT_TRUE(a.shown("InfoText"));
    EXPECT_EQ(info(), "");
    a.press("SonorousButton");
    EXPECT_EQ(info(), "Sodium is not sonorous.");
    EXPECT_TRUE(a.log().contains("3"));
    choose(7);
    EXPECT_EQ(info(), "") << "a new element clears the text until a button is pressed";
    a.press("LusterButton");
    EXPECT_EQ(info(), "Chlorine is not lustrous.");
    choose(0);
    EXPECT_FALSE(a.shown("PropertyButtons"));
    EXPECT_FALSE(a.shown("InfoText"));
    // The buttons do nothing for the prompt; the text is empty when they come back.
    a.object("LearnManager")->getComponent<c_LearnManager>()->f_SetReactions();
    choose(1);
    // The press on Sodium and the direct f_SetReactions() call under the prompt must both leave
    // nothing behind when Copper is chosen.
    EXPECT_EQ(info(), "");
    EXPECT_TRUE(a.shown("PropertyButtons"));
}

TEST_F(PropertiesPanel, EachButtonShowsItsTextForEachElement) {
    // `element` serves as the dropdown value here, and the same numbering is cast to MetalTypes
    // for the facts further down.
    struct Case {
        int element;
        const char* button;
        const char* text;  // the whole text, or its beginning when `begins`
        bool begins;
    };
    // Rows with `begins` false are compared character for character, including line breaks and
    // trailing spaces, so a change to a panel text needs the same change here. The five rows with
    // `begins` true (elements 3, 4, 6, 8 and 9) pin only the opening words; the rest of those
    // texts is covered by the facts table below.
    const Case cases[] = {
        {1, "LusterButton", "Copper is lustrous.", false},
        {1, "ConductorButton", "Copper is one of the best conductors of electricity.", false},
        {2, "ConductorButton", "Iron is a good conductor of electicity.", false},
        {3, "MaleabilityButton",
         "Sodium is extremely malleable. it is infact so soft that it can be cut with a knife.", false},
        {1, "DuctilityButton", "Copper is very ductile hence used in electrical wiring.", false},
        {6, "MaleabilityButton", "Zinc is malleable between 100°C - 150°C.", false},
        {6, "LusterButton", "Zinc is Lustrous.", false},
        {7, "ConductorButton", "Chlorine is not a conductor of electricity", false},
        {8, "LusterButton",
         "Carbon is not lustrous.\n Diamond is not lustrous. it only refracts the light that falls on it and "
         "hence looks shiny.",
         false},
        {9, "SonorousButton", "Calcium is sonorous.", false},
        {1, "PropertiesButton",
         "Copper is orangish red in colour.\n It is less reactive than most metals.\n Copper is used in "
         "making "
         "alloys of brass and bronze.\n ",
         false},
        {5, "PropertiesButton",
         "Sulphur is a pale yellow non-metallic, brittle element.\n It is tasteless and odorless.\n It is "
         "insoluble in water.\n The boiling point of sulphur is 444.6°C.",
         false},
        {7, "PropertiesButton",
         "Chlorine is a greenish-yellow gas.\n It is a toxic gas and has been used as a chemical weapon\n It "
         "has a pungent odour.\n It becomes a liquid at −34 °C.\n  ",
         false},
        {3, "PropertiesButton", "Sodium is a soft, light,", true},
        {4, "PropertiesButton", "Magnesium is a light, silvery-white,", true},
        {6, "PropertiesButton", "Zinc is a bluish-white, lustrous metal.", true},
        {8, "PropertiesButton", "Carbon atoms can bond together", true},
        {9, "PropertiesButton", "Calcium is a silvery, moderately hard metallic element.", true},
        {2, "ReactionsButton",
         "Reactions of Iron : \n Fe + O₂ + H₂O --> Fe₂O₃\n Fe + H₂O --> Fe₃O₄ + H₂\n Iron reacts with acids "
         "to form iron salt and water\n ",
         false},
        {4, "ReactionsButton",
         "Reactions of Magnesium : \n Mg + O₂ --> MgO\n Mg + H₂O --> Mg(OH)₂ + H₂\n Mg + HCl --> MgCl₂ + "
         "H₂\n",
         false},
        {8, "ReactionsButton",
         "Reactions of Carbon : \nCarbon burns in air to produce carbon dioxide.\nC + O₂ --> CO₂\n", false},
        {9, "ReactionsButton", "Reactions of Calcium : \nCa(OH)₂ + Cl₂ --> CaCl₂ + H₂O\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + " " + c.button);
        // Going through the prompt makes every row a real change of value, even when neighbouring
        // rows share an element: the first two rows are both Copper, and the dropdown goes 0, 1,
        // 0, 1. It also clears the text, so a button that did nothing can't pass on the text of
        // the row before.
        choose(0);
        choose(c.element);
        a.press(c.button);
        // rfind with position 0 can match only at the very start, so the result is 0 when the text
        // begins with the expected words and npos otherwise.
        if (c.begins)
            EXPECT_EQ(info().rfind(c.text, 0), 0u) << info();
        else
            EXPECT_EQ(info(), c.text);
    }
    // The texts told by content: written line by line, with the facts they are to give.
    struct Facts {
        int element;
        // Counts newline characters, not visible lines: "a\nb" counts as 1.
        int lines;
        std::vector<const char*> words;
    };
    const Facts facts[] = {{3, 2, {"explosively with water", "common salt", "compounds"}},
                           {4, 3, {"brilliant white flame", "651°C", "1,100°C"}},
                           {6, 2, {"brittle", "100", "150°C", "210°C"}},
                           {8, 5, {"Graphite", "diamond", "opaque", "transparent", "hardest", "conductor"}},
                           {9, 3, {"fifth most abundant", "third most abundant metal", "842 °C", "1494 °C"}}};
    for (const Facts& f : facts) {
        SCOPED_TRACE(f.element);
        // Asks for the text directly, without the panel. Building a std::string from a null
        // pointer is not allowed, so this table may list only elements that have a Properties
        // text.
        const std::string t = c_LearnManager::textOf(static_cast<c_LearnManager::MetalTypes>(f.element),
                                                     c_LearnManager::Property::Properties);
        int lines = 0;
        for (char ch : t) lines += ch == '\n' ? 1 : 0;
        EXPECT_EQ(lines, f.lines);
        for (const char* w : f.words) EXPECT_NE(t.find(w), std::string::npos) << w;
    }
    // Without an element there is no text at all: the answer is null, not an empty string. Calcium
    // is 9, the last element, so 10 is the first number past the end.
    EXPECT_EQ(c_LearnManager::textOf(c_LearnManager::MetalTypes::Select, c_LearnManager::Property::Luster),
              nullptr);
    EXPECT_EQ(
        c_LearnManager::textOf(static_cast<c_LearnManager::MetalTypes>(10), c_LearnManager::Property::Luster),
        nullptr);
}

}  // namespace
