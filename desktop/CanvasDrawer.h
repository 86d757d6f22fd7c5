#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform/Vector2.h"

namespace ma {
class Camera;
class Canvas;
class Image;
class SceneObject;
class Screen;
class Text;
class Text3D;
}  // namespace ma

namespace ma::desktop {

class ShaderProgram;
class TextTextures;

// Draws flat things over the 3D view, in screen pixels from the lower-left corner: the 3D texts
// where the camera sees them, then each canvas's tree in hierarchy order (parents under their
// children): images with their colour and fill, texts in their rectangles, frames of buttons and
// toggles (a toggle's box filled while on), and a shade outside the screen's safe area.
class CanvasDrawer {
public:
    explicit CanvasDrawer(const std::string& fontFile);
    ~CanvasDrawer();
    CanvasDrawer(const CanvasDrawer&) = delete;
    CanvasDrawer& operator=(const CanvasDrawer&) = delete;

    void Begin(int width, int height);
    void DrawWorldTexts(const Camera& camera, const std::vector<Text3D*>& texts);
    void DrawCanvas(const Canvas& canvas);
    void DrawSafeArea(const Screen& screen);
    void End();

    // A rectangle's place on the screen, in pixels.
    static Rect ScreenRect(const SceneObject& object, float scaleFactor);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };

    void DrawTree(const SceneObject& object, float scaleFactor);
    void DrawImage(const Image& image, Rect rect);
    void DrawText(const Text& text, Rect rect, float scaleFactor);
    void DrawFrame(Rect rect, Color color, float thickness);
    void DrawTextAt(const std::string& text, int pixelSize, int wrapWidth, Vector2 anchor,
                    Vector2 alignment, Color color);
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    void Quad(Rect rect, Color color);
    void TexturedQuad(unsigned texture, Rect rect, Color color);
    void UseTexture(unsigned texture);
    void Flush();

    std::unique_ptr<ShaderProgram> program_;
    std::unique_ptr<TextTextures> texts_;
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;
    unsigned white_ = 0;
    unsigned texture_ = 0;
    int width_ = 1;
    int height_ = 1;
    std::vector<Vertex> vertices_;
};

}  // namespace ma::desktop
