/*
 * At start the component takes the live session record, builds the chapter list address from its
 * ids and sends the request with its access token. The reply goes to buildCards, which makes one
 * card per chapter and binds the card's button to that chapter's id and name. A press runs
 * chapterAssign, which writes the choice into the session before it asks for the next scene, so
 * the choice is in place when that scene loads.
 */
#include "shell/chapters/chapter_load.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/net/http.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "play/server/list_records.h"
#include "play/server/list_reply.h"
#include "play/server/server_requests.h"
#include "play/session/user_details.h"

void chapterLoad::start() {
    usd = userDetails::live();
    if (!usd) {
        engine::log::error("The chapter list found no session record");
        return;
    }
    startStep(
        getChapters(requests::chaptersAddress(usd->subjectId, usd->studentId, usd->deviceId, chapterApi),
                    usd->AccessToken));
}

engine::Step chapterLoad::getChapters(std::string url, std::string Token) {
    co_await requests::exchange(
        *this, requests::getWithToken(std::move(url), Token),
        [this](const std::string& reply) { buildCards(reply); },
        [this](const engine::net::Request& request) {
            requests::logFailure("chapters", request);
            showMessage(requests::kConnectionMessage);
        });
}

void chapterLoad::buildCards(const std::string& reply) {
    auto list = requests::readList<chapterClass>(reply);
    if (!list) {
        // A reply that is no list is first put to sessionEnded; the connection message shows only
        // when that returns false, so an ended session is not reported as a connection fault.
        if (!requests::sessionEnded(reply)) showMessage(requests::kConnectionMessage);
        return;
    }
    // Evaluated ahead of the condition below so that both fields are checked; inside the || a
    // missing container would skip the check of the card.
    const bool cardSet = engine::fieldSet(*this, chapterCard, "chapterCard");
    if (!engine::fieldSet(*this, chaptersContainer, "chaptersContainer") || !cardSet) return;
    // Cards bind the chapters of this reply only.
    listButtons.clear();
    // i pairs listButtons with chapters by index, so it restarts with the emptied list; a value
    // left from an earlier reply would bind the wrong chapters or stop the binding loop at once.
    i = 0;
    auto& chapters = list->data;
    // The cut comes before any card is made: with 503 chapters the last three are dropped and 500
    // cards are built.
    if (chapters.size() > kMaxCards) {
        engine::log::error("The chapters reply lists " + std::to_string(chapters.size()) +
                           " chapters, more than " + std::to_string(kMaxCards) + "; the first " +
                           std::to_string(kMaxCards) + " are shown");
        chapters.resize(kMaxCards);
    }
    for (const chapterClass& chapter : chapters) {
        engine::GameObject& card = world().instantiate(*chapterCard, chaptersContainer.get());
        card.setActive(true);
        // A template without children, or whose first child has no text, still gives a card, only
        // without the name.
        if (card.childCount() > 0) {
            if (auto* label = card.child(0).getComponent<engine::Text>()) label->setText(chapter.name);
        }
        listButtons.emplace_back(&card);
    }
    for (const auto& card : listButtons) {
        if (static_cast<size_t>(i) >= chapters.size()) break;
        // Copied into the listener because the chapters belong to this call's list, which is gone
        // by the time a button is pressed.
        const int id = chapters[static_cast<size_t>(i)].id;
        const std::string name = chapters[static_cast<size_t>(i)].name;
        if (auto* button = card ? card->getComponent<engine::Button>() : nullptr)
            button->addListener(this, [this, id, name] { chapterAssign(id, name); });
        // Advances also for a card without a button, so that later cards stay paired with their
        // own chapters.
        ++i;
    }
}

void chapterLoad::chapterAssign(int chapId, std::string chapName) {
    // start leaves usd empty when no record was live, so a press looks once more. Without a record
    // the choice is not stored, but the scene is still requested.
    if (!usd) usd = userDetails::live();
    if (usd) {
        usd->selectedChapterId = chapId;
        usd->selectedChapterName = std::move(chapName);
    }
    if (!world().scenes().loadScene(loadScene)) showMessage("This chapter cannot be opened now.");
}

engine::Step chapterLoad::getImages(std::string imgUrl, engine::Image* img) {
    // Held as a reference before the first wait, because the image can go away during the
    // download; it is tested again before the sprite is set.
    engine::Ref<engine::Image> target(img);
    auto request = engine::net::Http::of(world()).get(imgUrl);
    while (!request->isDone()) {
        engine::log::info("Download image in progress " + engine::formatGeneral(request->downloadProgress()));
        co_await engine::nextFrame();
    }
    // A finished transfer that yields no picture counts as a failure too, and the image keeps its
    // present sprite.
    if (requests::failed(*request) || !request->image()) {
        engine::log::info("Download failed");
        co_return;
    }
    engine::log::info("Download succes");
    // The sprite names the picture by its address: the whole downloaded image.
    if (target) target->setSprite(imgUrl);
}

void chapterLoad::showMessage(const std::string& text) {
    if (message) message->setText(text);
}

void chapterLoad::declare(engine::TypeBuilder<chapterLoad>& t) {
    t.field("chapterCard", &chapterLoad::chapterCard)
        .field("chaptersContainer", &chapterLoad::chaptersContainer)
        .field("loadScene", &chapterLoad::loadScene)
        .field("message", &chapterLoad::message);
}
