#pragma once

#include <map>
#include <string>

#include "scenes/BotsContent.h"
#include "scenes/CollectiblesContent.h"
#include "scenes/GameModesContent.h"
#include "scenes/HudContent.h"
#include "scenes/LocationLayout.h"
#include "scenes/LooksContent.h"
#include "scenes/MatchContent.h"
#include "scenes/MenuContent.h"
#include "scenes/MonsterContent.h"
#include "scenes/ProgressionContent.h"
#include "scenes/RanksContent.h"
#include "scenes/RewardsContent.h"
#include "scenes/RosterContent.h"
#include "scenes/ServicesContent.h"
#include "scenes/SkinsContent.h"
#include "scenes/TutorialContent.h"
#include "scenes/WorldContent.h"

namespace ma {

// The game's content once loaded, by subsystem: the data assets (owned by the engine's asset
// store) and the plain settings and layouts the builders place. Each part sits beside the reader
// of the file it comes from.
struct GameContent {
    MonsterContent monster;
    CollectiblesContent collectibles;
    ProgressionContent progression;
    GameModesContent modes;
    MatchContent match;
    HudContent hud;
    ServicesContent services;
    SkinsContent skins;
    RewardsContent rewards;
    BotsContent bots;
    MenuContent menu;
    RosterContent roster;
    RanksContent ranks;
    TutorialContent tutorial;
    WorldContent world;
    LooksContent looks;
    // By the location scene's name.
    std::map<std::string, LocationLayout> locations;
};

}  // namespace ma
