/*
 * Turns a reply body held in memory into RGBA pixels with stb_image, or into nothing when the
 * bytes do not decode.
 */
#include <climits>

#include "engine/net/request.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_ONLY_TGA
#include <stb/stb_image.h>

namespace engine::net {

std::optional<Image> Request::image() const {
    // The decoder takes its length as an int, so a body above INT_MAX is refused before the cast
    // below could change its size.
    if (bytes_.empty() || bytes_.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The final 4 requests four channels whatever the source has; `channels` only receives the
    // source's own count.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes_.data(), static_cast<int>(bytes_.size()), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return img;
}

}  // namespace engine::net
