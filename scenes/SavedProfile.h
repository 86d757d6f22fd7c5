#pragma once

#include <string>
#include <vector>

namespace ma {

class Preferences;
struct GameContent;

// An upgrade as bought so far.
struct UpgradeProgress {
    std::string name;
    int level = 0;
    float value = 0.0f;
    int price = 0;
};

// A skin and how far its unlock has come.
struct SkinProgress {
    std::string name;
    float points = 0.0f;
    float pointsToUnlock = 0.0f;
    // Of the points to unlock, from 0; 100 and more: unlocked.
    float percent = 0.0f;
    bool unlocked = false;
};

// A game mode's location progress and record.
struct ModeProgress {
    std::string name;
    bool tutorial = false;
    // Locations won so far, of the mode's list.
    int completed = 0;
    std::vector<int> locations;
    // The build index its next match plays.
    int next = -1;
    // What the record counts: "points", "kills" or "destroyed" (a percentage).
    std::string recordKind;
    float record = 0.0f;
};

// The player's profile as saved: what a match changes and the status command shows.
struct SavedProfile {
    int rankNumber = 0;
    int stars = 0;
    // The stars total where the next rank begins; -1 at the last rank.
    int nextRankStars = -1;
    int coins = 0;
    std::vector<UpgradeProgress> upgrades;
    std::vector<SkinProgress> skins;
    std::string wornSkin;
    // The skin the unlock progress is at. Once it is unlocked, the next match's unlock screen
    // moves on to the skin after it, if there is one.
    std::string earningSkin;
    // The tutorial first, then the selectable modes in order.
    std::vector<ModeProgress> modes;
    // The mode the next match is played in (the tutorial until it is complete).
    std::string pickedMode;
    bool tutorialCompleted = false;
    // The number of the next match, as the analytics reports carry it.
    int matchNumber = 1;

    const ModeProgress* Mode(const std::string& name) const;
    const SkinProgress* Skin(const std::string& name) const;
    // The skin after `name` in the catalogue; null after the last.
    const SkinProgress* SkinAfter(const std::string& name) const;
    // The skin the next match's points go to; null once every skin is unlocked.
    const SkinProgress* SkinToEarn() const;
};

// Reads the profile through the game's own data assets, so it is what the game would see;
// their getters store their defaults where the game's rules say so.
SavedProfile ReadSavedProfile(const GameContent& content, Preferences& preferences);

}  // namespace ma
