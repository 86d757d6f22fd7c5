#pragma once

namespace ma {

// How a navigation mesh is built, how many agents may walk on it and how their crowd is stepped.
// Distances in world units.
struct NavMeshBuildSettings {
    // The agent the mesh is built for: the mesh keeps `agentRadius` away from walls and edges.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlopeDegrees = 45.0f;
    // The voxel grid the ground is sampled on; smaller is finer and slower to build.
    float cellSize = 0.25f;
    float cellHeight = 0.2f;
    // The mesh is built in square tiles of this many cells a side, several at once.
    int tileCells = 256;
    // How many agents may be on the mesh at once, and the largest agent radius among them.
    int maxAgents = 256;
    float maxAgentRadius = 2.0f;
    // The most new paths the crowd starts planning in one step (0: no limit); more requests
    // wait for the next steps, oldest first, while their agents walk on.
    int pathRequestsPerStep = 0;
    // The crowd steers its agents once this much game time has gathered (0: every frame); in
    // the frames between, each walking agent's object goes on along the agent's velocity.
    float crowdStepSeconds = 0.0f;
    // How far from the mesh a destination may lie and still be reached (its nearest point on
    // the mesh is used), and how far an agent may stand from the mesh when it is placed.
    float destinationSearchRadius = 25.0f;
    float placementSearchRadius = 2.0f;
};

}  // namespace ma
