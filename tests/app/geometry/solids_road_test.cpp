// Grade 8 Visualising Solid Shapes through the real program in an offscreen window: type each asked
// count on the number pad and submit, ten times, and see the won panel (grade 8 sends nothing);
// then a wrong count, the viewer with a solid picked, its counts and highlights, and a drag that
// turns it. Photographed at both sizes.

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "geometry_road.h"
#include "maths/geometry/solid_shapes/solid_shapes.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using geometry_road::Size;

class SolidsRoad : public geometry_road::Road {
  protected:
    void type(int n) {
        std::string steps = "[";
        for (char d : std::to_string(n)) steps += std::string("{\"tap\": \"Key") + d + "\"}, {\"wait\": 1}, ";
        steps += "{\"wait\": 1}]";
        play(steps);
    }
};

TEST_P(SolidsRoad, TenRightCountsWinAndNothingIsSent) {
    openChapter(8, "class8/visualising_solid_shapes", "Visualising Solid Shapes", "tara8", "Tara@123",
                "SubmitButton");
    engine::World& w = app->world();
    auto* quiz = w.findObjectOfType<Class8::ShapeManager>();
    ASSERT_NE(quiz, nullptr);
    photograph("solids_start");
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(quiz->value.has_value());
        type(*quiz->value);
        if (i == 0) photograph("solids_typed");
        play(R"js([{"tap": "SubmitButton"}, {"wait": 2}])js");
        ASSERT_EQ(quiz->Score, i + 1);
    }
    ASSERT_TRUE(w.find("WonPanel")->activeInHierarchy());
    photograph("solids_won");
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
    EXPECT_TRUE(shell::sentDataJournal()[0].won);
    EXPECT_FALSE(shell::sentDataJournal()[0].posted);
    EXPECT_TRUE(loggedResults().empty()) << "the grade 8 poster writes no record";
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());

    play(R"js([{"tap": "WonPanelButton"}, {"wait": 2}])js");
    type(*quiz->value + 1);
    play(R"js([{"tap": "SubmitButton"}, {"wait": 2}])js");
    EXPECT_EQ(quiz->_Health, 2);

    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "VerticesButton", "timeout": 60}, {"wait": 2},
              {"tap": "PentagonalPrismButton"}, {"wait": 2}, {"tap": "FacesButton"}, {"wait": 2}])js");
    EXPECT_EQ(w.find("ValueHolder")->getComponent<engine::Text>()->text, "7");
    photograph("solids_viewer_faces");
    engine::GameObject* holder = w.find("SolidHolder");
    const engine::Quaternion before = holder->transform().rotation();
    play(R"js([{"drag": {"from": [300, 300], "to": [420, 300], "frames": 20}}, {"wait": 3},
              {"tap": "EdgesButton"}, {"wait": 2}])js");
    EXPECT_GT(engine::Quaternion::angle(before, holder->transform().rotation()), 10.f)
        << "the drag turned it";
    EXPECT_EQ(w.find("ValueHolder")->getComponent<engine::Text>()->text, "15");
    photograph("solids_viewer_edges");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, SolidsRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
