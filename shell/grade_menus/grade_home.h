#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "play/loading/loader.h"

namespace engine {
class Text;
}

namespace shell {

// The home screen of grades 6 to 8, reached from the PIN login: one fixed button per subject, the
// log-out and the exit. `Grade` names the grade's loader, its component type and whether the
// screen greets the student by the stored "studentName".
template <class Grade>
class GradeHome : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> userName;

    void start() override;

    void LoadPhysics();
    void LoadChemistry();
    void LoadBiology();
    void Exit();
    void downloadTracker() {}
    void logOut();

    static void declareHome(engine::TypeBuilder<typename Grade::Screen>& t);
};

}  // namespace shell

namespace Class6 {
class MainHome_UI;
struct HomeGrade {
    using Loader = Class6::Loader;
    using Screen = MainHome_UI;
    static constexpr bool showsStudentName = true;
};
class MainHome_UI : public shell::GradeHome<HomeGrade> {
  public:
    static void declare(engine::TypeBuilder<MainHome_UI>& t) { declareHome(t); }
};
}  // namespace Class6

namespace Class7 {
class MainHome_UI;
struct HomeGrade {
    using Loader = Class7::Loader;
    using Screen = MainHome_UI;
    static constexpr bool showsStudentName = true;
};
class MainHome_UI : public shell::GradeHome<HomeGrade> {
  public:
    static void declare(engine::TypeBuilder<MainHome_UI>& t) { declareHome(t); }
};
}  // namespace Class7

namespace Class8 {
class MainHome_UI;
// Grade 8 leaves the name as the scene set it.
struct HomeGrade {
    using Loader = Class8::Loader;
    using Screen = MainHome_UI;
    static constexpr bool showsStudentName = false;
};
class MainHome_UI : public shell::GradeHome<HomeGrade> {
  public:
    static void declare(engine::TypeBuilder<MainHome_UI>& t) { declareHome(t); }
};
}  // namespace Class8
