#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "standin_fixture.h"

using standintest::Exchange;
using standintest::StandinTest;

namespace {

class StandinCatalog : public StandinTest {
  protected:
    Exchange subjects(const std::string& token) {
        return client->get(url("api/ar/ar-subjects?className=9&studentId=501&deviceId=d1"), token);
    }
    Exchange chapters(const std::string& token) {
        return client->get(url("api/ar/ar-chapters-subject?subjectId=11&studentId=501&deviceId=d1"), token);
    }
    // Chapter 111 is the one that uses the motion bundle; other ids are passed to reach chapters
    // without a pack.
    Exchange record(const std::string& token, int id = 111) {
        return client->get(
            url("api/ar/ar-chapters-by-id?id=" + std::to_string(id) + "&studentId=501&deviceId=d1"), token);
    }
    // What orrery-bundle leaves in the bundles folder.
    void packBundle(const std::string& name, const std::string& bytes, const std::string& key) {
        // A pack is two files sharing a name: the bytes, and a JSON record that holds the key and
        // names the bundle file.
        standintest::writeFile(dir.path("bundles/" + name + ".bundle"), bytes);
        standintest::writeFile(dir.path("bundles/" + name + ".json"),
                               R"({"name":")" + name + R"(","encKey":")" + key +
                                   R"(","sceneName":"MotionScene",)" + R"("bundleFile":")" + name +
                                   R"(.bundle"})");
    }
};

TEST_F(StandinCatalog, ListsAnswerAGoodTokenInSeedOrder) {
    const std::string token = loginToken();
    Exchange s = subjects(token);
    ASSERT_EQ(s.json["status"], 1) << s.text;
    ASSERT_EQ(s.json["data"].size(), 2u);
    EXPECT_EQ(s.json["data"][0]["name"], "Physics");
    EXPECT_EQ(s.json["data"][1]["name"], "Chemistry ") << "names go out as seeded, trailing space included";
    EXPECT_EQ(s.json["data"][0]["id"], 11);

    Exchange c = chapters(token);
    ASSERT_EQ(c.json["data"].size(), 2u) << c.text;
    EXPECT_EQ(c.json["data"][0]["id"], 111);
    EXPECT_EQ(c.json["data"][1]["id"], 112);
    EXPECT_EQ(c.json["data"][1]["name"], "Motion") << "two chapters of one name keep their ids";

    // A subject without chapters is a success with an empty array, not an error.
    Exchange none =
        client->get(url("api/ar/ar-chapters-subject?subjectId=12&studentId=501&deviceId=d1"), token);
    EXPECT_EQ(none.json["status"], 1);
    EXPECT_TRUE(none.json["data"].empty());
}

TEST_F(StandinCatalog, ExpiredUnknownOrMissingTokensEndTheSession) {
    const std::string token = loginToken();
    // Shows that the token worked, so the refusal after expireTokens is due to the expiry.
    ASSERT_EQ(record(token).json["status"], 1);
    server->expireTokens();
    // Covers a token that was once good, one that was never issued, and none at all; the three
    // must get the same answer.
    for (const std::string& t : {token, std::string("not-a-token"), std::string()}) {
        for (Exchange e : {subjects(t), chapters(t), record(t)}) {
            EXPECT_EQ(e.status, 200) << "the app reads the -2 only from a successful reply";
            ASSERT_TRUE(e.json.is_object()) << e.text;
            // The type is checked separately because nlohmann's comparison would also accept -2.0.
            EXPECT_TRUE(e.json["status"].is_number_integer());
            EXPECT_EQ(e.json["status"], -2) << e.text;
        }
    }
    EXPECT_EQ(subjects(loginToken()).json["status"], 1) << "a new login gives a live token";
}

TEST_F(StandinCatalog, ATokenOutlivesItsLifetimeAsExpired) {
    // Stopped by hand, since the replacement below is constructed before the assignment destroys
    // this one.
    server->stop();
    auto o = options();
    o.tokenLifetimeSeconds = 3;
    server = std::make_unique<standin::Server>(o);
    ASSERT_TRUE(server->start());
    client = std::make_unique<standintest::Client>(server->caFile());
    // Timed from our side of the login, so a slow machine cannot turn the checks around: the token
    // was issued after `before` and before `after`.
    const auto before = std::chrono::steady_clock::now();
    const std::string token = loginToken();
    const auto after = std::chrono::steady_clock::now();
    const Exchange live = subjects(token);
    // The token is younger than the time since before, so under 2.5 s it is surely within its 3 s
    // lifetime. On a slower run the check is skipped rather than failed.
    if (std::chrono::steady_clock::now() - before < std::chrono::milliseconds(2500)) {
        EXPECT_EQ(live.json["status"], 1);
    }
    // The token was issued before after was taken, so at this point it is at least 3.3 s old, past
    // its 3 s.
    std::this_thread::sleep_until(after + std::chrono::milliseconds(3300));
    EXPECT_EQ(subjects(token).json["status"], -2);
}

TEST_F(StandinCatalog, BundleRecordComesFromThePackedJsonElseFromTheSeed) {
    const std::string token = loginToken();
    // Nothing is packed yet, so this record can only come from the seed.
    Exchange seeded = record(token);
    EXPECT_EQ(seeded.json["data"]["sceneName"], "MotionSeed");
    EXPECT_EQ(seeded.json["data"]["bundlePath"], "https://seed.invalid/motion");

    const std::string bytes(80, '\x5a');
    const std::string key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYX";  // 24 bytes: AES-192
    // Packed after the first request for the same chapter, so a record remembered from that
    // request would fail the checks below.
    packBundle("motion", bytes, key);
    Exchange packed = record(token);
    const auto& d = packed.json["data"];
    // The id and name still come from the catalog, while key, scene and path now come from the
    // pack.
    EXPECT_EQ(d["id"], 111);
    EXPECT_EQ(d["name"], "Motion");
    EXPECT_EQ(d["encKey"], key);
    EXPECT_EQ(d["sceneName"], "MotionScene");
    EXPECT_EQ(d["bundlePath"], server->baseUrl() + "bundles/motion.bundle");
    EXPECT_EQ(d["iosBundlePath"], d["bundlePath"]);
    EXPECT_EQ(d["webKey"], key);

    // The path is already a full URL, so it is requested as it stands, and no token is set.
    auto download = std::make_shared<engine::net::Request>("GET", d["bundlePath"].get<std::string>());
    Exchange got = client->send(download);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(std::string(download->bytes().begin(), download->bytes().end()), bytes);

    // Chapter 112 exists but has no bundle, so its record has an empty path; an unknown id such as
    // 999 is a 404 instead.
    Exchange missing = record(token, 112);
    EXPECT_EQ(missing.json["data"]["bundlePath"], "") << "no pack and no seed record";
    EXPECT_EQ(record(token, 999).status, 404);
}

TEST_F(StandinCatalog, BundleHostServesOnlyBundleFilesOfItsFolder) {
    const std::string key = "AAECAwQFBgcICQoLDA0ODw==";
    packBundle("motion", "abc", key);
    // This file really exists, so its 404 below comes from the name rule and not from absence.
    standintest::writeFile(dir.path("bundles/notes.txt"), "not a bundle");
    EXPECT_EQ(client->get(url("bundles/motion.bundle")).text, "abc");
    // The packer's record sits beside its bundle and holds the chapter's key.
    for (const char* path : {"bundles/motion.json", "bundles/motion%2Ejson", "bundles/notes.txt",
                             "bundles/.bundle", "bundles/absent.bundle", "bundles/..%2Fdata%2Fcert.pem",
                             "bundles/%2E%2E%2Fdata%2Fkey.pem", "bundles/.hidden"}) {
        Exchange e = client->get(url(path));
        EXPECT_EQ(e.status, 404) << path;
        // The error body is searched too, because a 404 could still carry the record's key.
        EXPECT_EQ(e.text.find(key), std::string::npos) << path;
    }
    EXPECT_EQ(record(loginToken()).json["data"]["encKey"], key) << "the key still reaches a logged-in client";
}

TEST_F(StandinCatalog, NamesWithANulAControlByteOrAWayOutAreRefusedOnBothFileRoutes) {
    const std::string key = "AAECAwQFBgcICQoLDA0ODw==";
    packBundle("motion", "abc", key);
    standintest::writeFile(dir.path("seed/pictures/card.png"), "png bytes");
    standintest::writeFile(dir.path("seed/pictures/make_pictures.py"), "print('the script')");
    // Both routes are first shown to serve a plain name, so the refusals that follow are due to
    // the names.
    EXPECT_EQ(client->get(url("bundles/motion.bundle")).text, "abc");
    EXPECT_EQ(client->get(url("pictures/card.png")).text, "png bytes");
    // Each would pass a suffix check and then open another file, or one outside the folder.
    for (const char* path :
         {"bundles/motion.json%00.bundle", "bundles/motion.json%00", "bundles/motion%01.bundle",
          "bundles/motion.bundle%0a", "bundles/motion%7f.bundle",
          "bundles/%2e%2e%2fseed%2fpeople.json%00.bundle", "bundles/..%2fbundles%2fmotion.bundle",
          "bundles/%5cmotion.bundle", "bundles/.%5cmotion.bundle", "bundles/%2ftmp%2fmotion.bundle",
          "pictures/make_pictures.py%00.png", "pictures/card.png%00", "pictures/card%09.png",
          "pictures/%2e%2e%2fpeople.json%00.png", "pictures/..%2fpictures%2fcard.png", "pictures/%5ccard.png",
          "pictures/%2fetc%2fhostname%00.png", "pictures/%2e%2e%5cpeople.json%00.jpg"}) {
        // The names are percent-encoded, so the rule has to hold for the decoded form: in
        // motion.json%00.bundle the suffix looks right, but a C-style open would stop at the NUL
        // and read motion.json. Paths that leave the folder and come back to a permitted file are
        // refused as well.
        Exchange e = client->get(url(path));
        EXPECT_EQ(e.status, 404) << path;
        // Each search looks for a mark of one file: the key from the pack's record, a word from
        // the script, and a seeded user name.
        EXPECT_EQ(e.text.find(key), std::string::npos) << path;
        EXPECT_EQ(e.text.find("script"), std::string::npos) << path;
        EXPECT_EQ(e.text.find("tess"), std::string::npos) << path;
    }
}

TEST_F(StandinCatalog, IpLookupAnswersTheCallersAddress) {
    // With format=json the address comes wrapped in an object; without it, as bare text.
    Exchange e = client->get(url("ip/?format=json"));
    EXPECT_EQ(e.json["ip"], "127.0.0.1") << e.text;
    EXPECT_EQ(client->get(url("ip")).text, "127.0.0.1");
}

}  // namespace
