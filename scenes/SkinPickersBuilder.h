#pragma once

#include <vector>

#include "scenes/MenuContent.h"
#include "scenes/SkinsContent.h"

namespace ma {

class Button;
class ModelPicker3D;
class MonsterController;
class MonsterModelView;
class MonsterModelView3D;
class PageSwiper;
class PageSwiper3D;
class PlayerModelPicker;
class RandomModelPicker;
class Scene;
class SceneObject;
class SkinUnlockPresenter;
class TemplateCollection;
struct GameContent;

// Everything the skin pickers' builders read.
struct SkinPickersSetup {
    SkinsContent skins;
    SkinPickerContent picker;
    TemplateCollection* decorations = nullptr;
};

SkinPickersSetup SkinPickersSetupFrom(const GameContent& content);

// The flat menu's picker: one picture page per skin on a strip the finger swipes, and the
// monster on the stage that wears the picked skin.
struct BuiltFlatSkinPicker {
    PlayerModelPicker* picker = nullptr;
    PageSwiper* swiper = nullptr;
    std::vector<MonsterModelView*> pages;
    MonsterController* monster = nullptr;
};

// The 3D menu's picker: the skins in bottles on a stage the finger drags, the arrows on the
// canvas, and the celebration of a new skin (it hears the menu's new-skin check, which the
// caller hands it in `celebration->_unlockedSkinChecker`).
struct BuiltSkinStage {
    ModelPicker3D* picker = nullptr;
    PageSwiper3D* swiper = nullptr;
    std::vector<MonsterModelView3D*> pages;
    SkinUnlockPresenter* celebration = nullptr;
    Button* previous = nullptr;
    Button* next = nullptr;
};

// Each call inside an Engine::LifecycleHold. Build the canvas parts before the menu's other
// controls: the topmost picture takes a press.
BuiltFlatSkinPicker BuildFlatSkinPicker(Scene& scene, const SkinPickersSetup& setup,
                                        SceneObject& canvas);
BuiltSkinStage BuildSkinStage(Scene& scene, const SkinPickersSetup& setup, SceneObject& canvas);

// The menu's backdrop: one of the decoration models, drawn before the first frame.
RandomModelPicker& BuildDecoration(Scene& scene, const SkinPickersSetup& setup);

// A match's picker: no pages, it only dresses `player` in the picked skin (and puts on a skin
// unlocked since the player last saw a picker) before the first frame, then raises Picked.
PlayerModelPicker& BuildPlayerSkinPicker(Scene& scene, const SkinPickersSetup& setup,
                                         MonsterController& player);

}  // namespace ma
