/*
 * Writes text and colour to a 3D text, with numbers turned into strings first; with no 3D text,
 * writes are dropped.
 */
#include "foundations/TextMeshPresenter.h"

#include "platform/TextFormat.h"
#include "platform/render/Text3D.h"

namespace ma {

ma::Color TextMeshPresenter::Color() const {
    const Text3D* mesh = _textMesh.get();
    // The fallback must be spelled ma::Color(): a plain Color() here would call this method again.
    return mesh ? mesh->color() : ma::Color();
}

void TextMeshPresenter::ChangeColor(ma::Color newColor) {
    if (Text3D* mesh = _textMesh.get()) mesh->SetColor(newColor);
}

void TextMeshPresenter::Print(const std::string& value) {
    if (Text3D* mesh = _textMesh.get()) mesh->SetText(value);
}

void TextMeshPresenter::Print(int value) {
    Print(ToText(value));
}

void TextMeshPresenter::Print(float value) {
    Print(ToText(value));
}

}  // namespace ma
