#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/render/shader.h"

namespace Class8 {

enum class Liquids {
    Vinegar = 0,
    tap_water = 1,
    Hydrochloric_acid = 2,
    vegetable_oil = 3,
    benzene = 4,
    Sea_Water = 5,
    Pure_water = 6,
    Mercury = 7,
    Honey = 8,
    Milk = 9,
    Fevicol = 10,
    Starch_sol = 11,
    Petrol = 12,
};

// A liquid and how it conducts: also made as a plain record for each spawned container.
class c_Liquids : public engine::Behaviour {
  public:
    c_Liquids() = default;
    c_Liquids(Liquids type, bool isCond, bool isGood);

    Liquids _type = Liquids::Vinegar;
    std::string liquidName;
    // true: a good conductor, false: a poor one, none: an insulator.
    std::optional<bool> isGoodConductor;
    bool isConducting = false;

    Liquids thisType() const { return _type; }
    void setThisType(Liquids type);
    void SetName(Liquids type);

    static void declare(engine::TypeBuilder<c_Liquids>& t);
};

// One row of the liquid buttons' table: what button n spawns and how it is drawn.
struct LiquidRow {
    Liquids type;
    bool isConducting;
    bool isGood;
    int colour;  // index into the manager's colorList
    bool transparent;
};

// The thirteen liquid buttons, in button order.
std::span<const LiquidRow> liquidTable();

}  // namespace Class8

template <>
struct engine::EnumNames<Class8::Liquids> {
    static std::span<const engine::EnumName<Class8::Liquids>> names();
};
