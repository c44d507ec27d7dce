#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "shell/chapters/chapter_load.h"
#include "tests/shell/home/logged_in_fixture.h"

namespace {

// How many chapters the shipped seed lists under a subject: the stand-in serves them all.
size_t seedChapterCount(int subjectId) {
    // A missing or malformed seed throws in parse, while an unknown subject gives 0, which the
    // caller's lower bound of 3 turns into a failure.
    std::ifstream in(std::string(ORRERY_SOURCE_DIR) + "/content/server/catalog.json");
    const nlohmann::json catalog = nlohmann::json::parse(in);
    for (const auto& grade : catalog["classes"])
        for (const auto& subject : grade["subjects"])
            if (subject["id"] == subjectId) return subject["chapters"].size();
    return 0;
}

class ChapterList : public LoggedInFixture {
  protected:
    // Opens a subject scene as its home card does, with the subject chosen.
    void openSubject(const std::string& scene, int subjectId, bool waitForCards = true) {
        // Must come before the scene loads, because the list's request takes its subject from the
        // session.
        session->subjectId = subjectId;
        ASSERT_TRUE(h().loadScene(scene));
        list = world().findObjectOfType<chapterLoad>();
        ASSERT_NE(list, nullptr);
        // Tests in which no card will come pass false; waiting would run into the timeout and fail
        // them.
        if (waitForCards) {
            ASSERT_TRUE(waitFor([&] { return cards().size() > 0; }));
        }
    }

    // Children already marked for destruction can still hang under the container, so they are left
    // out of the count.
    std::vector<engine::GameObject*> cards() const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* c : list->chaptersContainer->children())
            if (!c->destroyPending()) out.push_back(c);
        return out;
    }

    // Relies on the card's first child holding the Text component; there is no null check, so a
    // changed card layout breaks here first.
    static std::string label(const engine::GameObject& card) {
        return card.child(0).getComponent<engine::Text>()->text;
    }

    // An unset message field reads as empty text, so a test waiting for a message times out
    // instead of following a null reference.
    std::string message() const { return list->message ? list->message->text : ""; }

    chapterLoad* list = nullptr;
};

TEST_F(ChapterList, AsksForTheSubjectChaptersAndShowsOneCardEach) {
    openSubject("PhysicsMainMenu", 901);
    auto received = server().requestsTo(standin::Route::Chapters);
    ASSERT_EQ(received.size(), 1u);
    const standin::RecordedRequest& r = received[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.query, (standin::KeyValues{{"subjectId", "901"},
                                           {"studentId", std::to_string(session->studentId)},
                                           {"deviceId", session->deviceId}}));
    EXPECT_EQ(r.header("Authorization"), session->AccessToken);
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // Further frames run before the count, so that cards added or removed late would be noticed.
    h().step(5);
    auto made = cards();
    // The expected number is read from the seed, so adding a chapter there does not break the
    // test; the lower bound keeps an empty seed from passing.
    const size_t inSeed = seedChapterCount(901);
    ASSERT_GE(inSeed, 3u);
    ASSERT_EQ(made.size(), inSeed) << "one card for each grade 9 physics chapter of the seed";
    EXPECT_FALSE(label(*made[0]).empty());
    EXPECT_EQ(list->listButtons.size(), inSeed);
    EXPECT_EQ(list->loadScene, "ChapterLoader");
    EXPECT_EQ(h().log().count(engine::LogLevel::Error), 0u) << "the scene loads cleanly";
}

TEST_F(ChapterList, CardStoresItsChapterAndOpensTheLoaderScene) {
    openSubject("ChemistryMainMenu", 902);
    h().step(5);
    engine::GameObject& second = *cards().at(1);
    // The label is read before the tap because the card goes away with its scene.
    const std::string name = label(second);
    tapOn(second);
    ASSERT_TRUE(waitForScene("ChapterLoader"));
    EXPECT_EQ(session->selectedChapterName, name);
    EXPECT_EQ(session->selectedChapterId, 90202) << "the id the server sent with that chapter";
}

TEST_F(ChapterList, CardsWithTheSameNameKeepTheirOwnIds) {
    openSubject("MathsMainMenu", 904);
    // Clears the cards made from the server's reply at once, so that only those of the reply below
    // are counted.
    for (auto* card : cards()) world().destroyImmediate(*card);
    list->buildCards(
        R"({"status": 1, "data": [{"id": 11, "name": "Circles"}, {"id": 12, "name": "Circles"}]})");
    auto made = cards();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(label(*made[0]), label(*made[1]));
    // The cards are pressed in reverse order, and each must give its own id: looking the chapter
    // up by name would yield the same id for both. No frame is run between the presses, so both
    // cards are still there.
    made[1]->getComponent<engine::Button>()->press();
    EXPECT_EQ(session->selectedChapterId, 12);
    EXPECT_EQ(session->selectedChapterName, "Circles");
    made[0]->getComponent<engine::Button>()->press();
    EXPECT_EQ(session->selectedChapterId, 11);
}

TEST_F(ChapterList, RepliesThatBuildNoCards) {
    struct Case {
        const char* reply;
        size_t cards;
        bool sessionOut;
    };
    // Only the number -2 counts as an ended session, and then no card is built although the reply
    // lists a chapter. The string "-2" is taken as an ordinary status and its one card appears.
    const Case cases[] = {
        {R"({"status": 1, "data": []})", 0, false},
        {R"({"status": -2, "data": [{"id": 1, "name": "Light"}]})", 0, true},
        {R"({"status": "-2", "data": [{"id": 1, "name": "Light"}]})", 1, false},
    };
    openSubject("BiologyMainMenu", 903);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        for (auto* card : cards()) world().destroyImmediate(*card);
        // The notice left by an earlier case would otherwise be found in the next one: the third
        // case expects none right after the second has shown it.
        if (auto* notice = h().find("Sessionout(Clone)")) world().destroyImmediate(*notice);
        list->buildCards(c.reply);
        h().step();
        EXPECT_EQ(cards().size(), c.cards);
        EXPECT_EQ(h().find("Sessionout(Clone)") != nullptr, c.sessionOut);
    }
}

TEST_F(ChapterList, AnUnsetCardTemplateIsReportedOnceAndBuildsNothing) {
    openSubject("PhysicsMainMenu", 901);
    h().step(5);
    const size_t before = cards().size();
    // An empty reference stands for a template that was never set in the scene. The log is cleared
    // next, so that only lines from the two calls below are counted.
    list->chapterCard = engine::Ref<engine::GameObject>();
    h().log().clear();
    const char* reply = R"({"status": 1, "data": [{"id": 11, "name": "Light"}]})";
    list->buildCards(reply);
    // The second call with the same reply is what shows that the error is reported once and not on
    // every call.
    list->buildCards(reply);
    EXPECT_EQ(cards().size(), before);
    const std::string expected = list->describe() + ": field chapterCard is not set";
    size_t reported = 0;
    for (const auto& line : h().log().lines()) {
        if (line.text == expected) {
            ++reported;
            EXPECT_EQ(line.level, engine::LogLevel::Error);
        }
        EXPECT_EQ(line.text.find("chaptersContainer"), std::string::npos) << "the container is set";
    }
    EXPECT_EQ(reported, 1u);
}

TEST_F(ChapterList, EmptyListLeavesTheSceneUsable) {
    // A subject the server knows no chapters of.
    openSubject("PhysicsMainMenu", 999, false);
    ASSERT_TRUE(waitFor([&] { return !server().requestsTo(standin::Route::Chapters).empty(); }));
    // Without this wait an empty list could simply mean that the reply has not been handled yet.
    ASSERT_TRUE(waitFor([&] { return world().scheduler().count() == 0; })) << "the request step ends";
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(message(), "");
    tapOn(*h().find("BackButton"));
    EXPECT_TRUE(waitForScene("MainHomeMenu"));
}

TEST_F(ChapterList, EndedSessionShowsSessionout) {
    server().setFault(standin::Route::Chapters, {standin::FaultKind::SessionEnded});
    openSubject("PhysicsMainMenu", 901, false);
    ASSERT_TRUE(waitFor([&] { return h().find("Sessionout(Clone)") != nullptr; }));
    // A few frames more, so that cards built after the notice would still be caught.
    h().step(5);
    EXPECT_TRUE(cards().empty());
}

TEST_F(ChapterList, FailedRequestIsLoggedAndToldAndTheWayBackWorks) {
    server().setFault(standin::Route::Chapters, {standin::FaultKind::Http500});
    openSubject("PhysicsMainMenu", 901, false);
    ASSERT_TRUE(waitFor([&] { return !message().empty(); }));
    EXPECT_EQ(message(), "Please Check Your Connection !!");
    EXPECT_TRUE(h().log().contains("chapters"));
    EXPECT_TRUE(cards().empty());
    tapOn(*h().find("BackButton"));
    EXPECT_TRUE(waitForScene("MainHomeMenu"));
}

TEST_F(ChapterList, PictureDownloadReportsProgressAndFailure) {
    openSubject("PhysicsMainMenu", 901);
    engine::Image* picture = cards().at(0)->getComponent<engine::Image>();
    // The address names a picture the server does not have, so the step starts, logs its progress
    // and then fails; the sprite must stay empty.
    list->startStep(list->getImages(server().baseUrl() + "bundles/no-such-picture.png", picture));
    ASSERT_TRUE(waitFor([&] { return h().log().contains("Download failed"); }));
    EXPECT_TRUE(h().log().contains("Download image in progress"));
    EXPECT_FALSE(h().log().contains("Download succes"));
    EXPECT_TRUE(picture->sprite.empty());
}

}  // namespace

namespace {

// A list reply of `n` chapters named "C0", "C1", ...
std::string chapterReply(size_t n) {
    // Ids run one ahead of the names: for n = 2 the chapters are "C0" with id 1 and "C1" with id
    // 2. The comma goes before every entry but the first, so n = 0 gives an empty list.
    std::string reply = R"({"status": 1, "data": [)";
    for (size_t k = 0; k < n; ++k)
        reply += (k ? "," : "") + std::string(R"({"id": )") + std::to_string(k + 1) + R"(, "name": "C)" +
                 std::to_string(k) + "\"}";
    return reply + "]}";
}

TEST_F(ChapterList, AListFarLongerThanAnyCatalogueShowsItsFirstCardsWithOneError) {
    openSubject("PhysicsMainMenu", 901);
    // The lengths are the limit itself, one past it, and far past it. The first must pass without
    // an error, the other two are cut to the limit.
    const size_t lengths[] = {chapterLoad::kMaxCards, chapterLoad::kMaxCards + 1, 20000};
    for (size_t n : lengths) {
        SCOPED_TRACE(n);
        for (auto* card : cards()) world().destroyImmediate(*card);
        // The scene load and the pass before may have logged errors, and the count below is of
        // this pass alone.
        h().log().clear();
        list->buildCards(chapterReply(n));
        auto made = cards();
        ASSERT_EQ(made.size(), chapterLoad::kMaxCards);
        EXPECT_EQ(label(*made.front()), "C0");
        EXPECT_EQ(label(*made.back()), "C" + std::to_string(chapterLoad::kMaxCards - 1));
        EXPECT_EQ(list->listButtons.size(), chapterLoad::kMaxCards);
        // One error for the whole reply, however many chapters are left out.
        const size_t errors = n > chapterLoad::kMaxCards ? 1u : 0u;
        EXPECT_EQ(h().log().count(engine::LogLevel::Error), errors);
        if (errors) {
            EXPECT_TRUE(h().log().contains(engine::LogLevel::Error,
                                           "The chapters reply lists " + std::to_string(n) + " chapters"));
        }
    }
    // The last card still opens its own chapter.
    cards().back()->getComponent<engine::Button>()->press();
    ASSERT_TRUE(waitForScene("ChapterLoader"));
    // The last card shown is "C" followed by kMaxCards - 1, and since ids run one ahead its id is
    // kMaxCards. The cut therefore leaves the link between card and chapter intact.
    EXPECT_EQ(session->selectedChapterId, static_cast<int>(chapterLoad::kMaxCards));
}

}  // namespace
