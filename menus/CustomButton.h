#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerHandlers.h"

namespace ma {

class Image;
class RectTransform;

// A button that sinks while the finger holds it, showing its pressed look if it has one, and
// acts on the click.
class CustomButton : public Component,
                     public PointerPressHandler,
                     public PointerReleaseHandler,
                     public PointerClickHandler {
public:
    // The look while pressed; none keeps the look.
    Sprite _clickedSprite;
    // How far the button sinks while pressed, along its own axes.
    float _pressingDepth = 12.0f;
    // What a click does.
    ConfiguredEvent<> _actions;
    // Presses, releases and clicks are ignored while set.
    bool IgnorePress = false;

    Image* ButtonImage() const { return _buttonImage.get(); }
    void SetClickedSprite(Sprite sprite) { _clickedSprite = std::move(sprite); }

    void OnCreate() override;
    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Sink(float depth);

    Ref<Image> _buttonImage;
    Ref<RectTransform> _selfRTransform;
    Sprite _defaultSprite;
};

}  // namespace ma
