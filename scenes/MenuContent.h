#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/Vector2.h"

namespace ma {

class TemplateCollection;
struct ContentAssets;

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

// The menu (menu.json).
struct MenuContent {
    SkinPickerContent skinPicker;
    // The backdrops the menu draws one of.
    TemplateCollection* decorations = nullptr;
};

// menu.json: the skin picker's `form` ("flat" or "3d"), its swipe, page and bottle settings,
// and at least one decoration model.
MenuContent ReadMenuFile(const nlohmann::json& doc, ContentAssets& assets);

}  // namespace ma
