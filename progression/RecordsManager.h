#pragma once

#include "platform/Component.h"

namespace ma {

class GameMode;

// The best result of each game mode, kept in the preferences store under the mode's name; what
// it counts (kills, points, share destroyed) is the mode's own.
class RecordsManager : public Component {
public:
    // A missing record is created with 0. A stored record below 0, which no match makes, is
    // reported and set to 0.
    float GetRecord(const GameMode& mode) const;
    // Only a value strictly above the stored record is kept.
    void SetRecord(const GameMode& mode, float value);
};

}  // namespace ma
