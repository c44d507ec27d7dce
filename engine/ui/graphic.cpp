/*
 * Adds graphics to the world's Ui while they are enabled, works out their drawn colour on request,
 * and limits the values of images and texts. Text applies its limits in onEnable and setText; a
 * direct write to one of its public fields is not checked at that moment.
 */
#include "engine/ui/graphic.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"

namespace engine {

void Graphic::onEnable() {
    Ui::of(world()).addGraphic(*this);
}

void Graphic::onDisable() {
    Ui::of(world()).removeGraphic(*this);
}

Color Graphic::drawColor() const {
    Color c = color;
    c.a *= groupEffect(gameObject()).alpha;
    GameObject* self = &gameObject();
    // Looks at this object and its parent only, so a control further up never tints the graphic.
    // Each enabled control that names this graphic as its target multiplies in its tint, on top of
    // the group alpha.
    for (GameObject* o : {self, self->parent()}) {
        if (!o) continue;
        for (Selectable* s : o->getComponents<Selectable>())
            if (s->enabled() && s->tintedGraphic() == this) c = c * s->tint();
    }
    return c;
}

float Image::fillAmount() const {
    // Scene data writes fillAmount_ directly, past the setter, so reading has to clamp as well.
    return mathf::clamp01(fillAmount_);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = mathf::clamp01(amount);
}

void Image::declare(TypeBuilder<Image>& t) {
    declareGraphic(t);
    t.field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .op("SetFillAmount", &Image::setFillAmount);
}

namespace {
// Takes the text between the angle brackets. "/b" and "color=red" pass; "bold" does not, because
// the "b" it starts with is followed by neither the end nor "=".
bool isTag(std::string_view s) {
    static constexpr std::string_view kTags[] = {"b", "i", "color", "size", "material", "quad"};
    if (!s.empty() && s.front() == '/') s.remove_prefix(1);
    for (std::string_view t : kTags) {
        if (s.substr(0, t.size()) != t) continue;
        if (s.size() == t.size() || s[t.size()] == '=') return true;
    }
    return false;
}
}  // namespace

void Text::onEnable() {
    // Done first, so the Ui receives a text whose length and sizes are already in range.
    keepInBounds();
    Graphic::onEnable();
}

void Text::setText(std::string value) {
    text = std::move(value);
    keepInBounds();
}

void Text::keepInBounds() {
    if (text.size() > kMaxLength) {
        log::error(describe() + ": field text is " + std::to_string(text.size()) + " bytes long, more than " +
                   std::to_string(kMaxLength) + "; it is cut");
        // Here text[end] is the first byte to be dropped. While it is a UTF-8 continuation byte
        // the cut moves back, so a three-byte character starting at byte 16383 goes as a whole and
        // 16383 bytes remain.
        size_t end = kMaxLength;
        // Never in the middle of a character.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
        text.resize(end);
    }
    auto bound = [this](int& size, const char* field) {
        // Returning before the log means a size already corrected is not reported again at the
        // next enable.
        if (size >= kMinFontSize && size <= kMaxFontSize) return;
        log::error(describe() + ": field " + field + " is " + std::to_string(size) + ", outside " +
                   std::to_string(kMinFontSize) + " to " + std::to_string(kMaxFontSize));
        size = size < kMinFontSize ? kMinFontSize : kMaxFontSize;
    };
    bound(fontSize, "fontSize");
    bound(resizeTextMinSize, "resizeTextMinSize");
    bound(resizeTextMaxSize, "resizeTextMaxSize");
}

std::string Text::plainText() const {
    if (!richText) return text;
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos && isTag(std::string_view(text).substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // A "<" that opens no known tag is kept as text, and the scan goes on from the next byte,
        // so a real tag after it is still found.
        out += text[i++];
    }
    return out;
}

void Text::declare(TypeBuilder<Text>& t) {
    declareGraphic(t);
    t.field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("richText", &Text::richText)
        .field("bestFit", &Text::bestFit)
        .field("resizeTextMinSize", &Text::resizeTextMinSize)
        .field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .field("lineSpacing", &Text::lineSpacing)
        .op("SetText", &Text::setText);
}

}  // namespace engine
