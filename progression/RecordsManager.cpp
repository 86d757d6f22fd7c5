/*
 * Reads and raises the per-mode best results straight in the preferences store, holding no copy of
 * its own.
 */
#include "progression/RecordsManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Excerpt.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/TextFormat.h"
#include "progression/GameMode.h"

namespace ma {

float RecordsManager::GetRecord(const GameMode& mode) const {
    Preferences& preferences = engine().preferences();
    const std::string key = mode.RecordKey();
    if (!preferences.HasKey(key)) preferences.SetFloat(key, 0.0f);
    const float record = preferences.GetFloat(key, 0.0f);
    // NaN fails this comparison too, so it is replaced by 0 just as a negative record is.
    if (record >= 0.0f) return record;
    engine().log().Warning("records: the stored " + Excerpt(key) + " is " + ToText(record) +
                           ", below 0; it is set to 0");
    preferences.SetFloat(key, 0.0f);
    return 0.0f;
}

void RecordsManager::SetRecord(const GameMode& mode, float value) {
    // GetRecord creates or repairs the entry first. With 12 stored, 12 writes nothing and 13
    // replaces it.
    if (value > GetRecord(mode)) engine().preferences().SetFloat(mode.RecordKey(), value);
}

}  // namespace ma
