/*
 * Development components for a test registration and a test bundle. newscore copies its values
 * from the settings in awake and posts them as JSON in start, so the settings have to be set
 * before the component awakes; the outcome goes only to the log. loading opens the first scene of
 * a local bundle file and stops with a log line when there is none.
 */
#include "shell/dev/newscore.h"

#include <filesystem>
#include <memory>

#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/math/text.h"
#include "engine/net/http.h"
#include "engine/net/request.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/input_field.h"
#include "play/server/server_requests.h"
#include "shell/dev/dev_records.h"
#include "shell/dev/dev_settings.h"

namespace Class7 {

std::string newscore::endpoint() {
    return devSettings().registerServer + "api/register";
}

// The values are copied once, while endpoint reads the settings at each call: a later
// setDevSettings changes the address of the next post but not what it carries.
void newscore::awake() {
    const DevSettings& s = devSettings();
    user = s.newscoreUser;
    host = s.newscoreHost;
    password = s.newscorePassword;
}

void newscore::start() {
    startStep(Upload());
}

engine::Step newscore::Upload() {
    auto request = std::make_shared<engine::net::Request>("POST", endpoint());
    request->setHeader("Content-Type", "application/json");
    request->setHeader("Accept", "text/json");
    request->setBody(engine::json::toJson(JsonObjectBase(user, host, password)));
    engine::net::Http::of(world()).send(request);
    // The request goes with the step, also when the component ends first.
    co_await std::shared_ptr<engine::AsyncOperation>(request);
    // After the wait only the local request is read and no member, so this part does not depend on
    // the component still being there.
    if (request->result() == engine::net::Result::ConnectionError)
        engine::log::info(request->error());
    else
        engine::log::info(request->text());
}

engine::Step newscore::Start2() {
    auto request = std::make_shared<engine::net::Request>("POST", endpoint());
    request->setHeader("Content-Type", "application/x-www-form-urlencoded");
    // Each value is encoded so that a & or = inside it cannot split the form: the user a&b goes
    // out as user=a%26b.
    request->setBody("user=" + engine::percentEncode(user) + "&host=" + engine::percentEncode(host) +
                     "&password=" + engine::percentEncode(password));
    engine::net::Http::of(world()).send(request);
    co_await std::shared_ptr<engine::AsyncOperation>(request);
    if (requests::failed(*request))
        engine::log::info(request->text());
    else
        engine::log::info("Form upload complete!");
}

void newscore::declare(engine::TypeBuilder<newscore>& t) {
    t.field("user", &newscore::user).field("host", &newscore::host).field("password", &newscore::password);
}

void loading::start() {
    const std::filesystem::path file = std::filesystem::path(devSettings().streamingAssets) / "scene";
    auto bundle = engine::Bundles::of(world()).loadFromFile(file);
    // A bundle that did not load gives an empty list here, so the pointer is not followed when
    // null.
    const auto paths = bundle ? bundle->scenePaths() : std::vector<std::string>{};
    if (!bundle || paths.empty()) {
        engine::log::info("Failed to load AssetBundle!");
        return;
    }
    world().scenes().loadScene(std::filesystem::path(paths.front()).stem().string());
}

}  // namespace Class7

void AssetsBundleLoad::declare(engine::TypeBuilder<AssetsBundleLoad>& t) {
    t.field("url", &AssetsBundleLoad::url)
        .field("sceneName", &AssetsBundleLoad::sceneName)
        .op("LoadBundle", &AssetsBundleLoad::LoadBundle);
}
