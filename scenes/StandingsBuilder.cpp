/*
 * Assembles the match's ranking displays: the sliding board rows, the crown in the world, the
 * components that follow the leader and the player's place, and a separate kill counter. The
 * board, leader and tracker components sit together on one "standings" object without a canvas
 * parent, while the rows they drive are canvas objects. Settings are copied into the components'
 * fields here, and the returned structs hold plain pointers to what was built so the caller can
 * finish the wiring.
 */
#include "scenes/StandingsBuilder.h"

#include <string>

#include "foundations/PanelPresenter.h"
#include "foundations/TextPresenter.h"
#include "match/CrownPresenter.h"
#include "match/KillsAmountPresenter.h"
#include "match/LeaderPresenter.h"
#include "match/Leaderboard.h"
#include "match/LeaderboardCell.h"
#include "match/PlayerPositionTracker.h"
#include "monster/MonsterKiller.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"
#include "scenes/LooksContent.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// Canvas units, from the top left corner: below the level view.
constexpr Vector2 kRowSize{300.0f, 44.0f};
constexpr float kRowsLeft = 40.0f;
constexpr float kRowsTop = -120.0f;
constexpr float kRowSpacing = 50.0f;
// Hidden rows wait beyond the left edge.
constexpr float kHiddenLeft = -kRowSize.x - 20.0f;
constexpr float kRowSlideSeconds = 0.3f;
constexpr Vector2 kDeathIconSize{36.0f, 36.0f};
constexpr Vector2 kKillsSize{160.0f, 60.0f};
constexpr float kKillsMargin = 40.0f;

// Builds one row in its hidden place and returns its cell with the panel, background, text and
// death icon filled in. Rows go downwards from kRowsTop: index 0 lies at y -120, index 1 at -170
// and index 2 at -220, which leaves 6 units between rows 44 high.
LeaderboardSystem::LeaderboardCell& BuildRow(Scene& scene, SceneObject& canvas, int index) {
    SceneObject& row = scene.CreateObject("standings row " + std::to_string(index), &canvas);
    const float y = kRowsTop - kRowSpacing * static_cast<float>(index);
    // The pivot is the row's top left corner, so kHiddenLeft (-300 - 20 = -320) puts its right
    // edge 20 units outside the canvas.
    AddRect(row, {0, 1}, {0, 1}, {kHiddenLeft, y}, kRowSize);
    auto& cell = row.AddComponent<LeaderboardSystem::LeaderboardCell>();
    auto& panel = row.AddComponent<PanelPresenter>();
    // Both ends of the slide share the row's y, so it moves sideways only. The start must equal
    // the position given to the rectangle above, or the row would jump when the slide begins.
    panel._fromPosition = {kHiddenLeft, y, 0.0f};
    panel._toPosition = {kRowsLeft, y, 0.0f};
    panel._duration = kRowSlideSeconds;
    cell._panelPresenter = &panel;
    cell._bgImage = &AddPicture(row, Color::black().WithAlpha(0.4f));

    SceneObject& text = scene.CreateObject("standings text " + std::to_string(index), &row);
    auto& textRect = text.AddComponent<RectTransform>();
    // Anchors in opposite corners with no size delta stretch the text over the whole row.
    textRect.SetAnchorMin({0, 0});
    textRect.SetAnchorMax({1, 1});
    textRect.SetSizeDelta({0, 0});
    cell._textField = &text.AddComponent<Text>();

    SceneObject& death = scene.CreateObject("standings death " + std::to_string(index), &row);
    // Anchor and pivot are both the middle of the right edge, so the icon ends 4 units inside the
    // row.
    AddRect(death, {1, 0.5f}, {1, 0.5f}, {-4, 0}, kDeathIconSize);
    Image& icon = AddPicture(death, Color::white());
    icon.SetSprite(Sprite{"skull"});
    // No row starts out marked as dead; the cell holds the icon to switch it on.
    icon.SetEnabled(false);
    cell._deathIcon = &icon;
    return cell;
}

}  // namespace

StandingsSetup StandingsSetupFrom(const GameContent& content) {
    return {content.hud.standings, content.hud.crown};
}

BuiltStandings BuildStandings(Scene& scene, SceneObject& canvas, const StandingsSetup& setup) {
    BuiltStandings built;
    SceneObject& crown = scene.CreateObject("crown");
    // The crown is a mesh in the world, not a canvas picture, so it has no parent and takes its
    // look from the engine's assets by name.
    Dress(crown.AddComponent<MeshRenderer>(), FindLook(scene.engine().assets(), "crown"));
    built.crown = &crown.AddComponent<CrownPresenter>();
    built.crown->_weight = setup.crown.weight;
    built.crown->_startHeight = setup.crown.startHeight;
    built.crown->_upOffset = setup.crown.upOffset;

    SceneObject& standings = scene.CreateObject("standings");
    built.board = &standings.AddComponent<LeaderboardSystem::Leaderboard>();
    built.board->_botBGColor = setup.standings.botColor;
    built.board->_playerBGColor = setup.standings.playerColor;
    // The board's cells and `rows` receive the same pointers in the same order, so an index means
    // the same row in both. With 0 rows the board simply has no cells.
    for (int i = 0; i < setup.standings.rows; ++i) {
        built.rows.push_back(&BuildRow(scene, canvas, i));
        built.board->_leaderboardCells.emplace_back(built.rows.back());
    }
    built.leader = &standings.AddComponent<LeaderPresenter>();
    built.leader->_currentLeaderCrownPresenter = built.crown;
    built.positionTracker = &standings.AddComponent<PlayerPositionTracker>();
    built.positionTracker->_leaderboard = built.board;
    return built;
}

BuiltKillsCount BuildKillsCount(Scene& scene, SceneObject& canvas, MonsterKiller& killer) {
    BuiltKillsCount built;
    SceneObject& kills = scene.CreateObject("kills", &canvas);
    // Anchor and pivot are the top right corner, so negative offsets move the counter inwards by
    // the margin.
    AddRect(kills, {1, 1}, {1, 1}, {-kKillsMargin, -kKillsMargin}, kKillsSize);
    TextPresenter& text = AddUiText(kills);
    built.text = text._textField.get();
    built.presenter = &kills.AddComponent<KillsAmountPresenter>();
    built.presenter->_monsterKiller = &killer;
    built.presenter->_textPresenter = &text;
    return built;
}

}  // namespace ma
