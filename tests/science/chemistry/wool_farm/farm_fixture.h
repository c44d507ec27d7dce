/*
 * Opens a grade's wool farm game in a test harness and plays its common moves, so that tests can
 * share them. FarmGame is written once for both grades and takes the game classes from Grade7 or
 * Grade6. The constructor must have loaded a farm scene before the accessors are used, as they
 * dereference the static instances.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/store/preferences.h"
#include "science/chemistry/wool_farm/wool_farm.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace chem_test {

// One grade's farm game, opened from its chapter.
template <class G>
class FarmGame {
  public:
    FarmGame(const std::string& chapter, const std::string& scene, const std::string& menu) : menu_(menu) {
        // A constructor cannot use the ASSERT macros, so a failed load is reported and the test
        // goes on.
        EXPECT_TRUE(a.addChapter(chapter));
        EXPECT_TRUE(a.open(scene));
    }

    typename G::Places& places() { return *G::Places::Instance.get(); }
    typename G::PanelClick& click() { return *G::PanelClick::Instance.get(); }
    typename G::Tutorials& tutorials() { return *G::Tutorials::Instance.get(); }

    // Taps a place and walks until the arrival has been handled.
    void walkTo(const std::string& place) {
        a.tapObject(place);
        a.seconds(3.f);
    }
    bool atPlace(const std::string& place) {
        // The player stops at a fixed offset from the place, not on it.
        const engine::Vector3 d =
            places().Player->transform().position() - a.object(place)->transform().position();
        return d == engine::Vector3(0.f, 0.2f, 0.2f);
    }
    // Gathers `units` of wool: each a farm visit, the shearing and the pop-up's button.
    void gatherWool(int units) {
        for (int i = 0; i < units; ++i) {
            walkTo("SheepFarm");
            a.seconds(places().setTimeFarm + 0.1f);
            a.press("FarmPopPanelButton");
            // Lets the step after the button finish before the next walk.
            a.seconds(1.1f);
        }
    }
    std::string menu_;
    ChemHarness a;
};

struct Grade7 {
    using Places = Class7::Places;
    using PanelClick = Class7::PanelClick;
    using Tutorials = Class7::Tutorials;
};
struct Grade6 {
    using Places = Class6::Places;
    using PanelClick = Class6::PanelClick;
    using Tutorials = Class6::Tutorials;
};

// The caller owns the returned game.
inline FarmGame<Grade7>* farm7() {
    return new FarmGame<Grade7>("class7/fibre_to_fabric", "FTF_Farm", "Menu_FTF");
}
inline FarmGame<Grade6>* farm6() {
    return new FarmGame<Grade6>("class6/fibre_to_fabric_6", "FTF6_Farm", "FibreToFabric6");
}

}  // namespace chem_test
