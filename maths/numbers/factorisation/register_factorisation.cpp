/*
 * Registers the four component types of the factorization game under fixed text names, each
 * spelled with its namespace so that equal class names elsewhere stay distinct.
 */
#include "maths/numbers/factorisation/register_factorisation.h"

#include "maths/numbers/factorisation/factorization.h"

void registerFactorisation(engine::Registry& registry) {
    registry.add<Class8::Factorization::FactorizationManager>("Class8.Factorization.FactorizationManager");
    registry.add<Class8::Factorization::LHSDecider>("Class8.Factorization.LHSDecider");
    registry.add<Class8::Factorization::CreateField>("Class8.Factorization.CreateField");
    registry.add<Class8::Factorization::FactorizationLearn>("Class8.Factorization.FactorizationLearn");
}
