// Structure of the atom through the real program in an offscreen window: log in as a grade 9
// student, open the chapter from the chapter list, start the plain atom game, let the story type,
// build hydrogen right, mend a wrong helium and a wrong lithium, and see the lose text and the one
// loss posted.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "pointer_steps.h"
#include "science/chemistry/atom_shells/atom_shells.h"
#include "showcase_road.h"
#include "standin/server.h"

namespace {

namespace fs = std::filesystem;
using apptest::findAny;
using chemroad::Pointer;

// What to do at each element: the shell of each electron from the table, then the mends (an
// electron of one shell onto another) once all are placed.
struct Plan {
    std::string drops;
    std::vector<std::pair<char, char>> mends;
};

class AtomPlayer {
  public:
    explicit AtomPlayer(engine::World& w) : w_(w) {}

    // The next move of the element in play; false when it has none left.
    bool next(Pointer& p) {
        auto* game = findAny(w_, "gameManager")->getComponent<Class9::c_94_Manager>();
        const int element = game->index;
        if (element != element_) {
            element_ = element;
            dropped_ = 0;
            mended_ = 0;
            for (int& n : perShell_) n = 0;
        }
        static const Plan plans[] = {{"K", {}}, {"KL", {{'L', 'K'}}}, {"KKM", {{'M', 'L'}}}};
        if (element < 1 || element > 3) return false;
        const Plan& plan = plans[element - 1];
        const engine::Vector3 nucleus = game->questionElement->transform().position();
        for (const char* shell : {"K", "L", "M", "N"}) {
            engine::GameObject* handle = findAny(w_, std::string(shell) + "Handle");
            if (handle && handle->activeSelf()) {
                p.drag(handle->transform().position(), nucleus);
                return true;
            }
        }
        if (dropped_ < plan.drops.size()) {
            for (auto& e : game->electronsArray)
                if (e && e->activeSelf() && e->parent() == &game->gameObject()) {
                    p.drag(e->transform().position(), over(nucleus, plan.drops[dropped_++]));
                    return true;
                }
            return false;
        }
        if (mended_ < plan.mends.size()) {
            const auto [from, to] = plan.mends[mended_++];
            auto* ring = ringOf(*game, from);
            for (auto& e : game->electronsArray)
                if (e && e->activeSelf() && e->parent() == &ring->gameObject()) {
                    p.drag(e->transform().position(), over(nucleus, to));
                    return true;
                }
        }
        return false;
    }

  private:
    static Class9::c_94_Orbit* ringOf(Class9::c_94_Manager& g, char shell) {
        return shell == 'K'   ? g.Kshell.get()
               : shell == 'L' ? g.Lshell.get()
               : shell == 'M' ? g.Mshell.get()
                              : g.Nshell.get();
    }
    // Over a shell's ring on the nucleus, each drop at its own angle.
    engine::Vector3 over(const engine::Vector3& nucleus, char shell) {
        const int i = shell == 'K' ? 0 : shell == 'L' ? 1 : shell == 'M' ? 2 : 3;
        const float r = i == 0 ? 1.2f : i == 1 ? 2.9f : i == 2 ? 4.3f : 5.7f;
        const float angle = (i == 0 ? 3.1416f : 0.785f) * static_cast<float>(perShell_[i]++) + 0.2f;
        return nucleus + engine::Vector3(r * std::sin(angle), 0.f, -r * std::cos(angle));
    }
    engine::World& w_;
    int element_ = 0;
    size_t dropped_ = 0, mended_ = 0;
    int perShell_[4] = {0, 0, 0, 0};
};

class StructureOfTheAtomRoad : public apptest::ShowcaseRoad {
  protected:
    void SetUp() override { open("structure_of_the_atom", "Chemistry", 90200); }

    std::string script() {
        auto snap = [&](const std::string& name) {
            return "{\"screenshot\": \"" + shot(name) + "\"}, {\"wait\": 2},";
        };
        std::string s = "[" + apptest::loginSteps("asha9", "Asha@123") + R"js(,
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tapText": "Chemistry"}, {"waitFor": "ChapterCard(Clone)"}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": "GameButton"}, {"wait": 5},)js";
        s += snap("menu");
        s +=
            R"js({"tap": "ElementsButton"}, {"waitFor": "Hydrogen"}, {"wait": 5}, {"tap": "Hydrogen"},
            {"wait": 3},)js";
        s += snap("cards");
        s += R"js({"tap": "BackButton"}, {"waitFor": "GameButton"}, {"wait": 3},
            {"tap": "GameButton"}, {"waitFor": "StoryPanelBox1"}, {"waitSeconds": 2},)js";
        s += snap("story");
        // The story types for many frames first: on a loaded machine that is more than the default.
        s += R"js({"waitFor": "KShell", "timeout": 180}, {"waitSeconds": 2},)js";
        s += snap("game");
        s += R"js({"waitSeconds": 120}])js";
        return s;
    }
};

TEST_P(StructureOfTheAtomRoad, AWrongHeliumAndAWrongLithiumLoseTheGameOnce) {
    orrery::Settings s = settings(script());
    apptest::LogCapture logCapture;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    engine::World& w = app.world();

    Pointer pointer;
    AtomPlayer player(w);
    bool storyTyped = false, loseText = false, over = false, nestedShot = false;
    int moves = 0;
    while (app.frame()) {
        over = logCapture.sink->contains("GAME OVER LOSE");
        if (over && !app.server()->requestsTo(standin::Route::ResultPost).empty()) break;
        if (w.scenes().activeSceneName() != "Atom_Game") continue;
        engine::GameObject* game = findAny(w, "gameManager");
        if (!game || !game->activeInHierarchy()) continue;
        storyTyped = storyTyped || logCapture.sink->contains("storydone");
        if (engine::GameObject* lose = findAny(w, "LosePanel"); lose && lose->activeInHierarchy())
            loseText = true;
        // The rings nested on the nucleus after a right element, each in its own shade.
        if (engine::GameObject* right = findAny(w, "ResultPanel");
            !nestedShot && right && right->activeInHierarchy())
            nestedShot = app.requestScreenshot(shot("nested"));
        if (!pointer.busy() && player.next(pointer)) {
            ASSERT_LT(++moves, 40);
        }
        pointer.feed(w.input());
    }
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    // Let the post be answered.
    apptest::frameUntil(app, [&] { return !app.server()->requestsTo(standin::Route::ResultPost).empty(); });
    EXPECT_TRUE(storyTyped);
    EXPECT_TRUE(logCapture.sink->contains("Next Element"));
    EXPECT_TRUE(logCapture.sink->contains("WRONG ANSWER"));
    EXPECT_TRUE(logCapture.sink->contains("LOSE"));
    EXPECT_TRUE(loseText);
    EXPECT_TRUE(logCapture.sink->contains("GAME OVER LOSE"));
    auto posts = app.server()->requestsTo(standin::Route::ResultPost);
    ASSERT_EQ(posts.size(), 1u);
    auto body = nlohmann::json::parse(posts[0].body);
    EXPECT_EQ(body["data"]["gameId"], "90204");
    EXPECT_EQ(body["data"]["status"], false);
    EXPECT_TRUE(nestedShot);
    for (const char* name : {"menu", "cards", "story", "game", "nested"})
        EXPECT_TRUE(fs::exists(shot(name)) && fs::file_size(shot(name)) > 1000) << name;
    keepShots();
}

INSTANTIATE_TEST_SUITE_P(Sizes, StructureOfTheAtomRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
