/*
 * Checks components that keep the two points of a line on two other objects. A small scene is
 * built as text with the component type put in, so the same steps run for each type: load, look at
 * the line, run a frame, move one end and run another. A line with too few points gets its own
 * test, which looks at the error log and at the untouched point.
 */
#include "kit/labels/connector_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/testing/harness.h"
#include "kit/labels/register_labels.h"
#include "tests/kit/kit_fixture.h"

namespace {

// Each line component on its own object, its ends at (1, 0, 0) and (0, 2, 0) at load.
std::string lineScene(const std::string& type) {
    // The type name is joined in between two raw strings. The line starts at 9, a coordinate
    // neither end has, so a point that was never placed can be told from one that was.
    return R"({"scene": "Lines", "objects": [
      {"id": 1, "name": "Line", "components": [
        {"type": "LineRenderer", "fields": {"positions": [[9, 9, 9], [9, 9, 9]]}},
        {"type": ")" +
           type + R"(", "fields": {"_line": {"ref": 1}, "point1": {"ref": 2}, "point2": {"ref": 3}}}]},
      {"id": 2, "name": "Label", "transform": {"position": [1, 0, 0]}},
      {"id": 3, "name": "Part", "transform": {"position": [0, 2, 0]}}]})";
}

TEST(ConnectorLinesTest, LinesFollowTheirEnds) {
    struct Case {
        const char* type;
        bool placedAtCreation;
    };
    const Case cases[] = {
        {"Class6.Contentshow", true},
        {"Class7.Contentshow", true},
        {"Class6.NewBehaviourScript", true},
        {"Class8.LinePoints", false},
    };
    for (const Case& c : cases) {
        // A new harness for each type keeps the scene and the error count of one case out of the
        // next.
        engine::testing::Harness h;
        kit_test::registerEngine();
        registerLabelComponents(engine::registry());
        h.addScene("Lines", lineScene(c.type));
        ASSERT_TRUE(h.loadScene("Lines")) << c.type;
        auto& line = *h.find("Line")->getComponent<engine::LineRenderer>();
        // Read before any frame has run. This separates types that place the line while loading
        // from the one that waits for its first frame and still shows 9.
        EXPECT_EQ(line.getPosition(0).x, c.placedAtCreation ? 1.f : 9.f) << c.type;
        h.step();
        EXPECT_EQ(line.getPosition(0).x, 1.f) << c.type;
        EXPECT_EQ(line.getPosition(1).y, 2.f) << c.type;
        // Only the second end moves, so the line must be following its objects each frame and not
        // just placed once.
        h.find("Part")->transform().setPosition(engine::Vector3(-3.f, 4.f, 0.f));
        h.step();
        EXPECT_EQ(line.getPosition(1).x, -3.f) << c.type;
        EXPECT_EQ(line.getPosition(1).y, 4.f) << c.type;
        EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u) << c.type;
    }
}

TEST(ConnectorLinesTest, AShortLineIsReportedOnce) {
    engine::testing::Harness h;
    kit_test::registerEngine();
    registerLabelComponents(engine::registry());
    std::string json = lineScene("Class8.LinePoints");
    // The 22 is the length of the text searched for. Changing the points in lineScene means
    // changing both here.
    json.replace(json.find("[[9, 9, 9], [9, 9, 9]]"), 22, "[[9, 9, 9]]");
    h.addScene("Lines", json);
    ASSERT_TRUE(h.loadScene("Lines"));
    // Three frames with the same short line give one error, so the report is not repeated per
    // frame, and the single point stays at 9.
    h.step(3);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "fewer than 2 points"));
    EXPECT_EQ(h.find("Line")->getComponent<engine::LineRenderer>()->getPosition(0).x, 9.f);
}

}  // namespace
