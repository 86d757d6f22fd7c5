/*
 * Turns the parsed menu document into a MenuContent, section by section, and rejects bad values
 * with a ContentFault that names the place in the document. Small readers handle the skin picker,
 * the upgrade shop, the privacy link and the frame counter; ReadMenuFile calls them in turn and
 * reads the decorations itself. Shop buttons are matched by name against upgrades already read, so
 * the progression content has to come first. The decorations go into a collection created in the
 * staged assets, and the result only points at it.
 */
#include "scenes/MenuContent.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Excerpt.h"
#include "platform/device/LinkOpener.h"
#include "progression/TemplateCollection.h"
#include "progression/UpgradeSO.h"
#include "scenes/ContentFields.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/ProgressionContent.h"
#include "scenes/RewardsContent.h"

namespace ma {

namespace {

// Upper limit shared by the glide, bottle and readout times, so one change here moves all three.
constexpr float kMaxSeconds = 60.0f;

// The match is exact and case-sensitive: "3d" gives Stage3D, while "3D" or "Flat" throws.
SkinPickerForm ReadForm(const nlohmann::json& picker, const std::string& place) {
    const std::string form = ReadText(picker, place, "form");
    if (form == "flat") return SkinPickerForm::Flat;
    if (form == "3d") return SkinPickerForm::Stage3D;
    throw ContentFault{PlaceOf(place, "form"), Excerpt(form) + " is no form (\"flat\" or \"3d\")"};
}

// Both the flat page and the stage sections are read whichever form is chosen, so switching the
// form needs no other edit to the document.
SkinPickerContent ReadSkinPicker(const nlohmann::json& doc) {
    const std::string place = "skinPicker";
    const nlohmann::json& picker = ReadObject(doc, "", place);
    SkinPickerContent content;
    content.form = ReadForm(picker, place);

    const std::string swipePlace = PlaceOf(place, "swipe");
    const nlohmann::json& swipe = ReadObject(picker, place, "swipe");
    // Measured in page widths: 0.2 on a page 600 units wide is a drag of 120 units. The lower
    // bound keeps the threshold above zero.
    content.percentThreshold = ReadFloat(swipe, swipePlace, "percentThreshold", 0.01f, 10.0f);
    content.easingDuration = ReadFloat(swipe, swipePlace, "easingDuration", 0.01f, kMaxSeconds);

    const std::string pagePlace = PlaceOf(place, "flatPage");
    const nlohmann::json& page = ReadObject(picker, place, "flatPage");
    content.flatPageSize.x = ReadFloat(page, pagePlace, "width", 1.0f, kContentMaxCoordinate);
    content.flatPageSize.y = ReadFloat(page, pagePlace, "height", 1.0f, kContentMaxCoordinate);

    const std::string stagePlace = PlaceOf(place, "stage");
    const nlohmann::json& stage = ReadObject(picker, place, "stage");
    content.stagePageWidth =
        ReadFloat(stage, stagePlace, "pageWidth", kContentMinSize, kContentMaxSize);
    // World units per screen pixel: at 0.01 a drag of 100 pixels moves the page by 1 unit.
    content.sensivity = ReadFloat(stage, stagePlace, "sensivity", 0.0001f, 100.0f);

    const std::string bottlePlace = PlaceOf(place, "bottle");
    const nlohmann::json& bottle = ReadObject(picker, place, "bottle");
    content.bottleOpenDuration = ReadFloat(bottle, bottlePlace, "openDuration", 0.01f, kMaxSeconds);
    // Unlike the sizes and durations, the end height may be zero or negative.
    content.bottleEndHeight =
        ReadFloat(bottle, bottlePlace, "endHeight", -kContentMaxCoordinate, kContentMaxCoordinate);
    return content;
}

// Resolves each row's upgrade name to a pointer and keeps the rows in document order, which is the
// order of the buttons. An empty array is accepted and gives a shop without buttons.
std::vector<UpgradeShopButton> ReadUpgradeShop(const nlohmann::json& doc,
                                               const ProgressionContent& progression) {
    const nlohmann::json& rows = ReadArray(doc, "", "upgradeShop", 0);
    // Entries can be null, so each use below tests the pointer first. A single non-null entry is
    // enough to turn the name check on.
    const std::vector<UpgradeSO*> upgrades = progression.Upgrades();
    // Without a sound upgrades.json the names cannot be checked; its own fault is reported.
    const bool checkable = std::any_of(upgrades.begin(), upgrades.end(),
                                       [](const UpgradeSO* upgrade) { return upgrade; });
    std::vector<UpgradeShopButton> buttons;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string place = PlaceOf("upgradeShop", i);
        const std::string name = ReadText(rows[i], place, "upgrade");
        UpgradeShopButton button;
        // The search doesn't stop at a match, so if two upgrades shared a name the later one would
        // be taken.
        for (UpgradeSO* upgrade : upgrades) {
            if (upgrade && upgrade->UpgradeName() == name) button.upgrade = upgrade;
        }
        if (checkable && !button.upgrade) {
            throw ContentFault{PlaceOf(place, "upgrade"),
                               "no upgrade named " + Excerpt(name) + " in upgrades.json"};
        }
        // Compares pointers, not names. A row left unresolved because nothing could be checked has
        // a null upgrade and is exempt; otherwise two such rows would count as duplicates of each
        // other.
        for (const UpgradeShopButton& earlier : buttons) {
            if (button.upgrade && earlier.upgrade == button.upgrade) {
                throw ContentFault{PlaceOf(place, "upgrade"),
                                   Excerpt(name) + " has a button already"};
            }
        }
        button.placement = ReadPlacement(rows[i], place);
        buttons.push_back(button);
    }
    return buttons;
}

// Reads the text first and then tests its form, so the fault can quote the rejected value,
// shortened by Excerpt.
std::string ReadWebAddress(const nlohmann::json& object, const std::string& place,
                           std::string_view key) {
    const std::string url = ReadText(object, place, key);
    if (!IsWebAddress(url)) {
        throw ContentFault{PlaceOf(place, key),
                           Excerpt(url) + " is no web address (http or https, no spaces, at most " +
                               std::to_string(kMaxWebAddress) + " bytes)"};
    }
    return url;
}

FrameCounterSettings ReadFrameCounter(const nlohmann::json& doc) {
    const std::string place = "frameCounter";
    const nlohmann::json& counter = ReadObject(doc, "", place);
    FrameCounterSettings settings;
    // The lower bound of 1 rules out a target of zero frames per second.
    settings.targetFPS = ReadInt(counter, place, "targetFPS", 1, 1000);
    settings.readoutSeconds = ReadFloat(counter, place, "readoutSeconds", 0.1f, kMaxSeconds);
    return settings;
}

}  // namespace

// A fault thrown by one of the section readers leaves this function before the decorations
// collection is created.
MenuContent ReadMenuFile(const nlohmann::json& doc, ContentAssets& assets,
                         const ProgressionContent& progression) {
    MenuContent content;
    content.skinPicker = ReadSkinPicker(doc);
    content.upgradeShop = ReadUpgradeShop(doc, progression);
    content.privacyPolicyUrl =
        ReadWebAddress(ReadObject(doc, "", "links"), "links", "privacyPolicy");
    content.frameCounter = ReadFrameCounter(doc);
    // The minimum of 1 differs from the shop's 0: the menu draws one of these backdrops, so there
    // has to be one to draw.
    const nlohmann::json& rows = ReadArray(doc, "", "decorations", 1);
    auto& decorations = assets.staged.Create<TemplateCollection>("menu decorations");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string place = PlaceOf("decorations", i);
        decorations._templates.push_back(MonsterModelTemplate(ReadText(rows[i], place, "name"),
                                                              ReadText(rows[i], place, "mesh")));
    }
    // A plain pointer: the collection belongs to the staged assets and must outlive this content.
    content.decorations = &decorations;
    return content;
}

}  // namespace ma
