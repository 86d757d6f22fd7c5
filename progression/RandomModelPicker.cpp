/*
 * Draws one index and sets every model's active state from it, so a repeated call also hides the
 * earlier choice.
 */
#include "progression/RandomModelPicker.h"

#include <cstddef>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

void RandomModelPicker::Pick() {
    if (_models.empty()) return;
    const int picked = engine().random().Range(0, static_cast<int>(_models.size()));
    for (std::size_t i = 0; i < _models.size(); ++i) {
        if (SceneObject* model = _models[i].get()) {
            model->SetActive(static_cast<int>(i) == picked);
        }
    }
}

}  // namespace ma
