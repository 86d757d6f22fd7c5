/*
 * Puts the picked mode's share of a location into the scene, steered by the mode's record kind.
 * GameModeSetupFrom first gathers what is needed from the loaded content, and BuildGameMode then
 * creates the objects and wires them to each other and to the player. The analytics come first and
 * the destruction goal second, because the record display is handed both. Fields are filled after
 * AddComponent returns, so the build relies on the caller's lifecycle hold.
 */
#include "scenes/GameModeBuilder.h"

#include "ads/LevelAnalyticMaster.h"
#include "collectibles/PlayerDestroyProgress.h"
#include "foundations/GameEvent.h"
#include "foundations/LoadingProgressView.h"
#include "foundations/TextPresenter.h"
#include "monster/MonsterController.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ArenaRecordPresenter.h"
#include "progression/ClassicRecordPresenter.h"
#include "progression/DestroyRecordPresenter.h"
#include "progression/GameModesCollection.h"
#include "progression/RecordsManager.h"
#include "scenes/GameContent.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// The goal's bar, under the standings at the top of the screen.
constexpr Vector2 kDestroyBarPosition{0.0f, -260.0f};
constexpr Vector2 kDestroyBarSize{600.0f, 40.0f};
// Measured from the middle of the record's parent, unlike the bar, which is placed from the top
// middle of the canvas.
constexpr Vector2 kRecordPosition{0.0f, 260.0f};
constexpr Vector2 kRecordSize{500.0f, 160.0f};

LoadingProgressView& BuildDestroyBar(Scene& scene, SceneObject& canvas) {
    SceneObject& bar = scene.CreateObject("destruction bar", &canvas);
    AddRect(bar, {0.5f, 1.0f}, {0.5f, 1.0f}, kDestroyBarPosition, kDestroyBarSize);
    auto& view = bar.AddComponent<LoadingProgressView>();
    auto& fill = AddPicture(scene.CreateObject("destruction fill", &bar), Color::white());
    // The view drives this picture through its fill amount, which needs the Filled type.
    fill.SetType(Image::Type::Filled);
    view._progressFillAmount = &fill;
    view._percentsField = &scene.CreateObject("destruction percents", &bar).AddComponent<Text>();
    return view;
}

// Picks the presenter by record kind and wires only its source; the caller sets the text and the
// analytics. `destroyGoal` is null unless the kind is Destroyed, the one case that uses it.
RecordPresenter& AddRecordPresenter(SceneObject& object, const GameModeRules& rules,
                                    const BuiltMonster& player,
                                    PlayerDestroyProgress* destroyGoal) {
    switch (rules.record) {
        case ModeRecord::Kills: {
            auto& arena = object.AddComponent<ArenaRecordPresenter>();
            arena._player = player.hub;
            return arena;
        }
        case ModeRecord::Destroyed: {
            auto& destroy = object.AddComponent<DestroyRecordPresenter>();
            destroy._destroyProgress = destroyGoal;
            return destroy;
        }
        // Points leaves the switch for the classic presenter below, which also serves as the
        // fallback, so a presenter is returned for every value.
        case ModeRecord::Points:
            break;
    }
    auto& classic = object.AddComponent<ClassicRecordPresenter>();
    classic._player = player.hub;
    return classic;
}

}  // namespace

GameModeSetup GameModeSetupFrom(const GameContent& content) {
    GameModeSetup setup;
    setup.modes = content.modes.collection;
    setup.skinsInfo = content.skins.skinsInfo;
    // The rules are copied, so picking another mode later does not change this setup. Without a
    // collection they keep their defaults.
    if (setup.modes) setup.rules = content.modes.RulesOf(setup.modes->PickedGameMode());
    setup.destructionGoal = content.match.channels.destructionGoal;
    return setup;
}

BuiltGameMode BuildGameMode(Scene& scene, const GameModeSetup& setup, SceneObject& canvas,
                            SceneObject& recordParent, const BuiltMonster& player) {
    BuiltGameMode built;
    SceneObject& object = scene.CreateObject("match analytics");
    built.records = &object.AddComponent<RecordsManager>();
    built.analytics = &object.AddComponent<LevelAnalyticMaster>();
    built.analytics->_gameModesCollection = setup.modes;
    built.analytics->_playerSkinsInfo = setup.skinsInfo;
    built.analytics->_recordsManager = built.records;

    // The same test selects DestroyRecordPresenter later on, so that presenter gets a goal that
    // exists. In other modes destroyGoal and destroyBar stay null.
    if (setup.rules.record == ModeRecord::Destroyed) {
        built.destroyGoal =
            &scene.CreateObject("destruction goal").AddComponent<PlayerDestroyProgress>();
        built.destroyGoal->_winEvent = setup.destructionGoal;
        built.destroyGoal->_player = player.hub;
        // Despite the field's name this is a share, read from the content as 0.01 to 1: 0.6 means
        // 60 percent, not 0.6 percent.
        built.destroyGoal->_destroyPercent = setup.rules.destroyShare;
        built.destroyBar = &BuildDestroyBar(scene, canvas);
        built.destroyGoal->_progressView = built.destroyBar;
    }

    SceneObject& record = scene.CreateObject("record", &recordParent);
    AddRect(record, {0.5f, 0.5f}, {0.5f, 0.5f}, kRecordPosition, kRecordSize);
    // The text and the presenter sit on the same object, and recordText refers to the very field
    // the presenter's text writes to.
    TextPresenter& text = AddUiText(record);
    built.recordText = text._textField.get();
    built.record = &AddRecordPresenter(record, setup.rules, player, built.destroyGoal);
    built.record->_textPresenter = &text;
    built.record->_levelAnalyticMaster = built.analytics;
    return built;
}

}  // namespace ma
