/*
 * Paints the UI over the frame, canvas by canvas in sorting order, walking each object tree so
 * that children land on top of their parents. Images and carets collect in one batch of triangles
 * that share a texture, while glyphs are drawn at once from the font textures. With depth testing
 * off, draw order alone decides what covers what, so the batch must be flushed before anything
 * that draws separately or changes the texture or the clipping. Laid-out text is cached on its
 * Text component and reused until an input of the layout changes.
 */
#include "engine/window/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_rect.h"
#include "engine/window/gl.h"
#include "engine/window/text_layout.h"
#include "engine/window/world_renderer.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// Drawing state for one paintUi call. `solid` holds triangles not yet drawn, and all of them use
// `solidTexture`, where 0 means plain colour.
struct Painter {
    WorldRenderer& r;
    World& world;
    Matrix4x4 pixels;
    std::vector<Vertex> solid;
    unsigned solidTexture = 0;

    void flushSolid() {
        if (solid.empty()) return;
        r.gl().drawTriangles(solid, pixels, solidTexture,
                             solidTexture ? TextureMode::Rgba : TextureMode::None);
        solid.clear();
    }

    void tri(Vector2 a, Vector2 b, Vector2 c, Vector2 ua, Vector2 ub, Vector2 uc, const Color& col) {
        Vector3 n(0, 0, -1);
        solid.push_back({Vector3(a.x, a.y, 0), n, ua, col});
        solid.push_back({Vector3(b.x, b.y, 0), n, ub, col});
        solid.push_back({Vector3(c.x, c.y, 0), n, uc, col});
    }

    // Two triangles share the diagonal from bottom left to top right, both wound counterclockwise
    // with y up.
    void quad(const Rect& q, const Rect& uv, const Color& c) {
        Vector2 a(q.x, q.y), b(q.x + q.width, q.y), d(q.x, q.y + q.height), e(q.x + q.width, q.y + q.height);
        Vector2 ua(uv.x, uv.y), ub(uv.x + uv.width, uv.y), ud(uv.x, uv.y + uv.height),
            ue(uv.x + uv.width, uv.y + uv.height);
        tri(a, b, e, ua, ub, ue, c);
        tri(a, e, d, ua, ue, ud, c);
    }

    void useTexture(unsigned t) {
        // The waiting triangles belong to the old texture, so they go out before it is replaced.
        if (t != solidTexture) flushSolid();
        solidTexture = t;
    }

    void image(Image& img, const Rect& rect) {
        unsigned tex = 0;
        // A texture set directly wins over the sprite path; with neither, the image is a plain
        // coloured rectangle.
        if (img.texture)
            tex = r.gl().texture(img.texture);
        else if (!img.sprite.empty())
            tex = r.assetTexture(world, img.sprite.path, img.gameObject(), "Image.sprite");
        useTexture(tex);
        Color c = img.drawColor();
        Rect q = rect;
        if (img.type != ImageType::Filled || img.fillAmount() >= 1.f) {
            quad(q, Rect(0, 0, 1, 1), c);
            return;
        }
        float f = img.fillAmount();
        if (f <= 0.f) return;
        if (img.fillMethod == FillMethod::Horizontal) {
            bool fromRight = img.fillOrigin == 1;
            // The texture is cut along with the rectangle, so the picture is uncovered rather than
            // squeezed. Filling a 200-pixel width to 0.25 from the right draws the last 50 pixels
            // with u from 0.75 to 1.
            Rect part(fromRight ? q.x + q.width * (1 - f) : q.x, q.y, q.width * f, q.height);
            quad(part, Rect(fromRight ? 1 - f : 0, 0, f, 1), c);
        } else if (img.fillMethod == FillMethod::Vertical) {
            bool fromTop = img.fillOrigin == 1;
            Rect part(q.x, fromTop ? q.y + q.height * (1 - f) : q.y, q.width, q.height * f);
            quad(part, Rect(0, fromTop ? 1 - f : 0, 1, f), c);
        } else {
            // Radial: a fan from the centre, starting at the top and turning clockwise by default.
            Vector2 centre(q.x + q.width * 0.5f, q.y + q.height * 0.5f);
            float total = f * (img.fillMethod == FillMethod::Radial90    ? 0.5f * kPi
                               : img.fillMethod == FillMethod::Radial180 ? kPi
                                                                         : 2.f * kPi);
            // A full turn gets 64 slices and smaller arcs a proportional share, but at least 3:
            // half a turn gives 32.
            int steps = std::max(3, static_cast<int>(total / (2.f * kPi) * 64.f));
            float start = kPi * 0.5f;
            float dir = img.fillClockwise ? -1.f : 1.f;
            auto at = [&](float ang) {
                // Project the direction onto the rect's border.
                float cx = std::cos(ang), cy = std::sin(ang);
                // Scaling by the larger component puts the point on the border of a square, which
                // is then stretched to the rectangle. At 45 degrees both components are about
                // 0.707, s is about 1.414, and the point is exactly the corner. The larger
                // component is never below 0.707, so the division is sound.
                float s = 1.f / std::max(std::abs(cx), std::abs(cy));
                return Vector2(centre.x + cx * s * q.width * 0.5f, centre.y + cy * s * q.height * 0.5f);
            };
            auto uvOf = [&](Vector2 p) { return Vector2((p.x - q.x) / q.width, (p.y - q.y) / q.height); };
            for (int i = 0; i < steps; ++i) {
                Vector2 p0 = at(start + dir * total * static_cast<float>(i) / static_cast<float>(steps));
                // Uses the same formula as the next slice's p0, so neighbouring slices share an
                // edge without gaps.
                Vector2 p1 = at(start + dir * total * static_cast<float>(i + 1) / static_cast<float>(steps));
                tri(centre, p0, p1, Vector2(0.5f, 0.5f), uvOf(p0), uvOf(p1), c);
            }
        }
    }

    // A text's glyphs, laid out again only when what the layout depends on changes; `slot` keeps
    // the field's caret text apart from the text itself.
    const std::vector<GlyphQuad>& text(const std::string& s, Text& t, const Rect& rect, float scale,
                                       const Color& c, int slot = 0) {
        // The component owns the cache, so it lives as long as the text does. An empty slot or a
        // cache of another type gives null here and is replaced.
        auto* cache = dynamic_cast<TextLayouts*>(t.layoutCache.get());
        if (!cache) {
            t.layoutCache = std::make_shared<TextLayouts>();
            cache = static_cast<TextLayouts*>(t.layoutCache.get());
        }
        TextLayouts::Entry& e = cache->entries[slot];
        // layout() takes its text settings from this key alone, so a new setting that affects the
        // layout has to be added to Key, or stale glyphs would be reused. The text is cut to the
        // maximum length before it is compared and laid out.
        TextLayouts::Key key{std::string(std::string_view(s).substr(0, Text::kMaxLength)),
                             rect,
                             scale,
                             t.fontSize,
                             t.bestFit,
                             t.resizeTextMinSize,
                             t.resizeTextMaxSize,
                             t.alignment,
                             t.richText,
                             t.lineSpacing};
        if (!e.laidOut || !(e.key == key)) {
            e.key = key;
            e.laidOut = true;
            e.quads = layout(key, t);
            e.plain.assign(e.quads.size(), false);
            for (size_t i = 0; i < e.quads.size(); ++i) {
                const Color& q = e.quads[i].color;
                // Exact comparison works because the base colour passes through the layout
                // unchanged; glyphs under a colour tag carry the tag's colour instead.
                e.plain[i] = q.r == kBaseColour.r && q.g == kBaseColour.g && q.b == kBaseColour.b &&
                             q.a == kBaseColour.a;
            }
            // Fresh quads still hold the base colour, so the block below must run even if the
            // text's colour is the same as before.
            e.colourSet = false;
        }
        // The text's own colour stands where no tag sets one.
        if (!e.colourSet || !(e.colour == c)) {
            // A colour change alone, such as a fade, only rewrites these quads and needs no new
            // layout.
            for (size_t i = 0; i < e.quads.size(); ++i)
                if (e.plain[i]) e.quads[i].color = c;
            e.colour = c;
            e.colourSet = true;
        }
        // Refers into the cache: valid until this slot is laid out again or the cache is replaced.
        return e.quads;
    }

    // Laid out in a colour no tag can give, so the text's colour can be put in after.
    static constexpr Color kBaseColour{-1.f, -1.f, -1.f, -1.f};

    struct TextLayouts : Text::LayoutCache {
        struct Key {
            std::string text;
            Rect box;
            float scale = 0.f;
            int fontSize = 0;
            bool bestFit = false;
            int minSize = 0;
            int maxSize = 0;
            Alignment alignment = Alignment::UpperLeft;
            bool richText = true;
            float lineSpacing = 1.f;
            // Compares all members, so a field added to Key takes part without further changes.
            bool operator==(const Key&) const = default;
        };
        struct Entry {
            Key key;
            bool laidOut = false;
            std::vector<GlyphQuad> quads;
            // Matches `quads` index by index.
            std::vector<bool> plain;  // drawn in the text's colour
            Color colour;
            bool colourSet = false;
        };
        // Slot 0 is the text itself and slot 1 the caret's measuring text, so `slot` must be 0 or
        // 1.
        Entry entries[2];
    };

    // Font sizes in the key are in canvas units and become pixels through `scale`; the box is
    // already in pixels. Each call to layoutText adds one to the text's layoutCount.
    std::vector<GlyphQuad> layout(const TextLayouts::Key& k, Text& t) {
        TextBlock b;
        b.text = k.text;
        b.fontSize = static_cast<float>(k.fontSize) * k.scale;
        b.color = kBaseColour;
        b.box = k.box;
        b.align = k.alignment;
        b.richText = k.richText;
        b.lineSpacing = k.lineSpacing;
        b.wrap = true;
        auto at = [&](int size) {
            b.fontSize = static_cast<float>(size) * k.scale;
            ++t.layoutCount;
            return layoutText(r.font(), r.boldFont(), b);
        };
        // A maximum below the minimum leaves no range to search, so the fixed font size is used as
        // if best fit were off.
        if (!k.bestFit || k.maxSize < k.minSize) {
            ++t.layoutCount;
            return layoutText(r.font(), r.boldFont(), b);
        }
        // The largest size whose laid-out text stays within the rect's height.
        int tried = 0;
        std::vector<GlyphQuad> quads;
        int best = largestFittingSize(k.minSize, k.maxSize, [&](int size) {
            auto laid = at(size);
            // Only height is tested, by the lowest glyph edge, since wrapping deals with the
            // width. Text without visible glyphs keeps the box's top as its lowest edge.
            float lowest = k.box.y + k.box.height;
            for (auto& q : laid) lowest = std::min(lowest, q.y0);
            const bool fits = lowest >= k.box.y;
            if (fits) {
                tried = size;
                quads = std::move(laid);
            }
            return fits;
        });
        // The last size that fitted is usually kept in `quads`; the chosen size is laid out again
        // only when it is a different one.
        return tried == best ? quads : at(best);
    }

    void drawGlyphs(const std::vector<GlyphQuad>& quads) {
        // Shapes queued earlier belong under the text, so they must be drawn first.
        flushSolid();
        // The regular and bold faces have separate textures, so each gets its own draw call, bold
        // last.
        for (bool boldFace : {false, true}) {
            std::vector<Vertex> v;
            Vector3 n(0, 0, -1);
            for (const GlyphQuad& q : quads) {
                if (q.bold != boldFace) continue;
                v.push_back({Vector3(q.x0, q.y0, 0), n, Vector2(q.u0, q.v0), q.color});
                v.push_back({Vector3(q.x1, q.y0, 0), n, Vector2(q.u1, q.v0), q.color});
                v.push_back({Vector3(q.x1, q.y1, 0), n, Vector2(q.u1, q.v1), q.color});
                v.push_back({Vector3(q.x0, q.y0, 0), n, Vector2(q.u0, q.v0), q.color});
                v.push_back({Vector3(q.x1, q.y1, 0), n, Vector2(q.u1, q.v1), q.color});
                v.push_back({Vector3(q.x0, q.y1, 0), n, Vector2(q.u0, q.v1), q.color});
            }
            if (!v.empty()) r.gl().drawTriangles(v, pixels, r.fontTexture(boldFace), TextureMode::Alpha);
        }
    }
};

// `parentScale` is pixels per canvas unit at the parent: the canvas scale times the elements' own
// scales on the way, so text shrinks with a panel that is scaled down.
void paintTree(Painter& p, GameObject& o, float parentScale, int height) {
    // Returning here skips the children as well.
    if (!o.activeInHierarchy()) return;
    // Only the vertical scale counts for text size, and its sign is dropped so that a mirrored
    // element keeps a positive one. A scale of zero hides the whole subtree.
    float scale = parentScale * std::abs(o.transform().localScale.y);
    if (scale <= 0.f) return;
    Rect rect = screenRect(o);
    bool clip = false;
    if (auto* mask = o.getComponent<Mask>(); mask && mask->enabled()) clip = true;
    for (auto& c : o.components()) {
        if (auto* img = dynamic_cast<Image*>(c.get()); img && img->enabled()) {
            // The mask's own image can be hidden while its rectangle still clips the children.
            if (clip && !o.getComponent<Mask>()->showMaskGraphic) continue;
            p.image(*img, rect);
        } else if (auto* txt = dynamic_cast<Text*>(c.get()); txt && txt->enabled() && !txt->text.empty()) {
            p.drawGlyphs(p.text(txt->text, *txt, rect, scale, txt->drawColor()));
        } else if (auto* field = dynamic_cast<InputField*>(c.get());
                   field && field->enabled() && field->isFocused()) {
            if (!field->caretVisible() || !field->textComponent) continue;
            Text& t = *field->textComponent;
            Rect tr = screenRect(t.gameObject());
            // Lays out the field's displayed text in slot 1 only to find where it ends; these
            // quads are not drawn.
            const auto& quads = p.text(field->displayText(), t, tr, scale, t.drawColor(), 1);
            float x = quads.empty() ? tr.x + 2.f : quads.back().x1 + 1.f;
            // With no glyph to follow, the caret goes where the alignment would start the text: 2
            // pixels in at the left, or at the aligned fraction of the width.
            if (quads.empty() && alignmentX(t.alignment) > 0.f) x = tr.x + tr.width * alignmentX(t.alignment);
            float h = static_cast<float>(t.fontSize) * scale * 1.1f;
            // Places the caret's height within the box by the same fraction as the text. For a
            // 40-pixel box, a 20-pixel caret and a fraction of 0.5, it starts 10 pixels above the
            // bottom.
            float y =
                tr.y + tr.height * (1.f - alignmentY(t.alignment)) - h * (1.f - alignmentY(t.alignment));
            // An image drawn earlier may have left its texture selected, and the caret needs plain
            // colour.
            p.useTexture(0);
            p.quad(Rect(x, y, std::max(1.f, 2.f * scale), h), Rect(0, 0, 1, 1), t.drawColor());
        }
    }
    if (clip) {
        // What was queued so far, including this element's own graphics, must be drawn before the
        // scissor applies. OpenGL measures the scissor box from the bottom left, as these
        // rectangles do, and rejects negative sizes, hence the clamping to 0.
        p.flushSolid();
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<int>(rect.x), static_cast<int>(rect.y),
                  static_cast<int>(std::max(0.f, rect.width)), static_cast<int>(std::max(0.f, rect.height)));
    }
    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject& child = o.child(i);
        // A nested canvas draws with its own order.
        if (auto* nested = child.getComponent<Canvas>(); nested && nested->overrideSorting) continue;
        paintTree(p, child, scale, height);
    }
    if (clip) {
        // The children's last triangles have to go out while the scissor is still on, or they
        // would be drawn unclipped.
        p.flushSolid();
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace

void paintUi(World& world, WorldRenderer& renderer, int width, int height) {
    // Takes root canvases and nested ones that override sorting. paintTree skips the latter when
    // it meets them below another canvas, so they are not painted twice; other nested canvases are
    // painted as part of their parent's tree.
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.findObjectsOfType<Canvas>())
        if (c->enabled() && (c->isRootCanvas() || c->overrideSorting)) canvases.push_back(c);
    if (canvases.empty()) return;
    // The stable sort keeps canvases of equal order in the sequence in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        return a->effectiveSortingOrder() < b->effectiveSortingOrder();
    });
    Painter p{renderer,
              world,
              Matrix4x4::ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1),
              {},
              0};
    renderer.gl().setDepthTest(false);
    renderer.gl().setBlend(true);
    for (Canvas* c : canvases) {
        paintTree(p, c->gameObject(), c->rootCanvas().scale(), height);
        // Without this the final batch would never be drawn, and each canvas has to be finished
        // before the next one covers it.
        p.flushSolid();
    }
    renderer.gl().setBlend(false);
}

}  // namespace engine
