#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {
class World;
}

namespace orrery {

// A scripted run: a JSON list of steps played one frame at a time, for checking the app by hand
// or in tests. Steps:
//   {"wait": N}                  N frames
//   {"waitSeconds": S}           S seconds of frames
//   {"waitFor": "Name", "timeout": S}   until an active object of that name exists (S of wall time,
//                                        kDefaultWaitSeconds when not given)
//   {"waitForText": "Text", "timeout": S}   until some active text reads that (the same)
//   {"tap": [x, y] | "Name"}     touch down and up (pixels from the bottom left, or an object's centre)
//   {"tapText": "Text"}          a tap on the topmost UI element whose text, or a child's, reads that
//   {"hold": {"at": [x, y] | "Name", "frames": N}}   a touch held still for N frames
//   {"click": [x, y] | "Name"}   mouse button 0 down and up
//   {"drag": {"from": [x, y] | "Name", "to": [x, y], "frames": N}}
//   {"pinch": {"at": [x, y], "from": d0, "to": d1, "frames": N}}   two fingers mirrored about a point
//   {"type": "text"}             text input
//   {"key": "Escape"}            a key press
//   {"ar": "found" | "lost" | "toggle"}
//   {"screenshot": "file.png"}
//   {"resize": [w, h]}
class Script {
  public:
    struct Step {
        std::string kind;
        int frames = 0;
        float seconds = 0.f;
        std::string name;
        std::string text;
        bool hasPoint = false;
        engine::Vector2 point;
        engine::Vector2 to;
        float fromDistance = 0.f, toDistance = 0.f;
        int width = 0, height = 0;
    };

    // Long enough for a server's answer or a chapter's download on a slow machine under load.
    static constexpr float kDefaultWaitSeconds = 60.f;
    // Frames a wait keeps looking once its time is up, before it fails.
    static constexpr int kFramesPastTime = 3;
    // The least wall time a wait of a script may give (0 unless set): a scripted test run sets
    // kDefaultWaitSeconds, so a script that asks for less is refused instead of failing by chance.
    static void setWaitFloor(float seconds);

    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& json, std::string& error);
    bool finished() const { return index_ >= steps_.size(); }
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }
    const std::vector<Step>& steps() const { return steps_; }

    // What the script needs of the program.
    struct Host {
        std::function<std::optional<engine::Vector2>(const std::string& objectName)> locate;
        std::function<bool(const std::string& path)> screenshot;
        std::function<void(const std::string& what)> ar;
        std::function<void(int width, int height)> resize;
    };

    // Called once before each frame: feeds this frame's input from the current step.
    void beforeFrame(engine::World& world, const Host& host);

  private:
    bool point(engine::World& world, const Host& host, const Step& step, engine::Vector2& out);
    void fail(const std::string& why);
    static double wallSeconds();
    static float& waitFloor();

    std::vector<Step> steps_;
    size_t index_ = 0;
    int stepFrame_ = 0;
    double stepStart_ = -1.0;
    // Frames a wait has run past its time: one stalled frame on a busy machine must not fail it.
    int overdueFrames_ = 0;
    bool failed_ = false;
    std::string failure_;
    engine::Vector2 dragFrom_;
};

}  // namespace orrery
