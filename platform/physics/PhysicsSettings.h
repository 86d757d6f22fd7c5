#pragma once

#include "platform/Vector3.h"

namespace ma {

struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // The map's ground: an endless plane at this height that dynamic bodies rest on. It is no
    // collider, so it reports no contacts and queries do not find it.
    bool groundEnabled = true;
    float groundHeight = 0.0f;
    // Side of the static grid's finest cells, about four times a typical prop: a search costs
    // mostly per row of cells it reads, so fewer, larger rows beat reading fewer props.
    float cellSize = 10.0f;
    // Side of the cells in which many moving colliders are paired with one another.
    float movingCellSize = 8.0f;
    // Share of the pressing speed taken off the sliding speed at each contact.
    float friction = 0.6f;
    // Penetration left in place when bodies are separated, so that a resting contact stays
    // touching from step to step instead of flickering between enter and exit.
    float contactSlop = 0.005f;
    int solverIterations = 4;
    // How far around a moving collider its static neighbours are gathered, the area leaning
    // and reaching ahead along its course: it may travel nearly three times this far on that
    // course (and this far off it) before they are gathered again.
    float neighbourMargin = 2.0f;
};

}  // namespace ma
