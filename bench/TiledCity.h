/*
 * Builds a larger location by repeating one on a grid of tiles. Props are copied with a shifted
 * position; road waypoints also need their links renumbered, because they refer to each other by
 * index in one shared list.
 */
#pragma once

#include <algorithm>

#include "scenes/LocationLayout.h"

namespace ma::bench {

// The location copied nx × nz times, tile beside tile, centred on the original: its props, and
// with `ambient` its road network, car tracks and the soldiers' spawn points (of the middle
// tile only, so that soldiers come in where the monsters are).
inline LocationLayout Tiled(const LocationLayout& city, int nx, int nz, bool ambient = false) {
    const float width = city.map.maxX - city.map.minX;
    const float depth = city.map.maxZ - city.map.minZ;
    LocationLayout tiled;
    tiled.spawns = city.spawns;
    tiled.map = city.map;
    if (ambient) {
        tiled.ambient.traffic = city.ambient.traffic;
        // The loop appends a copy for each tile, the middle one included, so the original entries
        // have to go first or they would appear twice.
        tiled.ambient.traffic.waypoints.clear();
        tiled.ambient.traffic.spawnPoints.clear();
        tiled.ambient.army = city.ambient.army;
    }
    for (int ix = 0; ix < nx; ++ix) {
        for (int iz = 0; iz < nz; ++iz) {
            // The halving is done in whole numbers: nx = 3 gives shifts of -1, 0 and 1 widths, nx
            // = 2 gives -1 and 0. One tile thus always stays in place.
            const Vector3 offset{(static_cast<float>(ix) - static_cast<float>(nx / 2)) * width,
                                 0.0f,
                                 (static_cast<float>(iz) - static_cast<float>(nz / 2)) * depth};
            for (PropPlacement p : city.props) {
                p.position += offset;
                tiled.props.push_back(p);
            }
            tiled.map.minX = std::min(tiled.map.minX, city.map.minX + offset.x);
            tiled.map.maxX = std::max(tiled.map.maxX, city.map.maxX + offset.x);
            tiled.map.minZ = std::min(tiled.map.minZ, city.map.minZ + offset.z);
            tiled.map.maxZ = std::max(tiled.map.maxZ, city.map.maxZ + offset.z);
            if (!ambient) continue;
            TrafficLayout& traffic = tiled.ambient.traffic;
            // Taken before this tile's waypoints are added. With 40 waypoints per tile, index 5
            // becomes 45 in the second tile; a negative index means no link and stays -1.
            const int first = static_cast<int>(traffic.waypoints.size());
            const auto shifted = [first](int index) { return index < 0 ? -1 : index + first; };
            for (TrafficWaypoint w : city.ambient.traffic.waypoints) {
                w.position += offset;
                w.next = shifted(w.next);
                w.previous = shifted(w.previous);
                w.link = shifted(w.link);
                traffic.waypoints.push_back(w);
            }
            for (const int index : city.ambient.traffic.spawnPoints) {
                traffic.spawnPoints.push_back(index + first);
            }
            for (CarTrack track : city.ambient.carTracks) {
                for (Vector3& point : track.points) point += offset;
                tiled.ambient.carTracks.push_back(track);
            }
        }
    }
    // Keeps the amount per tile the same: a 3 by 3 grid spawns 9 times as many.
    if (ambient) tiled.ambient.traffic.amountToSpawn *= nx * nz;
    return tiled;
}

}  // namespace ma::bench
