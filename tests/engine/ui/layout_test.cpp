/*
 * Checks where layout groups place their children and how a scrolling list, its rows and its bar
 * work together. Positions are compared as screen rectangles with y growing upwards, so rows
 * further down a list have smaller y values. The row and grid tests run the layout directly, while
 * the list tests step the world, because there input, layout and scrolling all take part. The list
 * is built in code: a viewport clips a content object whose height follows its rows, and scrolling
 * moves that content.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Vector2;

namespace {

class Layout : public UiTest {
  protected:
    // Creates the canvas on first use and returns the same one afterwards, so everything in a test
    // shares one parent.
    GameObject& root() {
        if (!canvas_) canvas_ = &canvas("Canvas");
        return *canvas_;
    }
    GameObject* canvas_ = nullptr;
};

TEST_F(Layout, HorizontalRowAlignsUncontrolledChildren) {
    GameObject& row = rect(root(), "Row", {0, 0}, {200, 100});
    auto* g = row.addComponent<engine::HorizontalLayoutGroup>();
    g->spacing = 10;
    g->childAlignment = engine::Alignment::MiddleRight;
    // Forced expansion would share out the row's 110 spare units; without it the children stay
    // packed together and the alignment shows.
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    GameObject& a = rect(row, "A", {0, 0}, {50, 20});
    GameObject& b = rect(row, "B", {0, 0}, {30, 20});
    GameObject& skipped = rect(row, "Skipped", {0, 0}, {30, 20});
    skipped.addComponent<engine::LayoutElement>()->ignoreLayout = true;
    // The children take 50 + 10 + 30 = 90, so the first starts at 500 - 90 = 410 and the second at
    // 410 + 50 + 10 = 470. Vertically, 250 + (100 - 20) / 2 = 290.
    ui().applyLayout();
    // Row spans x 300..500, y 250..350; 90 wide of children sit at the right, centred up and down.
    expectRect(engine::screenRect(a), 410, 290, 50, 20, "a");
    expectRect(engine::screenRect(b), 470, 290, 30, 20, "b");
    expectRect(engine::screenRect(skipped), 385, 290, 30, 20, "ignored child keeps its place");
    // The ignored child is left out of the size as well as the placement; counting it would give
    // 130.
    EXPECT_EQ(g->preferredSize(), Vector2(90, 20));
}

TEST_F(Layout, GridFillsRowsOfFixedColumns) {
    GameObject& board = rect(root(), "Board", {0, 0}, {300, 300});
    auto* g = board.addComponent<engine::GridLayoutGroup>();
    g->cellSize = {50, 50};
    g->spacing = {10, 10};
    g->constraint = engine::GridConstraint::FixedColumnCount;
    g->constraintCount = 3;
    g->padding.left = 5;
    g->padding.top = 5;
    // Seven cells in three columns make three rows, the last with one cell. Their own 10 x 10 size
    // is replaced by the grid's cell size.
    for (int i = 0; i < 7; ++i) rect(board, "Cell" + std::to_string(i), {0, 0}, {10, 10});
    g->rebuild();
    // Board top-left is (250, 450); cell 4 is column 1 of row 1.
    expectRect(engine::screenRect(board.child(4)), 250 + 5 + 60, 450 - 5 - 60 - 50, 50, 50, "cell 4");
    expectRect(engine::screenRect(board.child(6)), 255, 450 - 5 - 120 - 50, 50, 50, "cell 6 starts row 2");
    // Padding 5, three cells of 50 and two gaps of 10 make 175, the same across and down.
    EXPECT_EQ(g->preferredSize(), Vector2(175, 175));

    // Cells now run from the right edge, so cell 0 ends at x 550. The top padding of 5 still
    // applies.
    g->startCorner = engine::GridCorner::UpperRight;
    g->childAlignment = engine::Alignment::UpperRight;
    g->padding.left = 0;
    g->rebuild();
    expectRect(engine::screenRect(board.child(0)), 550 - 50, 450 - 5 - 50, 50, 50, "mirrored start");
}

// Adds a 200 x 100 viewport with five clickable rows, recording the vertical scroll position and
// the index of each clicked row.
class ScrollList : public Layout {
  protected:
    void SetUp() override {
        Layout::SetUp();
        GameObject& view = rect(root(), "Viewport", {0, 0}, {200, 100});
        view.addComponent<engine::Image>();
        view.addComponent<engine::Mask>();
        scroll = view.addComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = engine::MovementType::Clamped;
        GameObject& content = rect(view, "Content", {0, 0}, {0, 0});
        auto* crt = content.rectTransform();
        // Anchored along the viewport's top edge with its pivot at the top: the content takes the
        // viewport's width and grows downwards, so adding rows doesn't shift the first one.
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        crt->pivot = {0.5f, 1};
        auto* list = content.addComponent<engine::VerticalLayoutGroup>();
        list->padding.top = 10;
        list->spacing = 5;
        // Rows are made 80 wide, but the list controls their width and stretches them to 200.
        list->childControlWidth = true;
        list->childForceExpandHeight = false;
        // Takes the height from the list: 10 of padding, five rows of 40 and four gaps of 5 make
        // 230.
        content.addComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
        scroll->content = content;
        scroll->onValueChanged.addListener([this](Vector2 n) { positions.push_back(n.y); });
        // Rows built at run time, as a list from a server reply would be.
        for (int i = 0; i < 5; ++i) {
            GameObject& row = rect(content, "Row" + std::to_string(i), {0, 0}, {80, 40});
            row.addComponent<engine::Image>();
            auto* b = row.addComponent<engine::Button>();
            // The index is captured by value, since the loop variable is gone by the time a row is
            // clicked.
            b->addListener([this, i] { clicked.push_back(i); });
        }
        h.step();
        positions.clear();  // the first layout moved the content from nothing to its rows
    }
    engine::ScrollRect* scroll = nullptr;
    std::vector<float> positions;
    std::vector<int> clicked;
};

TEST_F(ScrollList, RowsAreStackedAndTheContentFitsThem) {
    GameObject& content = *h.find("Content");
    expectRect(engine::screenRect(content), 300, 350 - 230, 200, 230, "content: padding, 5 rows, 4 gaps");
    // The first row's top is 350 - 10 = 340 and its bottom 300. Each further row is 45 lower, so
    // row 2 has its bottom at 210.
    expectRect(engine::screenRect(content.child(0)), 300, 300, 200, 40, "row 0");
    expectRect(engine::screenRect(content.child(2)), 300, 210, 200, 40, "row 2");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);

    // A row added later joins at the next frame.
    rect(content, "Row5", {0, 0}, {80, 40});
    h.step();
    // One more row adds 40 and a gap of 5, so 230 becomes 275.
    EXPECT_NEAR(engine::screenRect(content).height, 275.f, 0.01f);
}

TEST_F(ScrollList, NormalisedPositionAndPagesMoveTheContent) {
    // Position 1 is the top and 0 the bottom. With 230 of content in a view of 100, the largest
    // offset is 130.
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll->contentOffset().y, 130.f, 0.01f);
    // Repeats the current position on purpose: it must not add a call to the list counted below.
    scroll->setVerticalNormalizedPosition(0);
    scroll->snapToPage(2);  // five rows as pages: page 2 is halfway down
    // Pages count from the top: page 2 of 0..4 is 2 / 4 of the way down, an offset of 65.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(scroll->contentOffset().y, 65.f, 0.01f);
    ASSERT_EQ(positions.size(), 2u) << "one call per real change";
    EXPECT_NEAR(positions[0], 0.f, 1e-4f);
    EXPECT_NEAR(positions[1], 0.5f, 1e-4f);
}

TEST_F(ScrollList, DraggingScrollsAndCancelsTheRowsClick) {
    // Row 0 covers y 300..340 while the list is at the top, so this point lies on it.
    h.click({400, 320});
    EXPECT_EQ(clicked, std::vector<int>{0}) << "a still press clicks the row";

    h.touchDown(0, {400, 320});
    h.step();
    // The finger travels 50 upwards in two moves, and the content follows it one to one to offset
    // 50.
    h.touchMove(0, {400, 345});
    h.step();
    h.touchMove(0, {400, 370});
    h.step();
    h.touchUp(0, {400, 370});
    h.step();
    EXPECT_EQ(clicked, std::vector<int>{0}) << "the drag went to the list, so no click";
    EXPECT_NEAR(scroll->contentOffset().y, 50.f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f - 50.f / 130.f, 1e-4f);
    EXPECT_FALSE(scroll->isDragging());

    // Clamped: dragging down past the top stops at the top.
    h.touchDown(0, {400, 320});
    h.step();
    // The list starts 50 down and the finger travels 220 downwards, far more than is left to
    // scroll, so the offset stops at 0.
    h.touchMove(0, {400, 100});
    h.step();
    h.touchUp(0, {400, 100});
    h.step();
    EXPECT_NEAR(scroll->contentOffset().y, 0.f, 0.01f);
    EXPECT_FLOAT_EQ(positions.back(), 1.f);
}

TEST_F(ScrollList, TheBarSpansTheShownShareFollowsTheWheelAndHidesWhenAllFits) {
    GameObject& bar = rect(root(), "Bar", {110, 0}, {10, 100});
    auto* track = bar.addComponent<engine::Image>();
    GameObject& handle = rect(bar, "Handle", {0, 0}, {10, 10});
    handle.addComponent<engine::Image>();
    auto* b = bar.addComponent<engine::ScrollBar>();
    b->scrollRect = scroll;
    b->handle = handle;
    h.step();
    // 100 of 230 shown, from the top.
    EXPECT_NEAR(b->visibleShare(), 100.f / 230.f, 1e-4f);
    // The handle's height is the shown share of the 100 high track, about 43.5, with its top at
    // the track's top, 350.
    expectRect(engine::screenRect(handle), 505, 350 - 100.f * 100.f / 230.f, 10, 100.f * 100.f / 230.f,
               "handle at the top");

    // A wheel notch down over the list shows lower rows; the handle moves down with them.
    h.world().input().mouseMove({400, 300});
    h.world().input().mouseWheel(-1);
    h.step();
    h.step();
    EXPECT_NEAR(scroll->contentOffset().y, 20.f, 0.01f);
    // The handle can travel over the part of the track it doesn't fill. At offset 20 the position
    // is 110 / 130 and the free share 130 / 230, so its lower edge sits about 47.8 above the
    // track's bottom.
    const float start = (1.f - 20.f / 130.f) * (1.f - 100.f / 230.f);
    EXPECT_NEAR(engine::screenRect(handle).y, 250.f + 100.f * start, 0.01f);
    EXPECT_TRUE(handle.activeSelf());
    EXPECT_TRUE(track->enabled());

    // Two rows left fit the view: no bar.
    GameObject& content = *h.find("Content");
    // Goes from the highest index down, so the remaining indexes stay right even if a destroyed
    // child leaves the list at once. Two rows need 10 + 80 + 5 = 95, which fits into 100.
    for (int i = 4; i >= 2; --i) h.world().destroy(content.child(static_cast<size_t>(i)));
    h.step();
    h.step();
    EXPECT_FALSE(b->scrolls());
    // The handle is switched off as a whole object, whereas for the track it is the Image
    // component that is disabled.
    EXPECT_FALSE(handle.activeSelf());
    EXPECT_FALSE(track->enabled());
}

}  // namespace
