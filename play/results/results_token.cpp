/*
 * Holds one token string per grade number, created on first use and emptied by a static reset.
 */
#include "play/results/results_token.h"

#include "engine/core/statics.h"

namespace shell {

template <int Grade>
std::string& resultsTokenOf() {
    static std::string* held = [] {
        static std::string token;
        engine::registerStaticReset([] { token.clear(); });
        return &token;
    }();
    return *held;
}

// Grade 9 has none: its poster reads the live session.
template std::string& resultsTokenOf<6>();
template std::string& resultsTokenOf<7>();
template std::string& resultsTokenOf<8>();

}  // namespace shell
