#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Text3D;

// Keeps a shadow copy of a 3D text: same text, shown exactly while the main text's object is.
class TextMeshOutline : public Component {
public:
    Ref<Text3D> _mainText;
    Ref<Text3D> _backText;

    void OnFrame() override;
};

}  // namespace ma
