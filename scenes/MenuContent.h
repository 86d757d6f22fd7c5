#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "ads/TavrineEnums.h"

#include "platform/Vector2.h"

namespace ma {

class TemplateCollection;
class UpgradeSO;
struct ContentAssets;
struct ProgressionContent;

// Which skin picker the menu shows: pictures on the flat interface, or models in bottles on a
// 3D stage.
enum class SkinPickerForm { Flat, Stage3D };

// How the menu's skin picker swipes and looks.
struct SkinPickerContent {
    SkinPickerForm form = SkinPickerForm::Flat;
    // The drag, in page widths, that changes the page.
    float percentThreshold = 0.2f;
    // Seconds of a glide to a page.
    float easingDuration = 0.5f;
    // A flat page, in canvas units.
    Vector2 flatPageSize{600.0f, 800.0f};
    // The distance between two 3D pages, in world units.
    float stagePageWidth = 5.0f;
    // World units a 3D page moves per screen pixel dragged.
    float sensivity = 0.01f;
    // Seconds the bottle of a new skin takes from its lift to its end height.
    float bottleOpenDuration = 1.5f;
    // Where the bottle flies to, above its page.
    float bottleEndHeight = 20.0f;
};

// One button of the upgrade shop: the upgrade it sells and the placement of its free offer.
struct UpgradeShopButton {
    UpgradeSO* upgrade = nullptr;
    AdRewardType placement = AdRewardType::other;
};

// The frame counter of the menu: the frame rate asked of the platform and how often the
// counter shows the frame rate it measured.
struct FrameCounterSettings {
    int targetFPS = 60;
    float readoutSeconds = 1.0f;
};

// The menu (menu.json).
struct MenuContent {
    SkinPickerContent skinPicker;
    // The backdrops the menu draws one of.
    TemplateCollection* decorations = nullptr;
    // Left to right.
    std::vector<UpgradeShopButton> upgradeShop;
    // The published privacy policy the player must accept before play.
    std::string privacyPolicyUrl;
    FrameCounterSettings frameCounter;
};

// menu.json: the skin picker's `form` ("flat" or "3d"), its swipe, page and bottle settings, at
// least one decoration model, the upgrade shop's buttons (each an upgrade of upgrades.json, at
// most once, with its placement), the privacy policy's web address and the frame counter.
MenuContent ReadMenuFile(const nlohmann::json& doc, ContentAssets& assets,
                         const ProgressionContent& progression);

}  // namespace ma
