/*
 * Feeds pictures encoded in memory to the texture decoder and checks what it accepts, what it
 * refuses and how long the result lives. The encoder paints a known pattern, so the decoded pixels
 * reveal row order and channel order without image files on disk. Refusals are judged by their
 * single warning line, and lifetime by a weak pointer that watches the texture while its object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/registry.h"
#include "engine/render/material.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

using engine::LogLevel;
using engine::Texture;
using engine::testing::Harness;

namespace {

// Bmp stands for a well-formed picture that the texture loader still refuses.
enum class Format { Png, Jpeg, Bmp };

// A picture of the given size: red on the top row, blue below.
std::vector<std::uint8_t> encode(Format format, int w, int h) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, 0);
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(x) * 3] = 255;
    // Blue is the third byte of a pixel. For w = 16 the second row starts at byte 48, so the first
    // blue byte is 50, then every third one. With a single row the start lies past the end and
    // nothing is written.
    for (size_t i = static_cast<size_t>(w) * 3 + 2; i < px.size(); i += 3) px[i] = 255;
    std::vector<std::uint8_t> out;
    // The writer takes a plain function pointer, so the lambda captures nothing and reaches the
    // output through ctx. It appends, because a picture may arrive in several pieces.
    auto sink = [](void* ctx, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(ctx);
        bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data),
                      static_cast<std::uint8_t*>(data) + size);
    };
    if (format == Format::Png) stbi_write_png_to_func(sink, &out, w, h, 3, px.data(), w * 3);
    if (format == Format::Jpeg) stbi_write_jpg_to_func(sink, &out, w, h, 3, px.data(), 95);
    if (format == Format::Bmp) stbi_write_bmp_to_func(sink, &out, w, h, 3, px.data());
    return out;
}

TEST(Texture, PngAndJpegBytesDecodeToRgbaRowsFromTheTop) {
    Harness h;
    for (Format f : {Format::Png, Format::Jpeg}) {
        auto bytes = encode(f, 16, 8);
        // The JPEG goes in under a .png name as well, so the format has to come from the bytes.
        auto t = Texture::fromBytes(bytes, "subject.png");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), 16);
        EXPECT_EQ(t->height(), 8);
        ASSERT_EQ(t->pixels().size(), 16u * 8u * 4u);
        // Top row red, last row blue, opaque (JPEG within its loss).
        EXPECT_GT(t->pixels()[0], 200);
        EXPECT_LT(t->pixels()[2], 60);
        // Start of the last pixel: 16 × 8 × 4 = 512 bytes, so 508 is its red, 510 its blue and 511
        // its alpha.
        size_t last = t->pixels().size() - 4;
        EXPECT_LT(t->pixels()[last], 60);
        EXPECT_GT(t->pixels()[last + 2], 200);
        EXPECT_EQ(t->pixels()[last + 3], 255);
    }
    EXPECT_EQ(h.log().count(LogLevel::Warning), 0u);
}

TEST(Texture, BytesThatDoNotDecodeOrAreTooLargeAreRefusedWithOneLine) {
    auto png = encode(Format::Png, 4, 4);
    // Half the file still begins with the PNG signature, so it passes for a PNG until its data
    // runs out.
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    std::vector<std::uint8_t> html{'<', 'h', 't', 'm', 'l', '>'};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"html", html},
        {"cut png", cut},
        {"bmp", encode(Format::Bmp, 4, 4)},
        {"too wide", encode(Format::Png, Texture::kMaxSide + 1, 1)},
        {"too tall", encode(Format::Png, 1, Texture::kMaxSide + 1)},
    };
    // A new harness for each case starts with an empty log, so the one line counted belongs to
    // this case.
    for (const auto& c : cases) {
        Harness h;
        EXPECT_FALSE(Texture::fromBytes(c.bytes, c.what)) << c.what;
        EXPECT_EQ(h.log().lines().size(), 1u) << c.what;
        EXPECT_TRUE(h.log().contains(LogLevel::Warning, c.what)) << c.what;
    }
    Harness h;
    // The limit is inclusive: kMaxSide loads, while one more was refused above.
    EXPECT_TRUE(Texture::fromBytes(encode(Format::Png, Texture::kMaxSide, 1), "widest"));
    // Four RGBA pixels need 16 bytes; 12 would do only for three channels.
    EXPECT_FALSE(Texture::fromPixels(2, 2, std::vector<std::uint8_t>(12), "short"));
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "short"));
}

TEST(Texture, IsFreedWithTheMaterialThatHoldsIt) {
    engine::registerRenderComponents(engine::registry());
    Harness h;
    auto& o = h.world().createObject("Card");
    auto* r = o.addComponent<engine::MeshRenderer>();
    // Watches the texture without keeping it alive.
    std::weak_ptr<Texture> seen;
    {
        auto t = Texture::fromBytes(encode(Format::Png, 2, 2), "card.png");
        ASSERT_TRUE(t);
        seen = t;
        // Moving t leaves the material with the one strong reference, so the texture's life now
        // hangs on the object.
        r->material().texture = std::move(t);
    }
    h.step();
    EXPECT_FALSE(seen.expired());
    h.world().destroy(o);
    h.step();
    EXPECT_TRUE(seen.expired());
}

}  // namespace
