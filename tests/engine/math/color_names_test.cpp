/*
 * Checks that a colour name means the same in scene data, in rich text and in Color::fromName.
 * Each test registers Tint under "Test.Tint", loads a scene built as text into a Harness, and then
 * looks at the Swatch object or at the log. Registration comes before the load because the scene
 * names its component by that string.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/testing/harness.h"
#include "engine/window/text_layout.h"

namespace {

using engine::Color;

struct Tint : engine::Behaviour {
    Color color = Color::black();
    static void declare(engine::TypeBuilder<Tint>& t) { t.field("color", &Tint::color); }
};

// colour is pasted in as raw JSON, so callers bring their own quotes: "\"purple\"" gives "color":
// "purple".
std::string sceneWith(const std::string& colour) {
    return R"({"scene": "Tinted", "objects": [{"name": "Swatch", "components": [
        {"type": "Test.Tint", "fields": {"color": )" +
           colour + "}}]}]}";
}

// Scene data and rich text read the same names as code does.
TEST(ColorNames, SceneDataAndRichTextUseTheOneTable) {
    engine::registry().add<Tint>("Test.Tint");
    const char* names[] = {"cyan", "Magenta", "grey", "clear"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // fromName returns an optional that is dereferenced unchecked, so names may list only
        // known colours.
        Color expected = *Color::fromName(name);
        engine::testing::Harness h;
        h.addScene("Tinted", sceneWith("\"" + std::string(name) + "\""));
        ASSERT_TRUE(h.loadScene("Tinted"));
        EXPECT_EQ(h.find("Swatch")->getComponent<Tint>()->color, expected);

        auto runs =
            engine::parseRichText("a<color=" + std::string(name) + ">b</color>", 10.f, Color::white(), true);
        // The text splits into one run for a and one for b; the closing tag adds no third.
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[1].text, U"b");
        EXPECT_EQ(runs[1].color, expected);
    }
}

TEST(ColorNames, AnUnknownNameIsALoadErrorNamingObjectAndField) {
    engine::registry().add<Tint>("Test.Tint");
    engine::testing::Harness h;
    h.addScene("Tinted", sceneWith("\"purple\""));
    h.loadScene("Tinted");
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "expected a colour name"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Swatch"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "color"));
    // Hex text still reads, and rich text keeps an unknown name as text.
    h.addScene("Hex", sceneWith("\"#00FF00\""));
    ASSERT_TRUE(h.loadScene("Hex"));
    EXPECT_EQ(h.find("Swatch")->getComponent<Tint>()->color, Color::green());
    auto runs = engine::parseRichText("<color=purple>x</color>", 10.f, Color::white(), true);
    ASSERT_FALSE(runs.empty());
    // "<color=purple>x" is 15 characters long, so the comparison stops before the closing tag.
    EXPECT_EQ(runs[0].text.substr(0, 15), U"<color=purple>x");
    EXPECT_EQ(runs[0].color, Color::white());
}

}  // namespace
