/*
 * Carries a loading scene from its first moment to the opening of a chapter. Control passes along
 * a chain of steps: `start` launches `delayedLoad`, which waits and awaits `getChapters`, whose
 * reply goes to `onRecord`, which starts the download and scene load as a step of its own.
 * Failures that need a message meet in `showFailure`.
 */
#include "shell/bundle/asset_loader.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "play/server/list_records.h"
#include "play/server/list_reply.h"
#include "play/session/user_details.h"
#include "shell/bundle/decryptload.h"

void assetLoader::start() {
    if (loadingCanvas) loadingCanvas->setActive(true);
    usd = userDetails::live();
    startStep(delayedLoad());
}

engine::Step assetLoader::delayedLoad() {
    co_await engine::seconds(kRecordDelaySeconds);
    // Looked up again because the session record may have appeared or gone during the wait; the
    // value taken in `start` is not relied on.
    usd = userDetails::live();
    if (!usd) {
        engine::log::error("assetLoader: no session record; the chapter cannot be asked for");
        showFailure(decryptload::kChapterMessage);
        co_return;
    }
    std::string url =
        requests::bundleRecordAddress(usd->selectedChapterId, usd->studentId, usd->deviceId, assetLoadApi);
    co_await getChapters(std::move(url), usd->AccessToken,
                         [this](const std::string& reply) { onRecord(reply); });
}

engine::Step assetLoader::getChapters(std::string url, std::string Token, requests::ReplyHandler callback) {
    auto request = requests::getWithToken(std::move(url), Token);
    co_await requests::exchange(*this, std::move(request), std::move(callback),
                                [this](const engine::net::Request& failed) {
                                    requests::logFailure("chapter bundle record", failed);
                                    showFailure(requests::kConnectionMessage);
                                });
}

void assetLoader::onRecord(const std::string& reply) {
    auto record = requests::readRecord<assetBundleDetails>(reply);
    if (!record) {
        // The session has ended ("Sessionout" is shown by now), or the reply was no JSON.
        if (!requests::sessionEnded(reply)) showFailure(decryptload::kChapterMessage);
        return;
    }
    const assetBundleDetails& details = record->data;
    // The load runs on after this method returns, so the callback holds a reference it can test
    // and does nothing once the component is gone.
    engine::Ref<assetLoader> self(this);
    auto failed = [self](const std::string& text) {
        if (self) engine::guarded(*self, "chapter load failure", [&] { self->showFailure(text); });
    };
    // `Loadasset` takes its strings by value, so they outlive `record`, which ends with this call.
    startStep(decryptload::Loadasset(
        details.bundlePath, details.sceneName, 0, details.encKey,
        [](std::shared_ptr<engine::AsyncOperation>) {}, failed));
}

// Turns the canvas on again first, so the message can be seen even if the canvas was hidden
// meanwhile.
void assetLoader::showFailure(const std::string& text) {
    if (loadingCanvas) loadingCanvas->setActive(true);
    if (indicator) indicator->setActive(false);
    if (message) message->setText(text);
}

void assetLoader::declare(engine::TypeBuilder<assetLoader>& t) {
    t.field("assetLoadApi", &assetLoader::assetLoadApi)
        .field("loadingCanvas", &assetLoader::loadingCanvas)
        .field("usd", &assetLoader::usd)
        .field("message", &assetLoader::message)
        .field("indicator", &assetLoader::indicator);
}
