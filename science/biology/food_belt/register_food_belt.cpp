/*
 * Adds the belt game's component types, four for each chapter copy, and the info panel type to the
 * registry it is given.
 */
#include "science/biology/food_belt/register_food_belt.h"

#include "science/biology/food_belt/food_belt.h"

// Both copies use the same four class names, so the namespace in each string is what keeps their
// entries apart.
void registerFoodBelt(engine::Registry& registry) {
    namespace W = Class6::FoodWhereDoesItComeFrom;
    namespace C = Class6::FoodAndItsComponents;
    registry.add<W::Move>("Class6.FoodWhereDoesItComeFrom.Move");
    registry.add<W::ConveyorBelt>("Class6.FoodWhereDoesItComeFrom.ConveyorBelt");
    registry.add<W::FoodObject>("Class6.FoodWhereDoesItComeFrom.FoodObject");
    registry.add<W::FoodManager>("Class6.FoodWhereDoesItComeFrom.FoodManager");
    registry.add<C::Move>("Class6.FoodAndItsComponents.Move");
    registry.add<C::ConveyorBelt>("Class6.FoodAndItsComponents.ConveyorBelt");
    registry.add<C::FoodObject>("Class6.FoodAndItsComponents.FoodObject");
    registry.add<C::FoodManager>("Class6.FoodAndItsComponents.FoodManager");
    registry.add<Class6::FoodUtility::Learn>("Class6.FoodUtility.Learn");
}
