#pragma once

#include <vector>

#include "scenes/RanksContent.h"

namespace LeaderboardSystem {
class Leaderboard;
class LeaderboardCell;
}  // namespace LeaderboardSystem

namespace ma {

class Button;
class GameConditionReporter;
class LevelResultBoard;
class PlayerRankPresenter;
class RankView;
class ResultBoardCell;
class Scene;
class SceneObject;
class ScreenExit;
class StarsSender;
class Text;
class UIPanel;
struct GameContent;
struct LocationLayout;

// Everything the results' builders read.
struct ResultsSetup {
    RanksContent ranks;
    // The finishing positions of the location, one row each; 0: as many as ranks.json's board
    // has rows.
    int positions = 0;
};

ResultsSetup ResultsSetupFrom(const GameContent& content);
// For a match in `layout`: its bots and the player.
ResultsSetup ResultsSetupFrom(const GameContent& content, const LocationLayout& layout);

// The rank panel: the rank's icon, number and stars, and the bar of progress toward the next
// rank. It shows the stars won since it was last shown each time its panel opens.
struct BuiltRankPanel {
    UIPanel* panel = nullptr;
    RankView* view = nullptr;
    PlayerRankPresenter* presenter = nullptr;
};

// On the canvas; `showOnStart`: open from the scene's first frame (the menu's), else opened by
// the scene's wiring. Call inside an Engine::LifecycleHold.
BuiltRankPanel BuildRankPanel(Scene& scene, const ResultsSetup& setup, SceneObject& canvas,
                              bool showOnStart);

// The match's result board, hidden until the match ends: one row per finishing position (its
// number, the monster's points and nickname, the stars the position pays), the stars payment,
// and a continue button that leaves it.
struct BuiltResultBoard {
    UIPanel* panel = nullptr;
    LevelResultBoard* board = nullptr;
    StarsSender* stars = nullptr;
    // The standings that print the rows.
    LeaderboardSystem::Leaderboard* standings = nullptr;
    // Top row first.
    std::vector<ResultBoardCell*> rows;
    Button* proceed = nullptr;
    ScreenExit* exit = nullptr;
};

// On the canvas; `reporter` hears who won, and the stars are paid by the position on the live
// `standings`. Call inside an Engine::LifecycleHold.
BuiltResultBoard BuildResultBoard(Scene& scene, const ResultsSetup& setup, SceneObject& canvas,
                                  GameConditionReporter& reporter,
                                  LeaderboardSystem::Leaderboard& standings);

}  // namespace ma
