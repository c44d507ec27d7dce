/*
 * Checks fieldSet(), which tells whether a reference field is set and logs a line when it is not.
 * The tests load a scene with two Probe components, call fieldSet() as per-frame code would, and
 * compare the log with the lines expected. Reports are limited to one for each pair of component
 * and field name.
 */
#include "engine/core/field_check.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "probe.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

namespace {

TEST(FieldCheck, AnUnsetFieldIsOneLineNamingTheObjectAndTheFieldPerComponent) {
    registerProbe();
    engine::testing::Harness h;
    h.addScene("S", R"({"scene": "S", "objects": [
        {"id": 1, "name": "Board", "components": [{"type": "Test.Probe"}]},
        {"id": 2, "name": "Other", "components": [{"type": "Test.Probe"}]}]})");
    ASSERT_TRUE(h.loadScene("S"));
    auto* board = h.find("Board")->getComponent<Probe>();
    auto* other = h.find("Other")->getComponent<Probe>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(other, nullptr);
    // Drops what loading wrote, so the line count below covers the fieldSet() calls alone.
    h.log().clear();

    Ref<GameObject> unset;
    Ref<GameObject> set(h.find("Other"));
    EXPECT_TRUE(engine::fieldSet(*board, set, "panel"));
    // Every call returns false, but only the first of the three logs.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(engine::fieldSet(*board, unset, "panel"));
    EXPECT_FALSE(engine::fieldSet(*board, unset, "label", LogLevel::Warning));
    EXPECT_FALSE(engine::fieldSet(*other, unset, "panel"));

    // Six calls leave three lines: panel on Board, label on Board and panel on Other. The set
    // field and the two repeated calls add none.
    ASSERT_EQ(h.log().lines().size(), 3u);
    EXPECT_EQ(h.log().lines()[0].level, LogLevel::Error);
    EXPECT_EQ(h.log().lines()[0].text, board->describe() + ": field panel is not set");
    EXPECT_EQ(h.log().lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(h.log().lines()[1].text, board->describe() + ": field label is not set");
    EXPECT_EQ(h.log().lines()[2].text, other->describe() + ": field panel is not set");

    // A new load makes new components, which report again.
    ASSERT_TRUE(h.loadScene("S"));
    // Cleared after the load, so the single error counted below comes from the new component.
    h.log().clear();
    auto* fresh = h.find("Board")->getComponent<Probe>();
    EXPECT_FALSE(engine::fieldSet(*fresh, unset, "panel"));
    EXPECT_EQ(h.log().count(LogLevel::Error), 1u);
}

}  // namespace
