/*
 * Tests a gift-wrapping game: a stage draws a solid with random sizes, the student sets a sheet's
 * sides with two sliders, and submitting compares the sheet's area with the solid's surface. A
 * verdict paints the solid, records a result and blocks further submits until the next stage,
 * about a second and a half later or on Space. Since solid and sizes are random, the tests search
 * for a fitting sheet or redraw the stage instead of relying on fixed numbers. The last fixture
 * covers a teaching scene that types out a formula for a tapped solid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/gift_wrap/gift_wrap.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using Class9::c_M913_Learn;
using Class9::c_M913_Manager;
using Class9::e_giftType;
using Class9::WrapVerdict;
using geometry_test::tapUi;

TEST(GiftWrapRules, EachKindsSurfaceWithPiAs22Over7) {
    struct Case {
        e_giftType kind;
        float gl, gh, b, area;
    };
    // gl is the radius, side or length. gh changes meaning with the kind: the cylinder's height,
    // the capsule's full height including both round ends, the cone's slant length. Cube and
    // sphere leave it out, so their 9 and 1 must not affect the result.
    const Case cases[] = {
        {e_giftType::cylinder, 7.f, 3.f, 0.f, 440.f},   // 2 x 22/7 x 7 x 10
        {e_giftType::cube, 2.5f, 9.f, 0.f, 37.5f},      // 6 s^2
        {e_giftType::sphere, 7.f, 1.f, 0.f, 616.f},     // 4 x 22/7 x 49
        {e_giftType::capsule, 3.5f, 10.f, 0.f, 220.f},  // 154 + 2 x 22/7 x 3.5 x 3
        {e_giftType::capsule, 3.5f, 2.f, 0.f, 44.f},    // H below 2r: 154 - 110, under the sphere
        {e_giftType::cone, 7.f, 5.f, 0.f, 110.f},       // the curved surface alone: 22/7 x 7 x 5
        {e_giftType::cuboid, 4.f, 3.f, 2.f, 52.f},      // 2(12 + 8 + 6)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Class9::giftTypeName(c.kind));
        // The tolerance is tight enough to tell 22/7 from pi: the first cylinder would come to
        // about 439.82 with pi.
        EXPECT_NEAR(Class9::giftArea(c.kind, c.gl, c.gh, c.b), c.area, 1e-3f);
    }
}

TEST(GiftWrapRules, BothBoundsOfTheVerdictAreStrict) {
    const float A = 100.f;
    const std::pair<float, WrapVerdict> cases[] = {
        {95.f, WrapVerdict::NotEnough},  {95.01f, WrapVerdict::Wrapped}, {100.f, WrapVerdict::Wrapped},
        {104.99f, WrapVerdict::Wrapped}, {105.f, WrapVerdict::TooMuch},  {1.f, WrapVerdict::NotEnough},
        {400.f, WrapVerdict::TooMuch},
    };
    // Against a surface of 100 the sheet must be off by less than 5: 95 and 105 are refused, 95.01
    // and 104.99 pass.
    for (const auto& [wrap, verdict] : cases) EXPECT_EQ(Class9::judgeWrap(A, wrap), verdict) << wrap;
}

class GiftWrap : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        // The sink is added before the scene opens so that the first stage's log line is caught
        // too.
        capture = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(capture);
        ASSERT_TRUE(a.addChapter("class9/surface_areas_and_volumes"));
        a.addShell(9, "90458", "Surface Areas and Volumes");
        ASSERT_TRUE(a.open("SurfaceAreasAndVolumes"));
        game = a.object("GiftManager")->getComponent<c_M913_Manager>();
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override { engine::log::removeSink(capture); }

    // Moves both sliders as a student would; their change events set the sheet.
    void sheet(int length, int breadth) {
        game->wrapLength->setValue(static_cast<float>(length));
        game->wrapBreadth->setValue(static_cast<float>(breadth));
        a.frames();
    }
    // A whole-number sheet whose area is `offset` away from the solid's surface, give or take
    // `slack`; false when the sliders' range has none.
    bool sheetNear(float offset, float slack) {
        // Tries lengths in order and takes the first breadth that fits. For a surface of 37.5 with
        // offset 0 and slack 5 that is 1 x 33, since 33 - 37.5 = -4.5 while 32 gives -5.5. Both
        // bounds are strict, as in the verdict.
        for (int l = 1; l <= 50; ++l)
            for (int b = 1; b <= 50; ++b) {
                const float d = static_cast<float>(l * b) - (game->AreaofGift + offset);
                if (d > -slack && d < slack) {
                    sheet(l, b);
                    return true;
                }
            }
        return false;
    }
    size_t stages() const {
        size_t n = 0;
        for (const auto& line : capture->lines()) n += line.text.rfind("Area of ", 0) == 0 ? 1 : 0;
        return n;
    }
    // Draws stages until the surface is above 10, where a sheet of 1 is not enough (a small cone's
    // surface is near 3).
    void largeSurface() {
        // ResetStage is called directly and so skips the wait. The limit of 100 draws turns a
        // surface that stays small into a failure instead of an endless loop; above 10, a sheet of
        // 1 is more than 5 short.
        for (int i = 0; i < 100 && game->AreaofGift <= 10.f; ++i) game->ResetStage();
        ASSERT_GT(game->AreaofGift, 10.f);
    }
    std::string verdict() { return a.object("Verdict")->getComponent<engine::Text>()->text; }
    // Which look a renderer of the shown solid wears: true for the wrapper's.
    bool wrapped(size_t i) {
        // Materials are told apart by colour, and a colour that is neither of the two fails the
        // test instead of passing as unwrapped.
        const auto m = game->shapeMeshes[i]->sharedMaterial();
        EXPECT_TRUE(m->color == game->normalMat->color || m->color == game->wrapperMat->color);
        return m->color == game->wrapperMat->color;
    }
    // Calls of the poster that started a post.
    size_t posts() const {
        size_t n = 0;
        for (const auto& e : a.journal()) n += e.posted ? 1 : 0;
        return n;
    }
    int shownSolids() {
        int n = 0;
        for (auto& o : game->objectList) n += o->activeSelf() ? 1 : 0;
        return n;
    }

    kit_test::ActivityHarness a;
    c_M913_Manager* game = nullptr;
    std::shared_ptr<engine::CaptureSink> capture;
};

TEST_F(GiftWrap, EveryStageShowsOneSolidLabelledFromItsDraw) {
    const char* const solids[] = {"Capsule", "Cylinder", "Sphere", "Cube", "Cone", "Cuboid"};
    // Turns a kind's number into a place in objectList, whose order solids follows: kind 0 is at
    // place 1, Cylinder, and kind 3 at place 0, Capsule. A change to either order has to be made
    // here too.
    const size_t shownAt[] = {1, 3, 2, 0, 4, 5};  // by kind
    bool seen[6] = {};
    for (int stage = 0; stage < 60; ++stage) {
        SCOPED_TRACE(stage);
        const auto kind = static_cast<size_t>(game->currentGiftType);
        seen[kind] = true;
        ASSERT_EQ(shownSolids(), 1);
        ASSERT_EQ(game->spawnedObj.get(), game->objectList[shownAt[kind]].get());
        EXPECT_EQ(game->spawnedObj->name, solids[shownAt[kind]]);
        ASSERT_EQ(game->shapeMeshes.size(), 2u);
        EXPECT_FALSE(wrapped(0));
        EXPECT_FALSE(wrapped(1));
        for (float v : {game->gl, game->gh}) {
            EXPECT_GE(v, 1.f);
            EXPECT_LE(v, 10.f);
            // A value of 3.7 gives 37 and matches its rounded self; 3.75 would give 37.5 against
            // 38 and fail.
            EXPECT_FLOAT_EQ(v * 10.f, static_cast<float>(static_cast<int>(v * 10.f + 0.5f))) << "one decimal";
        }
        EXPECT_FLOAT_EQ(game->AreaofGift,
                        Class9::giftArea(game->currentGiftType, game->gl, game->gh, game->breadth));
        std::vector<std::string> labels;
        const auto& children = game->spawnedObj->children();
        // Child 0 is the solid's body with its renderers; the labels start at child 1.
        for (size_t i = 1; i < children.size(); ++i)
            labels.push_back(children[i]->getComponent<engine::TextMesh>()->text);
        auto n = [](float v) { return engine::formatGeneral(v); };
        if (game->currentGiftType == e_giftType::cuboid) {
            EXPECT_GE(game->breadth, 1.f);
            EXPECT_LE(game->breadth, 6.f);
            EXPECT_EQ(labels, (std::vector<std::string>{"l = " + n(game->gl), "b = " + n(game->breadth),
                                                        "h = " + n(game->gh)}));
        } else if (game->currentGiftType == e_giftType::cone) {
            // The cone shows its slant length and its diameter, so a gl of 3.5 is labelled 7 and
            // has to be halved for the area.
            EXPECT_EQ(labels, (std::vector<std::string>{"l = " + n(game->gh), "d = " + n(2 * game->gl)}));
        } else if (game->currentGiftType == e_giftType::cube) {
            EXPECT_EQ(labels, (std::vector<std::string>{"s = " + n(game->gl)}));
        }
        EXPECT_TRUE(capture->contains(
            engine::LogLevel::Info,
            std::string("Area of ") + Class9::giftTypeName(game->currentGiftType) + " is  "));
        game->ResetStage();
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

TEST_F(GiftWrap, AWrappedGiftWinsPostsOnceAndTheNextStageComesAfterTheWait) {
    ASSERT_TRUE(sheetNear(0.f, 5.f));
    EXPECT_EQ(game->AreaofWrap, 0.f) << "nothing judged before the submit";
    tapUi(a, "SubmitButton");
    EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    EXPECT_EQ(verdict(), "Good Job");
    EXPECT_FALSE(game->giftWrap->activeSelf());
    EXPECT_TRUE(wrapped(0));
    EXPECT_TRUE(wrapped(1));
    EXPECT_TRUE(capture->contains(engine::LogLevel::Info, "WIN"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);

    // A second submit in the wait is ignored.
    engine::GameObject* wrapped = game->spawnedObj.get();
    // From here on wrapped is the solid itself and hides the helper of that name. The pointer
    // stays good after the stage changes because solids are shown and hidden, not created anew.
    tapUi(a, "SubmitButton");
    EXPECT_EQ(a.journal().size(), 1u);
    // The same solid must still be up after 1.3 s and the next stage there after 1.7 s, which
    // brackets the wait; the ignored submit must not have lengthened it.
    a.seconds(1.3f);
    EXPECT_EQ(game->spawnedObj.get(), wrapped);
    a.seconds(0.4f);
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    EXPECT_TRUE(game->giftWrap->activeSelf());
    EXPECT_TRUE(game->clickReady);
    EXPECT_EQ(game->wrapLength->value(), 1.f);
    EXPECT_EQ(a.object("LengthSliderValue")->getComponent<engine::Text>()->text, "1");
    EXPECT_EQ(shownSolids(), 1);
    for (auto* r : wrapped->children()[0]->getComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_EQ(r->sharedMaterial()->color, game->normalMat->color)
            << "the last solid is unwrapped for its next turn";

    // A later loss reaches the poster, which sends the first verdict only.
    largeSurface();
    sheet(1, 1);
    tapUi(a, "SubmitButton");
    EXPECT_EQ(verdict(), "Not Enough");
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[1].won);
    EXPECT_EQ(posts(), 1u);
}

TEST_F(GiftWrap, TooMuchHalvesTheSheetUntilTheNextStageAndNotEnoughPaintsOnlyTheFirstRenderer) {
    // 50 x 50 covers every surface the draws give (at most 1257.14) by more than 5.
    sheet(50, 50);
    // A cylinder with radius and height 10 reaches the largest surface: 2 x 22/7 x 10 x 20 =
    // 1257.14, against a sheet of 2500.
    tapUi(a, "SubmitButton");
    EXPECT_EQ(verdict(), "!!Too Much!!");
    EXPECT_EQ(a.object("Verdict")->getComponent<engine::Text>()->color, engine::Color::red());
    EXPECT_FLOAT_EQ(game->giftWrap->transform().localScale.z, 0.75f);
    EXPECT_TRUE(game->giftWrap->activeSelf());
    EXPECT_TRUE(wrapped(0));
    EXPECT_TRUE(wrapped(1));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    a.seconds(1.6f);
    // The next stage must restore the full 1.5; otherwise a second oversized sheet would halve
    // 0.75 again to 0.375.
    EXPECT_FLOAT_EQ(game->giftWrap->transform().localScale.z, 1.5f);

    largeSurface();
    sheet(1, 1);
    tapUi(a, "SubmitButton");
    EXPECT_EQ(verdict(), "Not Enough");
    EXPECT_FALSE(game->giftWrap->activeSelf());
    EXPECT_TRUE(wrapped(0));
    EXPECT_FALSE(wrapped(1));
    EXPECT_TRUE(capture->contains(engine::LogLevel::Info, "Not enough wrap"));
    ASSERT_EQ(a.journal().size(), 2u) << "every verdict goes to the poster";
    EXPECT_EQ(posts(), 1u) << "which sends the scene's first";
}

TEST_F(GiftWrap, SpaceDuringTheWaitMakesOneNewStage) {
    sheet(50, 50);
    tapUi(a, "SubmitButton");
    const size_t before = stages();
    a.harness().pressKey(engine::KeyCode::Space);
    a.frames(2);
    EXPECT_EQ(stages(), before + 1);
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    EXPECT_FLOAT_EQ(game->giftWrap->transform().localScale.z, 1.5f);
    // Two seconds reach beyond the wait begun by the submit. A reset left pending would run in
    // that time and log another stage.
    a.seconds(2.f);
    EXPECT_EQ(stages(), before + 1) << "the pending reset was dropped";
    EXPECT_FLOAT_EQ(game->giftWrap->transform().localScale.z, 1.5f);
}

TEST_F(GiftWrap, ASolidWithOneRendererIsPaintedAsFarAsItGoesWithAnError) {
    // The solid is drawn at random, so the part is removed from all of them. A frame then passes
    // for the removal to take effect before the reset below collects the renderers again.
    for (auto& solid : game->objectList)
        for (engine::GameObject* part : solid->children()[0]->children())
            if (part->name == "Ribbon") a.world().destroy(*part);
    a.frames();
    game->ResetStage();
    ASSERT_EQ(game->shapeMeshes.size(), 1u);
    largeSurface();
    sheet(1, 1);
    tapUi(a, "SubmitButton");
    EXPECT_EQ(verdict(), "Not Enough");
    EXPECT_TRUE(wrapped(0));
    // The absent second renderer is reported but does not stop the verdict: the first is still
    // painted, and the next stage still comes after the wait.
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "field shapeMeshes has 1 renderers"));
    a.seconds(1.6f);
    EXPECT_FALSE(wrapped(0)) << "the next stage unwraps what there is";
}

class GiftLearn : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/surface_areas_and_volumes"));
        ASSERT_TRUE(a.open("SurfaceAreasAndVolumesLearn"));
        learn = a.object("GiftLearn")->getComponent<c_M913_Learn>();
        ASSERT_NE(learn, nullptr);
    }
    std::string shown() { return a.object("InfoText")->getComponent<engine::Text>()->text; }
    kit_test::ActivityHarness a;
    c_M913_Learn* learn = nullptr;
};

TEST_F(GiftLearn, ATappedSolidTypesItsTextAndBlocksTapsUntilClosed) {
    EXPECT_FALSE(a.object("InfoPanel")->activeSelf());
    a.tapObject("SPHERE");
    EXPECT_TRUE(a.object("InfoPanel")->activeSelf());
    EXPECT_FALSE(learn->clickable);
    const std::string head = "<b>SPHERE</b>\n\n";
    EXPECT_EQ(shown().substr(0, head.size()), head);
    const std::string full = head + "Surface area = 4\u03c0r\u00b2\nr: radius";
    // Typed one character every 0.05 s; a character is never shown in half.
    a.seconds(0.12f);
    EXPECT_LT(shown().size(), full.size());
    // The heading stands at once and the rest, 29 characters, takes about 1.45 s, so 0.12 s is too
    // short for it and 3 s is enough. Until then the shown text must be a beginning of the full
    // one.
    EXPECT_EQ(full.compare(0, shown().size(), shown()), 0) << shown();
    a.seconds(3.f);
    EXPECT_EQ(shown(), full);

    a.tapObject("CONE");
    EXPECT_EQ(shown(), full) << "blocked while the panel is up";
    tapUi(a, "CloseButton");
    EXPECT_FALSE(a.object("InfoPanel")->activeSelf());
    EXPECT_TRUE(learn->clickable);
    a.tapObject("CONE");
    a.seconds(0.2f);
    EXPECT_EQ(shown().rfind("<b>CONE</b>\n\nCur", 0), 0u) << shown();
    // Closed mid-typing: the typing stops with it.
    tapUi(a, "CloseButton");
    // Read after closing: one more second could add up to 20 characters if the typing still ran.
    const std::string at = shown();
    a.seconds(1.f);
    EXPECT_EQ(shown(), at);
}

TEST_F(GiftLearn, ATaggedSolidOfAnotherNameShowsNothingAndKeepsTapsBlocked) {
    // The tag still makes the solid tappable, while the text is chosen by name. The tap blocks
    // further ones even when no text matches, and with no panel opened there is nothing to close
    // that would unblock them, so the tap on CONE is ignored.
    a.object("CUBOID")->name = "BOX";
    a.tapObject("BOX");
    EXPECT_FALSE(a.object("InfoPanel")->activeSelf());
    EXPECT_FALSE(learn->clickable);
    a.tapObject("CONE");
    EXPECT_FALSE(a.object("InfoPanel")->activeSelf());
}

}  // namespace
