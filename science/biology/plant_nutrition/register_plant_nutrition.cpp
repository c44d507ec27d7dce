/*
 * Registers the component types of the plant tapping game, including the Enums_Plants tags that
 * its taps depend on, under fixed string names.
 */
#include "science/biology/plant_nutrition/register_plant_nutrition.h"

#include "science/biology/plant_nutrition/plant_nutrition.h"

void registerPlantNutrition(engine::Registry& registry) {
    registry.add<Class7::Enums_Plants>("Class7.Enums_Plants");
    registry.add<Class7::touch_Plants>("Class7.touch_Plants");
    registry.add<Class7::GameUI_Plants>("Class7.GameUI_Plants");
    registry.add<Class7::GameManager_Plants>("Class7.GameManager_Plants");
    registry.add<Class7::Exit_Plants>("Class7.Exit_Plants");
}
