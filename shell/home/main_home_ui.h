#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"

class userDetails;

namespace engine::net {
class Request;
}

namespace Class9 {

// The home screen: greets the student, lists the subjects of the student's class from the login
// host as cards, and offers the instructions, the one-time notice, a picture panel and the logout.
class MainHome_UI : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> studentClass;
    // Template of a card: first child a text, second child an image, the card itself a button.
    engine::Ref<engine::GameObject> subjectCard;
    engine::Ref<engine::GameObject> subjectContainer;
    // One picture per subject; a picture's name is its file name without folder and extension.
    std::vector<engine::AssetPath> subjectImage;
    std::vector<engine::Ref<engine::GameObject>> btnList;
    int j = 0;
    engine::Ref<engine::Text> Errortxt;
    engine::Ref<engine::GameObject> alertpanel;
    engine::Ref<engine::GameObject> inspanel;
    engine::Ref<engine::GameObject> instoggle;
    engine::Ref<engine::GameObject> imagepanel;
    engine::Ref<engine::GameObject> starparticle;
    engine::Ref<userDetails> usd;

    static inline const std::string subjectAPI = "api/ar/ar-subjects?className=";
    // Far above any class's subjects: a longer list shows its first cards, with an error.
    static constexpr size_t kMaxCards = 500;
    // Card pictures downloaded at once; the rest wait their turn.
    static constexpr int kPictureFetches = 4;
    // The instructions were closed in this run.
    static bool checkinspanel;

    void start() override;

    void makesubjects(int x);
    void GoToChaptersScene(std::string sub, int subid);

    void closeinspanel();
    void openimageforscreenshot();
    void closeimageforscreenshot();
    void LoadPhysics();
    void LoadChemistry();
    void LoadBiology();
    void logOut();

    static void declare(engine::TypeBuilder<MainHome_UI>& t);

    // The reply handler of the list request: builds and binds the cards (the -2 rule first).
    void buildCards(const std::string& reply);
    // Downloads a card's picture and shows it on `img`; what fails to arrive or to decode leaves
    // the image as it was, with one log line.
    engine::Step getImages(std::string imgUrl, engine::Image* img);
    // Card pictures waiting for a download to free up.
    size_t picturesWaiting() const { return pictureQueue_.size(); }

  private:
    struct PictureJob {
        std::string url;
        engine::Ref<engine::Image> image;
    };
    // Counts a running fetcher for as long as it lives (its step may end with the screen).
    struct FetchSlot {
        explicit FetchSlot(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
        FetchSlot(FetchSlot&&) noexcept = default;
        FetchSlot& operator=(FetchSlot&&) = delete;
        ~FetchSlot() {
            if (count_) --*count_;
        }

      private:
        std::shared_ptr<int> count_;
    };

    // Takes pictures from the queue one after another until it is empty.
    engine::Step fetchPictures(FetchSlot slot);
    void showPicture(const engine::net::Request& request, const std::string& imgUrl, engine::Image& img);

    engine::Step GetSubjects(std::string url, std::string Token);
    void loadSubjectAsync(const std::string& sceneName);
    void showError(const std::string& text);

    std::deque<PictureJob> pictureQueue_;
    std::shared_ptr<int> fetchers_ = std::make_shared<int>(0);
};

// The picture of `subjectImage` named exactly `name`; empty when none is.
engine::AssetPath pictureNamed(const std::vector<engine::AssetPath>& pictures, const std::string& name);

// Where a list's `imgPath` is fetched from: an address as it stands, a path under `baseURL`.
std::string pictureAddress(const std::string& imgPath);

}  // namespace Class9
