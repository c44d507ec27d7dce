#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "play/server/login_reply.h"

// The session record of one run: the logged-in student's profile, class, ids and access token, and
// the subject and chapter chosen. It lives on the session object of the splash scene, which
// survives every scene change and also carries the background sound's AudioSource.
class userDetails : public engine::Behaviour {
  public:
    int regId = 0;
    std::string regName;
    std::string regemail;
    std::string regMobile;
    std::string regUsername;
    std::string schoolClass;
    std::string schoolClassId;
    int studentId = 0;
    std::string deviceId;
    std::string countryCode;
    std::string AccessToken;
    std::string fatherName;
    std::string motherName;
    std::string SelectedSubject;
    int subjectId = 0;
    int selectedChapterId = 0;
    std::string selectedChapterName;
    std::string endurl = "&deviceId=";

    // What GetUserDetail did with a login reply.
    enum class Fill {
        // The session now holds the reply's student.
        Filled,
        // The first package row's access token is empty or white space: the "Registrationerror"
        // notice was created and the remembered login ("UserName", "Password") deleted.
        BlankToken,
        // `registrationPackages`, `paidAppPackageBean` or `packageHistories` is empty: nothing was
        // shown or deleted; the caller reports the failed login.
        MissingRecords,
    };

    // Fills the session from a login reply. Unless the result is Filled, the session is unchanged.
    Fill GetUserDetail(const Class9::BaseClass& bc);
    // Logout: clears profile, class, ids and token (device id read again); the chosen subject and
    // chapter and the parents' names stay.
    void cleanuserDetails();

    // The live session record (the first one created), or null.
    static userDetails* live();

    // A second session record (its scene loaded again) destroys its own object; the first stays.
    void awake() override;
    // Session start: survive scene changes, "SoundCheck" := 1 when absent, mute when it is 0.
    void start() override;
    void onDestroy() override;

    static void declare(engine::TypeBuilder<userDetails>& t);

  private:
    bool duplicate_ = false;
};
