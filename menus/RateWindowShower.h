#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class RateWindow;

// Opens the rating window at the start of its scene once the player has made progress: when
// the match counter (LevelAnalyticMaster::LevelID, raised by each win) has grown past the one
// stored at the last reminder. On the first run that one is created equal to the counter, so
// the window first shows after the first win.
class RateWindowShower : public Component {
public:
    static constexpr std::string_view LAST_LEVEL_ID = "last_level_id";

    Ref<RateWindow> _rateWindow;

    // Shows the window whether due or not.
    void ShowRateWindow();
    // The remind button, with RateWindow::OnRemindClick: due again after the next win.
    void OnRemindClick();

    // The counter at the last reminder; missing, it is created with the current counter.
    std::int32_t LastLevelId();

    void OnFirstFrame() override;
};

}  // namespace ma
