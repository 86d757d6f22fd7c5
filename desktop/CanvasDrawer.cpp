/*
 * Collects coloured triangles in screen pixels and sends them to OpenGL in batches, one each time
 * the texture changes and one at the end. Begin sets the GL state and empties the batch, the
 * drawing calls append vertices, and End sends what is left, so all drawing belongs between those
 * two. Plain shapes sample a white texel and so share one shader and vertex layout with the texts.
 * The depth test is off, so the order of calls alone decides what lies on top.
 */
#include "desktop/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "desktop/GlHeaders.h"
#include "desktop/ShaderProgram.h"
#include "desktop/TextTextures.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ma::desktop {

namespace {

// Maps pixels to clip space: on a screen 800 wide, x = 0 becomes -1, 400 becomes 0 and 800 becomes
// 1. Y grows upwards in the same way.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 textureUv;
out vec4 tint;
void main() {
    textureUv = uv;
    tint = color;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 textureUv;
in vec4 tint;
uniform sampler2D picture;
out vec4 fragment;
void main() {
    fragment = texture(picture, textureUv) * tint;
}
)";

constexpr float kPi = 3.14159265358979f;
// Steps of a complete radial fill, whatever its sweep; a partial fill takes its share, rounded up.
constexpr int kFillSegments = 48;
// 3D text: metres of height per font size unit at scale 1, and the pixel sizes it is kept in.
constexpr float kWorldTextMetresPerSize = 0.012f;
constexpr int kWorldTextSmallest = 9;
constexpr int kWorldTextLargest = 64;
// Texts fit their rectangles: the share of its height a line takes, and the size they are
// measured at.
constexpr float kFitShare = 0.7f;
constexpr int kMeasureSize = 32;
constexpr Color kFrameColor{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kSafeAreaShade{0.0f, 0.0f, 0.0f, 0.5f};

// Where the ray from `centre` in direction `angle` (radians) leaves the rectangle.
Vector2 EdgePoint(Rect rect, Vector2 centre, float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    const float inf = std::numeric_limits<float>::infinity();
    // Distance to the side the ray heads for, with infinity for a ray nearly parallel to it. The
    // tolerance matters when the centre lies on an edge: the cosine of a float quarter turn is a
    // tiny negative number, and dividing the zero distance by it would collapse the ray to the
    // centre.
    const float tx = d.x > 1e-6f    ? (rect.xMax() - centre.x) / d.x
                     : d.x < -1e-6f ? (rect.xMin() - centre.x) / d.x
                                    : inf;
    const float ty = d.y > 1e-6f    ? (rect.yMax() - centre.y) / d.y
                     : d.y < -1e-6f ? (rect.yMin() - centre.y) / d.y
                                    : inf;
    // The nearer side wins. From the centre of a 100 by 50 rectangle at 45 degrees, tx is about
    // 70.7 and ty about 35.4, so the ray leaves through the top at (75, 50).
    const float t = std::min(tx, ty);
    return {centre.x + d.x * t, centre.y + d.y * t};
}

// Alignment as fractions of the rectangle: 0 left or bottom, 1 right or top.
Vector2 AlignmentOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
            return {0, 1};
        case TextAlignment::UpperCenter:
            return {0.5f, 1};
        case TextAlignment::UpperRight:
            return {1, 1};
        case TextAlignment::MiddleLeft:
            return {0, 0.5f};
        case TextAlignment::MiddleCenter:
            return {0.5f, 0.5f};
        case TextAlignment::MiddleRight:
            return {1, 0.5f};
        case TextAlignment::LowerLeft:
            return {0, 0};
        case TextAlignment::LowerCenter:
            return {0.5f, 0};
        case TextAlignment::LowerRight:
            return {1, 0};
    }
    return {0, 1};
}

}  // namespace

// Needs a current OpenGL context, as does the destructor.
CanvasDrawer::CanvasDrawer(const std::string& fontFile)
    : program_(std::make_unique<ShaderProgram>(kVertexShader, kFragmentShader)),
      texts_(std::make_unique<TextTextures>(fontFile)) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    // The vertex array remembers these attribute settings together with the buffer bound now, so
    // Flush only has to refill that buffer. The offsets follow the order of Vertex: position at
    // float 0, texture coordinates at 2, colour at 4.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps, which this texture lacks; without this line it
    // would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

CanvasDrawer::~CanvasDrawer() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void CanvasDrawer::Begin(int width, int height) {
    // A window of zero size would otherwise make the vertex shader divide by zero.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    program_->Use();
    glUniform2f(program_->Uniform("screen"), static_cast<float>(width_),
                static_cast<float>(height_));
    glUniform1i(program_->Uniform("picture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    texture_ = white_;
    vertices_.clear();
}

void CanvasDrawer::End() {
    // Comes before EndFrame because the waiting batch may still name a text's texture.
    Flush();
    glBindVertexArray(0);
    texts_->EndFrame();
}

// The local rectangle is measured from the pivot, so its offset is scaled and added to the pivot's
// pixel position. With the pivot at x = 400, a local x of -50, a width of 100 and a scale of 2,
// the result starts at 300 and is 200 wide. A Canvas takes precedence over a RectTransform on the
// same object.
Rect CanvasDrawer::ScreenRect(const SceneObject& object, float scaleFactor) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        const Rect r = canvas->rect();
        const Vector2 pivot = canvas->pivotOnScreen();
        return {pivot.x + r.x * scaleFactor, pivot.y + r.y * scaleFactor, r.width * scaleFactor,
                r.height * scaleFactor};
    }
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // An object without a rectangle borrows that of its nearest ancestor that has one; with none
    // up to the root, the result is empty.
    if (!rt) return object.parent() ? ScreenRect(*object.parent(), scaleFactor) : Rect{};
    const Rect r = rt->rect();
    const Vector2 pivot = rt->pivotOnScreen();
    return {pivot.x + r.x * scaleFactor, pivot.y + r.y * scaleFactor, r.width * scaleFactor,
            r.height * scaleFactor};
}

void CanvasDrawer::DrawWorldTexts(const Camera& camera, const std::vector<Text3D*>& texts) {
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * kPi / 180.0f);
    for (const Text3D* text : texts) {
        if (text->text().empty()) continue;
        const Vector3 at = camera.WorldToScreenPoint(text->transform().position());
        // Skips texts behind the camera or nearer than the near plane, before the depth is used as
        // a divisor.
        if (at.z <= camera.nearClipPlane) continue;
        const float metres =
            kWorldTextMetresPerSize * text->fontSize() * std::abs(text->transform().lossyScale().y);
        // The view is 2 * depth * halfHeight metres high at the text's depth. Font size 36 at
        // scale 1 is 0.432 m; at depth 10, with a 60 degree field of view and 1080 pixels of
        // height, that gives about 40 pixels.
        const float pixels = metres * static_cast<float>(height_) / (2.0f * at.z * halfHeight);
        if (pixels < 1.0f) continue;
        // Texts from 1 pixel up to the smallest size are enlarged to it; those under 1 pixel were
        // dropped above.
        const int size =
            std::clamp(static_cast<int>(pixels), kWorldTextSmallest, kWorldTextLargest);
        DrawTextAt(text->text(), size, 0, {at.x, at.y}, {0.5f, 0.5f}, text->color());
    }
}

void CanvasDrawer::DrawCanvas(const Canvas& canvas) {
    DrawTree(canvas.object(), canvas.scaleFactor());
}

void CanvasDrawer::DrawTree(const SceneObject& object, float scaleFactor) {
    // Leaves out the whole subtree. A disabled component, in contrast, hides only itself, and the
    // object's children are still drawn.
    if (!object.activeInHierarchy()) return;
    const Rect rect = ScreenRect(object, scaleFactor);
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        if (!c->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c)) {
            DrawImage(*image, rect);
        } else if (const auto* text = dynamic_cast<const Text*>(c)) {
            DrawText(*text, rect, scaleFactor);
        } else if (const auto* button = dynamic_cast<const Button*>(c)) {
            DrawFrame(rect, kFrameColor.WithAlpha(button->interactable() ? 0.35f : 0.15f),
                      std::max(1.0f, 2.0f * scaleFactor));
        } else if (const auto* toggle = dynamic_cast<const Toggle*>(c)) {
            // In a 100 by 50 rectangle the side is 30, and the box sits 9 pixels from the left and
            // 10 from the bottom.
            const float side = std::min(rect.width, rect.height) * 0.6f;
            const Rect box{rect.x + side * 0.3f, rect.y + (rect.height - side) * 0.5f, side, side};
            DrawFrame(box, Color::white().WithAlpha(toggle->interactable() ? 0.9f : 0.4f),
                      std::max(1.0f, 2.0f * scaleFactor));
            if (toggle->isOn()) {
                Quad({box.x + side * 0.25f, box.y + side * 0.25f, side * 0.5f, side * 0.5f},
                     Color::white());
            }
        }
    }
    // Children come after the object's own components and so cover them.
    for (const Transform* child : object.transform().children()) {
        DrawTree(child->object(), scaleFactor);
    }
}

void CanvasDrawer::DrawImage(const Image& image, Rect rect) {
    const Color color = image.color();
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    // Only the colour is used here: an image that is not filled becomes a plain rectangle.
    if (image.type() != Image::Type::Filled) {
        Quad(rect, color);
        return;
    }
    const float fill = image.fillAmount();
    if (fill <= 0.0f) return;
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            Quad({rect.x, rect.y, rect.width * fill, rect.height}, color);
            return;
        case Image::FillMethod::Vertical:
            Quad({rect.x, rect.y, rect.width, rect.height * fill}, color);
            return;
        default:
            break;
    }
    // Radial fills sweep from the top (360), the left (180, around the bottom centre) or the top
    // (90, around the lower-left corner).
    Vector2 centre = rect.center();
    float start = kPi * 0.5f;
    float sweep = 2.0f * kPi;
    if (image.fillMethod() == Image::FillMethod::Radial180) {
        centre = {rect.center().x, rect.yMin()};
        start = kPi;
        sweep = kPi;
    } else if (image.fillMethod() == Image::FillMethod::Radial90) {
        centre = rect.min();
        sweep = kPi * 0.5f;
    }
    const float direction = image.fillClockwise() ? -1.0f : 1.0f;
    // Clockwise, the half and quarter sweeps start at their left or upper end and the angle falls;
    // the other way they start at angle 0, on the right, and it rises. A complete fill covers the
    // same area either way.
    if (image.fillMethod() == Image::FillMethod::Radial90 && !image.fillClockwise()) start = 0;
    if (image.fillMethod() == Image::FillMethod::Radial180 && !image.fillClockwise()) start = 0;
    // A quarter of a full circle takes 12 steps of 7.5 degrees each.
    const int steps = std::max(1, static_cast<int>(std::ceil(kFillSegments * fill)));
    Vector2 previous = EdgePoint(rect, centre, start);
    for (int i = 1; i <= steps; ++i) {
        const float angle = start + direction * sweep * fill * static_cast<float>(i) / steps;
        const Vector2 next = EdgePoint(rect, centre, angle);
        // A step across a corner takes the corner in.
        const float mid = start + direction * sweep * fill * (static_cast<float>(i) - 0.5f) / steps;
        const Vector2 middle = EdgePoint(rect, centre, mid);
        Triangle(centre, previous, middle, color);
        Triangle(centre, middle, next, color);
        previous = next;
    }
}

void CanvasDrawer::DrawText(const Text& text, Rect rect, float scaleFactor) {
    if (text.text().empty() || text.color().a <= 0.0f) return;
    // At least its own size, and as large as fits its rectangle: the lines at up to 70 % of the
    // rectangle's height over their count, the widest line inside its width.
    int lines = 1;
    for (const char c : text.text()) lines += c == '\n' ? 1 : 0;
    float fit = kFitShare * rect.height / static_cast<float>(lines);
    int width = 0, height = 0;
    texts_->Measure(text.text(), kMeasureSize, width, height);
    // Scales the width measured at size 32 to the rectangle, with about 5 % to spare: a text 160
    // wide in a rectangle of 210 gives 210 * 32 / 160 / 1.05 = 40. A measured width of zero leaves
    // the height limit alone.
    if (width > 0)
        fit = std::min(fit, rect.width * kMeasureSize / static_cast<float>(width) / 1.05f);
    // The larger size wins, so the fit can enlarge a text but never shrinks it below its own
    // scaled size.
    const int size = std::max(
        {1, static_cast<int>(std::lround(text.fontSize() * scaleFactor)), static_cast<int>(fit)});
    // The same fractions pick the anchor in the rectangle and the point of the text laid on it, so
    // an upper right text has its upper right corner on the rectangle's.
    const Vector2 alignment = AlignmentOf(text.alignment());
    const Vector2 anchor{rect.x + rect.width * alignment.x, rect.y + rect.height * alignment.y};
    DrawTextAt(text.text(), size, std::max(0, static_cast<int>(rect.width)), anchor, alignment,
               text.color());
}

void CanvasDrawer::DrawTextAt(const std::string& text, int pixelSize, int wrapWidth, Vector2 anchor,
                              Vector2 alignment, Color color) {
    const TextTextures::Texture* texture = texts_->Get(text, pixelSize, wrapWidth);
    if (!texture) return;
    const float w = static_cast<float>(texture->width);
    const float h = static_cast<float>(texture->height);
    // Whole pixel positions keep texels lined up with screen pixels. A centred text 81 wide at x =
    // 400 would start at 359.5 and is moved to 360.
    TexturedQuad(
        texture->id,
        {std::round(anchor.x - w * alignment.x), std::round(anchor.y - h * alignment.y), w, h},
        color);
}

void CanvasDrawer::DrawFrame(Rect rect, Color color, float t) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    Quad({rect.x, rect.y, rect.width, t}, color);
    Quad({rect.x, rect.yMax() - t, rect.width, t}, color);
    // The side bars leave out the corners, which the bottom and top bars already cover; a
    // translucent colour blended twice would show there.
    Quad({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
    Quad({rect.xMax() - t, rect.y + t, t, rect.height - 2 * t}, color);
}

void CanvasDrawer::DrawSafeArea(const Screen& screen) {
    const Rect full = screen.FullScreen();
    const Rect safe = screen.safeArea();
    if (safe == full) return;
    // The lower and upper bands span the full width, the side bands only the safe height, so the
    // shade is not doubled in the corners. Each band's thickness is held at zero or more.
    Quad({0, 0, full.width, std::max(0.0f, safe.yMin())}, kSafeAreaShade);
    Quad({0, safe.yMax(), full.width, std::max(0.0f, full.height - safe.yMax())}, kSafeAreaShade);
    Quad({0, safe.yMin(), std::max(0.0f, safe.xMin()), safe.height}, kSafeAreaShade);
    Quad({safe.xMax(), safe.yMin(), std::max(0.0f, full.width - safe.xMax()), safe.height},
         kSafeAreaShade);
}

void CanvasDrawer::UseTexture(unsigned texture) {
    if (texture == texture_) return;
    // The waiting vertices belong to the old texture and must be drawn before texture_ changes.
    // This also keeps the drawing order, at the price of one draw call per switch.
    Flush();
    texture_ = texture;
}

void CanvasDrawer::Triangle(Vector2 a, Vector2 b, Vector2 c, Color k) {
    // The white texture keeps plain shapes in one batch until a text intervenes; the coordinates
    // 0.5 point at the middle of its only texel.
    UseTexture(white_);
    for (const Vector2 p : {a, b, c})
        vertices_.push_back({p.x, p.y, 0.5f, 0.5f, k.r, k.g, k.b, k.a});
}

void CanvasDrawer::Quad(Rect rect, Color color) {
    Triangle(rect.min(), {rect.xMax(), rect.yMin()}, rect.max(), color);
    Triangle(rect.min(), rect.max(), {rect.xMin(), rect.yMax()}, color);
}

void CanvasDrawer::TexturedQuad(unsigned texture, Rect r, Color k) {
    UseTexture(texture);
    // The texture's first row is the text's top.
    const Vertex corners[6] = {{r.xMin(), r.yMin(), 0, 1, k.r, k.g, k.b, k.a},
                               {r.xMax(), r.yMin(), 1, 1, k.r, k.g, k.b, k.a},
                               {r.xMax(), r.yMax(), 1, 0, k.r, k.g, k.b, k.a},
                               {r.xMin(), r.yMin(), 0, 1, k.r, k.g, k.b, k.a},
                               {r.xMax(), r.yMax(), 1, 0, k.r, k.g, k.b, k.a},
                               {r.xMin(), r.yMax(), 0, 0, k.r, k.g, k.b, k.a}};
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
}

void CanvasDrawer::Flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Replaces the buffer's whole contents on each flush, so the batch may have any length. The
    // draw relies on the program and vertex array that Begin has bound.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    // Empties the batch but keeps its capacity for the next one.
    vertices_.clear();
}

}  // namespace ma::desktop
