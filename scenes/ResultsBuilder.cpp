/*
 * Builds two panels on a canvas, the player's rank and the match's result board, and links their
 * components to the ranks content. Each panel has a root that carries the components and a hidden
 * content object with the visible parts. The board deals with two standings: its own, made here,
 * print the rows, while the live ones passed in serve the stars payment. ResultsSetupFrom sets how
 * many positions the board shows, where 0 means as many as its settings allow.
 */
#include "scenes/ResultsBuilder.h"

#include <algorithm>
#include <string>

#include "foundations/TextPresenter.h"
#include "foundations/UIPanel.h"
#include "match/GameConditionReporter.h"
#include "match/Leaderboard.h"
#include "match/LeaderboardCell.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/LevelResultBoard.h"
#include "progression/PlayerRankPresenter.h"
#include "progression/RankView.h"
#include "progression/ResultBoardCell.h"
#include "progression/StarsSender.h"
#include "scenes/GameContent.h"
#include "scenes/LocationLayout.h"
#include "scenes/OfferPanelBuilder.h"
#include "scenes/ScreenExit.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// Canvas units. The board in the middle of the screen, the rank panel over it.
constexpr Vector2 kBoardPosition{0.0f, 60.0f};
constexpr Vector2 kRowSize{560.0f, 64.0f};
// From one row's centre to the next; rows are 64 high, which leaves a gap of 8.
constexpr float kRowSpacing = 72.0f;
constexpr Vector2 kPositionSize{60.0f, 64.0f};
constexpr Vector2 kStarsSize{100.0f, 64.0f};
constexpr Vector2 kContinuePosition{0.0f, -420.0f};
constexpr Vector2 kContinueSize{320.0f, 100.0f};
constexpr Vector2 kRankPanelPosition{0.0f, 520.0f};
constexpr Vector2 kRankIconSize{140.0f, 140.0f};
constexpr Vector2 kRankNumberSize{140.0f, 60.0f};
constexpr Vector2 kRankBarSize{420.0f, 30.0f};
constexpr Vector2 kRankBarPosition{0.0f, -110.0f};
constexpr Vector2 kStarSize{48.0f, 48.0f};
constexpr float kStarsHeight = 96.0f;
constexpr float kStarsSpread = 70.0f;

// A panel root on the canvas whose parts come and go with it; the parts start hidden.
SceneObject& PanelContent(Scene& scene, SceneObject& root, UIPanel& panel,
                          const std::string& name) {
    // Hiding is done on this child and not on the root, because the root carries the panel that
    // has to bring the parts back.
    SceneObject& content = scene.CreateObject(name, &root);
    content.AddComponent<RectTransform>();
    // Replaces the whole list, so the content object is the panel's one element here. Parts added
    // as its children are shown and hidden with it.
    panel._otherUIElements = {&content};
    content.SetActive(false);
    return content;
}

// The object's name is also its sprite's name, so renaming an object changes its picture. White
// leaves the sprite's own colours as they are.
Image& AddImage(Scene& scene, SceneObject& parent, const std::string& name, Vector2 position,
                Vector2 size) {
    SceneObject& object = scene.CreateObject(name, &parent);
    AddRect(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Image& image = AddPicture(object, Color::white());
    image.SetSprite(Sprite{name});
    return image;
}

// One anchor point is used for both corners, so the label keeps its given size whatever the size
// of its parent.
Text& AddText(Scene& scene, SceneObject& parent, const std::string& name, Vector2 anchor,
              Vector2 position, Vector2 size) {
    SceneObject& object = scene.CreateObject(name, &parent);
    AddRect(object, anchor, anchor, position, size);
    return object.AddComponent<Text>();
}

// Rows run downwards from the board position: index 0 is at y 60, index 3 at 60 - 3 * 72 = -156.
// The number in the names and on the label is index + 1.
ResultBoardCell& BuildRow(Scene& scene, SceneObject& content, int index) {
    const std::string number = std::to_string(index + 1);
    SceneObject& row = scene.CreateObject("result row " + number, &content);
    const Vector2 position{kBoardPosition.x, kBoardPosition.y - kRowSpacing * index};
    AddRect(row, {0.5f, 0.5f}, {0.5f, 0.5f}, position, kRowSize);
    auto& standingsRow = row.AddComponent<LeaderboardSystem::LeaderboardCell>();
    standingsRow._bgImage = &AddPicture(row, Color::black().WithAlpha(0.4f));

    // Placed half its own width in from the left edge. Of the row's 560 units the number takes 0
    // to 60, the text 100 to 460 and the stars 460 to 560, so a wider text would run into the
    // stars.
    AddText(scene, row, "result position " + number, {0, 0.5f}, {kPositionSize.x / 2, 0},
            kPositionSize)
        .SetText(number);
    Text& text = AddText(scene, row, "result text " + number, {0.5f, 0.5f}, {}, {360, 64});
    standingsRow._textField = &text;

    SceneObject& stars = scene.CreateObject("result stars " + number, &row);
    AddRect(stars, {1, 0.5f}, {1, 0.5f}, {-kStarsSize.x / 2, 0}, kStarsSize);
    auto& cell = row.AddComponent<ResultBoardCell>();
    // The result cell refers to the standings cell on the same row, so BuildResultBoard reaches
    // both from the one it gets back.
    cell._leaderboardCell = &standingsRow;
    cell._starsReward = &AddUiText(stars);
    return cell;
}

}  // namespace

ResultsSetup ResultsSetupFrom(const GameContent& content) {
    // positions keeps its default of 0, so a board built from this has all the rows of its
    // settings.
    return {content.ranks};
}

ResultsSetup ResultsSetupFrom(const GameContent& content, const LocationLayout& layout) {
    // The bots plus the player: 7 bots give 8 positions.
    return {content.ranks, static_cast<int>(layout.bots.bots.size()) + 1};
}

BuiltRankPanel BuildRankPanel(Scene& scene, const ResultsSetup& setup, SceneObject& canvas,
                              bool showOnStart) {
    BuiltRankPanel built;
    SceneObject& root = scene.CreateObject("rank panel", &canvas);
    AddRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, kRankPanelPosition, kRankBarSize);
    built.panel = &root.AddComponent<UIPanel>();
    built.panel->_showOnStart = showOnStart;
    SceneObject& content = PanelContent(scene, root, *built.panel, "rank");

    RankView& view = root.AddComponent<RankView>();
    built.view = &view;
    view._rankIcon = &AddImage(scene, content, "rank icon", {}, kRankIconSize);
    view._rankNumber = &AddText(scene, content, "rank number", {0.5f, 0.5f}, {}, kRankNumberSize);
    Image& bar = AddImage(scene, content, "rank progress", kRankBarPosition, kRankBarSize);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    // Starts empty; the fill amount is the share of the bar's width that is drawn, from 0 to 1.
    bar.SetFillAmount(0.0f);
    view._rankProgress = &bar;
    view._leftStar =
        &AddImage(scene, content, "rank star left", {-kStarsSpread, kStarsHeight}, kStarSize);
    // The middle star stands 16 higher than its neighbours, at 112 against 96.
    view._middleStar =
        &AddImage(scene, content, "rank star middle", {0, kStarsHeight + 16}, kStarSize);
    view._rightStar =
        &AddImage(scene, content, "rank star right", {kStarsSpread, kStarsHeight}, kStarSize);

    built.presenter = &root.AddComponent<PlayerRankPresenter>();
    built.presenter->_ranksCollection = setup.ranks.ranks;
    built.presenter->_rankView = &view;
    return built;
}

BuiltResultBoard BuildResultBoard(Scene& scene, const ResultsSetup& setup, SceneObject& canvas,
                                  GameConditionReporter& reporter,
                                  LeaderboardSystem::Leaderboard& standings) {
    BuiltResultBoard built;
    SceneObject& root = scene.CreateObject("result board", &canvas);
    root.AddComponent<RectTransform>();
    built.panel = &root.AddComponent<UIPanel>();
    built.panel->_showOnStart = false;
    SceneObject& content = PanelContent(scene, root, *built.panel, "results");

    // Its own standings print the rows; they sit off the canvas like the live ones.
    built.standings =
        &scene.CreateObject("result standings").AddComponent<LeaderboardSystem::Leaderboard>();
    built.standings->_botBGColor = setup.ranks.resultBoard.botColor;
    built.standings->_playerBGColor = setup.ranks.resultBoard.playerColor;
    built.board = &root.AddComponent<LevelResultBoard>();
    built.board->_conditionReporter = &reporter;
    built.board->_starsPrice = setup.ranks.starsPrice;
    built.board->_leaderboard = built.standings;
    // A row per finishing position: a location with fewer monsters shows no empty rows.
    const int rows = setup.positions > 0 ? std::min(setup.positions, setup.ranks.resultBoard.rows)
                                         : setup.ranks.resultBoard.rows;
    // With 10 rows in the settings, 8 positions give 8 rows, while 12 or 0 positions give 10. Both
    // cell lists are filled in the same pass, so entry i of the board and entry i of its standings
    // are the same row.
    for (int i = 0; i < rows; ++i) {
        ResultBoardCell& row = BuildRow(scene, content, i);
        built.rows.push_back(&row);
        built.board->_boardCells.emplace_back(&row);
        built.standings->_leaderboardCells.emplace_back(row._leaderboardCell);
    }

    built.stars = &root.AddComponent<StarsSender>();
    built.stars->_leaderboardStarsPrice = setup.ranks.starsPrice;
    built.stars->_ranksCollection = setup.ranks.ranks;
    // The live standings, not built.standings: the payment goes by the match's order, and the
    // board's own standings are there for printing.
    built.stars->_leaderboard = &standings;

    built.proceed = &BuildButton(scene, content, "result continue", "CONTINUE");
    // Overrides the place and size that BuildButton gave; a button without a RectTransform would
    // keep them.
    if (auto* rect = built.proceed->object().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(kContinuePosition);
        rect->SetSizeDelta(kContinueSize);
    }
    built.exit = &root.AddComponent<ScreenExit>();
    built.exit->_continue = built.proceed;
    return built;
}

}  // namespace ma
