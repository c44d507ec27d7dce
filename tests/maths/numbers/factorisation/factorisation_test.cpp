#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/common/buttons.h"
#include "maths/numbers/factorisation/factorization.h"
#include "maths/numbers/factorisation/identities.h"
#include "maths/numbers/factorisation/register_factorisation.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class8::Factorization::CreateField;
using Class8::Factorization::FactorizationManager;
using Class8::Factorization::LHSDecider;
using numbers_test::logCount;
using numbers_test::pressButton;

constexpr int kTries = 400;

class Factorisation : public ::testing::Test {
  protected:
    void SetUp() override {
        registerFactorisation(engine::registry());
        registerNumbersButtons(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/factorisation"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_TRUE(a.open("Factorisation"));
    }
    void play(bool ar = false) {
        if (ar) pressButton(a, "ArToggle");
        pressButton(a, "PlayButton");
        a.seconds(0.2f);
        m = a.object("FactorizationManager")->getComponent<FactorizationManager>();
        ASSERT_NE(m, nullptr);
    }
    LHSDecider* lhs() { return m->EquationList.at(static_cast<size_t>(m->Choice)).get(); }
    CreateField* term(size_t i) { return lhs()->InputFields.at(i).get(); }
    CreateField* variable(size_t i) { return m->XYZ.at(i).get(); }
    // A tap on the middle of a field's box, where the student sees it.
    void tapField(CreateField* f) {
        engine::GameObject* box = f->gameObject().findChild("Box");
        ASSERT_NE(box, nullptr);
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(box->transform().position());
        a.world().input().mouseMove({p.x, p.y});
        a.harness().tap({p.x, p.y});
    }
    void key(const std::string& k) { a.tapObject("Key" + k); }
    // The field tapped, then its digits on the keypad.
    void type(CreateField* f, std::int64_t value) {
        tapField(f);
        for (char c : std::to_string(value)) key(std::string(1, c));
    }
    void check() { key("Check"); }
    // Questions until template `choice` is asked (the draw may repeat one, so a few).
    void ask(int choice) {
        for (int i = 0; i < kTries && m->Choice != choice; ++i) m->NextStep();
        ASSERT_EQ(m->Choice, choice);
        a.frames(1);
    }
    // Types the variables and the terms of (x, y, z).
    void answer(const std::array<std::int32_t, 3>& v, const std::vector<std::int64_t>& terms) {
        const bool z = Class8::Factorization::usesZ(m->Choice);
        for (size_t i = 0; i < (z ? 3u : 2u); ++i) type(variable(i), v[i]);
        for (size_t i = 0; i < terms.size(); ++i) type(term(i), terms[i]);
    }
    std::array<std::int32_t, 3> listed() { return lhs()->curruntValue.variables.at(0); }
    std::vector<std::int64_t> termsOf(const std::array<std::int32_t, 3>& v) {
        return Class8::Factorization::termsOf(m->Choice, v[0], v[1], v[2]);
    }
    void solve() {
        const auto v = listed();
        answer(v, termsOf(v));
        check();
    }
    std::string uiText(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    bool shown(const char* name) { return a.object(name)->activeInHierarchy(); }
    int templatesShown() {
        int n = 0;
        for (auto& l : m->EquationList) n += l->gameObject().parent()->activeSelf() ? 1 : 0;
        return n;
    }

    kit_test::ActivityHarness a;
    FactorizationManager* m = nullptr;
};

TEST_F(Factorisation, ThePlainGameStartsWithLivesScoreAndOneTemplateAsked) {
    play();
    EXPECT_EQ(m->_Health, 3);
    EXPECT_EQ(m->Score, 0);
    EXPECT_EQ(uiText("HealthTxt"), "▐▐▐");
    EXPECT_EQ(uiText("ScoreTxt"), "0");
    EXPECT_EQ(templatesShown(), 1);
    EXPECT_TRUE(lhs()->gameObject().parent()->activeSelf());
    // The result stands at the left side's place, under the template, printed digit by digit.
    ASSERT_TRUE(lhs()->Holder);
    EXPECT_EQ(lhs()->Holder->name, std::to_string(lhs()->curruntValue.result));
    EXPECT_EQ(lhs()->Holder->parent(), &lhs()->gameObject());
    const engine::Vector3 at = lhs()->Holder->transform().position();
    EXPECT_NEAR(at.x, -8.f, 1e-4);
    EXPECT_NEAR(at.y, 2.5f, 1e-4);
    EXPECT_EQ(lhs()->Holder->childCount(), std::to_string(lhs()->curruntValue.result).size());
}

// Every template's rows: each listed triple gives the row's result through the template's own
// terms and combination, and a right answer typed on the keypad scores.
TEST_F(Factorisation, EveryTemplateScoresItsListedTriplesAndTheirTerms) {
    play();
    for (int c = 0; c < Class8::Factorization::kTemplateCount; ++c) {
        for (const auto& row : m->EquationList.at(static_cast<size_t>(c))->possibleValues) {
            ASSERT_FALSE(row.variables.empty()) << c;
            for (const auto& v : row.variables)
                ASSERT_EQ(
                    Class8::Factorization::combine(c, Class8::Factorization::termsOf(c, v[0], v[1], v[2])),
                    row.result)
                    << "template " << c << " row " << row.result;
        }
        ask(c);
        const int score = m->Score;
        solve();
        EXPECT_EQ(m->Score, score + 1) << "template " << c;
        EXPECT_EQ(m->_Health, 3) << "template " << c;
    }
    EXPECT_EQ(uiText("ScoreTxt"), "8");
}

// Each check step, on every template: an incomplete answer only warns; a term that does not
// agree, terms of variables that do not give the result, and variables the row does not list
// each cost a life.
TEST_F(Factorisation, EachCheckStepRefusesOnEveryTemplate) {
    play();
    enum Fault { Incomplete, Term, Combination };
    for (int c = 0; c < Class8::Factorization::kTemplateCount; ++c) {
        for (Fault fault : {Incomplete, Term, Combination}) {
            ask(c);
            m->_Health = 3;
            auto v = listed();
            auto terms = termsOf(v);
            if (fault == Incomplete) {
                terms.back() = 0;  // the last field left empty
            } else if (fault == Term) {
                terms[0] += 1;
            } else {
                // Variables that agree with their terms but give another left side.
                const std::int32_t x = v[0];
                for (std::int32_t shift = 10; shift < 20; ++shift) {
                    v[0] = x + shift;
                    terms = termsOf(v);
                    if (Class8::Factorization::combine(c, terms) != lhs()->curruntValue.result) break;
                }
                ASSERT_NE(Class8::Factorization::combine(c, terms), lhs()->curruntValue.result);
            }
            const int score = m->Score;
            const bool z = Class8::Factorization::usesZ(c);
            for (size_t i = 0; i < (z ? 3u : 2u); ++i) type(variable(i), v[i]);
            for (size_t i = 0; i < terms.size(); ++i)
                if (terms[i] != 0) type(term(i), terms[i]);
            const int asked = m->Choice;
            check();
            EXPECT_EQ(m->Score, score) << "template " << c << " fault " << fault;
            if (fault == Incomplete) {
                EXPECT_EQ(m->_Health, 3) << "template " << c;
                EXPECT_TRUE(shown("WarningPanel")) << "template " << c;
                EXPECT_EQ(m->Choice, asked) << "the question stays";
                a.seconds(0.6f);
                EXPECT_FALSE(shown("WarningPanel"));
            } else {
                EXPECT_EQ(m->_Health, 2) << "template " << c << " fault " << fault;
            }
        }
    }
}

// A right expansion of variables the row does not list: (x + a)(x + b) = 144 from x = 10, a = b = 2
// (the rows list values up to 6 only), and x, y swapped where one order is listed.
TEST_F(Factorisation, ARightExpansionOfUnlistedVariablesCostsALife) {
    play();
    struct Case {
        int choice;
        std::int32_t result;
        std::array<std::int32_t, 3> v;
    };
    for (const Case& k : {Case{3, 144, {10, 2, 2}}, Case{2, 3, {1, 2, 0}}, Case{6, 1, {1, 2, 0}}}) {
        ask(k.choice);
        for (int i = 0; i < kTries && lhs()->curruntValue.result != k.result; ++i) lhs()->SetLHS();
        ASSERT_EQ(lhs()->curruntValue.result, k.result) << k.choice;
        const int health = m->_Health;
        answer(k.v, termsOf(k.v));
        check();
        EXPECT_EQ(m->_Health, health - 1) << "template " << k.choice;
        EXPECT_EQ(m->Score, 0);
    }
}

TEST_F(Factorisation, AFiveDigitCubeIsJudgedWithoutWrapping) {
    play();
    ask(5);
    // 99999³ does not fit 32 bits; typed terms that a wrapped cube could match stay wrong.
    const std::int64_t cube = std::int64_t{99999} * 99999 * 99999;
    const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(cube & 0xFFFFFFFF));
    answer({99999, 1, 0}, {wrapped < 0 ? 1 : wrapped % 100000, 1, 3 * 99999 % 100000, 99999, 1});
    check();
    EXPECT_EQ(m->_Health, 2);
    EXPECT_EQ(m->Score, 0);
}

// Keypad typing into one field: the digits shown, the count, and the limits.
TEST_F(Factorisation, TypingKeepsFiveDigitsAndLeadingZerosOutOfTheValue) {
    play();
    struct Case {
        const char* keys;  // D deletes
        std::int32_t value;
        int length;
        const char* shown;  // "" when no number shows
    };
    const Case cases[] = {
        {"0", 0, 0, "0"},   {"D", 0, 0, ""},   {"123456", 12345, 5, "12345"},  {"12D", 1, 1, "1"},
        {"007", 7, 1, "7"}, {"5DD", 0, 0, ""}, {"99999D7", 99997, 5, "99997"},
    };
    CreateField* f = variable(0);
    for (const Case& k : cases) {
        tapField(f);
        EXPECT_EQ(m->temp.get(), f);
        EXPECT_EQ(f->Value, 0) << "a pressed field empties";
        for (const char* c = k.keys; *c; ++c) key(*c == 'D' ? "Delete" : std::string(1, *c));
        a.frames(1);
        EXPECT_EQ(f->Value, k.value) << k.keys;
        EXPECT_EQ(f->valueLength, k.length) << k.keys;
        if (*k.shown) {
            ASSERT_TRUE(f->Holder) << k.keys;
            EXPECT_EQ(f->Holder->name, k.shown);
            EXPECT_EQ(f->Holder->childCount(), std::string(k.shown).size());
            EXPECT_EQ(f->Holder->parent(), &f->gameObject());
            const engine::Vector3 at = f->Holder->transform().position();
            EXPECT_NEAR(at.x, f->curruntPosForHolder.x, 1e-4);
            EXPECT_NEAR(at.y, f->curruntPosForHolder.y, 1e-4);
        } else {
            EXPECT_FALSE(f->Holder) << k.keys;
        }
    }
}

TEST_F(Factorisation, TheCheckKeyBeforeAnyFieldDoesNothing) {
    play();
    const int asked = m->Choice;
    check();
    a.frames(1);
    EXPECT_FALSE(m->temp);
    EXPECT_FALSE(shown("WarningPanel"));
    EXPECT_EQ(m->_Health, 3);
    EXPECT_EQ(m->Choice, asked);
}

// Three wrong checks lose; every later check with no lives loses again. Ten right ones win, and
// play goes on beneath the win panel. Replay starts over.
TEST_F(Factorisation, LivesAndScoreEndTheGameYetPlayGoesOn) {
    play();
    const size_t before = a.journal().size();
    for (int lost = 1; lost <= 4; ++lost) {
        const auto v = listed();
        auto terms = termsOf(v);
        terms[0] += 1;
        answer(v, terms);
        check();
        EXPECT_EQ(m->_Health, 3 - lost);
        EXPECT_EQ(logCount(a, "PlayerLost"), lost < 3 ? 0 : lost - 2);
    }
    EXPECT_EQ(uiText("HealthTxt"), "");
    EXPECT_TRUE(shown("YouLostPanel"));
    ASSERT_EQ(a.journal().size(), before + 2);
    EXPECT_FALSE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted) << "grade 8 sends nothing";

    pressButton(a, "TryAgainButton");
    a.frames(1);
    EXPECT_FALSE(shown("YouLostPanel"));
    EXPECT_EQ(m->_Health, 3);
    EXPECT_EQ(uiText("HealthTxt"), "▐▐▐");
    EXPECT_EQ(templatesShown(), 1);

    for (int i = 0; i < 10; ++i) solve();
    EXPECT_EQ(m->Score, 10);
    EXPECT_TRUE(shown("YouWonPanel"));
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted);
    pressButton(a, "WonKeepPlayingButton");
    a.frames(1);
    EXPECT_FALSE(shown("YouWonPanel"));
    // Beyond the win: an eleventh right answer scores, three wrong ones still show the loss.
    solve();
    EXPECT_EQ(m->Score, 11);
    for (int lost = 1; lost <= 3; ++lost) {
        const auto v = listed();
        auto terms = termsOf(v);
        terms[0] += 1;
        answer(v, terms);
        check();
    }
    EXPECT_TRUE(shown("YouLostPanel"));
    EXPECT_EQ(a.journal().size(), before + 4);
    EXPECT_FALSE(a.journal().back().won);
}

// The active field stays active over a new question, even when its template is now hidden.
TEST_F(Factorisation, TheActiveFieldOutlivesItsQuestion) {
    play();
    ask(7);
    CreateField* last = term(8);
    tapField(last);
    m->NextStep();
    for (int i = 0; i < kTries && m->Choice == 7; ++i) m->NextStep();
    ASSERT_NE(m->Choice, 7);
    key("4");
    EXPECT_EQ(m->temp.get(), last);
    EXPECT_EQ(last->Value, 4);
    EXPECT_FALSE(last->gameObject().activeInHierarchy());
}

TEST_F(Factorisation, TheVariableLabelsFollowTheTemplate) {
    play();
    struct Case {
        int choice;
        bool y, z, a;
    };
    for (const Case& k :
         {Case{0, true, false, false}, Case{3, false, false, true}, Case{4, true, true, false},
          Case{7, true, true, false}, Case{5, true, false, false}}) {
        ask(k.choice);
        EXPECT_EQ(shown("YLabel"), k.y) << k.choice;
        EXPECT_EQ(shown("ZLabel"), k.z) << k.choice;
        EXPECT_EQ(shown("ALabel"), k.a) << k.choice;
        EXPECT_EQ(shown("BLabel"), k.a) << k.choice;
    }
}

TEST_F(Factorisation, TheLearnAidShowsTheIdentitiesWhileThePointerRests) {
    play();
    EXPECT_FALSE(shown("Equations"));
    const engine::Vector2 aid = a.screenOf("LearnAid");
    a.world().input().mouseMove(aid);
    a.frames(2);
    EXPECT_TRUE(shown("Equations"));
    a.world().input().mouseMove({aid.x - 400.f, aid.y - 300.f});
    a.frames(2);
    EXPECT_FALSE(shown("Equations"));
}

// In AR nothing is asked until the print is found.
TEST_F(Factorisation, TheArVersionWaitsForItsTarget) {
    play(true);
    EXPECT_TRUE(m->isAR);
    a.seconds(1.f);
    EXPECT_EQ(templatesShown(), 0);
    EXPECT_FALSE(lhs()->Holder);
    a.findTarget("factorisation");
    a.frames(2);
    EXPECT_TRUE(m->trackFound);
    EXPECT_EQ(templatesShown(), 1);
    EXPECT_EQ(m->_Health, 3);

    // The tracker moves the print after the fields were made: numbers stay on their fields.
    const engine::Vector3 moved{3.f, 1.f, 0.5f};
    engine::GameObject* print = a.object("ImageTarget");
    print->transform().setPosition(print->transform().position() + moved);
    m->NextStep();
    const engine::Vector3 result = lhs()->Holder->transform().position();
    EXPECT_NEAR(result.x, -8.f + moved.x, 1e-4);
    EXPECT_NEAR(result.y, 2.5f + moved.y, 1e-4);
    CreateField* f = variable(0);
    type(f, 7);
    ASSERT_TRUE(f->Holder);
    const engine::Vector3 at = f->Holder->transform().position();
    const engine::Vector3 field = f->gameObject().transform().position();
    EXPECT_NEAR(at.x, field.x + 1.f, 1e-4) << "to the right of the field";
    EXPECT_NEAR(at.y, field.y, 1e-4);
    EXPECT_NEAR(at.z, field.z, 1e-4);
    print->transform().setPosition(print->transform().position() - moved);
    m->NextStep();

    // Back to the menu and in again: a fresh copy waits for its own target.
    pressButton(a, "MenuButton");
    a.seconds(0.2f);
    pressButton(a, "PlayButton");
    a.seconds(0.2f);
    m = a.object("FactorizationManager")->getComponent<FactorizationManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isAR);
    EXPECT_EQ(m->Score, 0);
    EXPECT_EQ(templatesShown(), 0);
    a.findTarget("factorisation");
    a.frames(2);
    EXPECT_EQ(templatesShown(), 1);
    solve();
    EXPECT_EQ(m->Score, 1);
}

// The number's place from the field's own: below-left, further down, or to the right (which wins).
TEST(FactorisationField, TheNumberStandsWhereTheFieldSays) {
    registerFactorisation(engine::registry());
    kit_test::ActivityHarness a;
    ASSERT_TRUE(a.addFixture("maths/numbers/factorisation/field_places.json"));
    ASSERT_TRUE(a.open("FieldPlaces"));
    struct Case {
        const char* field;
        float x, y;
    };
    for (const Case& k :
         {Case{"Plain", 1.f, 2.f}, Case{"Down", 1.f, 1.f}, Case{"Right", 3.f, 3.f}, Case{"Both", 3.f, 3.f}}) {
        auto* f = a.object(k.field)->getComponent<CreateField>();
        EXPECT_NEAR(f->curruntPosForHolder.x, k.x, 1e-5) << k.field;
        EXPECT_NEAR(f->curruntPosForHolder.y, k.y, 1e-5) << k.field;
        // A variable field is emptied by the first question, which removes its number's holder.
        if (std::string(k.field) == "Plain") {
            EXPECT_FALSE(f->Holder);
        } else {
            ASSERT_TRUE(f->Holder) << k.field;
            EXPECT_EQ(f->Holder->parent(), &f->gameObject());
        }
    }
    // A scene without templates: errors named, nothing asked, no crash on a check.
    auto* m = a.object("Manager")->getComponent<FactorizationManager>();
    int errors = 0;
    for (const auto& l : a.harness().log().lines())
        if (l.text.find("field EquationList has no template") != std::string::npos) ++errors;
    EXPECT_GE(errors, 1);
    m->SetHolder(a.object("Plain")->getComponent<CreateField>());
    m->SetInput(3);
    m->SetInput(-2);
    a.frames(1);
    EXPECT_EQ(m->_Health, 3);
    EXPECT_EQ(m->Score, 0);
}

}  // namespace
