/*
 * Supplies the liquids game with its data: a record of one liquid's name and conduction, the table
 * that maps button numbers to liquids, and text names for the enum. A table row's type and two
 * flags are what the record's constructor takes. The name lookup relies on the enum's numeric
 * values, whereas the table has an order of its own. Both span functions return views of static
 * arrays, so callers may keep them.
 */
#include "science/physics/conducting_liquids/c_liquids.h"

#include <array>

namespace Class8 {

// For a non-conductor isGood is ignored and the quality left empty, not false, since false means a
// poor conductor. Benzene (false, false) ends up with none, Honey (true, false) with false.
c_Liquids::c_Liquids(Liquids type, bool isCond, bool isGood) {
    _type = type;
    SetName(type);
    isConducting = isCond;
    if (isCond)
        isGoodConductor = isGood;
    else
        isGoodConductor.reset();
}

// Changes type and name together but leaves the conduction values as they were.
void c_Liquids::setThisType(Liquids type) {
    _type = type;
    SetName(type);
}

void c_Liquids::SetName(Liquids type) {
    // Entries follow the enum's values, so reordering either one would mislabel liquids.
    static constexpr std::array<const char*, 10> names{
        "Vinegar",   "Tap Water",       "Hydrochloric Acid", "Vegetable Oil", "Benzene",
        "Sea Water", "Distilled Water", "Mercury",           "Honey",         "Milk"};
    const int i = static_cast<int>(type);
    // Honey is 8 and finds its entry; Fevicol is 10, past the ten names, and becomes "nameless".
    // The lower bound guards against a negative value cast to the enum.
    liquidName = (i >= 0 && i < static_cast<int>(names.size())) ? names[static_cast<size_t>(i)] : "nameless";
}

void c_Liquids::declare(engine::TypeBuilder<c_Liquids>& t) {
    t.field("_type", &c_Liquids::_type)
        .field("liquidName", &c_Liquids::liquidName)
        .field("isConducting", &c_Liquids::isConducting);
}

// The row number is the button number, not the enum value: row 0 is benzene, whose value is 4.
// Moving a row changes what its button spawns.
std::span<const LiquidRow> liquidTable() {
    static constexpr std::array<LiquidRow, 13> rows{{
        {Liquids::benzene, false, false, 0, true},
        {Liquids::Honey, true, false, 1, true},
        {Liquids::Hydrochloric_acid, true, true, 0, true},
        {Liquids::Mercury, true, true, 3, false},
        {Liquids::Milk, true, true, 2, false},
        {Liquids::Pure_water, false, false, 0, true},
        {Liquids::Sea_Water, true, true, 0, true},
        {Liquids::tap_water, true, false, 0, true},
        {Liquids::vegetable_oil, false, false, 1, true},
        {Liquids::Vinegar, true, false, 0, true},
        {Liquids::Starch_sol, false, false, 7, false},
        {Liquids::Fevicol, false, false, 2, false},
        {Liquids::Petrol, false, false, 6, true},
    }};
    // The array must stay static, as the span does not own the rows and would dangle on a local.
    return rows;
}

}  // namespace Class8

std::span<const engine::EnumName<Class8::Liquids>> engine::EnumNames<Class8::Liquids>::names() {
    using L = Class8::Liquids;
    // Each name is paired with its value explicitly, so the order here is free, but a new
    // enumerator needs its own entry. The array's size is deduced from the list.
    static constexpr std::array kNames{EnumName<L>{"Vinegar", L::Vinegar},
                                       EnumName<L>{"tap_water", L::tap_water},
                                       EnumName<L>{"Hydrochloric_acid", L::Hydrochloric_acid},
                                       EnumName<L>{"vegetable_oil", L::vegetable_oil},
                                       EnumName<L>{"benzene", L::benzene},
                                       EnumName<L>{"Sea_Water", L::Sea_Water},
                                       EnumName<L>{"Pure_water", L::Pure_water},
                                       EnumName<L>{"Mercury", L::Mercury},
                                       EnumName<L>{"Honey", L::Honey},
                                       EnumName<L>{"Milk", L::Milk},
                                       EnumName<L>{"Fevicol", L::Fevicol},
                                       EnumName<L>{"Starch_sol", L::Starch_sol},
                                       EnumName<L>{"Petrol", L::Petrol}};
    return kNames;
}
