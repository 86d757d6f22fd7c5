/*
 * Turns strings into GL textures through SDL_ttf and caches both the opened fonts, by size, and
 * the textures, by text, size and wrap width. Get stamps what it returns with the current frame
 * number, and EndFrame deletes what has gone unstamped too long, so it has to be called once a
 * frame. GL calls are made throughout, the destructor included, so the GL context has to be
 * current.
 */
#include "desktop/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "desktop/GlHeaders.h"

namespace ma::desktop {

namespace {
// Frames a text stays after its last use; sizes beyond these are not worth a font.
constexpr std::uint64_t kKeepFrames = 30;
constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 400;
}  // namespace

TextTextures::TextTextures(std::string fontFile) : fontFile_(std::move(fontFile)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        throw std::runtime_error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
    }
    // Opened at once so that an unusable font file fails here, not at the first text drawn.
    Font(16);
}

TextTextures::~TextTextures() {
    for (auto& [key, texture] : textures_) glDeleteTextures(1, &texture.id);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextTextures::Font(int pixelSize) {
    // Clamped before the lookup, so sizes 500 and 600 share the one font of size 400.
    pixelSize = std::clamp(pixelSize, kSmallestSize, kLargestSize);
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!font) {
        throw std::runtime_error("text: cannot open the font " + fontFile_ + ": " + TTF_GetError());
    }
    fonts_.emplace(pixelSize, font);
    return font;
}

void TextTextures::Measure(const std::string& text, int pixelSize, int& width, int& height) {
    width = height = 0;
    if (text.empty()) return;
    TTF_SizeUTF8(Font(pixelSize), text.c_str(), &width, &height);
}

// The pointer stays valid while other texts are added, since map entries do not move, but only
// until EndFrame drops the entry. A failed render returns null and is not cached, so the next call
// tries again.
const TextTextures::Texture* TextTextures::Get(const std::string& text, int pixelSize,
                                               int wrapWidth) {
    if (text.empty()) return nullptr;
    auto key = std::make_tuple(text, pixelSize, wrapWidth);
    auto found = textures_.find(key);
    if (found != textures_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(
        Font(pixelSize), text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!rendered) return nullptr;
    // Bytes red, green, blue, alpha, as the texture takes them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    Texture texture;
    texture.width = rgba->w;
    texture.height = rgba->h;
    texture.lastUsed = frame_;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // Surface rows may be padded: the pitch is in bytes, GL wants pixels, and a pixel has 4 bytes.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    // This is state of the whole context and would skew later uploads if left set.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // GL's default minifying filter expects mipmaps; without this line the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return &textures_.emplace(std::move(key), texture).first->second;
}

void TextTextures::EndFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A text last used in frame 100 survives the sweep of frame 130 and goes in that of 131.
        // lastUsed never exceeds frame_, so the unsigned difference cannot wrap.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace ma::desktop
