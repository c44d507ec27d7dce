/*
 * Plays a matching game in which six term handles are dragged onto boxes holding meanings, and
 * pages through the scene that teaches the terms. Dropping a handle on a free box links the two
 * and switches the box's collider off, which is how a taken box refuses another handle; pressing
 * the handle undoes that. Submit gives a verdict once all six handles are linked, right or wrong,
 * and the links can still be changed afterwards. Drags and presses need frames to run before their
 * effect is read, and the captured log is cleared before a step whose messages matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/euclid_links/euclid_links.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using Class9::c_Linkscript;
using Class9::c_M95_Manager;
using engine::Vector3;

// The terms double as name suffixes, as in HandlePoint and MeaningPoint, so they must match the
// scene's object names exactly.
const std::vector<std::string> kTerms = {"Point", "Line", "Surface", "Axiom", "Postulate", "Theorem"};

class EuclidLinks : public ::testing::Test {
  protected:
    // No scene is opened here, because the tests choose between the game and the teaching scene
    // and some load one repeatedly. The sink goes into a log that outlives the fixture, so
    // TearDown has to take it out again.
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        capture = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(capture);
        ASSERT_TRUE(a.addChapter("class9/introduction_to_euclids_geometry"));
    }
    void TearDown() override { engine::log::removeSink(capture); }

    void openGame() {
        ASSERT_TRUE(a.open("IntroductionToEuclidsGeometry"));
        m = a.object("EuclidManager")->getComponent<c_M95_Manager>();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->links.size(), kTerms.size());
    }
    c_Linkscript* handle(const std::string& term) {
        engine::GameObject* o = a.object("Handle" + term);
        return o ? o->getComponent<c_Linkscript>() : nullptr;
    }
    // The meaning box a handle belongs on, or the one of another term.
    engine::GameObject* rightTarget(const std::string& term) { return handle(term)->CorrectLink->parent(); }
    // rightTarget follows the handle's own anchor up to the box around it, while this one goes by
    // name; the first test compares the two to check how the scene is wired.
    engine::GameObject* target(const std::string& term) { return a.object("Meaning" + term); }
    // Drags a handle onto a box, as the student does, and lets the physics see the move.
    void link(const std::string& term, engine::GameObject& box) {
        // Success is not checked here: a drop on a taken box is a use of this helper too, so
        // callers look at linked() or connectedObj afterwards.
        a.dragObjectTo("Handle" + term, box.transform().position());
        a.frames(2);
    }
    void linkRight(const std::string& term) { link(term, *rightTarget(term)); }
    bool boxOn(engine::GameObject& box) { return box.getComponent<engine::BoxCollider>()->enabled(); }
    std::string panelText() { return m->gameOverPanel->getComponentInChildren<engine::Text>(true)->text; }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> capture;
    c_M95_Manager* m = nullptr;
};

TEST_F(EuclidLinks, EveryTermSitsBesideAnotherMeaningAndEachMeaningIsOneTermsTarget) {
    openGame();
    std::vector<engine::GameObject*> seen;
    for (const std::string& term : kTerms) {
        SCOPED_TRACE(term);
        c_Linkscript* h = handle(term);
        ASSERT_NE(h, nullptr);
        engine::GameObject* box = rightTarget(term);
        EXPECT_EQ(box, target(term)) << "the term's own meaning";
        EXPECT_EQ(box->tag, "Player");
        EXPECT_EQ(&box->child(0), h->CorrectLink.get()) << "the anchor is the box's first child";
        EXPECT_GT(std::abs(box->transform().position().y - h->transform().position().y), 0.1f)
            << "the meaning is not in the term's own row";
        for (engine::GameObject* other : seen) EXPECT_NE(other, box);
        seen.push_back(box);
        EXPECT_FALSE(h->line->enabled()) << "no line at the start";
        EXPECT_EQ(h->line->positionCount(), 2);
    }
    EXPECT_FALSE(m->gameOverPanel->activeSelf());
}

TEST_F(EuclidLinks, AllRightWinsAndAWrongSetLosesOnePostPerSceneWhateverFollows) {
    struct Case {
        const char* name;
        bool swapTwo;
    };
    // Both rounds share one harness and its journal, so counts are taken relative to before, while
    // openGame loads a new scene with a first post of its own.
    for (const Case& c : {Case{"all right", false}, Case{"two swapped", true}}) {
        SCOPED_TRACE(c.name);
        openGame();
        const size_t before = a.journal().size();
        for (const std::string& term : kTerms) {
            // Point goes to Line's box and Line to Point's, so no drop meets a taken box and all
            // six end up linked with four right.
            if (c.swapTwo && term == "Point") {
                link(term, *rightTarget("Line"));
            } else if (c.swapTwo && term == "Line") {
                link(term, *rightTarget("Point"));
            } else {
                linkRight(term);
            }
            ASSERT_TRUE(handle(term)->linked()) << term;
        }
        capture->clear();
        geometry_test::tapUi(a, "SubmitButton");
        const bool won = !c.swapTwo;
        EXPECT_TRUE(m->gameOverPanel->activeSelf());
        EXPECT_EQ(panelText(), won ? "YOU WIN" : "YOU LOSE");
        EXPECT_TRUE(capture->contains(won ? "WIN" : "LOSE"));
        ASSERT_EQ(a.journal().size(), before + 1);
        EXPECT_EQ(a.journal().back().won, won);
        EXPECT_EQ(a.journal().back().gameId, "90452");
        EXPECT_EQ(a.journal().back().chapterName, "Introduction to Euclid's Geometry");
        if (!c.swapTwo) continue;
        // The links stay open: set right and submitted again, the text turns, the scene's first
        // post stays the one that went out.
        linkRight("Point");
        EXPECT_EQ(handle("Point")->connectedObj.get(), nullptr) << "its box is still taken by Line";
        // The refused drag still had an effect: pressing Point released Line's box. Line can now
        // move to its own box, which releases Point's, and the next drag of Point succeeds.
        linkRight("Line");
        linkRight("Point");
        ASSERT_TRUE(handle("Point")->linked() && handle("Line")->linked());
        geometry_test::tapUi(a, "SubmitButton");
        EXPECT_EQ(panelText(), "YOU WIN");
        EXPECT_TRUE(capture->contains("WIN"));
        ASSERT_EQ(a.journal().size(), before + 2);
        EXPECT_TRUE(a.journal().back().won);
        EXPECT_FALSE(a.journal().back().posted) << "only the scene's first result goes out";
    }
}

TEST_F(EuclidLinks, ASubmitWithAHandleAtItsStartDoesNothing) {
    // None linked and five of six linked, where Theorem is the one left at its start.
    for (size_t linked : {size_t{0}, kTerms.size() - 1}) {
        SCOPED_TRACE(linked);
        openGame();
        for (size_t i = 0; i < linked; ++i) linkRight(kTerms[i]);
        const size_t before = a.journal().size();
        capture->clear();
        geometry_test::tapUi(a, "SubmitButton");
        EXPECT_FALSE(m->gameOverPanel->activeSelf());
        EXPECT_FALSE(capture->contains("WIN"));
        EXPECT_FALSE(capture->contains("LOSE"));
        EXPECT_EQ(a.journal().size(), before);
    }
}

TEST_F(EuclidLinks, ATakenTargetRefusesASecondHandle) {
    openGame();
    linkRight("Axiom");
    engine::GameObject& box = *rightTarget("Axiom");
    EXPECT_FALSE(boxOn(box));
    c_Linkscript* theorem = handle("Theorem");
    const Vector3 start = theorem->startPos;
    link("Theorem", box);
    EXPECT_FALSE(theorem->linked());
    EXPECT_EQ(theorem->transform().position(), start) << "back at its start";
    EXPECT_EQ(handle("Axiom")->connectedObj.get(), &box);
    a.frames();
    EXPECT_FALSE(theorem->line->enabled());
}

TEST_F(EuclidLinks, PressingALinkedHandleFreesItsTargetAtOnce) {
    openGame();
    linkRight("Surface");
    c_Linkscript* h = handle("Surface");
    engine::GameObject& box = *rightTarget("Surface");
    ASSERT_TRUE(h->linked());
    EXPECT_EQ(h->transform().position(), h->CorrectLink->transform().position());
    a.frames();
    EXPECT_TRUE(h->line->enabled());
    EXPECT_EQ(h->line->getPosition(0), h->startPos);
    EXPECT_EQ(h->line->getPosition(1), h->CorrectLink->transform().position());

    // Held down on the box: the link is undone before any move.
    const engine::Vector2 p = a.screenOf("HandleSurface");
    a.world().input().mouseMove(p);
    // A press with no touchMove after it shows that the press itself undoes the link. The box must
    // be free again at this point, or the release below would find it taken and be refused.
    a.harness().touchDown(0, p);
    a.frames();
    EXPECT_FALSE(h->linked());
    EXPECT_EQ(h->connectedObj.get(), nullptr);
    EXPECT_TRUE(boxOn(box));
    // Let go on the same box: linked again, and the box taken again.
    a.harness().touchUp(0, p);
    a.frames(2);
    EXPECT_TRUE(h->linked());
    EXPECT_EQ(h->connectedObj.get(), &box);
    EXPECT_FALSE(boxOn(box));

    // Taken away and dropped on another free box: the first one takes a handle again.
    link("Surface", *rightTarget("Theorem"));
    EXPECT_EQ(h->connectedObj.get(), rightTarget("Theorem"));
    EXPECT_TRUE(boxOn(box));
    link("Point", box);
    EXPECT_EQ(handle("Point")->connectedObj.get(), &box);
    EXPECT_FALSE(boxOn(box));
}

TEST_F(EuclidLinks, ADragKeepsTheHandleInThePlaneFacingAlongItsLine) {
    openGame();
    c_Linkscript* h = handle("Postulate");
    // Wherever its depth, a drag takes it to z = 0.
    Vector3 at = h->transform().position();
    h->transform().setPosition({at.x, at.y, -1.5f});
    // The changed depth needs frames to reach the physics before the press is aimed at the handle.
    a.frames(2);
    const engine::Vector2 from = a.screenOf("HandlePostulate");
    const Vector3 goal(1.5f, 2.0f, 0.f);
    const Vector3 s = engine::Camera::main()->worldToScreenPoint(goal);
    a.world().input().mouseMove(from);
    a.harness().touchDown(0, from);
    a.frames();
    for (int i = 1; i <= 6; ++i) {
        // Six even moves lead from the press to the goal: i = 3 is halfway and i = 6 the goal
        // itself. The depth is checked after each move, not just at the end.
        const engine::Vector2 p = from + (engine::Vector2(s.x, s.y) - from) * (static_cast<float>(i) / 6.f);
        a.world().input().mouseMove(p);
        a.harness().touchMove(0, p);
        a.frames();
        EXPECT_FLOAT_EQ(h->transform().position().z, 0.f) << "step " << i;
    }
    at = h->transform().position();
    EXPECT_NEAR(at.x, goal.x, 0.05f);
    EXPECT_NEAR(at.y, goal.y, 0.05f);
    // dir is a point, not a direction: it lies 5 units beyond the handle on the line from its
    // start. A handle 3 units out has dir 8 units from startPos.
    const Vector3 along = (at - h->startPos).normalized();
    EXPECT_LT((h->dir - (at + along * 5.f)).magnitude(), 1e-3f);
    // A dot product of 0.999 between unit vectors allows about 2.6 degrees of error.
    EXPECT_GT(Vector3::dot(h->transform().forward(), along), 0.999f) << "faces dir";
    EXPECT_TRUE(h->line->enabled());
    EXPECT_EQ(h->line->getPosition(0), h->startPos);
    EXPECT_EQ(h->line->getPosition(1), at);
    // Let go between the boxes: home again, still facing dir, the line gone.
    const Vector3 gap = engine::Camera::main()->worldToScreenPoint({-2.3f, -4.8f, 0.f});
    // The pointer is taken to the gap and given a frame before the release, so the handle is let
    // go there and not at the goal.
    a.world().input().mouseMove({gap.x, gap.y});
    a.harness().touchMove(0, {gap.x, gap.y});
    a.frames();
    a.harness().touchUp(0, {gap.x, gap.y});
    a.frames(2);
    EXPECT_FALSE(h->linked());
    EXPECT_EQ(h->transform().position(), h->startPos);
    EXPECT_GT(Vector3::dot(h->transform().forward(), (h->dir - h->startPos).normalized()), 0.999f);
    EXPECT_FALSE(h->line->enabled());
    EXPECT_TRUE(h->gameObject().getComponent<engine::SphereCollider>()->enabled()) << "pressable again";
}

TEST_F(EuclidLinks, ReplayLoadsTheSceneAnewByItsBuildIndex) {
    openGame();
    for (const std::string& term : kTerms) linkRight(term);
    geometry_test::tapUi(a, "SubmitButton");
    ASSERT_TRUE(m->gameOverPanel->activeSelf());
    // A Ref turns false when its component is destroyed, which a plain pointer such as m cannot
    // show. It first proves that the failed replay left the scene alone and later that the
    // successful one replaced it.
    const engine::Ref<c_M95_Manager> before(m);
    // A scene outside the build has no index to load again: said once, the board stays.
    capture->clear();
    geometry_test::tapUi(a, "ReplayButton");
    a.frames(2);
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "no build index"));
    EXPECT_TRUE(before);
    // Inside the chapter, in its manifest's order.
    a.world().scenes().setBuildList({"IntroductionToEuclidsGeometry", "IntroductionToEuclidsGeometryLearn"});
    // The list gives the open scene index 0, so the same button now has something to load. After
    // this m still points into the old scene, hence the separate lookup of fresh.
    geometry_test::tapUi(a, "ReplayButton");
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "IntroductionToEuclidsGeometry");
    auto* fresh = a.object("EuclidManager")->getComponent<c_M95_Manager>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(before) << "the old scene is gone";
    EXPECT_FALSE(fresh->gameOverPanel->activeSelf());
    for (const std::string& term : kTerms) {
        EXPECT_FALSE(handle(term)->linked()) << term;
        EXPECT_EQ(handle(term)->transform().position(), handle(term)->startPos) << term;
    }
}

TEST_F(EuclidLinks, AnEmptyEntryInTheLinksIsReportedAndNothingIsJudged) {
    openGame();
    for (const std::string& term : kTerms) linkRight(term);
    // The empty entry is put among six linked handles, giving seven in all. Nothing else stands in
    // the way of a verdict, so the absent panel and journal entry can be put down to it.
    m->links.insert(m->links.begin() + 2, engine::Ref<c_Linkscript>());
    capture->clear();
    const size_t before = a.journal().size();
    m->f_Submit();
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "links"));
    EXPECT_FALSE(m->gameOverPanel->activeSelf());
    EXPECT_EQ(a.journal().size(), before);
}

TEST_F(EuclidLinks, TheLearnPagesStopAtBothEnds) {
    ASSERT_TRUE(a.open("IntroductionToEuclidsGeometryLearn"));
    auto* learn = a.object("EuclidLearn")->getComponent<Class9::c_M95_Learn>();
    ASSERT_NE(learn, nullptr);
    const auto& pages = learn->learnData;
    ASSERT_GE(pages.size(), 3u);
    // Position, caption and picture are checked together, and text and image must be the scene's
    // own components, so what the page holds is also what the student sees.
    auto shows = [&](size_t page) {
        EXPECT_EQ(learn->count, static_cast<int>(page));
        EXPECT_EQ(learn->text->text, pages[page].topicName);
        EXPECT_EQ(learn->image->sprite.path, pages[page].sprite.path);
        EXPECT_EQ(learn->text, a.object("TopicText")->getComponent<engine::Text>());
        EXPECT_EQ(learn->image, a.object("TopicImage")->getComponent<engine::Image>());
    };
    shows(0);
    geometry_test::tapUi(a, "BackButton");
    shows(0);
    for (size_t i = 1; i < pages.size(); ++i) {
        geometry_test::tapUi(a, "NextButton");
        shows(i);
        EXPECT_FALSE(pages[i].sprite.path.empty());
        EXPECT_NE(pages[i].topicName, pages[i - 1].topicName);
    }
    geometry_test::tapUi(a, "NextButton");
    shows(pages.size() - 1);
    // Going back once from the end must give the last page but one. Had the extra Next been
    // counted past the end, this Back would show the last page again.
    geometry_test::tapUi(a, "BackButton");
    shows(pages.size() - 2);
}

}  // namespace
