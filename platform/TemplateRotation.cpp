/*
 * Wraps the template's recipe in one that also notes the root's local rotation once the recipe has
 * run, then sets that rotation on the instantiated object.
 */
#include "platform/TemplateRotation.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"

namespace ma {

SceneObject& InstantiateWithTemplateRotation(Engine& engine, const Template& recipe,
                                             Vector3 position) {
    Quaternion templateRotation = Quaternion::identity();
    const Template recording{recipe.name, [&](SceneObject& root) {
                                 // With an empty recipe the rotation is simply read from the bare
                                 // root.
                                 if (recipe.build) recipe.build(root);
                                 templateRotation = root.transform().localRotation();
                             }};
    SceneObject& object = engine.Instantiate(recording, position);
    object.transform().SetRotation(templateRotation);
    return object;
}

}  // namespace ma
