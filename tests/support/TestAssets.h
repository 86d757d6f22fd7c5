#pragma once

#include <vector>

namespace BalanceSystem {
class BotType;
}

namespace ma {
class Engine;
class LevelSystem;
class MonsterPointsCounter;
class PointsCollectibleInfo;
}  // namespace ma

namespace ma::test {

// A level table whose row i costs prices[i] and scales the monster to 1 + scaleStep * i.
LevelSystem& MakeLevelTable(Engine& engine, const std::vector<float>& prices,
                            float scaleStep = 0.5f);

// A kind of eatable object; the defaults are the kind's own.
PointsCollectibleInfo& MakeKind(Engine& engine, int minLevel, float points,
                                float timeToDestroy = 0.0f, int momentalDestroyAfterLevel = 0,
                                float maxMultiply = 2.0f);

// A kind of bot whose multiples of the player's points lie in [minPower, maxPower].
BalanceSystem::BotType& MakeBotType(Engine& engine, float minPower, float maxPower,
                                    float reducePowerValue = 0.0f);

// Sets the points to exactly `points` through the counter's own operation.
void SetPoints(MonsterPointsCounter& counter, float points);

}  // namespace ma::test
