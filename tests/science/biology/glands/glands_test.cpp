// Grade 8's gland matching through the chapter scene: the row and texts laid out, drops on the
// holders' areas (borders, overlaps, filled holders), Submit's log lines and verdicts with the
// grade's journal, and the learn panel opened by a tapped gland.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "science/biology/glands/glands.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;
using Class8::c_810_Manager;
using Class8::c_gland;
using Class8::e_Glands;

const char* kChapter = "class8/reaching_the_age_of_adolescence";
const char* kGame = "ReachingTheAgeOfAdolescence_Game";

class GlandGame : public LabellingChapter {
  protected:
    void SetUp() override {
        open(kChapter, kGame);
        a.world().scenes().setBuildList(
            {"ReachingTheAgeOfAdolescence", kGame, "ReachingTheAgeOfAdolescence_Learn"});
        press("StartButton");
    }
    c_810_Manager* manager() { return a.object("GlandManager")->getComponent<c_810_Manager>(); }
    c_gland* gland(int i) { return manager()->glandList[static_cast<size_t>(i)].get(); }
    engine::Vector3 holderAt(int i) { return pos("Holder" + std::to_string(i)); }
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // Pressed on the gland, moved to `to` over ten frames, released there. The z seen mid-way.
    float drag(c_gland* g, const engine::Vector3& to) {
        const engine::Vector2 from = screen(g->transform().position());
        const engine::Vector2 end = screen(to);
        a.world().input().mouseMove(from);
        a.harness().touchDown(0, from);
        a.frames();
        float midZ = 0.f;
        for (int i = 1; i <= 10; ++i) {
            const engine::Vector2 p = from + (end - from) * (static_cast<float>(i) / 10.f);
            a.world().input().mouseMove(p);
            a.harness().touchMove(0, p);
            a.frames();
            if (i == 5) midZ = g->transform().position().z;
        }
        a.harness().touchUp(0, end);
        a.frames();
        return midZ;
    }
    // Known glands and texts in place of the drawn ones: gland i of type types[i], text i the first
    // text of textTypes[i].
    void arrange(const std::vector<e_Glands>& types, const std::vector<e_Glands>& textTypes) {
        for (size_t i = 0; i < types.size(); ++i) {
            gland(static_cast<int>(i))->glandName(types[i]);
            manager()->functionList[i]->text = c_gland::functionsOf(textTypes[i])[0];
        }
    }
    size_t logged(const std::string& line) {
        return static_cast<size_t>(std::count_if(log_->lines().begin(), log_->lines().end(),
                                                 [&](const engine::LogLine& l) { return l.text == line; }));
    }
    size_t grade8Entries() { return postsOf(8); }
};

TEST_F(GlandGame, FiveGlandsInAShuffledRowEachTextDescribingItsOwnGland) {
    // Reloads draw again: the layout holds whatever is drawn.
    for (int visit = 0; visit < 12; ++visit) {
        SCOPED_TRACE(visit);
        c_810_Manager* m = manager();
        ASSERT_EQ(m->glandList.size(), 5u);
        std::vector<float> xs;
        for (int i = 0; i < 5; ++i) {
            c_gland* g = gland(i);
            const engine::Vector3 p = g->transform().position();
            EXPECT_EQ(p, g->initPos);
            EXPECT_FLOAT_EQ(p.y, m->startPos.y);
            EXPECT_FLOAT_EQ(p.z, 0.f);
            xs.push_back(p.x);
            EXPECT_EQ(g->gameObject().name, c_gland::nameOf(g->glandName()));
            EXPECT_EQ(g->gameObject().parent(), &m->gameObject());
            // Text i is one of the i-th created gland's own texts, verbatim.
            const auto& own = g->glandFunctions;
            EXPECT_NE(std::find(own.begin(), own.end(), m->functionList[static_cast<size_t>(i)]->text),
                      own.end());
            // Its model, by the table, sits on it.
            static const char* kModels[] = {"AdrenalModel", "OvaryModel",    "PituitaryModel",
                                            "ThyroidModel", "PancreasModel", "TestesModel"};
            const int index = c_810_Manager::modelIndex(static_cast<int>(g->glandName()));
            bool modelled = false;
            for (engine::GameObject* child : g->gameObject().children())
                modelled |= child->name.rfind(kModels[index], 0) == 0 && child->transform().position() == p;
            EXPECT_TRUE(modelled) << g->gameObject().name;
        }
        std::sort(xs.begin(), xs.end());
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(xs[static_cast<size_t>(k)], m->startPos.x + 2.5f * k, 1e-4f);
        EXPECT_FALSE(shown("YouWonPanel"));
        EXPECT_FALSE(shown("YouLoosePanel"));
        // The panels' Play again, as the scene binds it.
        manager()->f_Replay();
        a.frames(2);
        ASSERT_EQ(a.activeScene(), kGame);
        EXPECT_TRUE(shown("TutorialPanel"));
        press("StartButton");
        EXPECT_FALSE(shown("TutorialPanel"));
    }
}

TEST_F(GlandGame, TheModelTableAndTheTexts) {
    const std::vector<std::pair<int, int>> table = {{0, 2}, {1, 3}, {2, 5},  {3, 1},
                                                    {4, 4}, {5, 0}, {6, -1}, {-1, -1}};
    for (auto [type, index] : table) EXPECT_EQ(c_810_Manager::modelIndex(type), index) << type;
    c_gland* g = gland(0);
    g->glandName(e_Glands::ovary);
    ASSERT_EQ(g->glandFunctions.size(), 5u);
    EXPECT_EQ(g->glandFunctions[3], "Releases hormone that controls uterus changes in menstrual cycle.");
    g->glandName(e_Glands::pancreas);  // emptied before the new texts
    ASSERT_EQ(g->glandFunctions.size(), 2u);
    EXPECT_EQ(g->glandFunctions[1], "deficiency of the hormone produced by this causes diabetes.");
}

TEST_F(GlandGame, RightGlandsWinOnceAndSubmitBeforeTheLastDropDoesNothing) {
    arrange({e_Glands::thyroid, e_Glands::pituitary, e_Glands::adrenal, e_Glands::testes, e_Glands::ovary},
            {e_Glands::thyroid, e_Glands::pituitary, e_Glands::adrenal, e_Glands::testes, e_Glands::ovary});
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(drag(gland(i), holderAt(i)), 0.f);
        EXPECT_EQ(gland(i)->transform().position(), holderAt(i));
        EXPECT_TRUE(manager()->holdersArray[static_cast<size_t>(i)].droppedFlag);
    }
    press("SubmitButton");
    EXPECT_EQ(logged("not all entered"), 1u);
    EXPECT_EQ(logged("all entered"), 0u);
    EXPECT_FALSE(shown("YouWonPanel"));
    EXPECT_FALSE(shown("YouLoosePanel"));
    drag(gland(4), holderAt(4) + engine::Vector3(0.5f, -0.4f, 0));  // anywhere on the holder
    EXPECT_EQ(gland(4)->transform().position(), holderAt(4));
    press("SubmitButton");
    EXPECT_EQ(logged("all entered"), 1u);
    EXPECT_EQ(logged("All correct"), 1u);
    EXPECT_TRUE(shown("YouWonPanel"));
    EXPECT_FALSE(shown("YouLoosePanel"));
    press("SubmitButton");
    EXPECT_EQ(logged("All correct"), 2u);
    ASSERT_EQ(grade8Entries(), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted);
    EXPECT_EQ(a.journal().back().gameId, "80306");
}

TEST_F(GlandGame, AGlandOnAnotherTypesTextLosesAndTwoOfOneTypeAreBothRight) {
    // Two thyroids: either may sit under either thyroid text.
    arrange({e_Glands::thyroid, e_Glands::thyroid, e_Glands::pancreas, e_Glands::testes, e_Glands::adrenal},
            {e_Glands::thyroid, e_Glands::thyroid, e_Glands::pancreas, e_Glands::testes, e_Glands::adrenal});
    manager()->functionList[1]->text = c_gland::functionsOf(e_Glands::thyroid)[1];
    const std::vector<int> onto = {1, 0, 2, 4, 3};  // the testes and adrenal swapped
    for (int i = 0; i < 5; ++i) drag(gland(i), holderAt(onto[static_cast<size_t>(i)]));
    press("SubmitButton");
    EXPECT_EQ(logged("all entered"), 1u);
    EXPECT_EQ(logged("WRONG"), 1u);  // stops at the first wrong holder
    EXPECT_EQ(logged("All correct"), 0u);
    EXPECT_TRUE(shown("YouLoosePanel"));
    EXPECT_FALSE(shown("YouWonPanel"));
    ASSERT_EQ(grade8Entries(), 1u);
    EXPECT_FALSE(a.journal().back().won);

    // The same with the last two right: the thyroids crossed still win.
    press("LostReplayButton");
    a.frames(2);
    press("StartButton");
    arrange({e_Glands::thyroid, e_Glands::thyroid, e_Glands::pancreas, e_Glands::testes, e_Glands::adrenal},
            {e_Glands::thyroid, e_Glands::thyroid, e_Glands::pancreas, e_Glands::testes, e_Glands::adrenal});
    manager()->functionList[1]->text = c_gland::functionsOf(e_Glands::thyroid)[1];
    for (int i = 0; i < 5; ++i) drag(gland(i), holderAt(i < 2 ? 1 - i : i));
    press("SubmitButton");
    EXPECT_TRUE(shown("YouWonPanel"));
    EXPECT_EQ(grade8Entries(), 2u);
}

TEST_F(GlandGame, AHolderTakesOneGlandForGoodAndJudgesItWhereverItWent) {
    arrange({e_Glands::pituitary, e_Glands::thyroid, e_Glands::testes, e_Glands::ovary, e_Glands::pancreas},
            {e_Glands::pituitary, e_Glands::thyroid, e_Glands::testes, e_Glands::ovary, e_Glands::pancreas});
    const engine::Vector3 home1 = gland(1)->initPos;
    drag(gland(0), holderAt(0));
    // A second gland on the filled holder is refused: back to its place in the row.
    drag(gland(1), holderAt(0));
    EXPECT_EQ(gland(1)->transform().position(), home1);
    EXPECT_EQ(manager()->holdersArray[0].droppedGland.get(), gland(0));
    // Dropped on the empty board, it goes home too.
    drag(gland(1), engine::Vector3(4.f, 0.4f, 0));
    EXPECT_EQ(gland(1)->transform().position(), home1);
    EXPECT_FALSE(manager()->holdersArray[1].droppedFlag);

    // The pituitary taken out of its holder goes home; the holder keeps it as its answer and
    // refuses the thyroid still.
    drag(gland(0), engine::Vector3(4.f, 0.4f, 0));
    EXPECT_EQ(gland(0)->transform().position(), gland(0)->initPos);
    EXPECT_TRUE(manager()->holdersArray[0].droppedFlag);
    drag(gland(1), holderAt(0));
    EXPECT_EQ(gland(1)->transform().position(), home1);
    // Moved on to holder 1 it fills that one too; holder 0 still judges it there.
    drag(gland(0), holderAt(1));
    EXPECT_EQ(manager()->holdersArray[1].droppedGland.get(), gland(0));
    for (int i = 2; i < 5; ++i) drag(gland(i), holderAt(i));
    press("SubmitButton");
    EXPECT_EQ(logged("WRONG"), 1u);  // holder 1's thyroid text against the pituitary
    EXPECT_TRUE(shown("YouLoosePanel"));
}

TEST_F(GlandGame, HolderAreasIncludeTheirBordersAndOverlapsGoToTheLowerIndex) {
    engine::Transform& area = a.object("Holder2")->transform();
    const engine::Vector3 c = area.position();
    const float hx = area.localScale.x / 2.f, hy = area.localScale.y / 2.f;
    struct Case {
        float dx, dy;
        bool in;
    };
    for (const Case& k : std::vector<Case>{{hx, 0, true},
                                           {-hx, hy, true},
                                           {0, -hy, true},
                                           {hx + 0.01f, 0, false},
                                           {0, hy + 0.01f, false},
                                           {-hx - 0.01f, -hy, false}}) {
        EXPECT_EQ(c_810_Manager::inArea(area, c + engine::Vector3(k.dx, k.dy, 3.f)), k.in)
            << k.dx << "," << k.dy;
    }
    // Through a drag: just inside the corner is taken, just outside sent home.
    drag(gland(0), c + engine::Vector3(hx - 0.05f, hy - 0.05f, 0));
    EXPECT_EQ(gland(0)->transform().position(), c);
    drag(gland(1), holderAt(3) + engine::Vector3(hx + 0.06f, 0, 0));
    EXPECT_EQ(gland(1)->transform().position(), gland(1)->initPos);

    // Holder 4 moved over holder 3: a drop on both fills 3 first, the next one 4.
    a.object("Holder4")->transform().setPosition(holderAt(3) + engine::Vector3(0.5f, 0, 0));
    const engine::Vector3 both = holderAt(3) + engine::Vector3(0.3f, 0, 0);
    drag(gland(2), both);
    EXPECT_EQ(gland(2)->transform().position(), holderAt(3));
    drag(gland(3), both);
    EXPECT_EQ(gland(3)->transform().position(), holderAt(4));
    EXPECT_EQ(manager()->holdersArray[4].droppedGland.get(), gland(3));
}

class GlandLearn : public LabellingChapter {
  protected:
    void tap(const std::string& name) {
        const engine::Vector2 p = a.screenOf(name);
        a.world().input().mouseMove(p);
        a.harness().touchDown(0, p);
        a.frames();
        a.harness().touchUp(0, p);
        a.frames();
    }
};

TEST_F(GlandLearn, ATappedGlandOpensItsTextAndAnUnknownNameKeepsThePreviousOne) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(w);
        open(kChapter, "ReachingTheAgeOfAdolescence_Learn", w, h);
        EXPECT_FALSE(shown("InfoPanel"));
        const std::vector<std::pair<std::string, std::string>> glands = {
            {"kidneyObj", "Adrenal glands"},     {"OvaryObj", "Ovary"},   {"PancreasObj", "Pancreas"},
            {"PituitaryObj", "Pituitary gland"}, {"TestesObj", "Testes"}, {"ThyroidObj", "Thyroid"}};
        for (const auto& [object, title] : glands) {
            tap(object);
            EXPECT_TRUE(shown("InfoPanel")) << object;
            EXPECT_EQ(uiText("InfoText").rfind("<b>" + title + "</b>", 0), 0u) << object;
            press("CloseInfoButton");
            EXPECT_FALSE(shown("InfoPanel"));
        }
        // A body part the panel has no text for: the panel opens with the thyroid's text.
        a.object("PituitaryObj")->name = "BrainObj";
        tap("BrainObj");
        EXPECT_TRUE(shown("InfoPanel"));
        EXPECT_EQ(uiText("InfoText").rfind("<b>Thyroid</b>", 0), 0u);
        press("CloseInfoButton");
        // A tap on nothing opens nothing.
        a.world().input().mouseMove({3.f, 3.f});
        a.harness().touchDown(0, {3.f, 3.f});
        a.frames();
        a.harness().touchUp(0, {3.f, 3.f});
        a.frames();
        EXPECT_FALSE(shown("InfoPanel"));
    }
}

}  // namespace
