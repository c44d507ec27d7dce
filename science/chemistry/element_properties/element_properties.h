#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"

// Metals and non-metals (grade 8): pick an element from the list, then a property button, and
// read what the element is like in that respect.

namespace Class8 {

class c_LearnManager : public engine::Behaviour {
  public:
    // The values are the list's option indexes; its first option is the prompt.
    enum class MetalTypes : int32_t {
        Select = 0,
        Copper = 1,
        Iron = 2,
        Sodium = 3,
        Magnesium = 4,
        Sulphur = 5,
        Zinc = 6,
        Chlorine = 7,
        Carbon = 8,
        Calcium = 9
    };
    enum class Property { Luster, Conductor, Maleability, Ductility, Sonorous, Properties, Reactions };

    MetalTypes type = MetalTypes::Select;
    engine::Ref<engine::GameObject> ButtonParent;  // the transform's object
    engine::Ref<engine::Text> g_InfoText;

    void OnValueChange(int value);
    void f_SetLuster() { show(Property::Luster); }
    void f_SetConductor() { show(Property::Conductor); }
    void f_SetMaleability() { show(Property::Maleability); }
    void f_SetDuctility() { show(Property::Ductility); }
    void f_SetSonorous() { show(Property::Sonorous); }
    void f_SetProperties() { show(Property::Properties); }
    void f_SetReactions() { show(Property::Reactions); }

    // The text of one button for one element; null for the prompt or a value outside the list.
    static const char* textOf(MetalTypes element, Property property);

    static void declare(engine::TypeBuilder<c_LearnManager>& t);

  private:
    void show(Property property);
};

}  // namespace Class8

namespace engine {
template <>
struct EnumNames<Class8::c_LearnManager::MetalTypes> {
    static std::span<const EnumName<Class8::c_LearnManager::MetalTypes>> names();
};
}  // namespace engine

void registerElementProperties(engine::Registry& registry);
