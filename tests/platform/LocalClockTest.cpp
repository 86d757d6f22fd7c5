/*
 * Checks a clock that follows the system's time and zone until Set or Advance fixes it, and from
 * then on moves only when advanced. One test runs it inside an Engine, the others use it directly.
 * Local times are also stored and read back, either with the offset given to Set or with that of
 * the system's zone. The zone test changes TZ for the whole process, so it restores it afterwards.
 */
#include "platform/LocalClock.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace ma {
namespace {

// A run that must not depend on when it happens: the engine's clock starts at the given moment
// and moves with the frames' real time only, whatever the game's time scale.
TEST(LocalClockTest, AnEnginesSimulatedClockAdvancesWithTheFramesOnly) {
    EngineSettings settings;
    settings.simulatedClockStart = DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc);
    Engine engine(settings);
    EXPECT_EQ(engine.clock().UtcNow(), DateTime(2026, 1, 1, 12, 0, 0));
    for (int i = 0; i < 50; ++i) engine.Step(0.02f);
    engine.time().SetTimeScale(0.0f);
    for (int i = 0; i < 25; ++i) engine.Step(0.02f);
    // 50 and 25 frames of 0.02 s make 1.5 s, including those at time scale zero. The comparison is
    // exact to the tick although 0.02f is not exactly 0.02.
    EXPECT_EQ(engine.clock().UtcNow(), DateTime(2026, 1, 1, 12, 0, 0).AddSeconds(1.5));
    EXPECT_EQ(engine.clock().Now().UtcOffsetSeconds(), 0);
    EXPECT_EQ(Engine().clock().IsSet(), false) << "without it, the system's clock";
}

TEST(LocalClockTest, SetClockStandsStillAndAdvancesExactly) {
    LocalClock clock;
    const DateTime start(2024, 3, 10, 8, 0, 0, DateTimeKind::Local);
    // The offset passed here counts, not one from the start time: eight o'clock at two hours ahead
    // is six o'clock UTC.
    clock.Set(start, 2 * 3600);
    EXPECT_TRUE(clock.IsSet());
    EXPECT_EQ(clock.Now(), start);
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.Now().UtcOffsetSeconds(), 2 * 3600);
    EXPECT_EQ(clock.UtcOffsetSeconds(), 2 * 3600);
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 10, 6, 0, 0));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);

    // Fifty steps must add up to one second with no tick lost to rounding, although 0.02 has no
    // exact binary form.
    for (int frame = 0; frame < 50; ++frame) clock.Advance(0.02);
    EXPECT_EQ((clock.Now() - start).Ticks(), DateTime::kTicksPerSecond);
    clock.Advance(30 * 60);
    EXPECT_DOUBLE_EQ((clock.Now() - start).TotalMinutes(), 30.0 + 1.0 / 60.0);
}

TEST(LocalClockTest, SetWithAUtcTimeShowsItInTheGivenZone) {
    LocalClock clock;
    // The kind decides how Set reads the time. A UTC time is shifted into the zone, so 23:00
    // becomes 02:00 on the next day.
    clock.Set(DateTime(2024, 3, 10, 23, 0, 0, DateTimeKind::Utc), 3 * 3600);
    EXPECT_EQ(clock.Now(), DateTime(2024, 3, 11, 2, 0, 0));
}

TEST(LocalClockTest, FollowsTheSystemClockAndZoneUntilSet) {
    LocalClock clock;
    EXPECT_FALSE(clock.IsSet());
    // The system's time is read several times in a row, so the comparisons below allow five
    // seconds between the readings.
    const std::time_t before = std::time(nullptr);
    const DateTime utc = clock.UtcNow();
    const DateTime local = clock.Now();
    std::tm parts{};
    localtime_r(&before, &parts);
    EXPECT_EQ(clock.UtcOffsetSeconds(), parts.tm_gmtoff);
    EXPECT_EQ(local.UtcOffsetSeconds(), parts.tm_gmtoff);
    const double sinceEpoch = (utc - DateTime(DateTime::kUnixEpochTicks)).TotalSeconds();
    EXPECT_NEAR(sinceEpoch, static_cast<double>(before), 5.0);
    EXPECT_NEAR((local - utc).TotalSeconds(), static_cast<double>(parts.tm_gmtoff), 5.0);

    // Leaves the clock in the year 2000, so a time after 2020 shows that the reset really went
    // back to the system's.
    clock.Set(DateTime(2000, 1, 1));
    clock.ResetToSystem();
    EXPECT_FALSE(clock.IsSet());
    EXPECT_GT(clock.Now(), DateTime(2020, 1, 1));
}

TEST(LocalClockTest, AdvancingTheSystemClockFixesIt) {
    LocalClock clock;
    const DateTime before = clock.Now();
    // Advancing an unset clock starts from the system's present time and stops following it.
    clock.Advance(3600);
    EXPECT_TRUE(clock.IsSet());
    EXPECT_NEAR((clock.Now() - before).TotalSeconds(), 3600.0, 5.0);
}

TEST(LocalClockTest, StoredLocalTimeReadsBack) {
    LocalClock clock;
    // 18:45 at four hours behind is stored as 22:45 UTC, and the clock's own offset brings it back
    // to 18:45.
    clock.Set(DateTime(2024, 6, 1, 18, 45, 0), -4 * 3600);
    const std::int64_t stored = clock.Now().ToBinary();
    EXPECT_LT(stored, 0);
    const std::optional<DateTime> restored = clock.FromBinary(stored);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(*restored, clock.Now());
    EXPECT_EQ(restored->Kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.FromBinary(0), DateTime::MinValue());
}

// Restores the process's time zone after a test that switches it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ at once.
        tzset();
    }
    ~ScopedTimeZone() {
        // A variable that was not set is removed again, since an empty TZ is not the same as none.
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// One of the two moments lies in the other half of the year from today, so decoding with
// today's offset instead of the one at the stored moment would be an hour off.
TEST(LocalClockTest, SystemZoneDecodesWithTheOffsetOfTheStoredMoment) {
    // Without the zone's data the C library could not supply Berlin's offsets and the test would
    // fail for no fault of the clock.
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin"))
        GTEST_SKIP() << "no time zone data";
    // Must live until the last decoding, as its destructor switches the zone back. The clock is
    // never set, so it looks up offsets in this zone.
    const ScopedTimeZone zone("Europe/Berlin");
    const LocalClock clock;
    const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Local, 3600);
    const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Local, 7200);
    for (const DateTime& stored : {winter, summer}) {
        const std::optional<DateTime> restored = clock.FromBinary(stored.ToBinary());
        ASSERT_TRUE(restored.has_value());
        EXPECT_EQ(restored->Ticks(), stored.Ticks());
        EXPECT_EQ(restored->UtcOffsetSeconds(), stored.UtcOffsetSeconds());
    }
}

}  // namespace
}  // namespace ma
