#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Template.h"

namespace ma {

class Marker;
class MonsterController;
class RectTransform;
class Transform;

// Makes the off-screen markers of the bots, from a template, on the heads-up canvas it sits on.
class MarkerCreator : public Component {
public:
    // Its root carries the Marker.
    Template _marker;

    // A new marker under this object, tracking `target`; none if the template makes no Marker.
    Marker* Create(Transform& target, Color color, MonsterController& monsterController);

    void OnCreate() override;

private:
    Ref<RectTransform> _canvas;
};

}  // namespace ma
