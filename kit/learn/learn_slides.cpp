/*
 * Shows one page of a slide set and hides the others.
 */
#include "kit/learn/learn_slides.h"

#include <cstddef>
#include <string>

#include "engine/log/log.h"

namespace Class9 {

namespace {
constexpr std::size_t kPages = 8;
}

void LearnSlides::start() {
    if (pages.empty() || !pages[0]) {
        engine::log::error(describe() + ": field pages has no page 0");
        return;
    }
    pages[0]->setActive(true);
}

// `i` is a page index, not a step: 2 shows the third page and hides the rest, and a value outside
// 0 to 7 hides all eight. A short list is reported, then handled as far as it goes.
void LearnSlides::NextSlide(int i) {
    if (pages.size() < kPages)
        engine::log::error(describe() + ": field pages holds " + std::to_string(pages.size()) +
                           " pages, not 8");
    for (std::size_t j = 0; j < kPages && j < pages.size(); ++j)
        if (pages[j]) pages[j]->setActive(static_cast<int>(j) == i);
}

void LearnSlides::declare(engine::TypeBuilder<LearnSlides>& t) {
    t.field("pages", &LearnSlides::pages).op("NextSlide", &LearnSlides::NextSlide);
}

}  // namespace Class9
