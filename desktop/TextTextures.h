#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace ma::desktop {

// Texts rendered by SDL_ttf into textures (white on clear, tinted when drawn), kept while they
// are drawn and let go a few frames after they stop being drawn.
class TextTextures {
public:
    struct Texture {
        unsigned id = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    // Throws std::runtime_error naming the font file when it cannot be opened.
    explicit TextTextures(std::string fontFile);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Null for an empty text. wrapWidth 0: no wrapping but at line breaks.
    const Texture* Get(const std::string& text, int pixelSize, int wrapWidth);
    // The width and height of a text at a size, as Get would render it unwrapped.
    void Measure(const std::string& text, int pixelSize, int& width, int& height);
    void EndFrame();

private:
    _TTF_Font* Font(int pixelSize);

    std::string fontFile_;
    std::map<int, _TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int>, Texture> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace ma::desktop
