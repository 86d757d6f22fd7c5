/*
 * Copies the main text's state every frame, so code that changes that text need not know about the
 * copy. Both texts must be present.
 */
#include "foundations/TextMeshOutline.h"

#include "platform/SceneObject.h"
#include "platform/render/Text3D.h"

namespace ma {

void TextMeshOutline::OnFrame() {
    Text3D* main = _mainText.get();
    Text3D* back = _backText.get();
    if (!main || !back) return;
    back->object().SetActive(main->object().activeSelf());
    back->SetText(main->text());
}

}  // namespace ma
