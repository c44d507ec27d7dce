/*
 * Plain records for one item of a list or one-record reply, each pairing its members with JSON
 * keys in a static `declare`. `readList` and `readRecord` take such a type as `T`, wrap it in the
 * generic reply record and fill it by those keys. Numbers start at 0 and texts start empty, so a
 * fresh record never holds indeterminate values.
 */
#pragma once

#include <string>

#include "engine/json/json.h"

// The items of the list replies. `imgPath` is carried but not used.

namespace Class9 {

struct subjectClass {
    int id = 0;
    std::string name;
    std::string imgPath;

    static void declare(engine::json::Fields<subjectClass>& f) {
        // Each call of the chain binds one key to one member. The quoted text is the name in the
        // reply, so a member can be renamed freely but its key can't.
        f("id", &subjectClass::id)("name", &subjectClass::name)("imgPath", &subjectClass::imgPath);
    }
};

}  // namespace Class9

struct chapterClass {
    int id = 0;
    std::string name;
    std::string imgPath;

    static void declare(engine::json::Fields<chapterClass>& f) {
        f("id", &chapterClass::id)("name", &chapterClass::name)("imgPath", &chapterClass::imgPath);
    }
};

// The app reads `bundlePath`, `encKey` and `sceneName`.
struct assetBundleDetails {
    int id = 0;
    std::string name;
    std::string bundlePath;
    std::string encKey;
    std::string iosBundlePath;
    std::string iosKey;
    std::string webPath;
    std::string webKey;
    std::string sceneName;

    static void declare(engine::json::Fields<assetBundleDetails>& f) {
        // Three pairs of address and key sit side by side, so take care that each key text stays
        // bound to its own member.
        f("id", &assetBundleDetails::id)("name", &assetBundleDetails::name)(
            "bundlePath", &assetBundleDetails::bundlePath)("encKey", &assetBundleDetails::encKey)(
            "iosBundlePath", &assetBundleDetails::iosBundlePath)("iosKey", &assetBundleDetails::iosKey)(
            "webPath", &assetBundleDetails::webPath)("webKey", &assetBundleDetails::webKey)(
            "sceneName", &assetBundleDetails::sceneName);
    }
};
