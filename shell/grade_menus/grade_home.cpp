/*
 * Bodies of the home screen template shared by three grades. The Grade type picks the loader and
 * whether start shows the stored student name; the subject buttons then load fixed scene names
 * behind that grade's loading screen. Because the bodies are here and not in the header, each
 * grade needs its explicit instantiation at the end, or its screen does not link.
 */
#include "shell/grade_menus/grade_home.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/store/preferences.h"
#include "engine/ui/graphic.h"
#include "shell/grade_menus/menu_loads.h"

namespace shell {

template <class Grade>
void GradeHome<Grade>::start() {
    if constexpr (Grade::showsStudentName) {
        if (userName) userName->setText(engine::prefs().getString("studentName"));
    }
}

template <class Grade>
void GradeHome<Grade>::LoadPhysics() {
    menus::loadBehindLoadingScreen<typename Grade::Loader>(*this, "PhysicsMainMenu");
}

template <class Grade>
void GradeHome<Grade>::LoadChemistry() {
    menus::loadBehindLoadingScreen<typename Grade::Loader>(*this, "ChemistryMainMenu");
}

template <class Grade>
void GradeHome<Grade>::LoadBiology() {
    menus::loadBehindLoadingScreen<typename Grade::Loader>(*this, "BiologyMainMenu");
}

template <class Grade>
void GradeHome<Grade>::Exit() {
    world().quit();
}

template <class Grade>
void GradeHome<Grade>::logOut() {
    // The stored user name marks a remembered login; the password is removed together with it, so
    // that no half of the pair stays behind.
    if (engine::credentials().has("UserName")) {
        engine::credentials().remove("UserName");
        engine::credentials().remove("Password");
        world().scenes().loadScene("Login");
    }
    world().quit();
}

// The builder belongs to the concrete screen, which inherits these members. Screen is only forward
// declared where Grade names it, so it has to be complete by the instantiations below.
template <class Grade>
void GradeHome<Grade>::declareHome(engine::TypeBuilder<typename Grade::Screen>& t) {
    using S = typename Grade::Screen;
    t.field("userName", &S::userName)
        .op("LoadPhysics", &S::LoadPhysics)
        .op("LoadChemistry", &S::LoadChemistry)
        .op("LoadBiology", &S::LoadBiology)
        .op("Exit", &S::Exit)
        .op("downloadTracker", &S::downloadTracker)
        .op("logOut", &S::logOut);
}

template class GradeHome<Class6::HomeGrade>;
template class GradeHome<Class7::HomeGrade>;
template class GradeHome<Class8::HomeGrade>;

}  // namespace shell
