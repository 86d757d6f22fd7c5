#pragma once

#include <vector>

#include "platform/AssetStore.h"
#include "platform/Vector3.h"

namespace ma {

// The spawn points of a location: where a monster may be put at the start of a match and when
// a bot comes back.
class SpawnPointsPreset : public DataAsset {
public:
    class MonsterSpawnPoint {
    public:
        // World position.
        Vector3 _position;
        // Euler angles, degrees.
        Vector3 _rotation;

        Vector3 Position() const { return _position; }
        Vector3 Rotation() const { return _rotation; }
    };

    std::vector<MonsterSpawnPoint> _spawnPoints;

    const std::vector<MonsterSpawnPoint>& SpawnPoints() const { return _spawnPoints; }
};

}  // namespace ma
