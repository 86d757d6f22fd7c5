#pragma once

#include "platform/Rect.h"

namespace ma {

// The phone's screen as the game reads it: size in pixels, the safe area (the part not covered
// by notches and rounded corners, in pixels from the lower-left corner) and the pixel density.
// Headless it keeps whatever tests or a front end set.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 160.0f;

    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    Rect safeArea() const { return safeArea_; }

    // A new screen size also resets the safe area to the whole screen, as a new device would
    // report. Sizes below one pixel are raised to one, so nothing divides by zero.
    void SetResolution(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
        safeArea_ = FullScreen();
    }
    void SetSafeArea(Rect area) { safeArea_ = area; }
    void SetDpi(float dpi) { dpi_ = dpi; }

    Rect FullScreen() const {
        return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    }

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = kDefaultDpi;
    Rect safeArea_{0.0f, 0.0f, static_cast<float>(kDefaultWidth),
                   static_cast<float>(kDefaultHeight)};
};

}  // namespace ma
