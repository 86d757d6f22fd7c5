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
    // The most new paths the crowd starts planning in one step (0: no limit), shared out among
    // the turns of its groups; more requests wait for the next turns, oldest first, while their
    // agents walk on.
    int pathRequestsPerStep = 0;
    // The crowd steers its agents once this much game time has gathered (0: every frame); in
    // the frames between, each walking agent's object goes on along the agent's velocity.
    float crowdStepSeconds = 0.0f;
    // A crowd stepped less often than every frame steps its agents in this many groups (1 to 8,
    // taken when the mesh is built), their turns spread evenly over a step: each frame carries
    // a share of the steering. An agent's group follows its place in the crowd; in a group's
    // step the agents of the others are steered around where they stood at their own last step.
    int crowdStepGroups = 1;
    // How far from the mesh a destination may lie and still be reached (its nearest point on
    // the mesh is used), and how far an agent may stand from the mesh when it is placed.
    float destinationSearchRadius = 25.0f;
    float placementSearchRadius = 2.0f;
};

}  // namespace ma
