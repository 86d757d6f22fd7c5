#pragma once

namespace ma {

class Scene;
class SceneLoader;
class SceneObject;

// The scene loader with its loading panel (a fill and a percentage) under the canvas; the panel
// stays hidden until a load starts.
SceneLoader& BuildLoadingPanel(Scene& scene, SceneObject& canvas);

}  // namespace ma
