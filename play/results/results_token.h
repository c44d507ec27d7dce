#pragma once

#include <string>

namespace shell {

// The token of the last PIN reply of a grade's parent login; the grade's result post and history
// request send it as their "Authorization" value. Empty until a PIN reply arrives; it lasts the run.
template <int Grade>
std::string& resultsTokenOf();

}  // namespace shell

namespace Class6 {
inline std::string& resultsToken() {
    return shell::resultsTokenOf<6>();
}
}  // namespace Class6

namespace Class7 {
inline std::string& resultsToken() {
    return shell::resultsTokenOf<7>();
}
}  // namespace Class7

namespace Class8 {
inline std::string& resultsToken() {
    return shell::resultsTokenOf<8>();
}
}  // namespace Class8
