/*
 * Instantiates the marker template and connects the new marker to its target and monster.
 */
#include "hud/MarkerCreator.h"

#include "hud/Marker.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace ma {

void MarkerCreator::OnCreate() {
    _canvas = object().GetComponent<RectTransform>();
}

Marker* MarkerCreator::Create(Transform& target, Color color,
                              MonsterController& monsterController) {
    ExpectCreated("Create");
    SceneObject& clone = engine().Instantiate(_marker, transform());
    Marker* marker = clone.GetComponent<Marker>();
    RectTransform* canvas = _canvas.get();
    // Without a RectTransform on this object the marker is returned without Init, and its OnFrame
    // returns early for want of a canvas.
    if (marker && canvas) marker->Init(*canvas, target, color, monsterController);
    return marker;
}

}  // namespace ma
