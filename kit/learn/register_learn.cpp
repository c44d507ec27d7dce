/*
 * Enters the learn components in the registry, each under its C++ name with dots for the namespace
 * separators.
 */
#include "kit/learn/register_learn.h"

#include "kit/learn/learn_info.h"
#include "kit/learn/learn_manager.h"
#include "kit/learn/learn_slides.h"

// Several classes share a short name, such as ClickToLearn in Proabability and GRM, so the
// namespace in the string is what tells them apart.
void registerLearnComponents(engine::Registry& r) {
    r.add<Class9::Proabability::LearnManager>("Class9.Proabability.LearnManager");
    r.add<Class9::GRM::LearnManager>("Class9.GRM.LearnManager");
    r.add<Class9::Proabability::ClickToLearn>("Class9.Proabability.ClickToLearn");
    r.add<Class9::Proabability::Container>("Class9.Proabability.Container");
    r.add<Class9::GRM::ClickToLearn>("Class9.GRM.ClickToLearn");
    r.add<Class9::GRM::Container>("Class9.GRM.Container");
    r.add<Class9::ObjectLearnScript>("Class9.ObjectLearnScript");
    r.add<Class9::LearnScriptHandler>("Class9.LearnScriptHandler");
    r.add<Class9::Parallel::ObjectLearnScript>("Class9.Parallel.ObjectLearnScript");
    r.add<Class9::Parallel::LearnScriptHandler>("Class9.Parallel.LearnScriptHandler");
    r.add<Class9::LearnSlides>("Class9.LearnSlides");
}
