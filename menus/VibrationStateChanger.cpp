/*
 * Keeps the stored text, the device's vibrationEnabled flag and the icon in step. The first frame
 * reads the stored state into the device; a press flips the device's flag, stores the result and
 * redraws. ShowIcon reads the device's flag, so it has to come after the flag is set.
 */
#include "menus/VibrationStateChanger.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Excerpt.h"
#include "platform/Preferences.h"
#include "platform/TextFormat.h"
#include "platform/ui/Image.h"

namespace ma {

namespace {

// "True" and "False" as the game writes them; other letter cases and surrounding white space
// read the same, as a boolean's text does.
std::optional<bool> ReadBoolean(std::string text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    // base() of the reverse search is the position just after the last character that is no space,
    // so the erase cuts only the tail. A blank text is already empty here and stays so.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

}  // namespace

bool VibrationStateChanger::StoredState() const {
    Preferences& preferences = engine().preferences();
    if (preferences.HasKey(VIBRATION_STATE_KEY)) {
        const std::string stored = preferences.GetString(VIBRATION_STATE_KEY, "");
        // Tests whether the text could be read, not what it says: a stored "False" also enters
        // here and returns false.
        if (const std::optional<bool> state = ReadBoolean(stored)) return *state;
        engine().log().Warning("preferences: \"" + std::string(VIBRATION_STATE_KEY) + "\" holds " +
                               Excerpt(stored) + ", no \"True\" or \"False\"; vibration stays on");
    }
    // Reached for a missing key and for an unreadable text alike; overwriting the latter keeps the
    // warning from coming back at every start.
    preferences.SetString(VIBRATION_STATE_KEY, ToText(true));
    return true;
}

void VibrationStateChanger::OnFirstFrame() {
    engine().device().vibrationEnabled = StoredState();
    ShowIcon();
}

void VibrationStateChanger::ChangeState() {
    Device& device = engine().device();
    device.vibrationEnabled = !device.vibrationEnabled;
    engine().preferences().SetString(VIBRATION_STATE_KEY, ToText(device.vibrationEnabled));
    ShowIcon();
}

void VibrationStateChanger::ShowIcon() {
    if (Image* image = _vibrationStateImage.get()) {
        image->SetSprite(engine().device().vibrationEnabled ? _vibrationOnIcon : _vibrationOffIcon);
    }
}

}  // namespace ma
