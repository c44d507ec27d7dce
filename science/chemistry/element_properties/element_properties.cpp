/*
 * Shows a prepared sentence about one element and one of its properties. A list selection sets the
 * current element, clears the old text and shows or hides the buttons and the text object. Each
 * button then calls show() with its own property, which looks the sentence up in a fixed table by
 * element row and property column. The stored element is the only state carried between the two
 * steps, so a button pressed while the prompt is selected finds no text.
 */
#include "science/chemistry/element_properties/element_properties.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {
// Pairs each enumerator with its spelling, so the values do not depend on the order of the
// entries. The span points into a static array and stays valid after the call returns.
std::span<const EnumName<Class8::c_LearnManager::MetalTypes>>
EnumNames<Class8::c_LearnManager::MetalTypes>::names() {
    using T = Class8::c_LearnManager::MetalTypes;
    static constexpr std::array<EnumName<T>, 10> kNames{{{"Select", T::Select},
                                                         {"Copper", T::Copper},
                                                         {"Iron", T::Iron},
                                                         {"Sodium", T::Sodium},
                                                         {"Magnesium", T::Magnesium},
                                                         {"Sulphur", T::Sulphur},
                                                         {"Zinc", T::Zinc},
                                                         {"Chlorine", T::Chlorine},
                                                         {"Carbon", T::Carbon},
                                                         {"Calcium", T::Calcium}}};
    return kNames;
}
}  // namespace engine

namespace Class8 {

namespace {

// Counts the rows of the table without the Select prompt, which is why it is one less than the ten
// names above. A new element needs an enumerator, a name and a row at the matching position, and
// this number raised.
constexpr int kElements = 9;
// The columns follow the enumerators of Property from Luster at 0 to Reactions at 6. Reordering
// either side alone would make the buttons show each other's sentences.
constexpr int kProperties = 7;

// Rows: Copper to Calcium; columns: the seven buttons in their order.
constexpr std::array<std::array<const char*, kProperties>, kElements> kTexts{{
    {"Copper is lustrous.", "Copper is one of the best conductors of electricity.", "Copper is malleable.",
     "Copper is very ductile hence used in electrical wiring.", "Copper is sonorous.",
     "Copper is orangish red in colour.\n It is less reactive than most metals.\n Copper is used in making "
     "alloys of brass and bronze.\n ",
     "Reactions of Copper : \n Cu + O₂ --> CuO\nCu + H₂O + CO₂ + O₂ --> Cu(OH)₂ + CuCO₃\n Copper does not "
     "react with water\n Cu + 2 H₂SO₄ --> CuSO₄ + SO₂ + H₂O\n Copper doesn't react with bases but copper "
     "oxide reacts with bases to form copper salt and water.\n"},
    {"Iron is lustrous.", "Iron is a good conductor of electicity.", "Iron is malleable.", "Iron is ductile.",
     "Iron is sonorous.",
     "Iron is silver-white in colour.\n It easily rusts in presence of moisture and oxygen.\n It is easily "
     "magnetised.\n ",
     "Reactions of Iron : \n Fe + O₂ + H₂O --> Fe₂O₃\n Fe + H₂O --> Fe₃O₄ + H₂\n Iron reacts with acids to "
     "form iron salt and water\n "},
    {"Sodium is lustrous.", "Sodium is a good conductor of electricity.",
     "Sodium is extremely malleable. it is infact so soft that it can be cut with a knife.",
     "Sodium can be easily pulled or stretched into a thin wire.", "Sodium is not sonorous.",
     "Sodium is a soft, light, silver-white metal, so malleable that it can be cut with a knife.\n It reacts "
     "explosively with water, so in nature it is found only in compounds, above all in common salt, and it "
     "is used to make many industrially important compounds.\n ",
     "Reactions of Sodium : \n Na + O₂ --> Na₂O\n Na + H₂O --> NaOH + H₂\n sodium reacts with acids to form "
     "sodium salt and hydrogen gas.\n"},
    {"Magnesium is lustrous.", "Magnesium is a conductor of electricity but not as good as other metals.",
     "Magnesium is malleable.", "Magnesium is ductile.", "Magnesium is sonorous.",
     "Magnesium is a light, silvery-white, moderately hard metal.\n As a ribbon or a powder it burns with a "
     "brilliant white flame.\n Its melting point is 651°C and its boiling point is 1,100°C.\n ",
     "Reactions of Magnesium : \n Mg + O₂ --> MgO\n Mg + H₂O --> Mg(OH)₂ + H₂\n Mg + HCl --> MgCl₂ + H₂\n"},
    {"Sulphur is not lustrous.", "Sulphur is not a conductor of electricity.", "Sulphur is not malleable.",
     "Sulphur is not ductile.", "Sulphur is not sonorous.",
     "Sulphur is a pale yellow non-metallic, brittle element.\n It is tasteless and odorless.\n It is "
     "insoluble in water.\n The boiling point of sulphur is 444.6°C.",
     "Reactions of Sulphur : \n S + O₂ --> SO₂\n SO₂ + H₂O --> H₂SO₃\n "},
    {"Zinc is Lustrous.", "Zinc is a fair conductor of electricity.",
     "Zinc is malleable between 100°C - 150°C.", "Zinc is not ductile.", "Zinc is sonorous.",
     "Zinc is a bluish-white, lustrous metal.\n It is hard and brittle at most temperatures, becomes "
     "malleable between 100°C and 150°C, and turns brittle again above 210°C.\n ",
     "Reactions of Zinc : \n Zn + O₂ --> ZnO\n Zn + NaOH --> Na₂ZnO₂ + H₂\n"},
    {"Chlorine is not lustrous.", "Chlorine is not a conductor of electricity",
     "Chlorine is naturally in gaseous state so it is not malleable.",
     "Chlorine is naturally in gaseous state so it is not ductile.", "Chlorine is not sonorous.",
     "Chlorine is a greenish-yellow gas.\n It is a toxic gas and has been used as a chemical weapon\n It has "
     "a pungent odour.\n It becomes a liquid at −34 °C.\n  ",
     "Reactions of Chlorine : \n Ca(OH)₂ + Cl₂ --> CaCl₂ + H₂O\n "},
    {"Carbon is not lustrous.\n Diamond is not lustrous. it only refracts the light that falls on it and "
     "hence "
     "looks shiny.",
     "Graphite is a good conductor of electricity. while diamond is not.", "Carbon is not malleable.",
     "Carbon is not ductile.", "Carbon is not sonorous.",
     "Carbon atoms can bond together in different ways.\n Graphite and diamond are the two best-known forms "
     "of carbon.\n Graphite is opaque and black, while diamond is highly transparent.\n Graphite is soft "
     "enough to leave a streak on paper, while diamond is the hardest natural material.\n Graphite is a good "
     "conductor of electricity, while diamond is a poor one.\n ",
     "Reactions of Carbon : \nCarbon burns in air to produce carbon dioxide.\nC + O₂ --> CO₂\n"},
    {"Calcium is lustrous.", "Calcium is a conductor of electricity.", "Calcium is malleable.",
     "Calcium is ductile.", "Calcium is sonorous.",
     "Calcium is a silvery, moderately hard metallic element.\n It is the fifth most abundant element in the "
     "Earth's crust and the third most abundant metal.\n It melts at 842 °C and boils at 1494 °C.\n ",
     "Reactions of Calcium : \nCa(OH)₂ + Cl₂ --> CaCl₂ + H₂O\n"},
}};

}  // namespace

// Turns the pair into table indexes. Iron is 2 and Ductility is 3, so the lookup reads row 1,
// column 3 and returns "Iron is ductile." The result is a string literal, so the caller must
// neither free nor change it.
const char* c_LearnManager::textOf(MetalTypes element, Property property) {
    // The prompt takes value 0 and has no row, so the elements are shifted down by one: Copper 1
    // becomes row 0, Calcium 9 becomes row 8, and Select becomes -1.
    const int row = static_cast<int>(element) - 1;
    const int column = static_cast<int>(property);
    // The range is checked while the indexes are still signed. Once cast to size_t, the -1 of
    // Select would be a huge index far outside the table.
    if (row < 0 || row >= kElements || column < 0 || column >= kProperties) return nullptr;
    return kTexts[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Takes the index of the option just chosen in the list. Index 0 puts the view back to the prompt,
// with the buttons and the text hidden; another index shows them and waits for a button.
void c_LearnManager::OnValueChange(int value) {
    // Clearing first keeps the sentence of the previous element from appearing beside the new
    // choice when the text object is shown again.
    if (g_InfoText) g_InfoText->text.clear();
    engine::log::info(std::to_string(value));
    // The index is not checked here. The enum has a fixed 32-bit base, so an index such as 12 can
    // be held without trouble, and textOf() later answers it with null because row 11 is out of
    // range.
    type = static_cast<MetalTypes>(value);
    const bool chosen = value != 0;
    if (ButtonParent) ButtonParent->setActive(chosen);
    // This switches the object that carries the text, not just the text component, so anything
    // else on that object appears and disappears with it.
    if (g_InfoText) g_InfoText->gameObject().setActive(chosen);
}

void c_LearnManager::show(Property property) {
    // A null result leaves the shown text as it is instead of blanking it. That covers the prompt
    // as well as an index beyond the last element.
    const char* text = textOf(type, property);
    if (text && g_InfoText) g_InfoText->text = text;
}

// The strings are given separately from the C++ members, so renaming a member does not change the
// name it is registered under. The seven button handlers are listed as operations because each
// takes no argument and carries its property in its body.
void c_LearnManager::declare(engine::TypeBuilder<c_LearnManager>& t) {
    t.field("type", &c_LearnManager::type)
        .field("ButtonParent", &c_LearnManager::ButtonParent)
        .field("g_InfoText", &c_LearnManager::g_InfoText)
        .op("OnValueChange", &c_LearnManager::OnValueChange)
        .op("f_SetLuster", &c_LearnManager::f_SetLuster)
        .op("f_SetConductor", &c_LearnManager::f_SetConductor)
        .op("f_SetMaleability", &c_LearnManager::f_SetMaleability)
        .op("f_SetDuctility", &c_LearnManager::f_SetDuctility)
        .op("f_SetSonorous", &c_LearnManager::f_SetSonorous)
        .op("f_SetProperties", &c_LearnManager::f_SetProperties)
        .op("f_SetReactions", &c_LearnManager::f_SetReactions);
}

}  // namespace Class8

// The component is registered under its name with the namespace in front, as the other components
// here are.
void registerElementProperties(engine::Registry& r) {
    r.add<Class8::c_LearnManager>("Class8.c_LearnManager");
}
