/*
 * Checks what lies under a screen point and what gets drawn, both of which come from one walk
 * order over canvases and their children. Hits are listed front to back and the draw list back to
 * front, so a change to the order shows up in both. The tests build small scenes around the screen
 * centre, change one property at a time and ask again, mostly without stepping a frame, because
 * the queries read the scene as it stands.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Image;
using engine::Vector2;

namespace {

class Raycast : public UiTest {
  protected:
    // Keeps the order of the hits, topmost first, so comparing the list also checks the stacking.
    std::vector<std::string> namesAt(Vector2 p) {
        std::vector<std::string> names;
        for (const auto& hit : ui().raycast(p)) names.push_back(hit.object->name);
        return names;
    }
    // The default size, centred, covers x 300 to 500 and y 200 to 400. A new image is a raycast
    // target without further setup.
    GameObject& image(GameObject& parent, const std::string& name, Vector2 pos = {0, 0},
                      Vector2 size = {200, 200}) {
        GameObject& o = rect(parent, name, pos, size);
        o.addComponent<Image>();
        return o;
    }
    const Vector2 mid{400, 300};
};

TEST_F(Raycast, HigherSortingOrderCanvasIsHitFirst) {
    GameObject& low = canvas("Low", 0);
    GameObject& high = canvas("High", 1);
    // The image on the higher canvas is made first, so creation order alone would give the
    // opposite result.
    image(high, "OnHigh");
    image(low, "OnLow");
    EXPECT_EQ(namesAt(mid), (std::vector<std::string>{"OnHigh", "OnLow"}));

    low.getComponent<engine::Canvas>()->sortingOrder = 5;
    EXPECT_EQ(namesAt(mid), (std::vector<std::string>{"OnLow", "OnHigh"}));

    // Equal orders: the canvas later in the scene draws on top.
    low.getComponent<engine::Canvas>()->sortingOrder = 1;
    EXPECT_EQ(namesAt(mid), (std::vector<std::string>{"OnHigh", "OnLow"}));
}

TEST_F(Raycast, WithinOneCanvasLaterInHierarchyIsOnTop) {
    GameObject& c = canvas("Canvas");
    GameObject& back = image(c, "Back");
    // Shifted by 50, Front starts at x 350, which leaves the strip from 300 to 350 to Back alone.
    image(c, "Front", {50, 0});
    // Made last yet drawn below Front: the walk goes depth first, so Back's whole subtree comes
    // before Back's next sibling.
    image(back, "BackChild", {0, 0}, {20, 20});
    EXPECT_EQ(namesAt(mid), (std::vector<std::string>{"Front", "BackChild", "Back"}));
    // Only Back reaches this far left.
    EXPECT_EQ(namesAt({310, 300}), std::vector<std::string>{"Back"});

    // Moving Back takes its child along, and the child stays above its parent.
    back.setAsLastSibling();
    EXPECT_EQ(namesAt(mid), (std::vector<std::string>{"BackChild", "Back", "Front"}));
    const auto hits = ui().raycast(mid);
    // The 20x20 child is centred on (400, 300), so its lower left corner is 400 - 10 = 390 and 300
    // - 10 = 290.
    expectRect(hits.front().screenRect, 390, 290, 20, 20);
    EXPECT_EQ(hits.front().canvas.get(), c.getComponent<engine::Canvas>());
}

TEST_F(Raycast, OnlyLiveRaycastTargetsUnderEnabledCanvasesCount) {
    GameObject& c = canvas("Canvas");
    GameObject& target = image(c, "Target");
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> mend;
    };
    auto* img = target.getComponent<Image>();
    auto* cv = c.getComponent<engine::Canvas>();
    // Stands between canvas and target so that a parent and a group can be switched off
    // separately. It has no graphic and therefore never appears among the hits itself.
    GameObject& holder = rect(c, "Holder", {0, 0}, {800, 600});
    auto* group = holder.addComponent<engine::CanvasGroup>();
    target.setParent(&holder, false);
    // Each 'mend' must undo its 'spoil' completely, as all cases share one scene.
    const Case cases[] = {
        {"not a raycast target", [&] { img->raycastTarget = false; }, [&] { img->raycastTarget = true; }},
        {"graphic disabled", [&] { img->setEnabled(false); }, [&] { img->setEnabled(true); }},
        {"object inactive", [&] { target.setActive(false); }, [&] { target.setActive(true); }},
        {"parent inactive", [&] { holder.setActive(false); }, [&] { holder.setActive(true); }},
        {"canvas disabled", [&] { cv->setEnabled(false); }, [&] { cv->setEnabled(true); }},
        {"group lets clicks through", [&] { group->blocksRaycasts = false; },
         [&] { group->blocksRaycasts = true; }},
    };
    for (const auto& k : cases) {
        // Proves that the previous case was undone, so an empty result further down can only come
        // from the current change.
        ASSERT_EQ(namesAt(mid), std::vector<std::string>{"Target"}) << "before: " << k.what;
        k.spoil();
        EXPECT_TRUE(namesAt(mid).empty()) << k.what;
        k.mend();
    }
    EXPECT_EQ(namesAt(mid), std::vector<std::string>{"Target"});
    EXPECT_TRUE(namesAt({10, 10}).empty()) << "outside the rect";
}

TEST_F(Raycast, MasksClipHitsToTheirRect) {
    GameObject& c = canvas("Canvas");
    GameObject& viewport = image(c, "Viewport", {0, 0}, {100, 100});
    // Keeps Viewport itself out of the hits. The mask uses the rect and clips whether or not its
    // image takes clicks.
    viewport.getComponent<Image>()->raycastTarget = false;
    viewport.addComponent<engine::Mask>();
    image(viewport, "Wide", {0, 0}, {400, 40});
    EXPECT_EQ(namesAt(mid), std::vector<std::string>{"Wide"});
    // Wide reaches from x 200 to 600, so 560 is on it, but the mask ends at 450.
    EXPECT_TRUE(namesAt({560, 300}).empty()) << "the part outside the mask is not hit";
    viewport.getComponent<engine::Mask>()->setEnabled(false);
    EXPECT_EQ(namesAt({560, 300}), std::vector<std::string>{"Wide"});
}

TEST_F(Raycast, DrawListRunsBackToFrontWithClipsAndFadedColours) {
    // Made first but with the higher order, so its badge has to be drawn last.
    GameObject& top = canvas("Top", 2);
    GameObject& c = canvas("Canvas");
    GameObject& viewport = image(c, "Viewport", {0, 0}, {100, 100});
    viewport.addComponent<engine::Mask>();
    viewport.addComponent<engine::CanvasGroup>()->alpha = 0.5f;
    GameObject& label = image(viewport, "Label", {0, 0}, {400, 40});
    label.getComponent<Image>()->raycastTarget = false;  // drawn all the same
    image(top, "Badge");
    image(c, "Hidden").getComponent<Image>()->setEnabled(false);

    auto items = ui().drawList();
    std::vector<std::string> names;
    for (const auto& i : items) names.push_back(i.graphic->gameObject().name);
    // Hidden is left out because its image is disabled. Label is present, since 'raycastTarget'
    // affects hits and not drawing.
    EXPECT_EQ(names, (std::vector<std::string>{"Viewport", "Label", "Badge"}));
    EXPECT_FALSE(items[0].clip.has_value()) << "a mask does not clip its own graphic";
    ASSERT_TRUE(items[1].clip.has_value());
    expectRect(*items[1].clip, 350, 250, 100, 100);
    // The screen rect stays at its full 400x40; the clip is handed over separately, and the
    // renderer has to apply it.
    expectRect(items[1].screenRect, 200, 280, 400, 40);
    // The group sits on Viewport and fades its descendants as well: 1 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
    EXPECT_EQ(items[2].sortingOrder, 2);
}

TEST_F(Raycast, PointerOverUiFollowsThePointer) {
    GameObject& c = canvas("Canvas");
    image(c, "Panel", {0, 0}, {100, 100});
    h.world().input().mouseMove({10, 10});
    h.step();
    EXPECT_FALSE(ui().isPointerOverUi());
    h.world().input().mouseMove(mid);
    h.step();
    EXPECT_TRUE(ui().isPointerOverUi());
    h.find("Panel")->setActive(false);
    // No step since the panel was switched off: the answer must not be left over from the last
    // frame.
    EXPECT_FALSE(ui().isPointerOverUi());
}

}  // namespace
