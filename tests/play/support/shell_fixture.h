#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/net/http.h"
#include "engine/testing/harness.h"
#include "standin/server.h"

class userDetails;
namespace engine {
class GameObject;
}

// A headless world with the project's content, the engine's UI and render components, an HTTP
// client and the stand-in server on loopback HTTPS (one server per test suite; its recorded
// requests are cleared before each test). Shell components are registered by each test.
class ShellFixture : public ::testing::Test {
  public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

  protected:
    void SetUp() override;
    void TearDown() override;

    engine::testing::Harness& h() { return *harness_; }
    engine::World& world() { return harness_->world(); }
    standin::Server& server() { return *server_; }
    // Steps frames until `done` holds or `maxFrames` have run; returns whether it held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Steps until the active scene is `name` (or the frames run out).
    bool stepUntilScene(const std::string& name, int maxFrames = 600);
    // Frames cost no time here while the stand-in answers in real time: these waits go by the
    // clock, stepping a frame a millisecond.
    bool waitFor(const std::function<bool()>& done, double seconds = 10.0);
    bool waitForScene(const std::string& name);

    // An object of the loaded scenes by name, active or not.
    engine::GameObject* findAny(const std::string& name);
    // Taps the middle of a UI element as a finger would.
    void tapOn(const engine::GameObject& element);
    // Fills `session` from a real login against the stand-in.
    void logIn(userDetails& session, const std::string& user, const std::string& password);
    // A session record on an object of its own, filled by a real login of the grade 9 student
    // "asha9"; the stand-in's recorded requests are cleared afterwards.
    void startLoggedInSession(userDetails*& session);

    static std::string dataDir();

  private:
    std::unique_ptr<engine::testing::Harness> harness_;
    std::unique_ptr<engine::net::Http> http_;
    static inline std::unique_ptr<standin::Server> server_;
};
