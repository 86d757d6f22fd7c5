#pragma once

#include "scenes/HudContent.h"

namespace ma {

class CollectibleDestroyBarCreator;
class CollectibleInfoPresenter;
class CollectibleLevelToDestroyView;
class Scene;
class SceneObject;
struct GameContent;

// Everything BuildCollectibleInfo reads.
struct CollectibleInfoSetup {
    CollectibleInfoSettings settings;
};

CollectibleInfoSetup CollectibleInfoSetupFrom(const GameContent& content);

// The destroy bars and the level label over the canvas; the player's eating trigger holds the
// presenter (PointsCollectiblePicker._collectibleInfoPresenter).
struct BuiltCollectibleInfo {
    CollectibleInfoPresenter* presenter = nullptr;
    CollectibleDestroyBarCreator* barCreator = nullptr;
    // Hidden until a refusal shows it.
    CollectibleLevelToDestroyView* levelLabel = nullptr;
};

// Call inside an Engine::LifecycleHold. An area over the whole canvas, placing its bars and its
// label in canvas units from the lower left corner; nothing in it takes a press.
BuiltCollectibleInfo BuildCollectibleInfo(Scene& scene, const CollectibleInfoSetup& setup,
                                          SceneObject& canvas);

}  // namespace ma
