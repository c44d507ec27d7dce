/*
 * Reads a JSON list of steps and plays it as touches, keys, waits and requests to the host.
 * parse() checks each step and turns it into a Step, refusing the whole script at the first bad
 * one, so playback does not check the values again. beforeFrame() runs once ahead of each world
 * step: index_ marks the current step, while stepFrame_, stepStart_ and overdueFrames_ hold how
 * far it has got. A step that fails ends the script.
 */
#include "app/script.h"

#include "app/text_lookup.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/scene/scene_source.h"

namespace orrery {

using engine::Vector2;
using Json = nlohmann::json;

namespace {
bool isPoint(const Json& j) {
    return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

// A name is only stored here and looked up when the step is played, since the object may not exist
// yet. Coordinates set hasPoint, which point() tests first.
bool readPoint(const Json& j, Script::Step& s, std::string& error) {
    if (j.is_string()) {
        s.name = j.get<std::string>();
        return true;
    }
    if (isPoint(j)) {
        s.hasPoint = true;
        s.point = Vector2(j[0].get<float>(), j[1].get<float>());
        return true;
    }
    error = "expected [x, y] or an object name, got " + j.dump();
    return false;
}

bool isDistance(const Json& record, const char* key) {
    if (!record.contains(key) || !record[key].is_number()) return false;
    float d = record[key].get<float>();
    // Negative distances are refused, and so are values that are not finite once held as a float.
    return std::isfinite(d) && d >= 0.f;
}

// Steps that span frames take 10 unless told, and at least 1.
int frameCount(const Json& record) {
    // A count of the wrong type, such as 2.5, is treated as absent and gives 10, while 0 becomes
    // 1. The pinch and drag steps divide by this number, so it must not be zero.
    return record.is_object() && record.contains("frames") && record["frames"].is_number_integer()
               ? std::max(1, record["frames"].get<int>())
               : 10;
}
}  // namespace

// One value shared by all scripts, and 0 until it is set, which lets through waits of any length
// from 0 up.
float& Script::waitFloor() {
    static float floor = 0.f;
    return floor;
}

// Checked while parsing, so it has to be set before a script is loaded to have an effect on it.
void Script::setWaitFloor(float seconds) {
    waitFloor() = seconds;
}

bool Script::load(const std::string& path, std::string& error) {
    auto text = engine::readTextFile(path);
    if (!text) {
        error = "cannot read script " + path;
        return false;
    }
    return parse(*text, error);
}

// The steps are collected in a local list and take the place of the old ones only when all are
// good. `error` should be empty on entry, as a message already in it is kept in place of the
// general one.
bool Script::parse(const std::string& text, std::string& error) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        error = "a script is a JSON list of steps";
        return false;
    }
    std::vector<Step> steps;
    for (const Json& e : j) {
        if (!e.is_object() || e.size() < 1) {
            error = "a step is a record: " + e.dump();
            return false;
        }
        Step s;
        // The step's kind is its one member that is not an option of another ("timeout").
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "timeout") s.kind = it.key();
        // Reached by an empty key or by a record that holds nothing but "timeout".
        if (s.kind.empty()) {
            error = "a step needs a kind: " + e.dump();
            return false;
        }
        const Json& v = e[s.kind];
        bool ok = true;
        if (s.kind == "wait") {
            // Whole numbers only: 2.0 is refused. A wait of 0 is allowed and passes at once.
            ok = v.is_number_integer() && v.get<int>() >= 0;
            if (ok) s.frames = v.get<int>();
        } else if (s.kind == "waitSeconds") {
            ok = v.is_number() && v.get<float>() >= 0.f;
            if (ok) s.seconds = v.get<float>();
        } else if (s.kind == "waitFor" || s.kind == "waitForText") {
            ok = v.is_string();
            if (ok) (s.kind == "waitFor" ? s.name : s.text) = v.get<std::string>();
            // A timeout that is missing or not a number gives the default wait.
            s.seconds = e.contains("timeout") && e["timeout"].is_number() ? e["timeout"].get<float>()
                                                                          : kDefaultWaitSeconds;
            // Too short a wait is refused at load, before any step has been played.
            if (ok && s.seconds < waitFloor()) {
                error = "the step " + e.dump() + " waits " + engine::formatGeneral(s.seconds) +
                        " s, less than the " + engine::formatGeneral(waitFloor()) + " s this run allows";
                return false;
            }
        } else if (s.kind == "tap" || s.kind == "click") {
            ok = readPoint(v, s, error);
        } else if (s.kind == "tapText") {
            ok = v.is_string();
            if (ok) s.text = v.get<std::string>();
        } else if (s.kind == "hold") {
            ok = v.is_object() && v.contains("at") && readPoint(v["at"], s, error);
            // Also reached when the step is bad; frameCount() itself checks that v is a record.
            s.frames = frameCount(v);
        } else if (s.kind == "pinch") {
            // The centre must be given as coordinates, as the fingers are placed by adding to and
            // taking from it; an object name is not accepted.
            ok = v.is_object() && v.contains("at") && isPoint(v["at"]) && isDistance(v, "from") &&
                 isDistance(v, "to");
            if (ok) {
                s.hasPoint = true;
                s.point = Vector2(v["at"][0].get<float>(), v["at"][1].get<float>());
                s.fromDistance = v["from"].get<float>();
                s.toDistance = v["to"].get<float>();
            }
            s.frames = frameCount(v);
        } else if (s.kind == "drag") {
            ok = v.is_object() && v.contains("from") && v.contains("to") && readPoint(v["from"], s, error);
            if (ok) {
                const Json& to = v["to"];
                // A drag may start at a named object, but it has to end at coordinates.
                ok = isPoint(to);
                if (ok) s.to = Vector2(to[0].get<float>(), to[1].get<float>());
                s.frames = frameCount(v);
            }
        } else if (s.kind == "type" || s.kind == "key" || s.kind == "ar" || s.kind == "screenshot") {
            ok = v.is_string();
            if (ok) s.text = v.get<std::string>();
            if (ok && s.kind == "key") {
                // An unknown key name throws. Finding that out here matters because beforeFrame()
                // looks the name up again with no handler around it.
                try {
                    (void)engine::keyCodeFromName(s.text);
                } catch (const std::exception& ex) {
                    error = ex.what();
                    return false;
                }
            }
            // App's handler treats any word other than "found" and "lost" as a toggle, so other
            // words are stopped here.
            if (ok && s.kind == "ar") ok = s.text == "found" || s.text == "lost" || s.text == "toggle";
        } else if (s.kind == "resize") {
            ok = v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer() &&
                 v[0].get<int>() > 0 && v[1].get<int>() > 0;
            if (ok) {
                s.width = v[0].get<int>();
                s.height = v[1].get<int>();
            }
        } else {
            error = "unknown step \"" + s.kind + "\"";
            return false;
        }
        if (!ok) {
            // readPoint() may already have written a more exact message, which is kept.
            if (error.empty()) error = "bad value for step \"" + s.kind + "\": " + e.dump();
            return false;
        }
        steps.push_back(std::move(s));
    }
    steps_ = std::move(steps);
    index_ = 0;
    stepFrame_ = 0;
    return true;
}

// Logs before moving index_, which still names the failed step, counted from 1 in the message.
// Moving it to the end leaves nothing more to play.
void Script::fail(const std::string& why) {
    failed_ = true;
    failure_ = why;
    engine::log::error("Script step " + std::to_string(index_ + 1) + " failed: " + why);
    index_ = steps_.size();
}

// A steady clock is not moved by changes to the system time. Only differences between two readings
// mean anything.
double Script::wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Finds where to press: by shown text for tapText, then by fixed coordinates, then by object name
// through the host. On false it has already called fail(), so callers just return.
bool Script::point(engine::World& world, const Host& host, const Step& step, Vector2& out) {
    if (step.kind == "tapText") {
        auto tap = findTextToTap(world, step.text);
        if (!tap) {
            fail("no active UI text reads \"" + step.text + "\" to tap");
            return false;
        }
        // Text that exists but lies off screen gets its own message, to tell it from text that is
        // not there.
        if (!tap->onScreen) {
            fail("the text \"" + step.text + "\" is not on screen to tap");
            return false;
        }
        out = tap->point;
        return true;
    }
    if (step.hasPoint) {
        out = step.point;
        return true;
    }
    // A host without a locate function counts as not finding the object.
    auto p = host.locate ? host.locate(step.name) : std::nullopt;
    if (!p) {
        fail("no visible object named '" + step.name + "' to " + step.kind);
        return false;
    }
    out = *p;
    return true;
}

void Script::beforeFrame(engine::World& world, const Host& host) {
    // Instant steps run back to back; a step that spans frames returns until it is over.
    while (index_ < steps_.size()) {
        const Step& s = steps_[index_];
        auto& input = world.input();
        // Clears the whole progress of a step, so the next one starts fresh. The start time goes
        // to -1 and not 0, because 0 can be a real time.
        auto next = [this] {
            ++index_;
            stepFrame_ = 0;
            stepStart_ = -1.0;
            overdueFrames_ = 0;
        };
        if (s.kind == "wait") {
            // A wait of 3 returns on three calls; the fourth moves on and starts the next step in
            // the same call.
            if (stepFrame_++ < s.frames) return;
            next();
        } else if (s.kind == "waitSeconds") {
            if (stepStart_ < 0) stepStart_ = world.time().unscaledTime;
            // The small allowance covers rounding: sixty steps of 1/60 s may add up to slightly
            // less than 1.
            if (world.time().unscaledTime - stepStart_ < s.seconds - 1e-6) return;
            next();
        } else if (s.kind == "waitFor" || s.kind == "waitForText") {
            // Wall time: what is waited for may be a server's answer, and headless frames fly.
            double now = wallSeconds();
            if (stepStart_ < 0) stepStart_ = now;
            // Looked for before the time is checked, so something that appears in the last frame
            // still counts.
            bool there = s.kind == "waitFor" ? world.find(s.name) != nullptr : isTextShown(world, s.text);
            if (there) {
                next();
                // The next step starts in this same frame.
                continue;
            }
            // A frame that stalled past the time (a busy machine) may have just received what is
            // waited for; the frames after it get to show it before the wait fails.
            if (now - stepStart_ > s.seconds && ++overdueFrames_ > kFramesPastTime) {
                // overdueFrames_ goes up only on frames after the time has run out, so failing
                // takes more than kFramesPastTime of those as well.
                if (s.kind == "waitFor")
                    fail("'" + s.name + "' did not appear within " + engine::formatGeneral(s.seconds) +
                         " s; " + screenSummary(world));
                else
                    fail("no active text read \"" + s.text + "\" within " + engine::formatGeneral(s.seconds) +
                         " s; " + screenSummary(world));
                return;
            }
            return;
        } else if (s.kind == "tap" || s.kind == "click" || s.kind == "tapText") {
            Vector2 p;
            // The press is sent in one frame and the release in the next, so the world steps once
            // with the finger or button down.
            if (stepFrame_ == 0) {
                if (!point(world, host, s, p)) return;
                // Kept so that the release lands on the same spot even if the object has moved in
                // between.
                dragFrom_ = p;
                input.mouseMove(p);
                if (s.kind == "click")
                    input.mouseButton(0, true);
                else
                    input.touchBegin(0, p);
                ++stepFrame_;
                return;
            }
            if (s.kind == "click")
                input.mouseButton(0, false);
            else
                input.touchEnd(0, dragFrom_);
            next();
            // Leaves the release a frame of its own before a following step can press again.
            return;
        } else if (s.kind == "hold") {
            if (stepFrame_ == 0) {
                Vector2 p;
                if (!point(world, host, s, p)) return;
                dragFrom_ = p;
                input.mouseMove(p);
                input.touchBegin(0, p);
            }
            // With 10 frames the touch begins on the first call and ends on the eleventh, so the
            // world steps ten times with it down.
            if (stepFrame_++ < s.frames) return;
            input.touchEnd(0, dragFrom_);
            next();
            return;
        } else if (s.kind == "pinch") {
            // Fingers 0 and 1 on a horizontal line through the point, drawn apart or together.
            float t = std::min(1.f, static_cast<float>(stepFrame_) / static_cast<float>(s.frames));
            // Half the distance lies on each side of the centre. For a centre at x 400 going from
            // 100 to 200 in 10 frames, the fingers are at 350 and 450 at first, at 325 and 475 on
            // frame 5 and at 300 and 500 on frame 10. They lift there one call later, as t stops
            // at 1.
            Vector2 half((s.fromDistance + (s.toDistance - s.fromDistance) * t) * 0.5f, 0.f);
            if (stepFrame_ == 0) {
                input.touchBegin(0, s.point - half);
                input.touchBegin(1, s.point + half);
            } else if (stepFrame_ <= s.frames) {
                input.touchMove(0, s.point - half);
                input.touchMove(1, s.point + half);
            } else {
                input.touchEnd(0, s.point - half);
                input.touchEnd(1, s.point + half);
                next();
                return;
            }
            ++stepFrame_;
            return;
        } else if (s.kind == "drag") {
            if (stepFrame_ == 0) {
                Vector2 p;
                if (!point(world, host, s, p)) return;
                dragFrom_ = p;
                input.touchBegin(0, p);
                input.mouseMove(p);
                ++stepFrame_;
                return;
            }
            float t = static_cast<float>(stepFrame_) / static_cast<float>(s.frames);
            // From x 0 to 100 in 10 frames, call 5 is at 50 and call 10 at 100. The call after it
            // would reach 110 without the limit; instead the touch ends at the target.
            Vector2 p = dragFrom_ + (s.to - dragFrom_) * std::min(1.f, t);
            input.mouseMove(p);
            if (stepFrame_ <= s.frames) {
                input.touchMove(0, p);
                ++stepFrame_;
                return;
            }
            input.touchEnd(0, s.to);
            next();
            return;
        } else if (s.kind == "type") {
            // The whole text goes in at once, and the return lets the world take it in before the
            // next step.
            input.text(s.text);
            next();
            return;
        } else if (s.kind == "key") {
            // The name was accepted by parse(), so this lookup finds it. The key goes down in one
            // frame and up in the next.
            auto k = engine::keyCodeFromName(s.text);
            if (stepFrame_ == 0) {
                input.key(k, true);
                ++stepFrame_;
                return;
            }
            input.key(k, false);
            next();
            return;
        } else if (s.kind == "ar") {
            // An instant step: with no return here, the next one runs in the same frame.
            if (host.ar) host.ar(s.text);
            next();
        } else if (s.kind == "screenshot") {
            // The host only accepts the request here; the picture is written after this frame's
            // step. Without a window the script warns and carries on.
            if (!host.screenshot || !host.screenshot(s.text))
                engine::log::warning("Script: no screenshot written to " + s.text + " (no window)");
            next();
        } else if (s.kind == "resize") {
            if (host.resize) host.resize(s.width, s.height);
            next();
        } else {
            // parse() lets no other kind through. Moving on keeps the loop from staying on the
            // same step for good.
            next();
        }
    }
}

}  // namespace orrery
