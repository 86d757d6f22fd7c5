#pragma once

namespace ma {

class CollectedPointsPresenter;
class ColorPresenter;
class LevelProgressBar;
class LevelProgressView;
class MarkerCreator;
class NewJoystickHandler;
class NickNamePresenter;
class PointsAmountOutput;
class Scene;
class SceneObject;
struct BiteTextSettings;
struct BuiltMonster;
struct HudContent;
struct MarkerSettings;

// What every monster wears: the level ring around its feet, and its nickname and colour mark
// over its head. The label presenters read the identity when the match calls them.
struct MonsterHud {
    LevelProgressBar* levelRing = nullptr;
    NickNamePresenter* nickname = nullptr;
    ColorPresenter* colorMark = nullptr;
};

// The player's own displays.
struct PlayerHud {
    PointsAmountOutput* points = nullptr;
    CollectedPointsPresenter* bites = nullptr;
    LevelProgressView* levelView = nullptr;
};

// The screen-space canvas every display of a scene sits on.
SceneObject& BuildCanvas(Scene& scene);

// The floating joystick over the whole canvas. Build it before the other canvas children: the
// topmost picture takes a press, so the joystick must lie below every control.
NewJoystickHandler& BuildJoystick(Scene& scene, SceneObject& canvas);

// Call in the builder's LifecycleHold, after BuildMonster: the hub finds the ring through the
// monster's LevelProgressPresenter before the first frame.
MonsterHud BuildMonsterHud(Scene& scene, const BuiltMonster& monster);

// The points display and the level view on the canvas, and the bite texts over the monster.
// The level view joins the monster's LevelProgressPresenter.
PlayerHud BuildPlayerHud(Scene& scene, SceneObject& canvas, const BuiltMonster& player,
                         const HudContent& setup);

// The off-screen markers' maker, on the canvas itself: its markers are the canvas's children.
// Build it after the canvas's controls, since markers take no presses.
MarkerCreator& BuildMarkerCreator(SceneObject& canvas, const MarkerSettings& settings);

// The pool of texts that pop up with each bite, under `monster`.
CollectedPointsPresenter& BuildBiteTexts(Scene& scene, SceneObject& monster,
                                         const BiteTextSettings& settings);

}  // namespace ma
