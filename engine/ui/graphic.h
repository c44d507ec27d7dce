#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/ui/ui_enums.h"

namespace engine {

class Texture;

// Something a canvas draws over its rect. Raycast targets are what the UI's pointer hits.
class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    void onEnable() override;
    void onDisable() override;

    // What is drawn: the colour with the alpha of the enclosing canvas groups applied, tinted by
    // the state of the control (on this object or its parent) whose target graphic this is.
    Color drawColor() const;

    template <class T>
    static void declareGraphic(TypeBuilder<T>& t) {
        t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
    }
};

// A sprite (by asset path; none draws a flat rect of the colour), optionally filled part way.
class Image : public Graphic {
  public:
    AssetPath sprite;
    // A picture made at run time; drawn in place of the sprite while set.
    std::shared_ptr<Texture> texture;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // 0..1, whatever scene data holds.
    float fillAmount() const;
    void setFillAmount(float amount);

    void setSprite(std::string path) { sprite.path = std::move(path); }

    static void declare(TypeBuilder<Image>& t);

  private:
    float fillAmount_ = 1.f;
};

// A text, with its rich-text tags (<b>, <color=...>, <size=...>) kept in the string as written.
class Text : public Graphic {
  public:
    // Far above any text a screen shows: a longer text is cut, the sizes are brought into range,
    // each with an error naming the object and field.
    static constexpr size_t kMaxLength = 16384;
    static constexpr int kMinFontSize = 1;
    static constexpr int kMaxFontSize = 512;

    std::string text;
    AssetPath font;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;
    bool bestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.f;

    // What the painter laid out last, kept with what it was laid out for.
    struct LayoutCache {
        virtual ~LayoutCache() = default;
    };
    std::shared_ptr<LayoutCache> layoutCache;
    // Layouts made for this text: one for each change of text, size or box (a few for best fit).
    int layoutCount = 0;

    Text() { color = Color(0.196f, 0.196f, 0.196f, 1.f); }

    void onEnable() override;

    void setText(std::string value);
    // The text without its rich-text tags (only when richText is on).
    std::string plainText() const;
    // Cuts the text and brings the sizes into their range, with one error per field changed.
    void keepInBounds();

    static void declare(TypeBuilder<Text>& t);
};

// The largest size from `minSize` to `maxSize` at which `fits` holds, found by halving the range:
// a text that fits at a size fits at every smaller one. `minSize` when none does.
template <class Fits>
int largestFittingSize(int minSize, int maxSize, Fits&& fits) {
    int lo = minSize, hi = maxSize;
    while (lo < hi) {
        const int mid = lo + static_cast<int>((static_cast<long long>(hi) - lo + 1) / 2);
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace engine
