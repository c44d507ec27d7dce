/*
 * Prepares everything a report test needs on top of the shell fixture: clean preferences,
 * registered components, the report scene and a logged-in session. Tests then fill the server's
 * history with postResult, add a menu with addMenu if they need one, load a scene, and read back
 * what the report asked for through historyRequests.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/net/http.h"
#include "engine/net/request.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/store/preferences.h"
#include "play/results/register_results.h"
#include "play/results/result_records.h"
#include "play/server/server_settings.h"
#include "play/session/register_session.h"
#include "play/session/user_details.h"
#include "shell/report/register_report.h"
#include "standin/route.h"
#include "tests/play/support/shell_fixture.h"

// A world with a session record filled by a real login of "asha9", the report, poster and session
// components registered, the report scene and a chapter menu as fixtures in the build list.
class ReportFixture : public ShellFixture {
  protected:
    static constexpr const char* kMenu = "TestChapterMenu";
    static constexpr const char* kReport = "ProgressReport";

    void SetUp() override {
        ShellFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::setCredentials(nullptr);
        // Preferences outlive a single test's world, so they are emptied before the login; doing
        // it afterwards would also wipe anything the login had stored.
        engine::prefs().deleteAll();
        registerSessionComponents(engine::registry());
        registerResultsComponents(engine::registry());
        registerReportComponents(engine::registry());
        h().addScene(kReport, readContent("content/scenes/progress_report.json"));
        std::vector<std::string> build = world().scenes().buildList();
        // Listing both scenes gives them build indices, which the menu stores and the back button
        // uses. With n scenes before, kMenu gets n and kReport n + 1. kMenu is listed here even
        // though its scene exists only after addMenu.
        build.push_back(kMenu);
        build.push_back(kReport);
        world().scenes().setBuildList(build);
        ASSERT_NO_FATAL_FAILURE(startLoggedInSession(session));
    }

    void TearDown() override {
        server().clearFaults();
        // A test may have stopped time. This has to come before the base TearDown, which destroys
        // the harness and its world.
        world().time().timeScale = 1.f;
        ShellFixture::TearDown();
    }

    static std::string readContent(const std::string& relative) {
        // The path is relative to the source root. A file that can't be opened yields an empty
        // string rather than an error.
        std::ifstream in(std::string(ORRERY_SOURCE_DIR) + "/" + relative, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A chapter menu holding one `GetAnalytics` of `type` and a button that opens the report.
    void addMenu(const std::string& type, const std::string& chapterName, const std::string& chapter) {
        // The three strings are pasted into the JSON as they are, so they must not contain quotes
        // or backslashes.
        h().addScene(kMenu, R"({"scene": ")" + std::string(kMenu) +
                                R"(", "objects": [{"id": 1, "name": "Menu",
            "components": [{"type": ")" +
                                type + R"(", "fields": {"chapterName": ")" + chapterName +
                                R"(", "chapter": ")" + chapter + R"("}}]}]})");
    }

    // Posts one result to the stand-in as a grade 7/9 poster would, and waits for its answer.
    void postResult(const std::string& chapterName, int seconds, bool won) {
        Class9::POSTDATA post;
        post.data.gameId = "G-1";
        post.data.status = won;
        post.data.timeTaken = seconds;
        post.data.chapterName = chapterName;
        post.data.studentId = session->studentId;
        auto request = std::make_shared<engine::net::Request>(
            "POST", "https://" + serverSettings().resultsHost + "/beta/game/Vemtora_game/");
        request->setHeader("Content-Type", "application/json");
        // The token is sent bare, with no scheme word in front of it.
        request->setHeader("Authorization", session->AccessToken);
        request->setBody(engine::json::toJson(post));
        engine::net::Http::of(world()).send(request);
        // The request completes only while frames are stepped. A fatal failure here returns from
        // this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitFor([&] { return request->isDone(); }));
        ASSERT_EQ(request->responseCode(), 200) << request->text();
    }

    std::vector<standin::RecordedRequest> historyRequests() {
        // The base SetUp clears the recorded requests, so the count starts at zero in each test,
        // and posted results are not part of it.
        return server().requestsTo(standin::Route::History);
    }

    // Null until SetUp has logged in; the fixture reads it but does not delete it.
    userDetails* session = nullptr;
};
