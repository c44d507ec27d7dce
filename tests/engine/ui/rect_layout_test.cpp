/*
 * Checks the arithmetic that turns anchors, pivot, offset, size and scale into pixels on screen. A
 * canvas gives the root frame, each child frame is worked out from its parent's, and the screen
 * rect is read from the last one. The first tests call these functions with plain numbers; the
 * later ones go through real objects and scene data, where canvas scale and screen size enter as
 * well. Coordinates grow to the right and upwards, and a rect is given by its lower left corner
 * and its size.
 */
#include "engine/ui/rect_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "ui_fixture.h"

using engine::RectLayout;
using engine::Vector2;

namespace {

TEST(RectLayout, ChildRectsFromAnchorsPivotAndPosition) {
    struct Case {
        const char* what;
        RectLayout layout;
        engine::Rect expected;
    };
    auto layout = [](Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 pos, Vector2 size,
                     Vector2 scale = {1, 1}) {
        RectLayout l;
        l.anchorMin = aMin;
        l.anchorMax = aMax;
        l.pivot = pivot;
        l.anchoredPosition = pos;
        l.sizeDelta = size;
        l.scale = scale;
        return l;
    };
    // The size is the anchored part of the parent plus 'sizeDelta', and the pivot lands at its own
    // fraction of that part plus the offset. For "stretched with an offset pivot" the part is
    // 960x1080, so the size is 960x980. The pivot {1, 1} lands at (960 + 20, 1080), and the corner
    // is 980 - 960 = 20 and 1080 - 980 = 100.
    const Case cases[] = {
        {"centred point anchor",
         layout({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}),
         {860, 490, 200, 100}},
        {"moved from the centre",
         layout({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-60, 40}, {200, 100}),
         {800, 530, 200, 100}},
        {"stretched with a margin",
         layout({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}),
         {10, 10, 1900, 1060}},
        {"top-left corner", layout({0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}), {10, 1020, 100, 50}},
        {"bottom-right corner", layout({1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 30}), {1875, 5, 40, 30}},
        {"pivot away from the anchor",
         layout({.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 100}),
         {960, 540, 100, 100}},
        {"stretched across, point down",
         layout({0, .5f}, {1, .5f}, {.5f, .5f}, {0, 100}, {0, 80}),
         {0, 600, 1920, 80}},
        {"stretched with an offset pivot",
         layout({0, 0}, {.5f, 1}, {1, 1}, {20, 0}, {0, -100}),
         {20, 100, 960, 980}},
        {"scaled about its pivot",
         layout({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {2, 2}),
         {860, 440, 200, 200}},
        {"scaled from a corner pivot",
         layout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {.5f, 3}),
         {0, 0, 50, 300}},
    };
    // With a scale of 1 a canvas unit is one pixel, so the expected values can be read off
    // directly.
    auto root = engine::canvasFrame(1920, 1080, 1.f);
    for (const auto& c : cases) {
        expectRect(engine::childFrame(root, c.layout).screenRect(), c.expected.x, c.expected.y,
                   c.expected.width, c.expected.height, c.what);
    }
}

TEST(RectLayout, NestedRectsComposeOffsetsAndScale) {
    // A 400x200 panel 100 right and 50 up of centre; a 50x50 child in its top-right corner, inset
    // by 10. Canvas units are 2/3 of a pixel at 1280x720 against 1920x1080.
    auto root = engine::canvasFrame(1280, 720, 2.f / 3.f);
    // Anchors and pivot keep their defaults, which are the centre.
    RectLayout panel;
    panel.anchoredPosition = {100, 50};
    panel.sizeDelta = {400, 200};
    RectLayout corner;
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
    corner.anchoredPosition = {-10, -10};
    corner.sizeDelta = {50, 50};
    auto p = engine::childFrame(root, panel);
    // In canvas units the panel's left edge is 100 - 200 = -100 and its lower edge 50 - 100 = -50
    // from the centre. Only then does the scale turn them into pixels around (640, 360).
    expectRect(p.screenRect(), 640 + (-100) * 2.f / 3.f, 360 + (-50) * 2.f / 3.f, 400 * 2.f / 3.f,
               200 * 2.f / 3.f);
    // The panel's right edge is at 300 units; less the inset of 10 and the width of 50 that makes
    // 240, or 160 pixels, so x is 640 + 160 = 800. In y, 150 - 10 - 50 = 90 units make 60 pixels,
    // hence 420.
    expectRect(engine::childFrame(p, corner).screenRect(), 800, 420, 100.f / 3.f, 100.f / 3.f);

    // A scaled parent scales its children's rects and offsets with it.
    panel.scale = {2, 2};
    auto big = engine::childFrame(engine::canvasFrame(1920, 1080, 1.f), panel);
    // The scale works from the panel's pivot at (960 + 100, 540 + 50). From there the child's
    // corner is 200 - 10 - 50 = 140 right and 100 - 10 - 50 = 40 up, and both double, as does its
    // size of 50.
    expectRect(engine::childFrame(big, corner).screenRect(), 960 + 100 + 2 * 140, 540 + 50 + 2 * 40, 100,
               100);
}

TEST(RectLayout, CanvasScaleFollowsWidthHeightOrBoth) {
    struct Case {
        float width, height, match, scale;
    };
    // A match of 0 takes the width ratio and 1 the height ratio. Values between blend by powers,
    // not linearly: 720 / 1920 = 0.375 and 1280 / 1080 = 1.185 meet at the root of their product,
    // 0.667, where a plain average would give 0.78. When both ratios are equal the match has no
    // effect.
    const Case cases[] = {
        {1280, 720, 0.f, 2.f / 3.f}, {1280, 720, 1.f, 2.f / 3.f},     {1280, 720, .5f, 2.f / 3.f},
        {720, 1280, 0.f, 0.375f},    {720, 1280, 1.f, 1280.f / 1080}, {720, 1280, .5f, 2.f / 3.f},
        {1920, 1080, .3f, 1.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::canvasScale(engine::ScaleMode::ScaleWithScreenSize, 1.f, {1920, 1080}, c.match,
                                        c.width, c.height),
                    c.scale, 1e-5f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    // In this mode the given factor comes back untouched, and neither resolution nor screen size
    // plays a part.
    EXPECT_EQ(engine::canvasScale(engine::ScaleMode::ConstantPixelSize, 1.5f, {1920, 1080}, 0.f, 720, 1280),
              1.5f);
}

class ScreenRects : public UiTest {};

TEST_F(ScreenRects, ElementsUnderAScaledCanvasAtBothOrientations) {
    h.addScene("Scaled", R"({"scene": "Scaled", "objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
             "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0}}]},
        {"id": 2, "name": "Badge", "parent": 1,
         "rect": {"anchor": [0, 1], "pivot": [0, 1], "position": [30, -30], "size": [300, 150]}},
        {"id": 3, "name": "Bar", "parent": 1,
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [-40, 60]}},
        {"id": 4, "name": "Icon", "parent": 3,
         "rect": {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [40, 40]}}]})");
    ASSERT_TRUE(h.loadScene("Scaled"));
    auto& in = h.world().input();
    auto* scaler = h.find("Canvas")->getComponent<engine::CanvasScaler>();

    // With a match of 0 the scale is 1280 / 1920. No frame is stepped after a change of screen or
    // scaler, so the rects must be worked out when asked for.
    in.setScreenSize(1280, 720);
    float s = 2.f / 3.f;
    // The top edge hangs 30 units below the screen's top and the badge is 150 high, so its lower
    // edge is 180 units down.
    expectRect(engine::screenRect(*h.find("Badge")), 30 * s, 720 - 180 * s, 300 * s, 150 * s,
               "badge, landscape");
    expectRect(engine::screenRect(*h.find("Bar")), 20 * s, 0, 1280 - 40 * s, 60 * s, "bar, landscape");
    // Bar ends 20 units short of the screen's right edge, Icon is inset by another 10 and is 40
    // wide: 70 in all. In height it is centred on the 60 unit bar, (60 - 40) / 2 = 10.
    expectRect(engine::screenRect(*h.find("Icon")), 1280 - 70 * s, 10 * s, 40 * s, 40 * s, "icon, landscape");

    in.setScreenSize(720, 1280);
    s = 0.375f;  // following the width
    expectRect(engine::screenRect(*h.find("Badge")), 30 * s, 1280 - 180 * s, 300 * s, 150 * s,
               "badge, portrait");
    expectRect(engine::screenRect(*h.find("Icon")), 720 - 70 * s, 10 * s, 40 * s, 40 * s, "icon, portrait");

    scaler->matchWidthOrHeight = 1.f;
    s = 1280.f / 1080.f;
    expectRect(engine::screenRect(*h.find("Badge")), 30 * s, 1280 - 180 * s, 300 * s, 150 * s,
               "badge, by height");

    // Outside any canvas there is no screen rect.
    engine::GameObject& loose = h.world().createObject("Loose", true);
    expectRect(engine::screenRect(loose), 0, 0, 0, 0, "no canvas");
    // A zero rect could also belong to a real element of no size. The empty optional is what tells
    // that there is no canvas.
    EXPECT_FALSE(engine::frameOf(loose).has_value());
}

TEST_F(ScreenRects, LocalPositionIsThePivotFromTheParentsPivot) {
    engine::GameObject& c = canvas("Canvas");
    engine::GameObject& panel = rect(c, "Panel", {0, 0}, {400, 200});
    engine::GameObject& child = rect(panel, "Child", {15, -5}, {10, 10});
    child.rectTransform()->anchorMin = child.rectTransform()->anchorMax = {1, 1};
    // The child's anchor is the panel's top right corner, (200, 100) from the panel's central
    // pivot. Adding the offset (15, -5) gives (215, 95).
    EXPECT_EQ(engine::rectLocalPosition(*child.rectTransform()), Vector2(215, 95));
    EXPECT_EQ(engine::rectLocalPosition(*panel.rectTransform()), Vector2(0, 0));
}

}  // namespace
