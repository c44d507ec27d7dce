/*
 * Loads a scene with one totals component, marks some chapters as done in the preferences and
 * checks the four subject counters, which keep growing from call to call.
 */
#include <string>

#include "engine/store/preferences.h"
#include "shell/report/totalprefs.h"
#include "tests/shell/report/report_fixture.h"

namespace {

// The base fixture empties the preferences, so a chapter that is not set here really is absent.
class TotalsTest : public ReportFixture {};

TEST_F(TotalsTest, CountsTheChaptersMarkedDoneAndAddsAgainOnEveryCall) {
    h().addScene("Totals", R"({"scene": "Totals", "objects": [{"id": 1, "name": "Totals", "components": [
        {"type": "Class7.totalprefs", "fields": {"_phy": ["light", "motion"], "_bio": ["foodchain"],
         "_chem": ["acids"], "maths": ["fractions", "angles", "area"]}}]}]})");
    ASSERT_TRUE(h().loadScene("Totals"));
    h().step();
    auto* totals = world().findObjectOfType<Class7::totalprefs>();
    ASSERT_NE(totals, nullptr);
    engine::Preferences& prefs = engine::prefs();
    prefs.setInt("fractions", 1);
    prefs.setInt("angles", 1);
    prefs.setInt("area", 2);  // only 1 means done
    prefs.setInt("light", 1);
    prefs.setInt("foodchain", 1);
    // "motion" and "acids" are absent: not done.

    totals->mathcalculate();
    totals->mathcalculate();
    totals->phycalculate();
    totals->biocalculate();
    totals->chemcalculate();
    // Each call finds fractions and angles done, while area holds 2 and doesn't count: 2 + 2 = 4
    // after two calls.
    EXPECT_EQ(totals->mathsval, 4);
    EXPECT_EQ(totals->phyval, 1);
    EXPECT_EQ(totals->bioval, 1);
    EXPECT_EQ(totals->chemval, 0);
}

}  // namespace
