/*
 * Counts how many preference keys in a subject's list hold the integer 1, and describes the
 * component's fields and operations to the engine's type builder. The four grade classes share
 * these template bodies, and each grade's declare only forwards to them.
 */
#include "shell/report/totalprefs.h"

#include "engine/store/preferences.h"

namespace shell {

// A key that was never stored reads as 0 and is not counted. A key listed twice counts twice: for
// {a, a, b} with a = 1 and b = 0 the result is 2.
template <class Self>
int TotalPrefsBase<Self>::doneCount(const std::vector<std::string>& keys) {
    const engine::Preferences& prefs = engine::prefs();
    int count = 0;
    for (const std::string& key : keys)
        if (prefs.getInt(key, 0) == 1) ++count;
    return count;
}

template <class Self>
void TotalPrefsBase<Self>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("_phy", &Self::_phy)
        .field("_bio", &Self::_bio)
        .field("_chem", &Self::_chem)
        .field("maths", &Self::maths)
        .field("phyval", &Self::phyval)
        .field("chemval", &Self::chemval)
        .field("bioval", &Self::bioval)
        .field("mathsval", &Self::mathsval)
        .op("phycalculate", &Self::phycalculate)
        .op("chemcalculate", &Self::chemcalculate)
        .op("biocalculate", &Self::biocalculate)
        .op("mathcalculate", &Self::mathcalculate);
}

// The template bodies are visible only in this source file, so a new grade needs its own line here
// or its calls won't link.
template class TotalPrefsBase<Class6::totalprefs>;
template class TotalPrefsBase<Class7::totalprefs>;
template class TotalPrefsBase<Class8::totalprefs>;
template class TotalPrefsBase<Class9::totalprefs>;

}  // namespace shell

void Class6::totalprefs::declare(engine::TypeBuilder<totalprefs>& t) {
    declareFields(t);
}
void Class7::totalprefs::declare(engine::TypeBuilder<totalprefs>& t) {
    declareFields(t);
}
void Class8::totalprefs::declare(engine::TypeBuilder<totalprefs>& t) {
    declareFields(t);
}
void Class9::totalprefs::declare(engine::TypeBuilder<totalprefs>& t) {
    declareFields(t);
}
