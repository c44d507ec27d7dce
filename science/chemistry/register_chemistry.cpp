/*
 * Collects the registration of the chemistry activities behind one call. The function takes the
 * registry by reference and hands it to one register function per activity, each of which adds its
 * own component types. It builds no components and keeps no state, so the registry is the only
 * thing the calls share.
 */
#include "science/chemistry/register_chemistry.h"

#include "science/chemistry/acid_indicator/acid_indicator.h"
#include "science/chemistry/air_composition/air_composition.h"
#include "science/chemistry/atom_shells/atom_shells.h"
#include "science/chemistry/changes_around_us/changes_around_us.h"
#include "science/chemistry/common/story_frame.h"
#include "science/chemistry/element_cards/element_cards.h"
#include "science/chemistry/element_properties/element_properties.h"
#include "science/chemistry/fibre_matching/fibre_matching.h"
#include "science/chemistry/fire_extinguishers/fire_extinguishers.h"
#include "science/chemistry/forest_farm/forest_farm.h"
#include "science/chemistry/fractional_distillation/fractional_distillation.h"
#include "science/chemistry/garbage_sorting/garbage_sorting.h"
#include "science/chemistry/metal_reactions/metal_reactions.h"
#include "science/chemistry/mixtures/mixtures.h"
#include "science/chemistry/physical_chemical_changes/pouring_game.h"
#include "science/chemistry/resource_pipeline/resource_pipeline.h"
#include "science/chemistry/soil_layers/soil_layers.h"
#include "science/chemistry/sorting_materials/sorting_materials.h"
#include "science/chemistry/water_pollution/water_pollution.h"
#include "science/chemistry/weather_habitats/weather_habitats.h"
#include "science/chemistry/wool_farm/wool_farm.h"

void registerChemistryComponents(engine::Registry& registry) {
    // A component type is known to the registry only once its activity's function has run, so a
    // new activity needs both its include above and a call here. The resource pipeline call, for
    // instance, adds three types under names such as "Class9.c_914_Manager", and the soil call
    // adds "Class7.layer" and "Class7.CheckLayer".
    registerWoolFarm(registry);
    registerPhysicalChemicalChanges(registry);
    registerElementCards(registry);
    registerStoryFrame(registry);
    registerAtomShells(registry);
    registerResourcePipeline(registry);
    registerWeatherHabitats(registry);
    registerSortingMaterials(registry);
    registerGarbageSorting(registry);
    registerChangesAroundUs(registry);
    registerFibreMatching(registry);
    registerForestFarm(registry);
    registerWaterPollution(registry);
    registerFireExtinguishers(registry);
    registerMixtures(registry);
    registerMetalReactions(registry);
    registerElementProperties(registry);
    registerFractionalDistillation(registry);
    registerAcidIndicator(registry);
    registerSoilLayers(registry);
    registerAirComposition(registry);
}
