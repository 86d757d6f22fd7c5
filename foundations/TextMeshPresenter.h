#pragma once

#include <string>

#include "foundations/UITextPresenter.h"
#include "platform/Object.h"

namespace ma {

class Text3D;

// A text output on a 3D text. Numbers always print in their default text form.
class TextMeshPresenter : public UITextPresenter {
public:
    Ref<Text3D> _textMesh;

    // The 3D text's current colour.
    ma::Color Color() const;

    void ChangeColor(ma::Color newColor) override;
    void Print(const std::string& value) override;
    void Print(int value) override;
    void Print(float value) override;
};

}  // namespace ma
