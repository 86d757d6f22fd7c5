/*
 * Plays scenes without a person at the screen and sums up what happened. A Player steps the
 * engine, with the autopilot and the offer player acting ahead of the frame, while a MatchWatch
 * listens to the location scene and writes into the caller's PlaySummary. PlayScene runs a fixed
 * number of frames, and PlayMatch follows a match to its end or back to the menu. Both keep one
 * order: BeforeScene, the scene, the watch, the frames, Finish, AfterPlay. The watch has to exist
 * before the match's first frame, or early events are missed.
 */
#include "scenes/PlaySession.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "bots/BotBehaviour.h"
#include "foundations/GameEvent.h"
#include "foundations/TextPresenter.h"
#include "foundations/Timer.h"
#include "foundations/UIPanel.h"
#include "match/Leaderboard.h"
#include "match/LeaderboardCell.h"
#include "match/LevelManager.h"
#include "match/SceneLoader.h"
#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "monster/PlayerController.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/SceneLoadOperation.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/GameModeStarter.h"
#include "progression/GameModesCollection.h"
#include "progression/LevelResultBoard.h"
#include "progression/Rank.h"
#include "progression/RanksCollection.h"
#include "progression/RecordsManager.h"
#include "progression/ResultBoardCell.h"
#include "progression/WalletSO.h"
#include "scenes/Autopilot.h"
#include "scenes/GameContent.h"
#include "scenes/WiringTable.h"

namespace ma {

namespace {

// PlayMatch takes an active scene with this index as the end of the play, so the menu must stay
// registered under it.
constexpr int kMenuBuildIndex = 0;
// The longest a scene load or the screens after a match may take, in real seconds, before the
// play is given up as stuck.
constexpr float kPatienceSeconds = 600.0f;

// A missing row or text field gives an empty string, which ReadStandings uses to leave the row
// out.
std::string TextOf(const LeaderboardSystem::LeaderboardCell* row) {
    const Text* text = row ? row->TextField() : nullptr;
    return text ? text->text() : std::string();
}

float PointsOf(const MonsterController& monster) {
    const MonsterPointsCounter* counter = monster.PointsCounter();
    return counter ? counter->PointsAmount() : 0.0f;
}

// Falls back to the object's name, so a monster without a UI still has something to be listed
// under.
std::string NickNameOf(const MonsterController& monster) {
    const MonsterUI* identity = monster.MonsterUI();
    return identity ? identity->NickName() : monster.object().name();
}

// The result board's rows as they show, with the monsters the standings rank there.
void ReadResultBoard(const LevelResultBoard& board, const MonsterController* player,
                     PlaySummary& summary) {
    summary.resultBoard.clear();
    const LeaderboardSystem::Leaderboard* standings = board._leaderboard.get();
    const std::vector<MonsterController*> ranked =
        standings ? standings->GetSortedMonstersPositions(true) : std::vector<MonsterController*>{};
    // Rows beyond the roster (a location with fewer monsters than the board has rows) show no
    // one.
    for (std::size_t i = 0; i < board._boardCells.size() && i < ranked.size(); ++i) {
        const ResultBoardCell* cell = board._boardCells[i].get();
        // A skipped cell does not shift the others, because the position comes from i: with the
        // second cell missing, the rows read 1 and 3.
        if (!cell || !ranked[i]) continue;
        // The stars can be read back just from a TextPresenter; with any other presenter the row's
        // stars stay empty.
        const auto* stars = dynamic_cast<const TextPresenter*>(cell->_starsReward.get());
        const Text* starsText = stars ? stars->_textField.get() : nullptr;
        ResultRow row;
        row.position = static_cast<int>(i) + 1;
        row.standing = TextOf(cell->_leaderboardCell.get());
        row.stars = starsText ? starsText->text() : std::string();
        row.nickname = NickNameOf(*ranked[i]);
        row.points = PointsOf(*ranked[i]);
        row.player = ranked[i] == player;
        summary.resultBoard.push_back(row);
    }
    if (standings) summary.playerPosition = standings->GetPlayerPosition();
}

// Without a result board: the live standings ranked by points, as the board would print them.
void ReadStandings(Engine& engine, PlaySummary& summary, const LevelResultBoard* resultBoard) {
    LeaderboardSystem::Leaderboard* board = nullptr;
    for (auto* standings : engine.FindComponents<LeaderboardSystem::Leaderboard>(true)) {
        // Takes the last leaderboard that is not the result board's own. If there is none, the
        // summary keeps what it had.
        if (!resultBoard || standings != resultBoard->_leaderboard.get()) board = standings;
    }
    if (!board) return;
    // Has to come first, since the rows' texts are read back from the cells it prints to.
    board->PrintResultBoard();
    summary.standings.clear();
    for (const Ref<LeaderboardSystem::LeaderboardCell>& row : board->_leaderboardCells) {
        const std::string text = TextOf(row.get());
        if (!text.empty()) summary.standings.push_back(text);
    }
    summary.playerPosition = board->GetPlayerPosition();
}

// Watches the match of the location scene that has just become active, from before its first
// frame: what the summary reports is caught as it happens, since the scene goes on to the menu.
class MatchWatch {
public:
    MatchWatch(Engine& engine, const GameContent& content, PlaySummary& summary);
    MatchWatch(const MatchWatch&) = delete;
    MatchWatch& operator=(const MatchWatch&) = delete;

    MatchProgress Progress() const;
    // After each frame: once the match has ended, the player as the match's screens pay it (a
    // jump punch may still eat in the frame that ended the match).
    void AfterFrame() {
        // Repeats in the frames after the end. Once the monster is gone ReadPlayer returns early,
        // so the last values read remain.
        if (summary_.matchEnded) ReadPlayer();
    }
    // Reads what is left to read once the play stops.
    void Finish();

private:
    void ReadPlayer();
    void ReadBots();
    void OnLevelEnd();

    Engine& engine_;
    const GameContent& content_;
    // Belongs to the caller and is written to by the listeners, so it must outlive the watch.
    PlaySummary& summary_;
    // The listeners capture this watch and are all added under this scope, which is why the class
    // cannot be copied.
    ListenerScope session_;
    Ref<MonsterController> monster_;
    // Runs in step with summary_.bots: one index serves both lists.
    std::vector<Ref<MonsterController>> bots_;
    // The bots and the player as found at the start. The dead are not taken out, so Progress
    // reports the starting number.
    std::vector<Ref<MonsterController>> monsters_;
    Ref<LeaderboardSystem::Leaderboard> standings_;
    Ref<LevelResultBoard> resultBoard_;
    Ref<CustomTimer::Timer> matchTimer_;
    float startedAt_ = 0.0f;
    // Subtracted from the stars held when the result board shows: 12 before and 15 after means 3
    // were paid.
    int starsBefore_ = 0;
    bool allBotsDied_ = false;
    bool goalMet_ = false;
    // Tells a timer that has run out from one that has not started, as neither is active.
    bool timeIsUp_ = false;
};

// Needs the location to be the active scene already. Player, timer, channels and boards are each
// optional: what is not found leaves its part of the summary at the default instead of failing.
MatchWatch::MatchWatch(Engine& engine, const GameContent& content, PlaySummary& summary)
    : engine_(engine), content_(content), summary_(summary) {
    const Scene& scene = engine.activeScene();
    summary.buildIndex = scene.buildIndex();
    summary.location = scene.name();
    startedAt_ = engine.time().time();
    PlayerController* player = engine.FindComponent<PlayerController>();
    monster_ = player ? player->MonsterController() : nullptr;
    for (const BotBehaviour* brain : engine.FindComponents<BotBehaviour>(true)) {
        MonsterController* bot = brain->MonsterController();
        if (!bot) continue;
        const std::size_t index = bots_.size();
        bots_.emplace_back(bot);
        monsters_.emplace_back(bot);
        summary.bots.push_back({NickNameOf(*bot)});
        // Captures the index and not a reference to the entry, because summary.bots still grows in
        // this loop and may move its entries.
        bot->Died.AddListener([this, index] { ++summary_.bots[index].deaths; }, &session_);
    }
    if (monster_) monsters_.push_back(monster_);
    for (CustomTimer::Timer* timer : engine.FindComponents<CustomTimer::Timer>(true)) {
        // Found by its object's name, so renaming that object leaves the watch without a timer and
        // Progress without the seconds left.
        if (timer->object().name() == "match timer") matchTimer_ = timer;
    }
    if (CustomTimer::Timer* timer = matchTimer_.get()) {
        timer->Completed.AddListener([this] { timeIsUp_ = true; }, &session_);
    }
    const MatchChannels& channels = content.match.channels;
    Scene& active = engine.activeScene();
    // These events just raise flags, which OnLevelEnd weighs later. A flag therefore counts if its
    // event arrives before the level end.
    if (channels.allBotsDied) {
        ListenerOn(active, *channels.allBotsDied).Wire([this] { allBotsDied_ = true; }, &session_);
    }
    if (channels.destructionGoal) {
        ListenerOn(active, *channels.destructionGoal).Wire([this] { goalMet_ = true; }, &session_);
    }
    // This listener is what sets matchEnded. Without the channel, PlayMatch stops at its time
    // limits or on reaching the menu.
    if (channels.levelEnd) {
        ListenerOn(active, *channels.levelEnd).Wire([this] { OnLevelEnd(); }, &session_);
    }
    RanksCollection* ranks = content.ranks.ranks;
    starsBefore_ = ranks ? ranks->StarsAmount() : 0;
    // The board is filled, the champion chosen and the stars paid as it shows.
    resultBoard_ = engine.FindComponent<LevelResultBoard>(true);
    // The result board's own leaderboard is the fallback; the loop below replaces it with a live
    // one where the scene has one.
    if (const LevelResultBoard* board = resultBoard_.get()) standings_ = board->_leaderboard;
    for (auto* board : engine.FindComponents<LeaderboardSystem::Leaderboard>(true)) {
        if (!resultBoard_ || board != resultBoard_->_leaderboard.get()) standings_ = board;
    }
    UIPanel* resultPanel = resultBoard_ ? resultBoard_->object().GetComponent<UIPanel>() : nullptr;
    if (resultPanel) {
        resultPanel->Showed.AddListener(
            [this] {
                // The first showing is the one that counts: once rows are stored, a later showing
                // changes neither them nor the stars paid.
                if (!summary_.resultBoard.empty() || !resultBoard_) return;
                ReadResultBoard(*resultBoard_, monster_.get(), summary_);
                RanksCollection* ranks = content_.ranks.ranks;
                summary_.starsPaid = ranks ? ranks->StarsAmount() - starsBefore_ : 0;
            },
            &session_);
    }
    if (monster_ && monster_->PointsCounter()) {
        monster_->PointsCounter()->Collected.AddListener(
            [this](const PointsCollectibleInfo&) { ++summary_.eaten; }, &session_);
    }
}

void MatchWatch::OnLevelEnd() {
    // A repeated level end must not overwrite the time and reason of the first.
    if (summary_.matchEnded) return;
    summary_.matchEnded = true;
    summary_.gameSeconds = engine_.time().time() - startedAt_;
    // A revived player ends the match alive.
    const bool dead = monster_ && !monster_->object().activeInHierarchy();
    // More than one cause can hold at once, so the order decides: death comes before dead bots,
    // and dead bots before the goal. With all bots dead and the goal met, the end is AllBotsDied.
    // Time is what remains when no other cause applies.
    summary_.end = dead           ? MatchEnd::PlayerDied
                   : allBotsDied_ ? MatchEnd::AllBotsDied
                   : goalMet_     ? MatchEnd::DestructionGoal
                                  : MatchEnd::Time;
    // Repeats the order of the choice above; the two must change together, or the text contradicts
    // the value.
    summary_.endReason = dead           ? "the player's monster died"
                         : allBotsDied_ ? "every bot was dead"
                         : goalMet_     ? "the destruction goal was met"
                                        : "the match time ran out";
    ReadPlayer();
    // The bots are read this once for an ended match, unlike the player, whom AfterFrame reads
    // again.
    ReadBots();
}

// Returns without touching the summary when the monster or one of its parts is missing, so values
// from an earlier call survive the monster's destruction.
void MatchWatch::ReadPlayer() {
    const MonsterController* monster = monster_.get();
    if (!monster || !monster->PointsCounter() || !monster->LevelController()) return;
    summary_.hasPlayer = true;
    summary_.points = monster->PointsCounter()->PointsAmount();
    summary_.level = monster->LevelController()->CurrentLevelIndex();
    if (const MonsterKiller* killer = monster->MonsterKiller()) {
        summary_.kills = killer->KilledAmount();
    }
}

void MatchWatch::ReadBots() {
    for (std::size_t i = 0; i < bots_.size() && i < summary_.bots.size(); ++i) {
        const MonsterController* bot = bots_[i].get();
        // A destroyed bot keeps its place in the list, with the deaths counted so far and the
        // points and kills already stored.
        if (!bot) continue;
        summary_.bots[i].points = PointsOf(*bot);
        if (const MonsterKiller* killer = bot->MonsterKiller()) {
            summary_.bots[i].kills = killer->KilledAmount();
        }
    }
}

// Reads the live scene and changes nothing, so it may be called in any frame. Fields whose source
// is missing keep their defaults.
MatchProgress MatchWatch::Progress() const {
    MatchProgress progress;
    if (const CustomTimer::Timer* timer = matchTimer_.get()) {
        // Before the start the timer is inactive and its full length is reported, so a 120 second
        // match shows 120. After it completes it is inactive too, but timeIsUp_ makes its own
        // remaining time the answer.
        progress.secondsLeft =
            timer->IsActive() || timeIsUp_ ? timer->Seconds() : timer->StartSeconds();
    }
    if (const MonsterController* monster = monster_.get()) {
        progress.points = PointsOf(*monster);
        if (const MonsterLevelController* level = monster->LevelController()) {
            progress.level = level->CurrentLevelIndex();
        }
        if (const MonsterKiller* killer = monster->MonsterKiller()) {
            progress.kills = killer->KilledAmount();
        }
    }
    if (const LeaderboardSystem::Leaderboard* board = standings_.get()) {
        progress.position = board->GetPlayerPosition();
    }
    progress.monsters = static_cast<int>(monsters_.size());
    return progress;
}

// An ended match was already measured in OnLevelEnd, so time, player and bots are read here just
// for one cut short.
void MatchWatch::Finish() {
    if (!summary_.matchEnded) {
        summary_.gameSeconds = engine_.time().time() - startedAt_;
        ReadPlayer();
        ReadBots();
    }
    // Covers a match whose result board never showed, whether it ended or was broken off.
    if (summary_.resultBoard.empty()) ReadStandings(engine_, summary_, resultBoard_.get());
}

// What the summary takes before the scene is built: the coins, and the mode the scene is built
// for (a win may pick another).
void BeforeScene(const GameContent& content, PlaySummary& summary) {
    if (const WalletSO* wallet = content.progression.wallet)
        summary.coinsBefore = wallet->Balance();
    if (GameModesCollection* modes = content.modes.collection) {
        summary.gameMode = modes->PickedGameMode().Name();
    }
}

// What the summary takes once the play has stopped: the coins, the mode's record and the rank.
void AfterPlay(Engine& engine, const GameContent& content, PlaySummary& summary,
               const OfferPlayer& offers) {
    summary.offers = offers.counts();
    if (const WalletSO* wallet = content.progression.wallet) summary.coins = wallet->Balance();
    // The location's records, or the menu's once the match has left for it.
    const RecordsManager* records = engine.FindComponent<RecordsManager>(true);
    GameModesCollection* modes = content.modes.collection;
    // Looked up by the name stored before the scene was built, so the record belongs to the mode
    // that was played and not to one picked since.
    if (const GameMode* mode = modes ? modes->FindByName(summary.gameMode) : nullptr;
        mode && records) {
        summary.record = records->GetRecord(*mode);
    }
    if (const RanksCollection* ranks = content.ranks.ranks) {
        // Without a current rank hasRanks stays false, and the rank number and stars are left
        // alone.
        if (const Rank* rank = ranks->CurrentRank()) {
            summary.hasRanks = true;
            summary.rankNumber = rank->RankNumber();
            summary.starsAmount = ranks->StarsAmount();
        }
    }
}

// One frame of headless play: the finger, the offers, the pacing, the frame.
struct Player {
    Player(Engine& engine, OfferChoice offers, const PlayPacing& pacing)
        : engine(engine), autopilot(engine), offers(engine, offers), pacing(pacing) {}

    // Touches and presses come before Step, so the engine meets them in the same frame. The
    // caller's hook runs after them, right ahead of the step.
    void Frame() {
        autopilot.BeforeFrame(pacing.frameSeconds);
        offers.BeforeFrame();
        if (pacing.beforeFrame) pacing.beforeFrame();
        engine.Step(pacing.frameSeconds);
    }
    // Frames until `done`, for at most `seconds` of real time.
    template <class Done>
    bool FramesUntil(Done done, float seconds) {
        // The deadline is in unscaled time, so a paused game still runs into it. The condition is
        // tested before the first frame: if it already holds, no frame is played.
        const Micros until = engine.time().unscaledTimeMicros() + ToMicros(seconds);
        while (!done()) {
            if (engine.time().unscaledTimeMicros() >= until) return false;
            Frame();
        }
        return true;
    }

    Engine& engine;
    Autopilot autopilot;
    OfferPlayer offers;
    // Held by reference: the caller's pacing must live as long as the player.
    const PlayPacing& pacing;
};

// Goes by the object's name. Null makes PlayMatch give up before any match.
Button* StartButton(Engine& engine) {
    for (Button* button : engine.FindComponents<Button>()) {
        if (button->object().name() == "start button") return button;
    }
    return nullptr;
}

}  // namespace

const char* ToString(MatchEnd end) {
    switch (end) {
        case MatchEnd::NotEnded:
            return "";
        case MatchEnd::Time:
            return "time";
        case MatchEnd::PlayerDied:
            return "death";
        case MatchEnd::AllBotsDied:
            return "bots";
        case MatchEnd::DestructionGoal:
            return "destruction";
    }
    // Reached by a value outside the enumerators. With no default in the switch, a compiler can
    // warn when a new enumerator is not handled.
    return "";
}

// The length is a number of frames, so play goes on after the match has ended. AfterFrame is not
// called here: the player's figures for an ended match are those taken at the level end.
PlaySummary PlayScene(Engine& engine, const GameContent& content, int buildIndex, float seconds,
                      float frameSeconds, OfferChoice offers) {
    PlaySummary summary;
    BeforeScene(content, summary);
    engine.BuildScene(buildIndex);
    MatchWatch watch(engine, content, summary);
    PlayPacing pacing;
    pacing.frameSeconds = frameSeconds;
    Player player(engine, offers, pacing);
    // A length that is not a number, or none, plays no frame instead of an undefined count.
    const double wanted = static_cast<double>(seconds) / frameSeconds + 0.5;
    // Adding 0.5 rounds to the nearest frame: 10 seconds at 0.25 give 40.5 and so 40 frames, while
    // 0.1 seconds give 0.9 and so none. A larger value is cut to the biggest int before the cast.
    const int frames =
        wanted >= 1.0 ? static_cast<int>(std::min(wanted, double{std::numeric_limits<int>::max()}))
                      : 0;
    for (int i = 0; i < frames; ++i) player.Frame();
    watch.Finish();
    AfterPlay(engine, content, summary, player.offers);
    return summary;
}

// Gets to the location in one of three ways: built directly when no scene is loaded, loaded over
// an earlier one, or entered from the menu through its start button when location is negative. If
// the menu way fails, the summary returned holds just what BeforeScene read.
PlaySummary PlayMatch(Engine& engine, const GameContent& content, const MatchPlay& play) {
    PlaySummary summary;
    BeforeScene(content, summary);
    Player player(engine, play.offers, play.pacing);
    // Decides whether an ended match is followed back to the menu or the play stops there.
    const bool hasMenu = engine.sceneRegistry().Find(kMenuBuildIndex) != nullptr;
    if (play.location >= 0 && engine.scenes().empty()) {
        engine.BuildScene(play.location);
    } else if (play.location >= 0) {
        // After an earlier match: the location replaces what is loaded at the frame's end.
        engine.LoadScene(play.location);
        // This frame completes the load, so the watch below attaches to the new location and not
        // to the scene being replaced.
        player.Frame();
    } else {
        Button* start = StartButton(engine);
        if (!start || !start->Click()) return summary;
        // The load runs in the background; the location replaces the menu at a frame's end.
        if (!player.FramesUntil(
                [&] { return engine.activeScene().buildIndex() != kMenuBuildIndex; },
                kPatienceSeconds)) {
            return summary;
        }
    }
    auto watch = std::make_unique<MatchWatch>(engine, content, summary);
    const auto& progress = play.pacing.progress;
    const float startedAt = engine.time().time();
    // Set once the play has quit mid-match. It keeps the exit, the progress reports and Finish
    // from happening again.
    bool left = false;
    const Micros patience = ToMicros(kPatienceSeconds);
    // Real time, beside the game time in startedAt: the match length is measured in game time,
    // being stuck in real time.
    const Micros playStart = engine.time().unscaledTimeMicros();
    Micros endedAt = 0;
    for (;;) {
        player.Frame();
        watch->AfterFrame();
        // Tested ahead of the limits, so a return to the menu in the last permitted frame still
        // counts.
        if (engine.activeScene().buildIndex() == kMenuBuildIndex) {
            summary.backInMenu = true;
            break;
        }
        const Micros now = engine.time().unscaledTimeMicros();
        if (summary.matchEnded) {
            // With no menu to return to, the play stops in the frame that ended the match.
            if (!hasMenu) break;
            // Zero stands for not ended yet, so the wait is counted from the first frame seen
            // after the end.
            if (endedAt == 0) endedAt = now;
            if (now - endedAt > patience) break;
            continue;
        }
        if (progress && !left) progress(watch->Progress());
        // Counted in game time: with a maximum of 300 and a start at 12, the match is left in the
        // first frame at or past 312.
        if (!left && engine.time().time() - startedAt >= play.maximumSeconds) {
            // Quitting mid-match, as the pause menu's exit does: nothing of it is paid.
            watch->Finish();
            left = true;
            LevelManager* manager = engine.FindComponent<LevelManager>(true);
            // Without a manager or a menu there is no exit to wait for, so the play stops at once.
            if (!manager || !hasMenu) break;
            manager->ExitToMenu();
            endedAt = now;
        }
        // The exit gets the same patience as the screens after a match, counted from the moment of
        // quitting.
        if (left && now - endedAt > patience) break;
        // A match held still (paused behind a window no one closes) gives up in real time.
        if (now - playStart > ToMicros(play.maximumSeconds) + patience) break;
    }
    // A play that quit has already finished its watch while the location was loaded; a second call
    // could read the menu instead.
    if (!left) watch->Finish();
    // The watch is let go before the closing figures are read, so its listeners have no part in
    // them.
    watch.reset();
    AfterPlay(engine, content, summary, player.offers);
    return summary;
}

// The condition never holds, so this simply plays frames until the real time is used up; the false
// that comes back is expected and ignored. Offers met meanwhile are declined.
void StayInMenu(Engine& engine, float seconds, const PlayPacing& pacing) {
    Player player(engine, OfferChoice::Skip, pacing);
    player.FramesUntil([] { return false; }, seconds);
}

// Goes through the menu's own starter, so the mode is set the way a press there would set it.
// False means a missing starter, loader or collection, no load begun, a load that outlasted the
// patience, or an end in some other scene.
bool PickGameModeInMenu(Engine& engine, const GameContent& content, const GameMode& mode,
                        const PlayPacing& pacing) {
    GameModeStarter* starter = engine.FindComponent<GameModeStarter>(true);
    SceneLoader* loader = starter ? starter->_sceneLoader.get() : nullptr;
    if (!loader || !content.modes.collection) return false;
    starter->LoadGameMode(mode);
    // The menu that opens again replaces this one, its loader with it.
    const std::shared_ptr<SceneLoadOperation> load = loader->loadAsyncOperation();
    // The shared pointer keeps the operation readable after its loader has gone, which the wait
    // below depends on.
    if (!load) return false;
    Player player(engine, OfferChoice::Skip, pacing);
    // A finished load is not enough: the scene that became active must also be the menu.
    return player.FramesUntil([&] { return load->isDone(); }, kPatienceSeconds) &&
           engine.activeScene().buildIndex() == kMenuBuildIndex;
}

}  // namespace ma
