/*
 * Puts together the hints of a tutorial match: a talking character with its cloud, a tap animation
 * and a jump hint, plus the components that decide when they appear. The view holds the start and
 * end poses, the presenter drives the view with a timer, and the tracker on the player's object
 * reports to the presenter. Each display is created in its hidden or starting state, and the view
 * is given that same state as its default. Outside the tutorial nothing is created.
 */
#include "scenes/TutorialBuilder.h"

#include "collectibles/PointsCollectiblePicker.h"
#include "foundations/TextPresenter.h"
#include "foundations/Timer.h"
#include "hud/JumpTutorial.h"
#include "hud/PlayerSmashCollectibleTracker.h"
#include "hud/TutorialAnimation.h"
#include "hud/TutorialPanelPresenter.h"
#include "hud/TutorialPanelView.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameModesCollection.h"
#include "scenes/GameContent.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// Canvas units. The character waits below the lower left corner, turned away, and comes up
// into it; the cloud grows beside it.
constexpr Vector2 kMonsterSize{220.0f, 220.0f};
// Positions are those of the picture's centre, measured from the lower left corner. Hidden, a 220
// unit square turned by 30 degrees reaches about 150 units above its centre, to y -50, so it stays
// out of sight. Shown, it covers 50 to 270 on both axes.
constexpr Vector3 kMonsterHidden{160.0f, -200.0f, 0.0f};
constexpr Vector3 kMonsterShown{160.0f, 160.0f, 0.0f};
constexpr Vector3 kMonsterHiddenTurn{0.0f, 0.0f, 30.0f};
constexpr Vector2 kCloudSize{520.0f, 180.0f};
constexpr Vector2 kCloudPosition{480.0f, 300.0f};
// The message is written dark on the light cloud.
constexpr Color kCloudTextColour{0.12f, 0.12f, 0.18f, 1.0f};
constexpr Vector2 kTapAreaSize{600.0f, 600.0f};
constexpr Vector2 kPointerSize{120.0f, 120.0f};
constexpr Vector2 kJumpHintSize{500.0f, 160.0f};

// Builds the panel over the whole canvas and returns its view. The order of creation matters
// inside it: the cloud's text needs the cloud as its parent so that it moves and grows along.
TutorialPanelView& BuildPanel(Scene& scene, SceneObject& canvas, const TutorialContent& settings) {
    SceneObject& panel = scene.CreateObject("tutorial panel", &canvas);
    AddFullRect(panel);
    auto& view = panel.AddComponent<TutorialPanelView>();

    SceneObject& monster = scene.CreateObject("tutorial monster", &panel);
    // The anchor is the corner but the pivot is the centre, so the turn happens about the
    // character's middle.
    AddRect(monster, {0, 0}, {0.5f, 0.5f}, {kMonsterHidden.x, kMonsterHidden.y}, kMonsterSize);
    monster.transform().SetLocalEulerAngles(kMonsterHiddenTurn);
    view._monster = &AddPicture(monster, Color::white());
    view._monster->SetSprite(Sprite{"tutorial monster"});
    // The default pose repeats what was just applied to the object, so the first animation starts
    // from where the character really is. Change both together.
    view._defaultMonsterRotation = kMonsterHiddenTurn;
    view._targetMonsterRotation = Vector3::zero();
    view._defaultMonsterPosition = kMonsterHidden;
    view._targetMonsterPosition = kMonsterShown;
    view._monsterRotationDuration = settings.turnSeconds;
    view._monsterMoveDuration = settings.moveSeconds;

    SceneObject& cloud = scene.CreateObject("tutorial cloud", &panel);
    AddRect(cloud, {0, 0}, {0.5f, 0.5f}, kCloudPosition, kCloudSize);
    // At scale zero the cloud and its text are invisible until the view grows them to full size.
    cloud.transform().SetLocalScale(Vector3::zero());
    view._cloud = &AddPicture(cloud, Color::white());
    view._cloud->SetSprite(Sprite{"tutorial cloud"});
    SceneObject& text = scene.CreateObject("tutorial cloud text", &cloud);
    AddFullRect(text);
    view._cloudText = &AddUiText(text);
    view._cloudText->_textField->SetColor(kCloudTextColour);
    view._cloudText->_textField->SetAlignment(TextAlignment::MiddleCenter);
    view._defaultCloudScale = Vector3::zero();
    view._targetCloudScale = Vector3::one();
    view._cloudScaleDuration = settings.cloudSeconds;
    return view;
}

// `seconds` is the length of one tap and `area` the share of the rectangle the tap may use. The
// animation and both icons hang under one centred hint object.
TutorialAnimation& BuildTapHint(Scene& scene, SceneObject& canvas, float seconds, float area) {
    SceneObject& hint = scene.CreateObject("tap hint", &canvas);
    RectTransform& rect = AddRect(hint, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kTapAreaSize);
    auto& animation = hint.AddComponent<TutorialAnimation>();
    // The animation works within the hint's own 600 by 600 rectangle, not the full screen canvas.
    animation._canvas = &rect;
    animation._duration = seconds;
    animation._rectArea = area;
    SceneObject& circle = scene.CreateObject("tap circle", &hint);
    AddRect(circle, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kPointerSize);
    animation._circleIcon = &AddPicture(circle, Color::white());
    SceneObject& pointer = scene.CreateObject("tap pointer", &hint);
    AddRect(pointer, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kPointerSize);
    animation._pointerIcon = &AddPicture(pointer, Color::white());
    return animation;
}

}  // namespace

TutorialSetup TutorialSetupFrom(const GameContent& content) {
    const GameModesCollection* modes = content.modes.collection;
    // The collection may be missing; it then counts as no tutorial, and the null test must stay
    // first to guard the call.
    return {content.tutorial, modes && !modes->IsTutorialCompleted()};
}

BuiltTutorial BuildTutorial(Scene& scene, const TutorialSetup& setup, SceneObject& canvas,
                            SceneObject& joystickArea, const BuiltMonster& player) {
    BuiltTutorial built;
    // Leaving before the first object is created keeps every pointer null, which tells the caller
    // there is no tutorial.
    if (!setup.forTutorial) return built;
    const TutorialContent& settings = setup.settings;
    built.view = &BuildPanel(scene, canvas, settings);

    SceneObject& panel = built.view->object();
    built.hintTimer = &panel.AddComponent<CustomTimer::Timer>();
    // The timer shares the stored value rather than copying the number, so the asset must outlive
    // the timer.
    built.hintTimer->_timerValue = settings.hintSeconds;
    built.presenter = &panel.AddComponent<TutorialPanelPresenter>();
    built.presenter->_tutorialPanelView = built.view;
    built.presenter->_showHintTimer = built.hintTimer;

    // With the eating trigger, so it hears the player's bites.
    built.tracker = &player.object->AddComponent<PlayerSmashCollectibleTracker>();
    built.tracker->_tutorialPanelPresenter = built.presenter;
    built.tracker->_playerCollectiblePicker = player.picker;
    // Whole seconds from the settings: the least eating time for a bite to be reported as long.
    built.tracker->_minTimeToDestroy = settings.longBiteSeconds;

    built.tap = &BuildTapHint(scene, canvas, settings.tapSeconds, settings.tapArea);

    SceneObject& hint = scene.CreateObject("jump hint", &canvas);
    AddRect(hint, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 300.0f}, kJumpHintSize);
    AddPicture(hint, Color::white()).SetSprite(Sprite{"jump hint"});
    // The hint starts switched off. The component that controls it therefore lives on another
    // object, the joystick's area, and only keeps a pointer to it.
    hint.SetActive(false);
    built.jumpHint = &hint;
    // Beside the joystick: the same presses reach both.
    built.jump = &joystickArea.AddComponent<JumpTutorial>();
    built.jump->_tutorial = &hint;
    return built;
}

}  // namespace ma
