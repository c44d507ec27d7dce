/*
 * Gathers the registration of the biology activities in one call. Each activity has a register
 * function of its own, which receives the same registry and adds its component types to it. A new
 * activity needs both its include and its call here; with the include alone the code compiles, but
 * this function leaves its types unregistered.
 */
#include "science/biology/register_biology.h"

#include "science/biology/cell_labels/register_cell_labels.h"
#include "science/biology/crop_production/register_crop_production.h"
#include "science/biology/digestion/register_digestion.h"
#include "science/biology/diversity/register_diversity.h"
#include "science/biology/flower_parts/register_flower_parts.h"
#include "science/biology/food_belt/register_food_belt.h"
#include "science/biology/glands/register_glands.h"
#include "science/biology/grade8_labelling/register_grade8_labelling.h"
#include "science/biology/illness_sorting/register_illness_sorting.h"
#include "science/biology/organ_puzzles/register_organ_puzzles.h"
#include "science/biology/plant_nutrition/register_plant_nutrition.h"
#include "science/biology/skeleton/register_skeleton.h"
#include "science/biology/tissues/register_tissues.h"

void registerBiologyComponents(engine::Registry& registry) {
    registerDigestion(registry);
    registerOrganPuzzles(registry);
    registerFlowerParts(registry);
    registerGrade8Labelling(registry);
    registerSkeleton(registry);
    registerCellLabels(registry);
    registerPlantNutrition(registry);
    registerFoodBelt(registry);
    registerTissues(registry);
    registerIllnessSorting(registry);
    registerDiversity(registry);
    registerCropProduction(registry);
    registerGlands(registry);
}
