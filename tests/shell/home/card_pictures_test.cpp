/*
 * Checks how the home menu's subject cards get their pictures, from the address that is built to
 * the pixels that are shown. Loading the home scene makes the cards and their pictures arrive
 * later, so a test waits for the cards first and then for the textures. Calling buildCards with a
 * reply written by the test replaces the cards. Faults set on the picture route spoil or hold back
 * the answers, and the recorded requests and the log show how the menu dealt with them.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "play/server/server_requests.h"
#include "play/server/server_settings.h"
#include "shell/home/main_home_ui.h"
#include "tests/shell/home/logged_in_fixture.h"

namespace {

using Class9::MainHome_UI;

class CardPictures : public LoggedInFixture {
  protected:
    void openHome() {
        ASSERT_TRUE(h().loadScene("MainHomeMenu"));
        home = world().findObjectOfType<MainHome_UI>();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(waitFor([&] { return !cards().empty(); }));
    }

    // Replaced cards can still be among the container's children while they wait to be destroyed,
    // so they are skipped; otherwise a count right after a rebuild could include both sets. Needs
    // openHome first, as home is null until then.
    std::vector<engine::GameObject*> cards() const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* c : home->subjectContainer->children())
            if (!c->destroyPending()) out.push_back(c);
        return out;
    }

    // Relies on the order of a card's children: child 0 holds the subject's Text and child 1 the
    // picture's Image.
    static engine::Image& picture(engine::GameObject& card) {
        return *card.child(1).getComponent<engine::Image>();
    }

    // Also true when there are no cards, which is why openHome waits for cards before a test asks
    // this.
    bool allPicturesShown() const {
        for (engine::GameObject* card : cards())
            if (!picture(*card).texture) return false;
        return true;
    }

    // Warnings and errors: the client's own traffic lines are information.
    size_t pictureLines() {
        return h().log().count(engine::LogLevel::Warning) + h().log().count(engine::LogLevel::Error);
    }

    MainHome_UI* home = nullptr;
};

struct Rgb {
    int r, g, b;
};

// Pixels lie row by row with four bytes each, and the fourth is left out. At width 64, point (1,
// 1) starts at byte (64 + 1) * 4 = 260. Both x and y must lie inside the picture.
Rgb pixelAt(const engine::Texture& t, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
    return {t.pixels()[i], t.pixels()[i + 1], t.pixels()[i + 2]};
}

TEST(PictureAddress, RelativePathsGoUnderTheLoginHostAndAddressesStand) {
    ServerSettings s = serverSettings();
    s.baseURL = "https://host.test/";
    setServerSettings(s);
    // The base ends in a slash, so a path with or without a leading slash of its own must give the
    // same address, with one slash at the join.
    EXPECT_EQ(Class9::pictureAddress("pictures/maths.png"), "https://host.test/pictures/maths.png");
    EXPECT_EQ(Class9::pictureAddress("/pictures/maths.png"), "https://host.test/pictures/maths.png");
    EXPECT_EQ(Class9::pictureAddress("https://cdn.test/a.png"), "https://cdn.test/a.png");
}

// %2F is an encoded slash. The third case, pictures/../pictures/maths.png, would lead back to a
// picture that is served and still gets 404, so such a path is refused for its form and not for
// where it ends up.
TEST_F(CardPictures, TheStandInServesPicturesOfItsFolderOnly) {
    const struct {
        const char* path;
        long status;
        const char* type;
    } cases[] = {
        {"pictures/maths.png", 200, "image/png"},
        {"pictures/..%2Fcatalog.json", 404, ""},
        {"pictures/..%2Fpictures%2Fmaths.png", 404, ""},
        {"pictures/make_pictures.py", 404, ""},
        {"pictures/.png", 404, ""},
        {"pictures/none.png", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = requests::getPlain(server().baseUrl() + c.path);
        ASSERT_TRUE(waitFor([&] { return request->isDone(); }));
        EXPECT_EQ(request->responseCode(), c.status);
        if (c.status == 200) {
            EXPECT_EQ(request->responseHeader("Content-Type"), c.type);
            EXPECT_NE(engine::Texture::fromBytes(request->bytes(), c.path), nullptr);
        }
    }
}

TEST_F(CardPictures, EachSubjectCardShowsItsPictureFromTheServer) {
    openHome();
    ASSERT_TRUE(waitFor([&] { return allPicturesShown(); }));

    std::vector<std::string> asked;
    for (const auto& r : server().requestsTo(standin::Route::Picture)) asked.push_back(r.path);
    EXPECT_EQ(asked.size(), 4u);
    for (const char* path :
         {"/pictures/physics.png", "/pictures/chemistry.png", "/pictures/biology.png", "/pictures/maths.png"})
        EXPECT_NE(std::find(asked.begin(), asked.end(), path), asked.end()) << path;

    // The seed's pictures are flat squares of one colour a subject.
    const struct {
        const char* subject;
        Rgb colour;
    } expected[] = {{"Physics", {52, 101, 164}},
                    {"Chemistry", {46, 139, 87}},
                    {"Biology", {214, 120, 40}},
                    {"Maths", {128, 72, 160}}};
    auto made = cards();
    // Stops here on another count, since expected has four entries and is read by the same index
    // below.
    ASSERT_EQ(made.size(), 4u);
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(expected[i].subject);
        EXPECT_EQ(made[i]->child(0).getComponent<engine::Text>()->text, expected[i].subject);
        EXPECT_EQ(picture(*made[i]).color, engine::Color::white()) << "drawn untinted";
        const engine::Texture& t = *picture(*made[i]).texture;
        EXPECT_EQ(t.width(), 64);
        EXPECT_EQ(t.height(), 64);
        const Rgb c = pixelAt(t, 1, 1);
        EXPECT_EQ(c.r, expected[i].colour.r);
        EXPECT_EQ(c.g, expected[i].colour.g);
        EXPECT_EQ(c.b, expected[i].colour.b);
    }
    EXPECT_EQ(pictureLines(), 0u) << "nothing to report when every picture arrives";
}

TEST_F(CardPictures, APictureThatCannotBeShownKeepsTheFlatColourWithOneLogLine) {
    struct Case {
        const char* name;
        std::string imgPath;
        bool notAPicture;  // the server answers with a page in place of the picture
    };
    const Case cases[] = {
        {"bytes that do not decode", "pictures/physics.png", true},
        {"larger than the largest side", "pictures/oversized.png", false},
        {"no such picture", "pictures/none.png", false},
        {"not a web address", "file:///etc/hostname", false},
    };
    openHome();
    ASSERT_TRUE(waitFor([&] { return allPicturesShown(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h().log().clear();
        server().clearRequests();
        // Only the first case needs the fault. It is cleared at the end of each round so that the
        // next address gets the server's real answer.
        if (c.notAPicture) server().setFault(standin::Route::Picture, {standin::FaultKind::NotJson});
        home->buildCards(R"({"status": 1, "data": [{"id": 901, "name": "Physics", "imgPath": ")" + c.imgPath +
                         R"("}]})");
        h().step();
        ASSERT_EQ(cards().size(), 1u);
        engine::Image& image = picture(*cards()[0]);
        const engine::Color flat = image.color;
        ASSERT_TRUE(waitFor([&] { return pictureLines() > 0; })) << "the failure is told";
        // Ten more steps give a second line time to turn up, so that the count of one means
        // something.
        h().step(10);
        std::string told;
        for (const auto& line : h().log().lines()) told += line.text + "\n";
        EXPECT_EQ(pictureLines(), 1u) << told;
        const std::string named = c.imgPath.substr(c.imgPath.find('/'));
        EXPECT_TRUE(h().log().contains(engine::LogLevel::Warning, named) ||
                    h().log().contains(engine::LogLevel::Error, named))
            << told;
        EXPECT_EQ(image.texture, nullptr);
        EXPECT_TRUE(image.sprite.empty());
        EXPECT_EQ(image.color, flat);
        server().clearFaults();
    }
}

TEST_F(CardPictures, ACardRebuiltBeforeItsPictureArrivesIsLeftAlone) {
    server().setFault(standin::Route::Picture, {standin::FaultKind::NoAnswer});
    openHome();
    // The four subjects' requests are now held by the server, so they are still open when the
    // rebuild takes their cards away.
    ASSERT_TRUE(waitFor([&] { return server().heldCount() == 4; }));
    home->buildCards(R"({"status": 1, "data": [{"id": 901, "name": "Physics", "imgPath": ""}]})");
    h().step();
    h().log().clear();
    // The first cards' pictures arrive after their cards are gone; the new card asked for none.
    server().clearFaults();
    server().releaseHeld();
    // The wait below is used as a timer: it ends once a second has passed, which gives the late
    // answers time to come in. Its limit of 3.0 has to stay above that second.
    const auto start = std::chrono::steady_clock::now();
    waitFor([&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(1); }, 3.0);
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(picture(*cards()[0]).texture, nullptr);
    EXPECT_EQ(pictureLines(), 0u);
    EXPECT_EQ(server().requestsTo(standin::Route::Picture).size(), 4u);
}

TEST_F(CardPictures, ManyCardsFetchTheirPicturesAFewAtATime) {
    openHome();
    ASSERT_TRUE(waitFor([&] { return allPicturesShown(); }));
    server().clearRequests();
    server().setFault(standin::Route::Picture, {standin::FaultKind::NoAnswer});
    constexpr size_t kCards = 30;
    const char* pictures[] = {"physics", "chemistry", "biology", "maths"};
    std::string reply = R"({"status": 1, "data": [)";
    // Thirty cards share four pictures: k = 5 gives id 6, name S5 and chemistry.png. Addresses
    // repeat, yet thirty requests are expected in the end, one for each card.
    for (size_t k = 0; k < kCards; ++k)
        reply += std::string(k ? "," : "") + R"({"id": )" + std::to_string(k + 1) + R"(, "name": "S)" +
                 std::to_string(k) + R"(", "imgPath": "pictures/)" + pictures[k % 4] + R"(.png"})";
    home->buildCards(reply + "]}");
    // kCards must stay above this limit, or no card would be left waiting.
    const size_t atOnce = MainHome_UI::kPictureFetches;
    ASSERT_TRUE(waitFor([&] { return static_cast<size_t>(server().heldCount()) == atOnce; }));
    // However long the server keeps them waiting, no more are asked for.
    h().step(60);
    EXPECT_EQ(static_cast<size_t>(server().heldCount()), atOnce);
    EXPECT_EQ(server().requestsTo(standin::Route::Picture).size(), atOnce);
    EXPECT_EQ(home->picturesWaiting(), kCards - atOnce);

    // The fault goes before the release, because the waiting cards start their fetches as places
    // come free and would otherwise be held in turn.
    server().clearFaults();
    server().releaseHeld();
    ASSERT_TRUE(waitFor([&] { return allPicturesShown(); }));
    EXPECT_EQ(cards().size(), kCards);
    EXPECT_EQ(server().requestsTo(standin::Route::Picture).size(), kCards) << "each picture asked for once";
    EXPECT_EQ(home->picturesWaiting(), 0u);
    EXPECT_EQ(pictureLines(), 0u);
}

}  // namespace
