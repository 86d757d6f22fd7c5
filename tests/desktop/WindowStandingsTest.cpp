#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "desktop/CanvasDrawer.h"
#include "match/LeaderboardCell.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/GameMode.h"
#include "progression/GameModesCollection.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

class WindowStandingsTest : public WindowFixture {};

// Pixels of the text's colour inside its rectangle (within a small tolerance).
int TextPixels(const desktop::PixelImage& picture, Rect rect, Color color) {
    int count = 0;
    for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y) {
        for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x) {
            const Color p = picture.At(x, y);
            if (std::abs(p.r - color.r) < 0.1f && std::abs(p.g - color.g) < 0.1f &&
                std::abs(p.b - color.b) < 0.1f) {
                ++count;
            }
        }
    }
    return count;
}

// Each standings row shows its text inside the rectangle the canvas gives it, and nothing of it
// once the text is gone.
TEST_F(WindowStandingsTest, EachRowsTextIsDrawnInsideItsRectangle) {
    const GameContent content = LoadShippedContent(engine);
    // A match of a completed tutorial: no hints over the picture.
    content.modes.collection->Tutorial().LocationComplete();
    const BuiltLocation location = BuildLocation(engine, content, content.locations.at("City"));
    // The standings slide in as the match starts.
    Frames(static_cast<int>(5.0f / kFrame));
    const float scale = location.canvas->GetComponent<Canvas>()->scaleFactor();
    EXPECT_LT(scale, 1.0f) << "the canvas scales to the window";
    int rowsShown = 0;
    for (LeaderboardSystem::LeaderboardCell* row : location.standings.rows) {
        Text* text = row->TextField();
        if (!text || text->text().empty() || !text->object().activeInHierarchy()) continue;
        SCOPED_TRACE(text->text());
        const Rect rect = desktop::CanvasDrawer::ScreenRect(text->object(), scale);
        ASSERT_GT(rect.width, 10.0f);
        // The player's own row for a place below the board waits slid out past the left edge.
        if (rect.xMax() <= 0.0f) continue;
        ++rowsShown;
        const int shown = TextPixels(Picture(), rect, text->color());
        const std::string was = text->text();
        text->SetText("");
        // What the world behind the row shows in the text's colour stays; the glyphs go. A
        // glyph's strokes are a few dozen pixels at this size; the row's text has several.
        EXPECT_GT(shown - TextPixels(Picture(), rect, text->color()), 15);
        text->SetText(was);
    }
    EXPECT_GE(rowsShown, 2);
}

}  // namespace
}  // namespace ma::test
