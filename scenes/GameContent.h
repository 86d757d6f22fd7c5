#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Gradient.h"
#include "platform/Vector3.h"

namespace ma {

class GameEvent;
class IntValue;
class LevelSystem;
class PointsCollectibleInfo;
class UpgradeSO;
class WalletSO;

// The map rectangle a monster may occupy, world x and z.
struct MapRect {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;
    bool Contains(Vector3 p) const {
        return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ;
    }
};

// How a prop goes when eaten: shrinking to nothing, or bursting into its pieces.
enum class DestroyStyle { Shrink, Parts };

struct PropPlacement {
    std::string kind;
    Vector3 position;
    Vector3 size;
    DestroyStyle destroyStyle = DestroyStyle::Shrink;
};

// One location's layout, from its own content file.
struct LocationLayout {
    MapRect map;
    Vector3 playerSpawn;
    std::vector<PropPlacement> props;
};

// The channels of a match, by what they mean.
struct MatchChannels {
    GameEvent* levelStarted = nullptr;
    // Raised by the countdown when it is over.
    GameEvent* countdownOver = nullptr;
    GameEvent* gameplayStarted = nullptr;
    GameEvent* playerWin = nullptr;
    GameEvent* playerLose = nullptr;
    GameEvent* levelEnd = nullptr;
    GameEvent* paused = nullptr;
    GameEvent* resumed = nullptr;
    GameEvent* playerDied = nullptr;
    GameEvent* balanceChanged = nullptr;
};

// Who the player is in a match, until the identity dealer deals every monster its own.
struct PlayerIdentity {
    std::string nickname;
    Color color;
};

// The texts that pop up over the player with the points of each bite. Positions and scales are
// local to the monster, so they grow with it.
struct BiteTextSettings {
    int texts = 1;
    std::string prefix;
    std::string postfix;
    Vector3 from;
    Vector3 to;
    // Scale for a bite of 0 and for maxPoints and above.
    Vector3 minScale;
    Vector3 maxScale;
    Vector3 endScale;
    float seconds = 1.0f;
    float maxPoints = 20.0f;
    int tries = 5;
    Gradient gradient;
};

struct HudSettings {
    // One count-up of the points display.
    float pointsCountUpSeconds = 0.5f;
    BiteTextSettings bites;
};

// The game's content once loaded: the data assets (owned by the engine's asset store) and the
// plain layouts the builders place.
struct GameContent {
    LevelSystem* levels = nullptr;
    std::map<std::string, const PointsCollectibleInfo*> kinds;
    const PointsCollectibleInfo* mutagenKind = nullptr;
    UpgradeSO* powerUpgrade = nullptr;
    UpgradeSO* moveSpeedUpgrade = nullptr;
    WalletSO* wallet = nullptr;
    IntValue* countdownSeconds = nullptr;
    IntValue* matchSeconds = nullptr;
    IntValue* pauseSeconds = nullptr;
    IntValue* resumeSeconds = nullptr;
    IntValue* repairSeconds = nullptr;
    float goVisibleSeconds = 0.5f;
    MatchChannels channels;
    PlayerIdentity player;
    HudSettings hud;
    // By the location scene's name.
    std::map<std::string, LocationLayout> locations;
};

}  // namespace ma
