#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orrery {

// What the program runs with: a JSON file (--settings), then environment variables, then
// command-line options, each overriding the one before.
struct Settings {
    // Server bases ("https://host/"); an empty login server means the stand-in runs in-process on
    // 127.0.0.1 and plays all three roles. The IP lookup is a full address ("...?format=json").
    std::string loginServer;
    std::string resultsServer;
    std::string ipLookupServer;
    // Shared with the login host and the bundle producer; Base64 of 16 bytes each.
    std::string appKey;
    std::string bundleIv;
    // An extra CA file the HTTP client trusts (the stand-in's own certificate).
    std::string caFile;
    std::string dataFolder;
    std::string contentFolder = "content";
    // The scene build list: a file of the content folder (the grade 9 road unless another grade's
    // list is named).
    std::string buildList = "build.json";
    std::string bundlesFolder;
    // Development components only: the test logins' server and the test registration endpoint
    // (base addresses; the embedded stand-in's own when empty and it runs), the test registration's
    // three values (no defaults), and the streaming-assets folder (the content folder's streaming/
    // when empty).
    std::string devServer;
    std::string devRegisterServer;
    std::string newscoreUser;
    std::string newscoreHost;
    std::string newscorePassword;
    std::string streamingAssetsFolder;
    // The embedded stand-in's seed data; content/server/ when empty.
    std::string seedFolder;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Run-time choices from the command line.
    bool headless = false;
    int frames = -1;  // stop after this many frames; -1 runs until quit
    std::string scriptFile;
    std::string screenshotFile;
    std::string logFile;
    bool arFoundAtStart = false;
    // Where the AR tracker's frames come from: a camera index (-1: none), a video file or a still
    // picture. None set: image targets follow the keyboard and scripts.
    int arCamera = -1;
    std::string arVideo;
    std::string arImage;
    // Seconds a target that is no longer seen stays found.
    double arGracePeriod = 0.2;
    // The camera's vertical field of view in degrees, used unless arIntrinsics gives fx, fy, cx, cy
    // in pixels of its picture.
    double arFieldOfView = 60.0;
    std::vector<double> arIntrinsics;
    // Opens this scene first, with no login: of the content folder, or of the chapter folder
    // (content/chapters/classN/<key>/) when one is given.
    std::string sceneName;
    std::string chapterFolder;

    bool embeddedServer() const { return loginServer.empty(); }
};

// Reads a settings file; false with `error` set when it cannot be read or holds bad values.
bool loadSettingsFile(const std::string& path, Settings& settings, std::string& error);
// ORRERY_LOGIN_SERVER, ORRERY_RESULTS_SERVER, ORRERY_IP_LOOKUP, ORRERY_APP_KEY, ORRERY_BUNDLE_IV,
// ORRERY_CA_FILE, ORRERY_DATA, ORRERY_CONTENT, ORRERY_BUILD_LIST, ORRERY_DEV_SERVER,
// ORRERY_DEV_REGISTER, ORRERY_NEWSCORE_USER, ORRERY_NEWSCORE_HOST, ORRERY_NEWSCORE_PASSWORD,
// ORRERY_STREAMING_ASSETS, ORRERY_AR_VIDEO, ORRERY_AR_IMAGE.
void applyEnvironment(Settings& settings);
// Returns false with `error` for an unknown option or a missing value; `help` is set by --help.
bool parseOptions(const std::vector<std::string>& args, Settings& settings, bool& help, std::string& error);
std::string usageText();

}  // namespace orrery
