/*
 * Registers the components of both grade 8 labelling puzzles and of the reproduction learn view.
 * Each type is paired with a text name that follows its C++ qualified name.
 */
#include "science/biology/grade8_labelling/register_grade8_labelling.h"

#include "science/biology/grade8_labelling/plant_cell.h"
#include "science/biology/grade8_labelling/reproduction_animals.h"

void registerGrade8Labelling(engine::Registry& registry) {
    namespace R = Class8::ReproductionInAnimals;
    // The name is a separate string, so renaming a class in C++ leaves its registered name as it
    // was.
    registry.add<Class8::plantcell::elementcontain1resp>("Class8.plantcell.elementcontain1resp");
    registry.add<Class8::selectboxresp>("Class8.selectboxresp");
    registry.add<R::Puzzle::elementcontainreproduction>(
        "Class8.ReproductionInAnimals.Puzzle.elementcontainreproduction");
    registry.add<R::Puzzle::selectreproduction>("Class8.ReproductionInAnimals.Puzzle.selectreproduction");
    registry.add<R::snapresp>("Class8.ReproductionInAnimals.snapresp");
    registry.add<R::reproductionlearn>("Class8.ReproductionInAnimals.reproductionlearn");
    registry.add<R::Contentshowreproduction>("Class8.ReproductionInAnimals.Contentshowreproduction");
    registry.add<R::rotateresp>("Class8.ReproductionInAnimals.rotateresp");
}
