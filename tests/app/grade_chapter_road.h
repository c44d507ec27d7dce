#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/store/preferences.h"
#include "engine/testing/harness.h"
#include "play/results/result_journal.h"
#include "play/session/user_details.h"
#include "road_support.h"
#include "showcase_road.h"
#include "standin/server.h"

namespace apptest {

// A chapter of any grade played from the chapter list at one screen size: a fresh start of the
// program on a copy of the seed that lists the chapter (and its subject) first for its grade, the
// chapter packed beside it, a student of that grade logged in.
class GradeChapterRoad : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Logged in as `user` and inside the chapter once `firstObject` is there.
    void start(int grade, const std::string& key, const std::string& chapter, const std::string& user,
               const std::string& password, const std::string& firstObject,
               const std::string& subject = "Maths", int firstId = 0) {
        offscreenFreshStart();
        dir_ = freshRunFolder(key + "-" + std::to_string(GetParam().width));
        for (const char* folder : {"seed", "bundles", "shots"})
            std::filesystem::create_directories(dir_ / folder);
        writeSeedWithChapterFirst(dir_ / "seed", grade, subject, key, firstId ? firstId : grade * 10000 + 400,
                                  true);
        packChapter(chapterFolder("class" + std::to_string(grade) + "/" + key), dir_ / "bundles",
                    ORRERY_BUNDLE_IV_VALUE);
        orrery::Settings s;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.seedFolder = (dir_ / "seed").string();
        s.bundlesFolder = (dir_ / "bundles").string();
        s.dataFolder = (dir_ / "data").string();
        s.screenWidth = GetParam().width;
        s.screenHeight = GetParam().height;
        s.scriptFile = writeTextFile(dir_ / "script.json", "[" + loginSteps(user, password) + "]");
        app_ = std::make_unique<orrery::App>(s);
        std::string error;
        ASSERT_TRUE(app_->start(error)) << error;
        runScript(*app_);
        ASSERT_FALSE(app_->script()->failed()) << app_->script()->failure();
        afterLogin(grade);
        if (engine::GameObject* close = world().find("InstructionsCloseButton");
            close && close->activeInHierarchy())
            play(R"js([{"tap": "InstructionsCloseButton"}, {"wait": 2}])js");
        play(R"js([{"tapText": ")js" + subject +
             R"js("}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3}, {"tapText": ")js" +
             chapter + R"js("}, {"waitFor": ")js" + firstObject + R"js(", "timeout": 120}, {"wait": 5}])js");
    }
    // Between the login and the chapter list.
    virtual void afterLogin(int /*grade*/) {}

    engine::World& world() { return app_->world(); }
    void play(const std::string& steps) {
        std::string error;
        ASSERT_TRUE(app_->script()->parse(steps, error)) << error;
        runScript(*app_);
        ASSERT_FALSE(app_->script()->failed()) << app_->script()->failure();
    }
    // A screenshot at this size, copied to ORRERY_KEEP_SHOTS when that names a folder.
    void photograph(const std::string& name) {
        const ScreenSize s = GetParam();
        const std::string file =
            (dir_ / "shots" /
             (name + "_" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png"))
                .string();
        play("[{\"screenshot\": \"" + file + "\"}, {\"wait\": 2}]");
        EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 1000) << name;
        apptest::keepShot(file);
    }
    // Where the main camera shows `at`, as a script step's point "[x, y]".
    static std::string screenPoint(const engine::Vector3& at) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(at);
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
    }
    // Whether the object of that name is there and active.
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    // Taps a 3D object where the main camera shows it, then lets `wait` seconds of the game pass.
    void tapObject(const std::string& name, int wait = 2) {
        engine::GameObject* o = world().find(name);
        ASSERT_NE(o, nullptr) << name;
        play("[{\"tap\": " + screenPoint(o->transform().position()) +
             "}, {\"wait\": " + std::to_string(wait) + "}]");
    }
    // The bodies of the result posts the stand-in received, once `n` of them have been answered.
    std::vector<nlohmann::json> postsAnswered(size_t n) {
        EXPECT_TRUE(frameUntil(*app_, [&] {
            size_t saved = 0;
            for (const auto& line : log_.sink->lines())
                if (line.level == engine::LogLevel::Info &&
                    line.text.find("Result saved") != std::string::npos)
                    ++saved;
            return saved >= n;
        })) << "the result post was not answered";
        std::vector<nlohmann::json> posts;
        for (const auto& request : app_->server()->requestsTo(standin::Route::ResultPost))
            posts.push_back(nlohmann::json::parse(request.body));
        return posts;
    }
    // Grades 6 and 7 post with the token and child id of the parent and PIN road, which the chapter
    // list road has not: the student's own stand in for them, so the posts reach the stand-in.
    // From `afterLogin`, with the grade's token (Class6::resultsToken, Class7::resultsToken).
    void postWithTheStudentsToken(std::string& (*token)()) {
        ASSERT_NE(userDetails::live(), nullptr);
        ASSERT_NE(userDetails::live()->studentId, 0);
        token() = userDetails::live()->AccessToken;
        engine::prefs().setInt("studentId", userDetails::live()->studentId);
    }
    // Grade 8's poster keeps every verdict in the journal and sends none: `wins` and `losses`
    // there, none posted, and no result post at the stand-in.
    void expectVerdictsKeptNotSent(size_t wins, size_t losses) {
        size_t won = 0, lost = 0;
        for (const auto& e : shell::sentDataJournal()) {
            EXPECT_EQ(e.grade, 8);
            EXPECT_FALSE(e.posted) << "grade 8 posts nothing";
            (e.won ? won : lost) += 1;
        }
        EXPECT_EQ(won, wins);
        EXPECT_EQ(lost, losses);
        EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
    }
    template <class T>
    T* component(const std::string& object) {
        engine::GameObject* o = world().find(object);
        return o ? o->getComponent<T>() : nullptr;
    }

    LogCapture log_;
    std::filesystem::path dir_;
    std::unique_ptr<orrery::App> app_;
};

}  // namespace apptest
