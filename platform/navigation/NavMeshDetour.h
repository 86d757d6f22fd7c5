#pragma once

// The library's side of a NavMesh. Included only by this folder's sources.

#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"
#include "platform/navigation/NavMesh.h"

namespace ma {

struct NavMesh::Detour {
    Detour();
    ~Detour();
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
};

namespace navmesh {

// Area i of an area mask is polygon flag 1 << i; every area when the mask is -1.
dtQueryFilter FilterFor(int areaMask);
inline const float* Raw(const Vector3& v) {
    return &v.x;
}
inline Vector3 FromRaw(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace navmesh
}  // namespace ma
