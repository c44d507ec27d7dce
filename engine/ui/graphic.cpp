#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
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
    for (GameObject* o : {self, self->parent()}) {
        if (!o) continue;
        for (Selectable* s : o->getComponents<Selectable>())
            if (s->enabled() && s->tintedGraphic() == this) c = c * s->tint();
    }
    return c;
}

float Image::fillAmount() const {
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
