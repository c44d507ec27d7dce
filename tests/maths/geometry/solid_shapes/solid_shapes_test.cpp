/*
 * Checks the solid-counting quiz, the viewer that shows one solid with its counts, and the drag
 * that turns a solid. The quiz tests read the expected count from the quiz itself, type it on the
 * pad and submit it, while a separate table of true counts guards those values. The drag tests
 * replay one gesture at several frame rates, by mouse and by touch, and compare the resulting
 * turns. Each scene is opened through a small helper that owns its own harness, so no state passes
 * from one opening to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/register_geometry.h"
#include "maths/geometry/solid_shapes/solid_shapes.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using Class8::PropertyDecider;

struct Solids {
    // Uses EXPECT because googletest's ASSERT macros return from the function and cannot be used
    // in a constructor; a scene that fails to open is therefore reported, but the test goes on.
    explicit Solids(const std::string& scene) {
        registerGeometryComponents(engine::registry());
        EXPECT_TRUE(a.addChapter("class8/visualising_solid_shapes"));
        EXPECT_TRUE(a.open(scene));
    }
    kit_test::ActivityHarness a;
};

TEST(SolidShapes, EverySolidCarriesItsTrueCountsAndAMarkForEachPart) {
    // name: vertices, faces, edges
    const std::map<std::string, std::tuple<int, int, int>> truth = {
        {"Cube", {8, 6, 12}},         {"Cuboid", {8, 6, 12}},     {"TriangularPrism", {6, 5, 9}},
        {"SquarePyramid", {5, 5, 8}}, {"Tetrahedron", {4, 4, 6}}, {"PentagonalPrism", {10, 7, 15}}};
    Solids s("VisualisingSolidShapes");
    auto* quiz = s.a.world().findObjectOfType<Class8::ShapeManager>();
    ASSERT_EQ(quiz->ShapeArray.size(), truth.size());
    for (const auto& p : quiz->ShapeArray) {
        SCOPED_TRACE(p->gameObject().name);
        // The lookup is by object name, and at() throws for a solid missing from the table, so a
        // new or renamed solid cannot slip through.
        const auto [v, f, e] = truth.at(p->gameObject().name);
        EXPECT_EQ(p->GetValue(0), v);
        EXPECT_EQ(p->GetValue(1), f);
        EXPECT_EQ(p->GetValue(2), e);
        // Only 0 to 2 name a property; the next index must give no value rather than a number.
        EXPECT_EQ(p->GetValue(3), std::nullopt);
        EXPECT_EQ(static_cast<int>(p->Vertice->childCount()), v);
        // The scene wires the face tiles to Edge and the edge bars to Face, so that SetFace (which shows
        // Edge) shows the faces.
        EXPECT_EQ(static_cast<int>(p->Edge->childCount()), f);
        EXPECT_EQ(static_cast<int>(p->Face->childCount()), e);
    }
}

TEST(SolidShapes, TheNumberPadKeepsFiveDigitsAndDeletesDownToAnswer) {
    struct Case {
        const char* name;
        // Keys are pressed in order, with -1 as delete. After 4, 2, -1 the input is 4; a further
        // delete would leave 0, which is shown as the word "Answer" instead of a digit.
        std::vector<int> keys;
        int input;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"a leading zero vanishes", {0, 7}, 7, "7"},
        {"six digits keep five", {1, 2, 3, 4, 5, 6}, 12345, "12345"},
        {"delete on nothing", {-1}, 0, "Answer"},
        {"delete on nothing, then six digits", {-1, 9, 8, 7, 6, 5, 4}, 98765, "98765"},
        {"delete one of two", {4, 2, -1}, 4, "4"},
        {"delete the only digit", {4, -1}, 0, "Answer"},
        {"a key that is no digit", {3, 11}, 3, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so digits typed in one do not carry over into the next.
        Solids s("VisualisingSolidShapes");
        auto* quiz = s.a.world().findObjectOfType<Class8::ShapeManager>();
        for (int key : c.keys) quiz->UpdatePlayerValue(key);
        EXPECT_EQ(quiz->playerInput, c.input);
        EXPECT_EQ(quiz->AnswerField->text, c.shown);
    }
}

// The asked count of the solid on show, typed on the pad's keys.
void typeAnswer(kit_test::ActivityHarness& a, int n) {
    const std::string digits = std::to_string(n);
    for (char d : digits) geometry_test::tapUi(a, std::string("Key") + d);
}

TEST(SolidShapes, TenRightCountsWinAndThreeWrongOnesLoseWhileQuestionsGoOn) {
    Solids s("VisualisingSolidShapes");
    auto* quiz = s.a.world().findObjectOfType<Class8::ShapeManager>();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(quiz->value.has_value());
        int shown = 0;
        // Adds each activeSelf() as 0 or 1, so the sum is the number of solids on show.
        for (const auto& p : quiz->ShapeArray) shown += p->gameObject().activeSelf();
        EXPECT_EQ(shown, 1) << "one solid at a time";
        EXPECT_TRUE(quiz->ShapeArray[static_cast<size_t>(quiz->ShapeChoice)]->gameObject().activeSelf());
        typeAnswer(s.a, *quiz->value);
        geometry_test::tapUi(s.a, "SubmitButton");
        EXPECT_EQ(quiz->Score, i + 1);
        // Submitting has to empty the pad, otherwise the next answer would be appended to this
        // one.
        EXPECT_EQ(quiz->AnswerField->text, "Answer");
    }
    EXPECT_TRUE(quiz->youWonPanel->activeSelf());
    ASSERT_EQ(s.a.journal().size(), 1u);
    EXPECT_TRUE(s.a.journal()[0].won);
    EXPECT_FALSE(s.a.journal()[0].posted) << "grade 8 sends nothing";
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    // The won panel is still up and has not been dismissed, yet submissions keep counting. One
    // more than the asked count is a sure miss, such as 13 where 12 is asked, and three misses use
    // up all the lives.
    for (int i = 0; i < 3; ++i) {
        typeAnswer(s.a, *quiz->value + 1);
        geometry_test::tapUi(s.a, "SubmitButton");
    }
    engine::log::removeSink(capture);
    EXPECT_EQ(quiz->_Health, 0);
    EXPECT_EQ(quiz->HealthTxt->text, "");
    EXPECT_TRUE(quiz->youLostPanel->activeSelf());
    EXPECT_TRUE(capture->contains(engine::LogLevel::Info, "PlayerLost"));
    // The loss is a second entry, added after the win rather than replacing it.
    ASSERT_EQ(s.a.journal().size(), 2u);
    EXPECT_FALSE(s.a.journal()[1].won);
    EXPECT_TRUE(quiz->value.has_value()) << "a question is drawn under the panel";
    // Restarting takes a tap here, and that single tap must clear the won panel left from earlier
    // as well as the lost one.
    geometry_test::tapUi(s.a, "LostPanelButton");
    EXPECT_FALSE(quiz->youLostPanel->activeSelf());
    EXPECT_FALSE(quiz->youWonPanel->activeSelf());
    EXPECT_EQ(quiz->HealthTxt->text, "\u2590\u2590\u2590");
    EXPECT_EQ(quiz->ScoreTxt->text, "0");
}

TEST(SolidShapes, TheViewerShowsAPickedSolidItsCountsAndItsHighlights) {
    Solids s("VisualisingSolidShapesViewer");
    auto* learn = s.a.world().findObjectOfType<Class8::VSSLearn>();
    geometry_test::tapUi(s.a, "PentagonalPrismButton");
    EXPECT_EQ(learn->NameHolder->text, "PentagonalPrism");
    PropertyDecider& prism = *learn->ShapeArray[5];
    EXPECT_TRUE(prism.gameObject().activeSelf());
    // Pairs each button with its count and the group it must reveal. Faces go with Edge and edges
    // with Face, following the scene's wiring, so swapping these two rows to match the names would
    // break the check.
    const std::vector<std::tuple<const char*, const char*, engine::GameObject*>> controls = {
        {"VerticesButton", "10", prism.Vertice.get()},
        {"FacesButton", "7", prism.Edge.get()},
        {"EdgesButton", "15", prism.Face.get()}};
    for (const auto& [control, count, shown] : controls) {
        SCOPED_TRACE(control);
        geometry_test::tapUi(s.a, control);
        EXPECT_EQ(learn->ValueHolder->text, count);
        // Goes through all three groups, so the two that were not asked for must be hidden as
        // well.
        for (engine::GameObject* mark : {prism.Vertice.get(), prism.Face.get(), prism.Edge.get()})
            EXPECT_EQ(mark->activeSelf(), mark == shown) << mark->name;
    }
    geometry_test::tapUi(s.a, "CubeButton");
    EXPECT_FALSE(prism.gameObject().activeSelf());
    // The cube is on show by now, but 15 is still the prism's edge count from the last button
    // tapped, which proves that no new value was looked up.
    learn->PropertyToShow("Corners");
    EXPECT_EQ(learn->ValueHolder->text, "15") << "an unknown property writes the last value again";
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    // The valid indexes run from 0 to 5, so these are the nearest ones outside at either end. Both
    // must log an error and leave the cube, index 0, selected.
    for (int bad : {-1, 6}) learn->ShapeToShow(bad);
    engine::log::removeSink(capture);
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "ShapeToShow(6)"));
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "ShapeToShow(-1)"));
    EXPECT_EQ(learn->Index, 0);
    EXPECT_TRUE(learn->ShapeArray[0]->gameObject().activeSelf()) << "nothing changes";
}

// The holder's turn after one drag from (400, 300) by (dx, dy) pixels over half a second; `grade9`
// turns it with the grade 9 type in place of the scene's grade 8 one.
engine::Quaternion dragTurn(float fps, bool touch, float dx, float dy, bool grade9 = false) {
    Solids s("VisualisingSolidShapesViewer");
    s.a.harness().frameTime = 1.f / fps;
    engine::GameObject* holder = s.a.object("SolidHolder");
    if (grade9) {
        // The scene's own rotation object is switched off first, or both would turn the same
        // holder and the angle would not be that of the grade 9 type alone.
        s.a.object("Rotation")->setActive(false);
        auto* turn = s.a.world().createObject("Rotation9").addComponent<Class9::RotationManager>();
        turn->Shape3D = holder;
    }
    const engine::Quaternion before = holder->transform().rotation();
    auto& input = s.a.world().input();
    const engine::Vector2 from(400.f, 300.f);
    // Half a second's worth of frames: 15 at 30 fps, 30 at 60 and 60 at 120. The path is the same
    // each time, only cut into more or fewer steps.
    const int frames = static_cast<int>(std::lround(fps / 2.f));
    // The pointer is put at the starting point and given two frames before the press, so the jump
    // to that point is not part of the drag.
    input.mouseMove(from);
    s.a.frames(2);
    if (touch)
        s.a.harness().touchDown(0, from);
    else
        input.mouseButton(0, true);
    s.a.frames();
    for (int i = 1; i <= frames; ++i) {
        const engine::Vector2 p =
            from + engine::Vector2(dx, dy) * (static_cast<float>(i) / static_cast<float>(frames));
        if (touch)
            s.a.harness().touchMove(0, p);
        else
            input.mouseMove(p);
        s.a.frames();
    }
    // Idle frames before the release let the last move take effect, and those after it would
    // expose a turn that carries on once the pointer is up.
    s.a.frames(3);
    if (touch)
        s.a.harness().touchUp(0, from + engine::Vector2(dx, dy));
    else
        input.mouseButton(0, false);
    s.a.frames(3);
    // Multiplying by the inverse of the starting rotation leaves just the turn made by the drag,
    // so the result can be compared with fixed angles whatever pose the solid began in.
    return holder->transform().rotation() * engine::Quaternion::inverse(before);
}

float degreesBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    return engine::Quaternion::angle(a, b);
}

TEST(SolidShapes, OneDragTurnsTheSolidAlikeAtAnyFrameRateByMouseOrTouch) {
    // Serves as the reference for the later runs. 200 pixels at 0.2 degrees each make 40 degrees;
    // the first check tests the size of the turn and the second its axis and sign, a rightward
    // drag being a negative turn about y.
    const engine::Quaternion sideways = dragTurn(60.f, false, 200.f, 0.f);
    EXPECT_NEAR(degreesBetween(sideways, engine::Quaternion::identity()), 40.f, 0.5f)
        << "0.2 degrees a pixel";
    EXPECT_NEAR(degreesBetween(sideways, engine::Quaternion::euler(engine::Vector3(0, -40.f, 0))), 0.f, 0.5f)
        << "a sideways drag spins about the vertical";
    // 150 pixels at the same rate make the 30 degrees expected about x.
    const engine::Quaternion upward = dragTurn(60.f, false, 0.f, 150.f);
    EXPECT_NEAR(degreesBetween(upward, engine::Quaternion::euler(engine::Vector3(30.f, 0, 0))), 0.f, 0.5f)
        << "an upward drag tips about the horizontal";
    for (float fps : {30.f, 120.f}) {
        for (bool touch : {false, true}) {
            SCOPED_TRACE(std::to_string(fps) + (touch ? " fps, touch" : " fps, mouse"));
            // The half degree allowed equals 2.5 pixels of drag. Even at 120 fps one step is about
            // 3.3 pixels, or 0.67 degrees, so a single lost or doubled step fails the check.
            EXPECT_NEAR(degreesBetween(dragTurn(fps, touch, 200.f, 0.f), sideways), 0.f, 0.5f);
        }
    }
    EXPECT_NEAR(degreesBetween(dragTurn(60.f, true, 200.f, 0.f, true), sideways), 0.f, 0.5f)
        << "the grade 9 type turns alike";
    // The test adds the grade 9 type directly in code, so its registration under this name needs a
    // check of its own.
    EXPECT_NE(engine::registry().find("Class9.RotationManager"), nullptr);
}

}  // namespace
