/*
 * Implements the buttons of the physics and chemistry menus once, as templates over a grade's
 * Loader and its component type. A chapter button hands a fixed scene name and chapterNote to
 * openChapterMenu, which opens the chapter or shows the note. The home buttons load behind the
 * grade's loading screen, while the remaining scene buttons use a plain asynchronous load. The
 * explicit instantiations at the end produce the code for each grade, so the bodies can stay out
 * of the header.
 */
#include "shell/grade_menus/subject_menus.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "shell/grade_menus/menu_loads.h"

namespace shell {

template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::MainHome() {
    // The Loader argument picks the grade's own loading screen; the scene name is the same for
    // every grade.
    menus::loadBehindLoadingScreen<Loader>(*this, "MainHomeMenu");
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::Heat() {
    menus::openChapterMenu<Loader>(*this, "Menu_Heat", chapterNote);
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::WindStorm() {
    menus::openChapterMenu<Loader>(*this, "Menu_WindStorm", chapterNote);
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::MotionTime() {
    menus::openChapterMenu<Loader>(*this, "Menu_MotionTime", chapterNote);
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::ElectricCircuit() {
    // The scene name is a fixed string and not built from the method name: ElectricCircuit opens
    // "Menu_EC" and Light opens "Menu_lens". A renamed scene has to be changed here by hand.
    menus::openChapterMenu<Loader>(*this, "Menu_EC", chapterNote);
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::Light() {
    menus::openChapterMenu<Loader>(*this, "Menu_lens", chapterNote);
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::MainMenu() {
    // Takes no Loader, unlike MainHome: this load does not involve the grade's loading screen.
    menus::loadAsync(*this, "MainMenu");
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::AboutUs() {
    menus::loadAsync(*this, "About");
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::Exit() {
    // Leaving takes two steps: this just opens the question, ExitNo closes it again and ExitYes
    // quits. With no exitPanel assigned, the click has no effect.
    if (exitPanel) exitPanel->setActive(true);
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::ExitNo() {
    if (exitPanel) exitPanel->setActive(false);
}
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::ExitYes() {
    // Quits at once, without checking that exitPanel is open.
    world().quit();
}

// Members are named through Screen, the grade's component, although they are inherited from this
// template. That needs Screen to be a complete type, which it is where the instantiations below
// stand. DownloadTracker is registered although its body is empty, so a button bound to it finds
// an op that does nothing.
template <class Loader, class Screen>
void PhysicsMenu<Loader, Screen>::declare(engine::TypeBuilder<Screen>& t) {
    t.field("exitPanel", &Screen::exitPanel)
        .field("chapterNote", &Screen::chapterNote)
        .op("MainHome", &Screen::MainHome)
        .op("Heat", &Screen::Heat)
        .op("WindStorm", &Screen::WindStorm)
        .op("MotionTime", &Screen::MotionTime)
        .op("ElectricCircuit", &Screen::ElectricCircuit)
        .op("Light", &Screen::Light)
        .op("MainMenu", &Screen::MainMenu)
        .op("AboutUs", &Screen::AboutUs)
        .op("Exit", &Screen::Exit)
        .op("ExitNo", &Screen::ExitNo)
        .op("ExitYes", &Screen::ExitYes)
        .op("DownloadTracker", &Screen::DownloadTracker);
}

template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::LoadGameScene(std::string snc) {
    // The one button here whose scene comes from the caller; it passes no chapterNote, so the note
    // plays no part in it.
    menus::loadAsync(*this, snc);
}
template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::MainHome() {
    menus::loadBehindLoadingScreen<Loader>(*this, "MainHomeMenu");
}
template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::FibreToFabric() {
    // As in the physics menu, the scene names are short forms kept by hand: "Menu_FTF",
    // "Menu_ABS", "Menu_PCC" and "Menu_WWS" do not follow from the method names.
    menus::openChapterMenu<Loader>(*this, "Menu_FTF", chapterNote);
}
template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::AcidBaseSalt() {
    menus::openChapterMenu<Loader>(*this, "Menu_ABS", chapterNote);
}
template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::PhysicalChemicalChange() {
    menus::openChapterMenu<Loader>(*this, "Menu_PCC", chapterNote);
}
template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::Soil() {
    menus::openChapterMenu<Loader>(*this, "Menu_Soil", chapterNote);
}
template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::Water() {
    menus::openChapterMenu<Loader>(*this, "Menu_Water", chapterNote);
}
template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::Forests() {
    menus::openChapterMenu<Loader>(*this, "Menu_Forests", chapterNote);
}
template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::WasteWaterStory() {
    menus::openChapterMenu<Loader>(*this, "Menu_WWS", chapterNote);
}

// Publishes no exitPanel, because the chemistry menu has no exit question.
template <class Loader, class Screen>
void ChemistryMenu<Loader, Screen>::declare(engine::TypeBuilder<Screen>& t) {
    t.field("chapterNote", &Screen::chapterNote)
        .op("LoadGameScene", &Screen::LoadGameScene)
        .op("MainHome", &Screen::MainHome)
        .op("FibreToFabric", &Screen::FibreToFabric)
        .op("AcidBaseSalt", &Screen::AcidBaseSalt)
        .op("PhysicalChemicalChange", &Screen::PhysicalChemicalChange)
        .op("Soil", &Screen::Soil)
        .op("Water", &Screen::Water)
        .op("Forests", &Screen::Forests)
        .op("WasteWaterStory", &Screen::WasteWaterStory)
        .op("DownloadTracker", &Screen::DownloadTracker);
}

// The member bodies are visible in this .cpp alone, so other sources link against the code made
// here. A further grade needs its own line for each menu, or its build fails with undefined
// symbols.
template class PhysicsMenu<Class6::Loader, Class6::Physics_UiManager>;
template class PhysicsMenu<Class7::Loader, Class7::Physics_UiManager>;
template class PhysicsMenu<Class8::Loader, Class8::Physics_UiManager>;
template class PhysicsMenu<Class9::Loader, Class9::Physics_UiManager>;
template class ChemistryMenu<Class6::Loader, Class6::Chemistry_UiManager>;
template class ChemistryMenu<Class7::Loader, Class7::Chemistry_UiManager>;
template class ChemistryMenu<Class8::Loader, Class8::Chemistry_UiManager>;
template class ChemistryMenu<Class9::Loader, Class9::Chemistry_UiManager>;

}  // namespace shell
