#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace ma::desktop {

// A frame as read back from the window: RGBA bytes, the bottom row first, so (x, y) are screen
// pixels from the lower-left corner as the engine's screen counts them.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Components 0..1; transparent black outside the image.
    Color At(int x, int y) const;
    // Writes a PNG (top row first, as pictures go). False with `error` set on a fault.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace ma::desktop
