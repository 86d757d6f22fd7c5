#pragma once

namespace ma {

class MonsterLevelController;

// How far up the level table a monster is: level index / last index, clamped to 0..1. Shape and
// speed grow along it. A single-row table has no fraction; it reads as 0 there.
float LevelFraction(const MonsterLevelController& levelController);

}  // namespace ma
