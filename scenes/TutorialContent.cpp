/*
 * Reads the tutorial's timings and the tap hint's area into plain fields, except the hint's
 * duration, which becomes a shared staged value because a timer refers to it by pointer.
 */
#include "scenes/TutorialContent.h"

#include <nlohmann/json.hpp>

#include "foundations/IntValue.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {
// Shared upper limit for the animation lengths.
constexpr float kMaxSeconds = 60.0f;
}  // namespace

TutorialContent ReadTutorialFile(const nlohmann::json& doc, ContentAssets& assets) {
    TutorialContent content;
    // Kept in a local until the end, so the staged value is created only after all the fields have
    // been read.
    const int hint = ReadInt(doc, "", "hintSeconds", 1, 600);
    content.longBiteSeconds = ReadInt(doc, "", "longBiteSeconds", 0, 3600);
    const nlohmann::json& character = ReadObject(doc, "", "character");
    content.turnSeconds = ReadFloat(character, "character", "turnSeconds", 0.0f, kMaxSeconds);
    content.moveSeconds = ReadFloat(character, "character", "moveSeconds", 0.0f, kMaxSeconds);
    content.cloudSeconds =
        ReadFloat(ReadObject(doc, "", "cloud"), "cloud", "scaleSeconds", 0.0f, kMaxSeconds);
    const nlohmann::json& tap = ReadObject(doc, "", "tap");
    // A tap of no length would repeat without end within one frame.
    content.tapSeconds = ReadFloat(tap, "tap", "seconds", 0.05f, kMaxSeconds);
    // A share from 0 to 1, where 1 stands for the whole area.
    content.tapArea = ReadFloat(tap, "tap", "area", 0.0f, 1.0f);
    content.hintSeconds = &assets.staged.Create<IntValue>("tutorial hint seconds");
    content.hintSeconds->SetValue(hint);
    return content;
}

}  // namespace ma
