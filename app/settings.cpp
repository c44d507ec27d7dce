/*
 * Fills a Settings record from a JSON file, environment variables and command-line options. The
 * text settings share one table, kTexts, which all three readers walk; numbers and switches are
 * handled by hand where a source takes them. A reader writes only the fields its source names, so
 * for a field set twice the later call wins. Reading stops at the first bad entry with a message
 * in error, and fields assigned before it keep their new values.
 */
#include "app/settings.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/math/format.h"
#include "engine/scene/scene_source.h"

namespace orrery {

namespace {

// One row ties a text setting to its names in the three sources. The field is a pointer to member,
// so the table is bound to no particular record and works on whichever one the caller passes.
struct TextSetting {
    const char* key;
    std::string Settings::*field;
    const char* env;
    const char* option;
};

// A new row is enough for the file, the environment and the command line to accept a text setting.
// Texts left out of the table, such as scriptFile, have a branch in parseOptions and are refused
// as keys in a settings file.
const TextSetting kTexts[] = {
    {"loginServer", &Settings::loginServer, "ORRERY_LOGIN_SERVER", "--login-server"},
    {"resultsServer", &Settings::resultsServer, "ORRERY_RESULTS_SERVER", "--results-server"},
    {"ipLookupServer", &Settings::ipLookupServer, "ORRERY_IP_LOOKUP", "--ip-lookup"},
    {"appKey", &Settings::appKey, "ORRERY_APP_KEY", "--app-key"},
    {"bundleIv", &Settings::bundleIv, "ORRERY_BUNDLE_IV", "--bundle-iv"},
    {"caFile", &Settings::caFile, "ORRERY_CA_FILE", "--ca-file"},
    {"dataFolder", &Settings::dataFolder, "ORRERY_DATA", "--data"},
    {"contentFolder", &Settings::contentFolder, "ORRERY_CONTENT", "--content"},
    {"buildList", &Settings::buildList, "ORRERY_BUILD_LIST", "--build-list"},
    {"devServer", &Settings::devServer, "ORRERY_DEV_SERVER", "--dev-server"},
    {"devRegisterServer", &Settings::devRegisterServer, "ORRERY_DEV_REGISTER", "--dev-register"},
    {"newscoreUser", &Settings::newscoreUser, "ORRERY_NEWSCORE_USER", "--newscore-user"},
    {"newscoreHost", &Settings::newscoreHost, "ORRERY_NEWSCORE_HOST", "--newscore-host"},
    {"newscorePassword", &Settings::newscorePassword, "ORRERY_NEWSCORE_PASSWORD", "--newscore-password"},
    {"streamingAssetsFolder", &Settings::streamingAssetsFolder, "ORRERY_STREAMING_ASSETS",
     "--streaming-assets"},
    {"bundlesFolder", &Settings::bundlesFolder, "ORRERY_BUNDLES", "--bundles"},
    {"seedFolder", &Settings::seedFolder, "ORRERY_SEED", "--seed"},
    {"arVideo", &Settings::arVideo, "ORRERY_AR_VIDEO", "--ar-video"},
    {"arImage", &Settings::arImage, "ORRERY_AR_IMAGE", "--ar-image"},
    {"fontPath", &Settings::fontPath, "ORRERY_FONT", "--font"},
    {"boldFontPath", &Settings::boldFontPath, "ORRERY_BOLD_FONT", "--bold-font"},
};

// The AR tracker's numbers; false with `error` for a value of the wrong kind or out of range.
bool readArSetting(const std::string& key, const nlohmann::json& v, Settings& s, bool& known,
                   std::string& error) {
    auto bad = [&](const char* what) {
        error = "setting \"" + key + "\" must be " + what;
        return false;
    };
    if (key == "arCamera") {
        known = true;
        // The type is tested before get, which throws on a value that is not a number. An index
        // written as 1.0 is refused, since it parses as floating point.
        if (!v.is_number_integer() || v.get<int>() < -1) return bad("a camera index (-1 for none)");
        s.arCamera = v.get<int>();
    } else if (key == "arGracePeriod") {
        known = true;
        // Both ends are allowed, so 0 and 10 pass and 10.5 does not; the field of view below
        // excludes its ends. Negating the wanted range would also refuse a NaN.
        if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 10))
            return bad("seconds from 0 to 10");
        s.arGracePeriod = v.get<double>();
    } else if (key == "arFieldOfView") {
        known = true;
        if (!v.is_number() || !(v.get<double>() > 1 && v.get<double>() < 179))
            return bad("degrees between 1 and 179");
        s.arFieldOfView = v.get<double>();
    } else if (key == "arIntrinsics") {
        known = true;
        if (!v.is_array() || v.size() != 4) return bad("four numbers: fx, fy, cx, cy");
        // The numbers gather in a local list, so a bad third entry leaves the record's previous
        // arIntrinsics untouched.
        std::vector<double> k;
        for (const auto& n : v) {
            if (!n.is_number() || !std::isfinite(n.get<double>())) return bad("four numbers: fx, fy, cx, cy");
            k.push_back(n.get<double>());
        }
        // Only the first two must be positive: [800, 800, 0, 0] passes and [800, 0, 320, 240] is
        // refused.
        if (k[0] <= 0 || k[1] <= 0) return bad("four numbers with positive focal lengths");
        s.arIntrinsics = k;
    }
    // Also reached for a key that matches none of the branches; known is then still false, which
    // is how the caller tells an unknown key from an accepted one.
    return true;
}

}  // namespace

bool loadSettingsFile(const std::string& path, Settings& s, std::string& error) {
    auto text = engine::readTextFile(path);
    if (!text) {
        error = "cannot read settings file " + path;
        return false;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check reports together with valid JSON that is not an object, such as a list.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "settings file " + path + " is not a JSON record";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const TextSetting& t : kTexts) {
            if (it.key() != t.key) continue;
            known = true;
            if (!it.value().is_string()) {
                error = "setting \"" + it.key() + "\" must be a text";
                return false;
            }
            s.*t.field = it.value().get<std::string>();
        }
        if (it.key() == "screenWidth" || it.key() == "screenHeight") {
            known = true;
            if (!it.value().is_number_integer() || it.value().get<int>() <= 0) {
                error = "setting \"" + it.key() + "\" must be a positive whole number";
                return false;
            }
            (it.key() == "screenWidth" ? s.screenWidth : s.screenHeight) = it.value().get<int>();
        }
        if (!known && !readArSetting(it.key(), it.value(), s, known, error)) return false;
        // A misspelt key ends the load instead of being passed over silently.
        if (!known) {
            error = "unknown setting \"" + it.key() + "\" in " + path;
            return false;
        }
    }
    return true;
}

// An unset variable leaves its field alone, but one set to nothing still replaces the field,
// because getenv returns a pointer in that case too.
void applyEnvironment(Settings& s) {
    for (const TextSetting& t : kTexts)
        if (const char* v = std::getenv(t.env)) s.*t.field = v;
}

// Reads left to right, so a repeated option keeps its last value. Each element is taken as an
// option or an option's value, so args must come without the program's name. --help only raises
// the flag; the arguments after it are still checked.
bool parseOptions(const std::vector<std::string>& args, Settings& s, bool& help, std::string& error) {
    help = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the main loop does not read it as an option. The reference a
        // stays bound to the option itself, so messages still name it. The next argument is taken
        // as it stands, even with a leading dash.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // min is inclusive: --frames 0 passes and --width 0 is refused.
        auto number = [&](int& out, int min) {
            std::string v;
            if (!value(v)) return false;
            if (!engine::tryParseInt(v, out) || out < min) {
                error = "option " + a + " needs a whole number of at least " + std::to_string(min);
                return false;
            }
            return true;
        };
        bool matched = false;
        for (const TextSetting& t : kTexts) {
            if (a == t.option) {
                matched = true;
                if (!value(s.*t.field)) return false;
            }
        }
        if (matched) continue;
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--headless") {
            s.headless = true;
        } else if (a == "--frames") {
            // The default of -1, which runs until quit, cannot be given here; leaving the option
            // out keeps it.
            if (!number(s.frames, 0)) return false;
        } else if (a == "--width") {
            if (!number(s.screenWidth, 1)) return false;
        } else if (a == "--height") {
            if (!number(s.screenHeight, 1)) return false;
        } else if (a == "--script") {
            if (!value(s.scriptFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(s.screenshotFile)) return false;
        } else if (a == "--log") {
            if (!value(s.logFile)) return false;
        } else if (a == "--scene") {
            if (!value(s.sceneName)) return false;
        } else if (a == "--chapter") {
            if (!value(s.chapterFolder)) return false;
        } else if (a == "--ar-found") {
            s.arFoundAtStart = true;
        } else if (a == "--ar-camera") {
            if (!number(s.arCamera, 0)) return false;
        } else if (a == "--settings") {
            std::string path;
            if (!value(path) || !loadSettingsFile(path, s, error)) return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Tested after the loop so that --chapter may come before --scene.
    if (!s.chapterFolder.empty() && s.sceneName.empty()) {
        error = "option --chapter needs --scene NAME";
        return false;
    }
    return true;
}

// Written by hand and not built from kTexts, so a new option needs its line added here as well.
std::string usageText() {
    return "usage: orrery [options]\n"
           "  --headless            run without a window\n"
           "  --frames N            stop after N frames\n"
           "  --script FILE         play a list of steps (taps, drags, typing, keys, AR, screenshots)\n"
           "  --screenshot FILE     write the last frame as PNG\n"
           "  --log FILE            write the engine log\n"
           "  --width W --height H  screen size (default 1280x720)\n"
           "  --settings FILE       read settings from a JSON file\n"
           "  --login-server URL --results-server URL --ip-lookup URL\n"
           "                        use real servers instead of the embedded stand-in\n"
           "  --app-key B64 --bundle-iv B64 --ca-file FILE --data DIR --content DIR --bundles DIR\n"
           "  --build-list FILE     the content folder's scene list (default build.json, grade 9;\n"
           "                        build-class6.json, -class7.json, -class8.json, build-dev.json)\n"
           "  --dev-server URL --dev-register URL --streaming-assets DIR\n"
           "  --newscore-user U --newscore-host H --newscore-password P\n"
           "                        development components only (build-dev.json)\n"
           "  --seed DIR            seed data of the embedded stand-in (default: content/server)\n"
           "  --ar-found            image targets count as found from the start\n"
           "  --ar-camera INDEX --ar-video FILE --ar-image FILE\n"
           "                        track image targets in a camera's, a video's or a picture's\n"
           "                        frames (default: the keyboard's T and scripts)\n"
           "  --scene NAME [--chapter FOLDER]\n"
           "                        open a scene of the content folder, or of a chapter folder,\n"
           "                        with no login (results are not posted)\n";
}

}  // namespace orrery
