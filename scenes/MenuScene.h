#pragma once

namespace ma {

class Scene;

// The menu: a start button that loads the location with `locationBuildIndex`, and the loading
// panel that shows the load.
void BuildMenuScene(Scene& scene, int locationBuildIndex);

}  // namespace ma
