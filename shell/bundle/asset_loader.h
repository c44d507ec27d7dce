#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/ui/graphic.h"
#include "play/server/server_requests.h"

class userDetails;

// The loader scene's component: shows the loading screen, asks the login host for the chosen
// chapter's bundle record and opens the chapter through decryptload::Loadasset. Any failure keeps
// the loading screen, writes its log lines and shows a message there; the screen's own back button
// is the way out.
class assetLoader : public engine::Behaviour {
  public:
    std::string assetLoadApi{requests::kBundleRecordPath};
    engine::Ref<engine::GameObject> loadingCanvas;
    engine::Ref<userDetails> usd;
    // On the loading screen: the text that tells why the chapter did not open, and the spinner with its
    // label, hidden once nothing is loading any more.
    engine::Ref<engine::Text> message;
    engine::Ref<engine::GameObject> indicator;

    // Seconds between the start of the scene and the bundle record request.
    static constexpr float kRecordDelaySeconds = 0.5f;

    void start() override;

    // The bundle record request (a list get): the whole reply goes to `callback`.
    engine::Step getChapters(std::string url, std::string Token, requests::ReplyHandler callback);

    static void declare(engine::TypeBuilder<assetLoader>& t);

  private:
    engine::Step delayedLoad();
    void onRecord(const std::string& reply);
    void showFailure(const std::string& text);
};
