/*
 * Runs a chapter scene without a display so that a test can play it by object name. A test calls
 * open() first, which registers the components, starts the log capture and loads the scene; the
 * other helpers then look objects up in that scene. The captured log and the journal are the
 * shared state: open() empties the log but leaves the journal alone, so a test that opens several
 * scenes compares post counts from before and after. TearDown() detaches the log capture again.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "science/biology/register_biology.h"
#include "tests/kit/support/activity_harness.h"

namespace biology_test {

// A labelling chapter of content/chapters opened headless with the biology components registered.
class LabellingChapter : public ::testing::Test {
  protected:
    void open(const std::string& chapter, const std::string& scene, int width = 1280, int height = 720) {
        // Static because the fixture is rebuilt for each test, while the registration is wanted
        // once per process.
        static bool registered = false;
        if (!registered) {
            registerBiologyComponents(engine::registry());
            registered = true;
        }
        if (!log_) {
            log_ = std::make_shared<engine::CaptureSink>();
            engine::log::addSink(log_);
        }
        log_->clear();
        a.world().input().setScreenSize(width, height);
        ASSERT_TRUE(a.addChapter(chapter));
        // The result is kept rather than asserted at once, so that the captured error lines are
        // reported before the assertion leaves this method.
        const bool opened = a.open(scene);
        for (const engine::LogLine& l : log_->lines())
            if (!opened && l.level == engine::LogLevel::Error) ADD_FAILURE() << l.text;
        ASSERT_TRUE(opened);
    }
    void TearDown() override {
        if (log_) engine::log::removeSink(log_);
    }
    // Presses a UI button as a click on it does.
    void press(const std::string& name) {
        engine::GameObject* o = a.object(name);
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        ASSERT_NE(b, nullptr) << name;
        b->press();
        a.frames();
    }
    engine::Vector3 pos(const std::string& name) {
        engine::GameObject* o = a.object(name);
        return o ? o->transform().position() : engine::Vector3();
    }
    // False covers a missing object as well as a hidden one.
    bool shown(const std::string& name) {
        engine::GameObject* o = a.object(name);
        return o && o->activeInHierarchy();
    }
    std::string uiText(const std::string& name) {
        engine::GameObject* o = a.object(name);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    std::string text3d(const std::string& name) {
        engine::GameObject* o = a.object(name);
        auto* t = o ? o->getComponent<engine::TextMesh>() : nullptr;
        return t ? t->text : "<no text>";
    }
    // Drags the piece of each part onto its own point.
    void snap(const std::vector<std::string>& parts) {
        for (const std::string& part : parts) {
            // The point keeps the spaces of the part's name and the piece drops them: "Left Lung"
            // drags LeftLung onto "Left LungPoint".
            std::string piece = part;
            std::erase(piece, ' ');
            a.dragObjectTo(piece, pos(part + "Point"));
        }
    }
    // A grade 7 board finished while its win effects lack fields: one post, the later steps run,
    // one warning for each field named.
    void expectWonWithoutEffects(const std::vector<std::string>& parts, size_t postsBefore,
                                 const std::vector<std::string>& warned) {
        snap(parts);
        snap(parts);  // a second try on locked pieces changes nothing
        a.seconds(8.5f);
        ASSERT_EQ(postsOf(7), postsBefore + 1);
        EXPECT_FALSE(shown("Tray"));  // later steps ran
        EXPECT_FALSE(shown("TimeText"));
        for (const std::string& field : warned) {
            size_t n = 0;
            for (const engine::LogLine& l : log_->lines())
                n += l.level == engine::LogLevel::Warning &&
                     l.text.find("field " + field + " is not set") != std::string::npos;
            EXPECT_EQ(n, 1u) << field;
        }
        EXPECT_TRUE(shown("WinPanel"));
    }
    // Counts wins and losses alike, whether or not the entry was marked as posted.
    size_t postsOf(int grade) {
        size_t n = 0;
        for (const auto& e : a.journal()) n += e.grade == grade;
        return n;
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log_;
};

}  // namespace biology_test
