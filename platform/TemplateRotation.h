#pragma once

#include "platform/Vector3.h"

namespace ma {

class Engine;
class SceneObject;
struct Template;

// Instantiates at the world `position` with the rotation the template gives its root (an
// effect that points up, a bone that lies flat).
SceneObject& InstantiateWithTemplateRotation(Engine& engine, const Template& recipe,
                                             Vector3 position);

}  // namespace ma
