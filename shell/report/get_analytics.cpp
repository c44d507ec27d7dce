/*
 * Leaves notes in the preferences for the report screen, which runs in another scene and cannot
 * ask this menu directly. On start it writes the chapter's title, its key and the index of the
 * active scene; the report uses them for its heading, its history request and its back button.
 */
#include "shell/report/get_analytics.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"

namespace shell {

template <class Self, bool ResetsTimeScale>
void GetAnalyticsBase<Self, ResetsTimeScale>::awake() {
    // Decided at compile time: grades instantiated with false leave the time scale untouched.
    if constexpr (ResetsTimeScale) world().time().timeScale = 1.f;
}

template <class Self, bool ResetsTimeScale>
void GetAnalyticsBase<Self, ResetsTimeScale>::start() {
    engine::Preferences& prefs = engine::prefs();
    prefs.setString("Chapter", chapter);
    prefs.setString("chapterName", chapterName);
    // An index can stop being valid later, so the report checks its range before loading it.
    prefs.setInt("MainMenu", world().scenes().activeSceneIndex());
}

template <class Self, bool ResetsTimeScale>
void GetAnalyticsBase<Self, ResetsTimeScale>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("chapterName", &Self::chapterName).field("chapter", &Self::chapter);
}

// The second argument must match the one in the class's base in the header, or that base has no
// definitions to link to.
template class GetAnalyticsBase<Class6::GetAnalytics, false>;
template class GetAnalyticsBase<Class7::GetAnalytics, false>;
template class GetAnalyticsBase<Class8::GetAnalytics, false>;
template class GetAnalyticsBase<Class9::GetAnalytics, true>;

}  // namespace shell

void Class6::GetAnalytics::declare(engine::TypeBuilder<GetAnalytics>& t) {
    declareFields(t);
}
void Class7::GetAnalytics::declare(engine::TypeBuilder<GetAnalytics>& t) {
    declareFields(t);
}
void Class8::GetAnalytics::declare(engine::TypeBuilder<GetAnalytics>& t) {
    declareFields(t);
}
void Class9::GetAnalytics::declare(engine::TypeBuilder<GetAnalytics>& t) {
    declareFields(t);
}
