#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "play/server/server_requests.h"

class userDetails;

// The chapter list of a subject scene: asks the login host for the chosen subject's chapters and
// shows one card per chapter; a card stores the chapter in the session and opens the loader scene.
class chapterLoad : public engine::Behaviour {
  public:
    // Far above any subject's chapters: a longer list shows its first cards, with an error.
    static constexpr size_t kMaxCards = 500;
    std::string chapterApi{requests::kChaptersPath};
    // Template of a card: first child a text, the card itself a button.
    engine::Ref<engine::GameObject> chapterCard;
    engine::Ref<engine::GameObject> chaptersContainer;
    // The scene a card opens (the one holding the bundle loader).
    std::string loadScene;
    // Optional: where a failed request is told to the student besides the log.
    engine::Ref<engine::Text> message;
    std::vector<engine::Ref<engine::GameObject>> listButtons;
    int i = 0;
    engine::Ref<userDetails> usd;

    void start() override;

    void chapterAssign(int chapId, std::string chapName);
    // Downloads a picture for `img`; nothing starts it.
    engine::Step getImages(std::string imgUrl, engine::Image* img);

    static void declare(engine::TypeBuilder<chapterLoad>& t);

    // The reply handler of the list request: builds and binds the cards (the -2 rule first).
    void buildCards(const std::string& reply);

  private:
    engine::Step getChapters(std::string url, std::string Token);
    void showMessage(const std::string& text);
};
