#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "collectibles/PointsCollectible.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/SceneObject.h"
#include "scenes/Autopilot.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

// The whole match as the game plays it: the shipped city, built by the game's own registration,
// builders and wiring, played for a minute by the autopilot on a fixed random seed. Once a
// second the state of the match is hashed and compared with the committed golden file, so any
// change that alters how a match plays shows here, with the first second that differs. A change
// that alters the match on purpose rewrites the file with scripts/update-golden and says why in
// its commit.
namespace ma::test {
namespace {

constexpr int kSeconds = 60;
constexpr std::uint64_t kSeed = 20261224;
const char* const kLocation = "City";

std::filesystem::path GoldenFile() {
    return std::filesystem::path(MA_TESTS_DIR) / "scenes" / "golden" / "city-60s.txt";
}

// FNV-1a over the values in the order they are added.
class StateHash {
public:
    void Add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
            hash_ *= 0x100000001b3ull;
        }
    }
    // Exact: points and durability come from the content's numbers by the same steps on every
    // build, so any difference in them is a difference in play.
    void AddExact(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    // Positions are the physics integration of many small steps; on another build (the
    // sanitizer build runs unoptimised) the last bits may come out otherwise without any change
    // in play, so they count to the thousandth of a unit, far below what play can tell apart.
    void AddPosition(Vector3 p) {
        for (const float c : {p.x, p.y, p.z}) Add(std::llround(static_cast<double>(c) * 1000.0));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

struct Second {
    std::string hash;
    // For people reading a change of the golden file; not compared.
    std::string summary;
};

// Every monster's points, level and position and every collectible's state, in scene order.
Second Snapshot(Engine& engine) {
    StateHash hash;
    std::ostringstream summary;
    for (const MonsterController* monster : engine.FindComponents<MonsterController>(true)) {
        const MonsterPointsCounter* counter = monster->PointsCounter();
        const MonsterLevelController* level = monster->LevelController();
        const float points = counter ? counter->PointsAmount() : 0.0f;
        hash.Add(monster->object().activeInHierarchy());
        hash.AddExact(points);
        hash.Add(level ? level->CurrentLevelIndex() : -1);
        hash.AddPosition(monster->transform().position());
        summary << monster->object().name() << " " << std::lround(points) << " points level "
                << (level ? level->CurrentLevelIndex() : -1) << "; ";
    }
    int eaten = 0;
    const std::vector<PointsCollectible*> collectibles =
        engine.FindComponents<PointsCollectible>(true);
    for (const PointsCollectible* collectible : collectibles) {
        hash.Add(collectible->object().activeInHierarchy());
        hash.Add(collectible->IsDestroyed());
        hash.AddExact(collectible->DestroyProgress());
        eaten += collectible->IsDestroyed() ? 1 : 0;
    }
    summary << eaten << " of " << collectibles.size() << " collectibles eaten";
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.value()));
    return {hex, summary.str()};
}

std::vector<Second> PlayTheCity() {
    EngineSettings settings;
    settings.randomSeed = kSeed;
    TestEngine engine(settings);
    if (!RegisterGameScenesWithContent(engine, MA_CONTENT_DIR)) {
        ADD_FAILURE() << "the shipped content does not load";
        return {};
    }
    int buildIndex = -1;
    for (const auto& [index, entry] : engine.sceneRegistry().entries()) {
        if (entry.name == kLocation) buildIndex = index;
    }
    if (buildIndex < 0) {
        ADD_FAILURE() << "no scene \"" << kLocation << "\" in the scene list";
        return {};
    }
    engine.BuildScene(buildIndex);
    Autopilot autopilot(engine);
    engine.beforeFrame = [&] { autopilot.BeforeFrame(engine.frameSeconds); };
    std::vector<Second> seconds;
    for (int s = 0; s < kSeconds; ++s) {
        engine.Seconds(1.0f);
        seconds.push_back(Snapshot(engine));
    }
    EXPECT_EQ(Problems(engine.logged()), std::vector<std::string>{});
    return seconds;
}

void WriteGolden(const std::vector<Second>& seconds) {
    std::ofstream out(GoldenFile());
    out << "# " << kLocation << " played by the autopilot for " << kSeconds << " s, seed " << kSeed
        << ": second, state hash, what the state was. Rewritten by scripts/update-golden.\n";
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        out << i + 1 << " " << seconds[i].hash << " " << seconds[i].summary << "\n";
    }
}

std::vector<Second> ReadGolden() {
    std::vector<Second> seconds;
    std::ifstream in(GoldenFile());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int second = 0;
        Second read;
        fields >> second >> read.hash;
        std::getline(fields >> std::ws, read.summary);
        seconds.push_back(read);
    }
    return seconds;
}

TEST(GoldenMatchTest, TheCityPlaysSecondBySecondAsTheGoldenFileSays) {
    const std::vector<Second> played = PlayTheCity();
    ASSERT_EQ(played.size(), static_cast<std::size_t>(kSeconds));
    if (const char* update = std::getenv("MA_UPDATE_GOLDEN"); update && *update) {
        WriteGolden(played);
        GTEST_SKIP() << "rewrote " << GoldenFile();
    }
    const std::vector<Second> golden = ReadGolden();
    ASSERT_EQ(golden.size(), played.size())
        << GoldenFile() << " is missing or incomplete; scripts/update-golden writes it";
    for (std::size_t i = 0; i < played.size(); ++i) {
        if (played[i].hash == golden[i].hash) continue;
        ADD_FAILURE() << "the match first differs at second " << i + 1
                      << "\n  golden: " << golden[i].hash << " " << golden[i].summary
                      << "\n  played: " << played[i].hash << " " << played[i].summary
                      << "\nIf the change is meant to alter the match, run scripts/update-golden "
                         "and say why in the commit.";
        return;
    }
}

}  // namespace
}  // namespace ma::test
