/*
 * Builds textures from encoded pictures or from raw pixels, as four bytes per pixel. decode does
 * the checking and decoding and reports failure as text; fromBytes wraps it, logs that text and
 * names the result. fromPixels skips the decoder but holds the size to the same limit.
 */
#include "engine/render/texture.h"

#include <climits>

#include "engine/log/log.h"

// Private copy of the decoder, limited to the two formats pictures come in.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

std::shared_ptr<Texture> Texture::decode(std::span<const std::uint8_t> bytes, std::string& error) {
    error.clear();
    if (bytes.empty()) {
        error = "no bytes";
        return nullptr;
    }
    // The decoder takes the length as an int, so a longer span would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "too many bytes";
        return nullptr;
    }
    int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Measure before decoding so a huge picture costs nothing.
    if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &channels)) {
        error = "the bytes are not a PNG or JPEG picture";
        return nullptr;
    }
    // With each side capped, the decoded pixels take at most 4096 * 4096 * 4 = 67108864 bytes.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        error = "it is " + std::to_string(w) + "x" + std::to_string(h) + ", more than " +
                std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide);
        return nullptr;
    }
    // The final 4 asks for RGBA whatever the picture holds, so grey and RGB pictures also fill
    // four bytes a pixel. `channels` still receives the picture's own count and is not used for
    // the size.
    stbi_uc* px = stbi_load_from_memory(bytes.data(), len, &w, &h, &channels, 4);
    if (!px) {
        error = std::string("the picture does not decode (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    auto t = std::shared_ptr<Texture>(new Texture());
    t->width_ = w;
    t->height_ = h;
    // The pixels are copied into the texture's own vector so that the decoder's buffer can go back
    // through its own free function. A 2x3 picture copies 24 bytes.
    t->pixels_.assign(px, px + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(px);
    return t;
}

std::shared_ptr<Texture> Texture::fromBytes(std::span<const std::uint8_t> bytes, std::string_view what) {
    std::string error;
    auto t = decode(bytes, error);
    if (!t) {
        log::warning("Picture " + std::string(what) + " not shown: " + error);
        return nullptr;
    }
    t->name = std::string(what);
    return t;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             std::string_view what) {
    // The sides are known to be positive and capped before they are multiplied, so the product
    // cannot wrap. A 2x2 picture needs exactly 16 bytes; a longer buffer is refused just like a
    // shorter one.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        log::warning("Picture " + std::string(what) + " not shown: " + std::to_string(width) + "x" +
                     std::to_string(height) + " does not fit " + std::to_string(rgba.size()) +
                     " bytes or exceeds " + std::to_string(kMaxSide) + " a side");
        return nullptr;
    }
    auto t = std::shared_ptr<Texture>(new Texture());
    t->name = std::string(what);
    t->width_ = width;
    t->height_ = height;
    t->pixels_ = std::move(rgba);
    return t;
}

}  // namespace engine
