#include "scenes/MenuContent.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Excerpt.h"
#include "progression/TemplateCollection.h"
#include "scenes/ContentFields.h"
#include "scenes/MonsterBuilder.h"

namespace ma {

namespace {

constexpr float kMaxSeconds = 60.0f;

SkinPickerForm ReadForm(const nlohmann::json& picker, const std::string& place) {
    const std::string form = ReadText(picker, place, "form");
    if (form == "flat") return SkinPickerForm::Flat;
    if (form == "3d") return SkinPickerForm::Stage3D;
    throw ContentFault{PlaceOf(place, "form"), Excerpt(form) + " is no form (\"flat\" or \"3d\")"};
}

SkinPickerContent ReadSkinPicker(const nlohmann::json& doc) {
    const std::string place = "skinPicker";
    const nlohmann::json& picker = ReadObject(doc, "", place);
    SkinPickerContent content;
    content.form = ReadForm(picker, place);

    const std::string swipePlace = PlaceOf(place, "swipe");
    const nlohmann::json& swipe = ReadObject(picker, place, "swipe");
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
    content.sensivity = ReadFloat(stage, stagePlace, "sensivity", 0.0001f, 100.0f);

    const std::string bottlePlace = PlaceOf(place, "bottle");
    const nlohmann::json& bottle = ReadObject(picker, place, "bottle");
    content.bottleOpenDuration = ReadFloat(bottle, bottlePlace, "openDuration", 0.01f, kMaxSeconds);
    content.bottleEndHeight =
        ReadFloat(bottle, bottlePlace, "endHeight", -kContentMaxCoordinate, kContentMaxCoordinate);
    return content;
}

}  // namespace

MenuContent ReadMenuFile(const nlohmann::json& doc, ContentAssets& assets) {
    MenuContent content;
    content.skinPicker = ReadSkinPicker(doc);
    const nlohmann::json& rows = ReadArray(doc, "", "decorations", 1);
    auto& decorations = assets.staged.Create<TemplateCollection>("menu decorations");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string place = PlaceOf("decorations", i);
        decorations._templates.push_back(MonsterModelTemplate(ReadText(rows[i], place, "name"),
                                                              ReadText(rows[i], place, "mesh")));
    }
    content.decorations = &decorations;
    return content;
}

}  // namespace ma
