/*
 * Wires up a match at creation and then reacts to calls during play. OnCreate builds the roster
 * and the identity lists, and the later methods work from them. RespawnDiedBots starts one Respawn
 * routine per dead bot, and _respawningBots keeps a waiting bot from being picked twice.
 * CreateMarkers schedules the making of the markers, whose flames OnMonstersPointsAmountChanged
 * then switches by comparing points.
 */
#include "match/MonstersManager.h"

#include <algorithm>
#include <memory>

#include "bots/BotBehaviour.h"
#include "foundations/GameEvent.h"
#include "hud/Marker.h"
#include "hud/MarkerCreator.h"
#include "match/BotsModelPicker.h"
#include "match/LeaderPresenter.h"
#include "match/Leaderboard.h"
#include "match/MonsterPositionerBehaviour.h"
#include "match/MonsterUICreator.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/SceneObject.h"
#include "progression/LevelResultBoard.h"
#include "progression/PlayerModelPicker.h"

namespace ma {

namespace {

constexpr float kMarkersDelaySeconds = 1.0f;

MonsterController* MonsterOf(const BotBehaviour* bot) {
    return bot ? bot->MonsterController() : nullptr;
}

// A missing monster or counter gives 0 points, so callers need no check of their own.
float PointsOf(const MonsterController* monster) {
    const MonsterPointsCounter* counter = monster ? monster->PointsCounter() : nullptr;
    return counter ? counter->PointsAmount() : 0.0f;
}

// Null entries are kept, so positions in the result match those in the source.
template <class T>
std::vector<T*> Pointers(const std::vector<Ref<T>>& refs) {
    std::vector<T*> pointers;
    for (const Ref<T>& ref : refs) pointers.push_back(ref.get());
    return pointers;
}

}  // namespace

void MonstersManager::OnCreate() {
    ExpectConfigured();
    _monsters.clear();
    // A bot without a monster still gets an entry, which keeps roster index i equal to bot index
    // i; the player lands at index _bots.size().
    for (const Ref<BotBehaviour>& bot : _bots) _monsters.emplace_back(MonsterOf(bot.get()));
    _monsters.emplace_back(_player);
    _monsterPositioner = object().GetComponent<MonsterPositionerBehaviour>();
    _uiCreator = object().GetComponent<MonsterUICreator>();

    const std::vector<MonsterController*> roster = Pointers(_monsters);
    MonsterController* player = _player.get();
    if (MonsterPositionerBehaviour* positioner = _monsterPositioner.get()) {
        std::vector<Transform*> transforms;
        for (MonsterController* monster : roster) {
            transforms.push_back(monster ? &monster->transform() : nullptr);
        }
        positioner->Init(transforms);
    }
    // The standings take the player by reference, so without a player they are not set up; the
    // same holds for the result board below.
    if (LeaderboardSystem::Leaderboard* board = _leaderboard.get(); board && player) {
        board->Init(roster, *player);
    }
    if (BotsModelPicker* picker = _botsModelPicker.get()) picker->Init(Pointers(_bots));
    if (LeaderPresenter* leader = _leaderPresenter.get()) leader->Init(roster);
    if (LevelResultBoard* board = _resultBoard.get(); board && player) {
        board->Init(roster, *player);
    }

    _botMonsterUI.clear();
    for (const Ref<BotBehaviour>& bot : _bots) {
        const MonsterController* monster = MonsterOf(bot.get());
        _botMonsterUI.emplace_back(monster ? monster->MonsterUI() : nullptr);
    }
    _playerMonsterUI = player ? player->MonsterUI() : nullptr;
    if (MonsterUICreator* creator = _uiCreator.get()) {
        // Init comes first because it sizes the lists that InitUI draws from.
        creator->Init(Pointers(_botMonsterUI), _playerMonsterUI.get());
        creator->InitUI();
    }
    PlaceMonsters();
}

void MonstersManager::OnEnable() {
    if (PlayerModelPicker* picker = _playerModelPicker.get()) {
        picker->Picked.AddListener<&MonstersManager::ChangeBotsModels>(*this);
    }
}

// Undoes the subscription made in OnEnable, so that enabling the component again does not leave it
// subscribed twice.
void MonstersManager::OnDisable() {
    if (PlayerModelPicker* picker = _playerModelPicker.get()) {
        picker->Picked.RemoveListener<&MonstersManager::ChangeBotsModels>(*this);
    }
}

void MonstersManager::ChangeBotsModels() {
    if (BotsModelPicker* picker = _botsModelPicker.get()) picker->ChangeBotsModels();
}

void MonstersManager::PlaceMonsters() {
    ExpectCreated("PlaceMonsters");
    if (MonsterPositionerBehaviour* positioner = _monsterPositioner.get()) {
        positioner->PlaceMonsters();
    }
}

void MonstersManager::CreateMarkers() {
    ExpectCreated("CreateMarkers");
    Schedule(kMarkersDelaySeconds, [this] { CreateMarkersAfterDelay(); });
}

void MonstersManager::CreateMarkersAfterDelay() {
    MarkerCreator* creator = _markerCreator.get();
    if (!creator) return;
    // _botMonsterUI was built from _bots in the same order, so index i means the same bot in both;
    // the double bound covers a _bots list whose length has changed since.
    for (std::size_t i = 0; i < _botMonsterUI.size() && i < _bots.size(); ++i) {
        MonsterUI* identity = _botMonsterUI[i].get();
        BotBehaviour* bot = _bots[i].get();
        MonsterController* monster = MonsterOf(bot);
        if (!identity || identity == _playerMonsterUI.get() || !monster) continue;
        // Checked when the markers are made, not when they are scheduled, so two CreateMarkers
        // calls within one delay still give a bot a single marker.
        if (_botMarkers.contains(bot)) continue;
        Marker* marker = creator->Create(identity->transform(), identity->Color(), *monster);
        _botMarkers.emplace(bot, marker);
    }
}

Marker* MonstersManager::MarkerOf(const BotBehaviour& bot) const {
    const auto found = _botMarkers.find(&bot);
    return found == _botMarkers.end() ? nullptr : found->second.get();
}

bool MonstersManager::IsRespawning(const BotBehaviour& bot) const {
    return std::any_of(_respawningBots.begin(), _respawningBots.end(),
                       [&bot](const Ref<BotBehaviour>& waiting) { return waiting.get() == &bot; });
}

void MonstersManager::RespawnDiedBots() {
    ExpectCreated("RespawnDiedBots");
    // Turns away a nested call while the loop below runs. The flag is not held during the waits,
    // so a bot that dies while another is waiting is still picked up by the next call.
    if (_isRespawning) return;
    _isRespawning = true;
    for (const Ref<BotBehaviour>& ref : _bots) {
        BotBehaviour* bot = ref.get();
        MonsterController* monster = MonsterOf(bot);
        // Dead means that the monster's object is inactive in the hierarchy. A bot that is already
        // waiting can still look dead, so it is skipped by its entry in the list.
        if (!monster || monster->object().activeInHierarchy() || IsRespawning(*bot)) continue;
        // Moved at once, while it is still out of play.
        if (MonsterPositionerBehaviour* positioner = _monsterPositioner.get()) {
            positioner->ReplaceMonster(monster->transform());
        }
        StartRoutine(Respawn(bot));
        _respawningBots.emplace_back(bot);
    }
    _isRespawning = false;
}

// The bot is taken by value because the routine outlives the loop that started it; a reference
// parameter could dangle after the wait.
Routine MonstersManager::Respawn(Ref<BotBehaviour> bot) {
    co_await WaitSeconds(_respawnBotDelay);
    if (BotBehaviour* brain = bot.get()) {
        // A dead monster keeps the points it died with: the gift is read before the reset.
        const float gift = PointsOf(MonsterOf(brain)) * _botRespawnPointsAmount;
        // The reset comes before the gift is collected, so it cannot wipe it. With 50 points at
        // death and a share of 0.7, the bot gets 35.
        brain->OnRespawn();
        const MonsterController* monster = MonsterOf(brain);
        if (MonsterPointsCounter* counter = monster ? monster->PointsCounter() : nullptr) {
            const auto kind = std::make_shared<PointsCollectibleInfo>();
            kind->Init(0, gift);
            counter->Collect(*kind);
        }
    }
    // Comes last, so RespawnDiedBots skips this bot until its points are handed over. It also runs
    // when the bot is gone.
    std::erase(_respawningBots, bot);
}

void MonstersManager::CheckForAliveBotsAmount() {
    // A missing bot counts as not alive, so an empty list raises the event too. No earlier raise
    // is remembered: each call that finds nobody alive raises it again.
    const auto alive = std::count_if(_bots.begin(), _bots.end(), [](const Ref<BotBehaviour>& bot) {
        return bot && bot->object().activeInHierarchy();
    });
    if (alive == 0 && _allBotsDiedEvent) _allBotsDiedEvent->Raise({});
}

void MonstersManager::OnMonstersPointsAmountChanged() {
    const float playerPoints = PointsOf(_player.get());
    for (const Ref<BotBehaviour>& ref : _bots) {
        const BotBehaviour* bot = ref.get();
        Marker* marker = bot ? MarkerOf(*bot) : nullptr;
        if (!marker) continue;
        // Strictly more points are needed: at 40 against 40 the flame is off.
        if (PointsOf(MonsterOf(bot)) > playerPoints) {
            marker->EnableFlame();
        } else {
            marker->DisableFlame();
        }
    }
}

}  // namespace ma
