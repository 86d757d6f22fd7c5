/*
 * Looks up single pixels of a frame held in memory and writes the frame out as a PNG. Both methods
 * rely on tightly packed rows of width * 4 bytes.
 */
#include "desktop/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace ma::desktop {

Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

bool PixelImage::SavePng(const std::filesystem::path& file, std::string& error) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Row 0, the lowest, lands in the surface's last row. The surface steps by its own pitch,
        // which may be wider than a packed row.
        auto* to =
            static_cast<std::uint8_t*>(surface->pixels) +
            static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(surface->pitch);
        std::memcpy(to, rgba.data() + static_cast<std::size_t>(y) * row, row);
        // The picture is opaque, as the screen is.
        for (std::size_t x = 3; x < row; x += 4) to[x] = 255;
    }
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    // The message is fetched before the surface is freed, and the surface is freed on success and
    // failure alike.
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace ma::desktop
