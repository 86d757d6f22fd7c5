#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Vector3.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshHit.h"

namespace ma {

struct NavMeshSource;

// A navigation mesh: the walkable polygons of a ground, with the queries agents and game code
// ask of it. Built once from a source and never changed; the library's objects stay behind the
// interface so that including this header stays cheap.
class NavMesh {
public:
    // Builds the mesh for the source's ground and obstacles, tiles in parallel. nullptr, with
    // `error` saying what was wrong, when the source or the settings cannot make a mesh.
    static std::unique_ptr<NavMesh> Build(const NavMeshSource& source,
                                          const NavMeshBuildSettings& settings, std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point of the mesh within `maxDistance` of `source`, on polygons whose area is
    // in `areaMask`.
    bool SamplePosition(Vector3 source, float maxDistance, int areaMask, NavMeshHit& hit) const;
    // The corners of the shortest path between the mesh points nearest `from` and `to` (within
    // the destination search radius), both ends included. When `to` cannot be reached the path
    // ends at the reachable point nearest to it and `complete` is false. False when either end
    // has no mesh near or the mesh has no polygons.
    bool CalculatePath(Vector3 from, Vector3 to, int areaMask, std::vector<Vector3>& corners,
                       bool* complete = nullptr) const;

    const NavMeshBuildSettings& settings() const { return settings_; }
    int tileCount() const { return tileCount_; }
    int polygonCount() const { return polygonCount_; }
    // Wall-clock seconds the build took.
    double buildSeconds() const { return buildSeconds_; }

    // The library's mesh and query, for the crowd of this folder.
    struct Detour;
    Detour& detour() const { return *detour_; }

private:
    NavMesh();

    std::unique_ptr<Detour> detour_;
    NavMeshBuildSettings settings_;
    int tileCount_ = 0;
    int polygonCount_ = 0;
    double buildSeconds_ = 0.0;
};

}  // namespace ma
