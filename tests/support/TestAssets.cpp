/*
 * Creates gameplay assets from values the test picks instead of from content files. The assets
 * live in the engine's store, so the returned references are good only while that engine exists.
 */
#include "support/TestAssets.h"

#include "bots/BotType.h"
#include "monster/Level.h"
#include "monster/LevelSystem.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"

namespace ma::test {

LevelSystem& MakeLevelTable(Engine& engine, const std::vector<float>& prices, float scaleStep) {
    auto& table = engine.assets().Create<LevelSystem>("test levels");
    for (std::size_t i = 0; i < prices.size(); ++i) {
        // With the default step of 0.5, rows 0, 1 and 2 get the scales 1, 1.5 and 2.
        table._levels.emplace_back(prices[i], 1.0f + scaleStep * static_cast<float>(i));
    }
    return table;
}

PointsCollectibleInfo& MakeKind(Engine& engine, int minLevel, float points, float timeToDestroy,
                                int momentalDestroyAfterLevel, float maxMultiply) {
    auto& kind = engine.assets().Create<PointsCollectibleInfo>("test kind");
    kind.Init(minLevel, points, timeToDestroy, momentalDestroyAfterLevel, maxMultiply);
    return kind;
}

BalanceSystem::BotType& MakeBotType(Engine& engine, float minPower, float maxPower,
                                    float reducePowerValue) {
    auto& type = engine.assets().Create<BalanceSystem::BotType>("test bot type");
    type._minPower = minPower;
    type._maxPower = maxPower;
    type._reducePowerValue = reducePowerValue;
    return type;
}

// The temporary Level carries the points in its price slot, the same slot MakeLevelTable fills
// from prices; its scale is left at 0.
void SetPoints(MonsterPointsCounter& counter, float points) {
    counter.ChangeLevel(Level(points, 0.0f));
}

}  // namespace ma::test
