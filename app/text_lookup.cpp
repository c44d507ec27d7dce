/*
 * Searches what the UI draws for an exact text, to find a tap point or tell whether it is up, and
 * lists what a screen says. Each query takes a fresh draw list and keeps nothing between calls.
 * Only findTextToTap works out how much of an element its mask and the screen leave visible; the
 * others count a drawn text wherever it lies, and add 3D texts.
 */
#include "app/text_lookup.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"

namespace orrery {

namespace {

bool reads(const engine::Text& t, const std::string& text) {
    return t.isActiveAndEnabled() && (t.text == text || t.plainText() == text);
}

// A child's text counts only where it is seen, so a container is never tapped for a child
// that is scrolled out of it.
bool ownOrChildText(const engine::GameObject& o, const std::string& text,
                    const std::vector<const engine::Text*>& seenTexts) {
    // The element's own text is not checked against seenTexts, so a hidden match still reaches the
    // caller, which can report it as off screen.
    for (engine::Text* t : o.getComponents<engine::Text>())
        if (reads(*t, text)) return true;
    for (engine::GameObject* child : o.children())
        for (engine::Text* t : child->getComponents<engine::Text>())
            if (reads(*t, text) && std::find(seenTexts.begin(), seenTexts.end(), t) != seenTexts.end())
                return true;
    return false;
}

// The part of the rect that is drawn: inside its masks and the screen.
engine::Rect visiblePart(const engine::UiDrawItem& item, float screenWidth, float screenHeight) {
    engine::Rect r = item.screenRect;
    float x0 = std::max(r.xMin(), 0.f), y0 = std::max(r.yMin(), 0.f);
    float x1 = std::min(r.xMax(), screenWidth), y1 = std::min(r.yMax(), screenHeight);
    if (item.clip) {
        x0 = std::max(x0, item.clip->xMin());
        y0 = std::max(y0, item.clip->yMin());
        x1 = std::min(x1, item.clip->xMax());
        y1 = std::min(y1, item.clip->yMax());
    }
    // A rect beyond an edge would come out inverted, so the far side is raised to the near one: x
    // from 1300 to 1400 on a 1280 screen gives 1300 to 1300, width 0.
    return engine::Rect::minMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

std::optional<TextTap> findTextToTap(engine::World& world, const std::string& text) {
    auto items = engine::Ui::of(world).drawList();
    const float w = static_cast<float>(world.input().screenWidth());
    const float h = static_cast<float>(world.input().screenHeight());
    // Runs parallel to items: visible[i] belongs to items[i]. Both lists are completed before the
    // search, since an element can match through a child's entry anywhere in the draw list.
    std::vector<engine::Rect> visible;
    std::vector<const engine::Text*> seenTexts;
    for (const auto& item : items) {
        visible.push_back(visiblePart(item, w, h));
        auto* t = dynamic_cast<const engine::Text*>(item.graphic.get());
        if (t && visible.back().width > 0.f && visible.back().height > 0.f) seenTexts.push_back(t);
    }
    std::optional<TextTap> hidden;
    // The draw list runs back to front; the topmost element is the last drawn.
    for (size_t i = items.size(); i-- > 0;) {
        engine::Graphic* g = items[i].graphic.get();
        if (!g || !ownOrChildText(g->gameObject(), text, seenTexts)) continue;
        const engine::Rect& v = visible[i];
        // Aims at the visible part: an element from x 1200 to 1400 on a 1280 screen is tapped at
        // 1240, while its full centre, 1300, would miss the screen.
        if (v.width > 0.f && v.height > 0.f) return TextTap{true, v.center()};
        // Only the topmost hidden match is kept, and the search goes on because an element further
        // back may be visible.
        if (!hidden) hidden = TextTap{false, items[i].screenRect.center()};
    }
    return hidden;
}

bool isTextShown(engine::World& world, const std::string& text) {
    for (const auto& item : engine::Ui::of(world).drawList()) {
        auto* t = dynamic_cast<engine::Text*>(item.graphic.get());
        if (t && reads(*t, text)) return true;
    }
    // 3D texts are compared as written only, with no second try without tags.
    for (engine::TextMesh* t : world.findObjectsOfType<engine::TextMesh>())
        if (t->isActiveAndEnabled() && t->text == text) return true;
    return false;
}

std::vector<std::string> textsShown(engine::World& world) {
    std::vector<std::string> out;
    auto add = [&out](const std::string& text) {
        if (!text.empty() && std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
    };
    for (const auto& item : engine::Ui::of(world).drawList())
        if (auto* t = dynamic_cast<engine::Text*>(item.graphic.get())) add(t->text);
    for (engine::TextMesh* t : world.findObjectsOfType<engine::TextMesh>())
        if (t->isActiveAndEnabled()) add(t->text);
    return out;
}

std::string screenSummary(engine::World& world) {
    std::string out = "the scene was \"" + world.scenes().activeSceneName() + "\", the texts in view:";
    const std::vector<std::string> texts = textsShown(world);
    if (texts.empty()) return out + " none";
    // A screen of lists could be long: the first few tell where the run stood.
    constexpr std::size_t kShown = 24;
    for (std::size_t i = 0; i < texts.size() && i < kShown; ++i)
        out += (i ? ", \"" : " \"") + texts[i] + "\"";
    // With 30 texts, 24 are listed and the line ends with "and 6 more".
    if (texts.size() > kShown) out += " and " + std::to_string(texts.size() - kShown) + " more";
    return out;
}

}  // namespace orrery
