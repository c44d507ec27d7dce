#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/store/credentials.h"
#include "engine/store/preferences.h"
#include "play/navigation/register_navigation.h"
#include "play/results/register_results.h"
#include "play/session/register_session.h"
#include "play/session/user_details.h"
#include "standin/route.h"
#include "tests/play/support/shell_fixture.h"

// A world with a session record (filled by a real login of "asha9"),
// the poster, navigator and session components registered, and the stand-in's results routes.
class PosterFixture : public ShellFixture {
  public:
    // A scene holding one poster of `posterType` ("Class9.Analytics"...; none when empty) and,
    // after it, `more` objects (JSON object texts, comma-separated).
    static std::string sceneWithPoster(const std::string& scene, const std::string& posterType,
                                       const std::string& more = "");

  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::setCredentials(nullptr);
        engine::prefs().deleteAll();
        registerSessionComponents(engine::registry());
        registerResultsComponents(engine::registry());
        registerNavigationComponents(engine::registry());
        ASSERT_NO_FATAL_FAILURE(startLoggedInSession(session));
    }

    void TearDown() override {
        // A held post must not outlive the test that held it.
        server().clearFaults();
        server().releaseHeld();
        ShellFixture::TearDown();
    }

    std::vector<standin::RecordedRequest> posts() { return server().requestsTo(standin::Route::ResultPost); }

    userDetails* session = nullptr;
};

inline std::string PosterFixture::sceneWithPoster(const std::string& scene, const std::string& posterType,
                                                  const std::string& more) {
    std::string s = R"({"scene": ")" + scene + R"(", "objects": [)";
    if (!posterType.empty())
        s += R"({"id": 1, "name": "Poster", "components": [{"type": ")" + posterType +
             R"(", "fields": {"gameId": "G-7", "chapterName": "motion"}}]})";
    if (!posterType.empty() && !more.empty()) s += ", ";
    s += more + "]}";
    return s;
}
