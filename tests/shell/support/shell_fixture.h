#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/net/http.h"
#include "engine/testing/harness.h"
#include "standin/server.h"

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
    // Steps frames until `done` holds; gives up once `maxFrames` have run and ten seconds of wall
    // time have passed. Returns whether it held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Steps until the active scene is `name` (or the frames run out).
    bool stepUntilScene(const std::string& name, int maxFrames = 600);

    static std::string dataDir();

  private:
    std::unique_ptr<engine::testing::Harness> harness_;
    std::unique_ptr<engine::net::Http> http_;
    static inline std::unique_ptr<standin::Server> server_;
};
