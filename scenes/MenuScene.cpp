#include "scenes/MenuScene.h"

#include "match/SceneLoader.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/LoadingPanel.h"

namespace ma {

void BuildMenuScene(Scene& scene, int locationBuildIndex) {
    SceneObject& canvas = BuildCanvas(scene);
    SceneLoader& loader = BuildLoadingPanel(scene, canvas);

    SceneObject& start = scene.CreateObject("start button", &canvas);
    start.AddComponent<RectTransform>();
    auto& button = start.AddComponent<Button>();
    scene.CreateObject("start label", &start).AddComponent<Text>().SetText("PLAY");
    button.onClick.Wire(
        [target = Ref<SceneLoader>(&loader), locationBuildIndex] {
            if (SceneLoader* l = target.get()) l->LoadScene(locationBuildIndex);
        },
        &loader.object());
}

}  // namespace ma
