/*
 * Runs the grade 9 home screen, from the session record to clickable subject cards. start reads
 * the student's class and calls makesubjects, which sends the list request through GetSubjects;
 * the reply reaches buildCards, which replaces the cards and binds each to GoToChaptersScene.
 * Pictures arrive later through a few fetchers that share one queue, so a card may be gone by the
 * time its picture lands. Steps that wait therefore hold a Ref and test it again afterwards.
 * Problems the student should know about go to the Errortxt line.
 */
#include "shell/home/main_home_ui.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/math/format.h"
#include "engine/math/text.h"
#include "engine/net/request.h"
#include "engine/net/url.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "play/loading/loader.h"
#include "play/server/list_records.h"
#include "play/server/list_reply.h"
#include "play/server/server_requests.h"
#include "play/session/onetimescript.h"
#include "play/session/user_details.h"

namespace Class9 {

bool MainHome_UI::checkinspanel = false;

namespace {

// Each run (each test world) starts with the instructions not yet closed.
const bool staticsRegistered = [] {
    // The lambda runs once during static initialisation; the bool exists to give that call a place
    // to happen.
    engine::registerStaticReset([] { MainHome_UI::checkinspanel = false; });
    return true;
}();

void setActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->setActive(value);
}

}  // namespace

// Compares the file name without folder and last extension, so "Pictures/Physics.png" matches
// "Physics" but not "physics". The first match wins when two pictures share a name.
engine::AssetPath pictureNamed(const std::vector<engine::AssetPath>& pictures, const std::string& name) {
    for (const auto& picture : pictures) {
        if (!picture.empty() && std::filesystem::path(picture.path).stem().string() == name) return picture;
    }
    return {};
}

std::string pictureAddress(const std::string& imgPath) {
    if (imgPath.find("://") != std::string::npos) return imgPath;
    // Leading slashes are dropped before the path is joined to the host: "/img/a.png" starts at 1
    // and gives "img/a.png". A path that is empty or holds nothing but slashes has no such
    // position and passes on an empty view.
    const size_t start = imgPath.find_first_not_of('/');
    return requests::address(start == std::string::npos ? std::string_view{}
                                                        : std::string_view(imgPath).substr(start));
}

void MainHome_UI::start() {
    // The stored key covers earlier runs and checkinspanel covers this one; either is enough to
    // keep the panel closed. Both panels are handled before the session check, so they appear even
    // without a record.
    if (!engine::prefs().hasKey("showinstruction") && !checkinspanel) setActive(inspanel, true);
    if (Onetimescript::shouldShow()) setActive(alertpanel, true);
    usd = userDetails::live();
    if (!usd) {
        engine::log::error("The home screen found no session record");
        return;
    }
    if (userName) userName->setText(engine::toUpperAscii(usd->regName));
    if (studentClass) studentClass->setText("Class : " + usd->schoolClass);
    // For a class of "9" the label reads "Class : 9" and x becomes 9, the number the subject
    // request is made with.
    int x = 0;
    if (!engine::tryParseInt(engine::trim(usd->schoolClass), x)) {
        // Without a class there is nothing to ask for; the logout stays usable.
        engine::log::warning("The session's class \"" + usd->schoolClass + "\" is not a whole number");
        showError("Your class could not be read. Please log in again.");
        return;
    }
    makesubjects(x);
}

void MainHome_UI::makesubjects(int x) {
    // This is also a registered op and so may be called without start having found the record; it
    // looks once more before giving up.
    if (!usd) usd = userDetails::live();
    if (!usd) {
        engine::log::error("Cannot request the subjects: no session record");
        return;
    }
    std::string url =
        requests::address(subjectAPI, std::to_string(x),
                          {{"studentId", std::to_string(usd->studentId)}, {"deviceId", usd->deviceId}});
    startStep(GetSubjects(std::move(url), usd->AccessToken));
}

// The strings are taken by value because the step outlives the call that started it. One callback
// receives the reply text, the other a failed request, whose error is logged and shown.
engine::Step MainHome_UI::GetSubjects(std::string url, std::string Token) {
    co_await requests::exchange(
        *this, requests::getWithToken(std::move(url), Token),
        [this](const std::string& reply) { buildCards(reply); },
        [this](const engine::net::Request& request) {
            requests::logFailure("subjects", request);
            showError(request.error());
        });
}

void MainHome_UI::buildCards(const std::string& reply) {
    // An unreadable reply returns before anything is touched, so cards of an earlier build stay in
    // place.
    auto list = requests::readList<subjectClass>(reply);
    if (!list) {
        // "Sessionout" has been shown for an ended session; anything else was no list at all.
        if (!requests::sessionEnded(reply)) showError(requests::kConnectionMessage);
        return;
    }
    // Checked ahead of the condition below, so that both fields are examined even if the container
    // is the one not set.
    const bool cardSet = engine::fieldSet(*this, subjectCard, "subjectCard");
    if (!engine::fieldSet(*this, subjectContainer, "subjectContainer") || !cardSet) return;
    for (engine::GameObject* child : subjectContainer->children()) world().destroy(*child);
    // Cards of an earlier build are gone with the container's children: bind only this build's.
    btnList.clear();
    // j walks through cards and subjects together in the binding loop. After a build with 6 cards
    // it stands at 6, so a second build must start it from 0 again.
    j = 0;

    auto& subjects = list->data;
    // A list of 502 is cut to 500 before any card is made, so cards, pictures and listeners all
    // work from the same shortened list.
    if (subjects.size() > kMaxCards) {
        engine::log::error("The subjects reply lists " + std::to_string(subjects.size()) +
                           " subjects, more than " + std::to_string(kMaxCards) + "; the first " +
                           std::to_string(kMaxCards) + " are shown");
        subjects.resize(kMaxCards);
    }
    // Pictures of an earlier build are not wanted any more.
    pictureQueue_.clear();
    for (const subjectClass& subject : subjects) {
        engine::GameObject& card = world().instantiate(*subjectCard, subjectContainer.get());
        card.setActive(true);
        // The child counts are tested first, so a template with fewer children still gives a
        // usable card without label or picture.
        if (card.childCount() > 0) {
            if (auto* label = card.child(0).getComponent<engine::Text>()) label->setText(subject.name);
        }
        if (card.childCount() > 1) {
            if (auto* picture = card.child(1).getComponent<engine::Image>()) {
                // The bundled picture is set at once and a download may replace it later. Trailing
                // blanks are cut because the name must match exactly; a blank imgPath queues
                // nothing.
                picture->sprite = pictureNamed(subjectImage, engine::trimEnd(subject.name));
                if (!engine::trim(subject.imgPath).empty())
                    pictureQueue_.push_back({pictureAddress(engine::trim(subject.imgPath)), picture});
            }
        }
        btnList.emplace_back(&card);
    }
    // Fetchers still busy with an earlier build's picture take this build's queue after it.
    // (A fetcher may take its first picture as it starts: count before starting any.)
    const size_t idle = static_cast<size_t>(std::max(0, kPictureFetches - *fetchers_));
    // With 10 pictures queued and 3 fetchers still running, one slot is idle and one more starts;
    // with none running, 4 start. With 2 pictures and none running, 2 are enough.
    const size_t starting = std::min(idle, pictureQueue_.size());
    for (size_t k = 0; k < starting; ++k) startStep(fetchPictures(FetchSlot(fetchers_)));
    for (const auto& card : btnList) {
        if (static_cast<size_t>(j) >= subjects.size()) break;
        // Name and id are copied into the listener, since the list is gone when this method
        // returns and the click comes later.
        const std::string name = engine::trimEnd(subjects[static_cast<size_t>(j)].name);
        const int id = subjects[static_cast<size_t>(j)].id;
        if (auto* button = card ? card->getComponent<engine::Button>() : nullptr)
            button->addListener(this, [this, name, id] { GoToChaptersScene(name, id); });
        ++j;
    }
}

engine::Step MainHome_UI::getImages(std::string imgUrl, engine::Image* img) {
    // Made before the wait: unlike the raw pointer, the Ref can be tested once the download is
    // over.
    engine::Ref<engine::Image> target(img);
    auto request = requests::getPlain(imgUrl);
    co_await std::shared_ptr<engine::AsyncOperation>(request);
    // The card may have gone with a newer list meanwhile.
    if (target) showPicture(*request, imgUrl, *target);
}

// The slot is held by the step itself, so the running count drops when the step finishes and also
// when it is destroyed half-way.
engine::Step MainHome_UI::fetchPictures([[maybe_unused]] FetchSlot slot) {
    while (!pictureQueue_.empty()) {
        // The job leaves the queue before the wait, so no other fetcher takes it and buildCards
        // may clear the queue in the meantime.
        PictureJob job = std::move(pictureQueue_.front());
        pictureQueue_.pop_front();
        // A card that vanished while its job was queued costs no download; the second test below
        // covers one that vanished during the download.
        if (!job.image) continue;
        auto request = requests::getPlain(job.url);
        co_await std::shared_ptr<engine::AsyncOperation>(request);
        if (job.image) showPicture(*request, job.url, *job.image);
    }
}

void MainHome_UI::showPicture(const engine::net::Request& request, const std::string& imgUrl,
                              engine::Image& img) {
    // A failed download has its line from the HTTP client already.
    if (requests::failed(request)) return;
    const std::string what = engine::net::routeOf(imgUrl);
    // Bytes that do not decode give no texture, and the card keeps the look it had. On success the
    // alpha is carried over, so a faded card stays faded.
    auto texture = engine::Texture::fromBytes(request.bytes(), what);
    if (!texture) return;
    img.texture = std::move(texture);
    // The card's colour stood in for the picture; the picture shows in its own colours.
    img.color = engine::Color(1.f, 1.f, 1.f, img.color.a);
}

void MainHome_UI::GoToChaptersScene(std::string sub, int subid) {
    if (!usd) usd = userDetails::live();
    if (usd) {
        // Written before the load is requested, so the choice is on record when the next scene
        // opens. Choosing "Physics" asks for "PhysicsMainMenu".
        usd->subjectId = subid;
        usd->SelectedSubject = sub;
    }
    // An unknown scene is logged by the scene manager; the student stays here and is told.
    if (!world().scenes().loadScene(sub + "MainMenu")) showError(sub + " is not available yet.");
}

void MainHome_UI::closeinspanel() {
    engine::Toggle* toggle = instoggle ? instoggle->getComponent<engine::Toggle>() : nullptr;
    // start tests whether the key exists, not its value, so it is written just when the toggle is
    // on. Otherwise the panel stays away for this run alone.
    if (toggle && toggle->isOn()) engine::prefs().setInt("showinstruction", 1);
    checkinspanel = true;
    setActive(inspanel, false);
}

// Swaps the particles for the picture panel; closeimageforscreenshot is the exact reverse.
void MainHome_UI::openimageforscreenshot() {
    setActive(imagepanel, true);
    setActive(starparticle, false);
}

void MainHome_UI::closeimageforscreenshot() {
    setActive(imagepanel, false);
    setActive(starparticle, true);
}

void MainHome_UI::LoadPhysics() {
    loadSubjectAsync("PhysicsMainMenu");
}
void MainHome_UI::LoadChemistry() {
    loadSubjectAsync("ChemistryMainMenu");
}
void MainHome_UI::LoadBiology() {
    loadSubjectAsync("BiologyMainMenu");
}

void MainHome_UI::loadSubjectAsync(const std::string& sceneName) {
    // The loading screen goes up before the load begins, so it also covers the start of the load.
    shell::showLoadingScreen<Loader>();
    auto op = world().scenes().loadSceneAsync(sceneName);
    // The lambda captures nothing and gets its data as parameters, which are kept in the step;
    // captures would die with the temporary lambda while the step is still waiting.
    startStep([](MainHome_UI& self, std::shared_ptr<engine::SceneLoadOperation> load) -> engine::Step {
        co_await std::shared_ptr<engine::AsyncOperation>(load);
        if (!load->failed) co_return;
        // The scene did not open: take the loading screen away again rather than leave it up.
        if (Loader::instance) {
            setActive(Loader::instance->loadingCanvas, false);
            setActive(Loader::instance->mainCanvas, true);
        }
        self.showError(load->sceneName + " is not available yet.");
    }(*this, op));
}

void MainHome_UI::logOut() {
    // Both entries go, whichever of them is present.
    engine::credentials().remove("UserName");
    engine::credentials().remove("Password");
    // The scene changes at the end of the frame, so the session record can still be cleaned after
    // this call.
    world().scenes().loadScene("Login");
    if (!usd) usd = userDetails::live();
    if (usd) engine::guarded(*usd, "cleanuserDetails", [&] { usd->cleanuserDetails(); });
}

void MainHome_UI::showError(const std::string& text) {
    // Replaces the previous message; without an Errortxt the text is dropped.
    if (Errortxt) Errortxt->setText(text);
}

// usd, btnList and j are left out because the code fills them at run time. GoToChaptersScene is no
// op either: buildCards binds it directly.
void MainHome_UI::declare(engine::TypeBuilder<MainHome_UI>& t) {
    t.field("userName", &MainHome_UI::userName)
        .field("studentClass", &MainHome_UI::studentClass)
        .field("subjectCard", &MainHome_UI::subjectCard)
        .field("subjectContainer", &MainHome_UI::subjectContainer)
        .field("subjectImage", &MainHome_UI::subjectImage)
        .field("Errortxt", &MainHome_UI::Errortxt)
        .field("alertpanel", &MainHome_UI::alertpanel)
        .field("inspanel", &MainHome_UI::inspanel)
        .field("instoggle", &MainHome_UI::instoggle)
        .field("imagepanel", &MainHome_UI::imagepanel)
        .field("starparticle", &MainHome_UI::starparticle)
        .op("makesubjects", &MainHome_UI::makesubjects)
        .op("closeinspanel", &MainHome_UI::closeinspanel)
        .op("openimageforscreenshot", &MainHome_UI::openimageforscreenshot)
        .op("closeimageforscreenshot", &MainHome_UI::closeimageforscreenshot)
        .op("LoadPhysics", &MainHome_UI::LoadPhysics)
        .op("LoadChemistry", &MainHome_UI::LoadChemistry)
        .op("LoadBiology", &MainHome_UI::LoadBiology)
        .op("logOut", &MainHome_UI::logOut);
}

}  // namespace Class9
