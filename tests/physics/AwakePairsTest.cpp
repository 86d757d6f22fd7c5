#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "platform/physics/AwakePairs.h"

namespace ma {
namespace {

// Against every pair tested: boxes of many sizes (some spanning far more cells than a box may
// be filed in, some with broken bounds), crowded into a small area and spread over a large one.
TEST(AwakePairsTest, FindsEveryOverlappingPairOnceAsABruteForcePassDoes) {
    std::mt19937 random(5);
    for (const float side : {20.0f, 400.0f}) {
        std::uniform_real_distribution<float> coordinate(-side, side);
        std::uniform_real_distribution<float> size(0.1f, 3.0f);
        std::vector<Aabb> boxes;
        for (int i = 0; i < 600; ++i) {
            const Vector3 c{coordinate(random), size(random), coordinate(random)};
            const float h = i % 97 == 0 ? 60.0f : size(random);
            boxes.push_back({{c.x - h, c.y - 1, c.z - h}, {c.x + h, c.y + 1, c.z + h}});
        }
        constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
        boxes[10] = {{kNaN, 0, kNaN}, {kNaN, 1, kNaN}};
        boxes[11].max.x = std::numeric_limits<float>::infinity();

        std::vector<AwakePairs::Pair> expected;
        for (std::uint32_t i = 0; i < boxes.size(); ++i) {
            for (std::uint32_t j = i + 1; j < boxes.size(); ++j) {
                if (boxes[i].Overlaps(boxes[j])) expected.emplace_back(i, j);
            }
        }
        AwakePairs pairs(4.0f);
        std::vector<AwakePairs::Pair> found;
        pairs.Find(boxes, found);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << "side " << side;
        EXPECT_GT(expected.size(), 50u);
    }
}

}  // namespace
}  // namespace ma
