#pragma once

#include <vector>

#include "scenes/HudContent.h"

namespace LeaderboardSystem {
class Leaderboard;
class LeaderboardCell;
}  // namespace LeaderboardSystem

namespace ma {

class CrownPresenter;
class KillsAmountPresenter;
class LeaderPresenter;
class MonsterKiller;
class PlayerPositionTracker;
class Scene;
class SceneObject;
class Text;
struct GameContent;

// Everything BuildStandings reads.
struct StandingsSetup {
    StandingsSettings standings;
    CrownSettings crown;
};

StandingsSetup StandingsSetupFrom(const GameContent& content);

struct BuiltStandings {
    LeaderboardSystem::Leaderboard* board = nullptr;
    // Top row first.
    std::vector<LeaderboardSystem::LeaderboardCell*> rows;
    LeaderPresenter* leader = nullptr;
    CrownPresenter* crown = nullptr;
    PlayerPositionTracker* positionTracker = nullptr;
};

// The live board on the canvas (its rows wait beside the screen's left edge until they are
// shown), the crown over the leader with its presenter, and the player's position tracker. The
// roster is handed to the board and the crown by whoever holds it. Build it before the match flow
// and the monsters: the crown hides itself before its first frame, and the points set when the
// level starts (in the flow's first frame) and the monsters' first points must find it hidden
// already.
BuiltStandings BuildStandings(Scene& scene, SceneObject& canvas, const StandingsSetup& setup);

struct BuiltKillsCount {
    KillsAmountPresenter* presenter = nullptr;
    Text* text = nullptr;
};

// How many monsters `killer`'s monster has killed, on the canvas's top right.
BuiltKillsCount BuildKillsCount(Scene& scene, SceneObject& canvas, MonsterKiller& killer);

}  // namespace ma
