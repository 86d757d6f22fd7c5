#pragma once

#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace LeaderboardSystem {
class Leaderboard;
}

namespace ma {

class BotBehaviour;
class BotsModelPicker;
class GameEvent;
class LeaderPresenter;
class LevelResultBoard;
class Marker;
class MarkerCreator;
class MonsterController;
class MonsterPositionerBehaviour;
class MonsterUI;
class MonsterUICreator;
class PlayerModelPicker;

// The roster of a match: the configured bots in their order, then the player. At creation it
// hands the roster to the positioner, the standings, the bots' skins, the crown and the result
// board, deals every monster its identity and puts everyone on a spawn point; whenever the
// player's skin is picked it dresses the bots in other skins. During the match
// it brings dead bots back with part of their points, makes the bots' off-screen markers, lights
// a marker's flame while its bot leads the player, and tells when no bot is alive. The
// positioner and the identity dealer sit on the same object.
class MonstersManager : public Component {
public:
    GameEvent* _allBotsDiedEvent = nullptr;
    // In roster order.
    std::vector<Ref<BotBehaviour>> _bots;
    Ref<MonsterController> _player;
    Ref<MarkerCreator> _markerCreator;
    Ref<LeaderboardSystem::Leaderboard> _leaderboard;
    Ref<BotsModelPicker> _botsModelPicker;
    // Its Picked re-dresses the bots.
    Ref<PlayerModelPicker> _playerModelPicker;
    Ref<LeaderPresenter> _leaderPresenter;
    // May be absent.
    Ref<LevelResultBoard> _resultBoard;
    // Share of its points at death that a bot gets back.
    float _botRespawnPointsAmount = 0.7f;
    // Seconds of game time between a bot's death being seen and its return.
    float _respawnBotDelay = 5.0f;

    void ChangeBotsModels();
    void PlaceMonsters();
    // The markers come a second of game time later. Once per match: a bot keeps the marker it
    // has.
    void CreateMarkers();
    void RespawnDiedBots();
    void CheckForAliveBotsAmount();
    void OnMonstersPointsAmountChanged();

    // Bots in roster order, then the player.
    const std::vector<Ref<MonsterController>>& Monsters() const { return _monsters; }
    // None before CreateMarkers has made it.
    Marker* MarkerOf(const BotBehaviour& bot) const;
    bool IsRespawning(const BotBehaviour& bot) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateMarkersAfterDelay();
    Routine Respawn(Ref<BotBehaviour> bot);

    std::vector<Ref<MonsterController>> _monsters;
    Ref<MonsterPositionerBehaviour> _monsterPositioner;
    Ref<MonsterUICreator> _uiCreator;
    std::vector<Ref<MonsterUI>> _botMonsterUI;
    Ref<MonsterUI> _playerMonsterUI;
    std::vector<Ref<BotBehaviour>> _respawningBots;
    std::map<const BotBehaviour*, Ref<Marker>> _botMarkers;
    bool _isRespawning = false;
};

}  // namespace ma
