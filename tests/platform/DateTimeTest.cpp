/*
 * Pins down DateTime as a count of ticks, ten million to the second, that starts at the first
 * moment of year 1 and stays between 0 and kMaxTicks. The tests go from calendar fields to ticks
 * and back, then through ToBinary and FromBinary, and end with differences and additions. The
 * binary form of a local time holds its UTC moment but not its offset, so the reader has to supply
 * one. Comparisons go by ticks, which is why the kind is checked separately.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ma {
namespace {

constexpr std::int64_t kTicksPerHour = 3600 * DateTime::kTicksPerSecond;

TEST(DateTimeTest, CalendarDatesMapToTicksAndBack) {
    // The rows cover both ends of the span, a leap day, and 1900, which has no 29 February. For
    // example, the end of 29 February 2000 is 60 days less one second after 1 January: 5,183,999
    // seconds, or 51,839,990,000,000 ticks more than the row above. The last row lies 9,999,999
    // ticks below the maximum because the constructor gives the first tick of a second.
    const struct {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, DateTime::kUnixEpochTicks},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
        {2000, 2, 29, 23, 59, 59, 630'874'655'990'000'000},
        {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000},
        {2024, 12, 31, 12, 34, 56, 638'712'452'960'000'000},
        {9999, 12, 31, 23, 59, 59, DateTime::kMaxTicks - 9'999'999},
    };
    for (const auto& c : cases) {
        const DateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(date.Ticks(), c.ticks) << c.year << '-' << c.month << '-' << c.day;
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
    }
}

TEST(DateTimeTest, FieldsOutOfRangeCarryOverAndTheSpanIsClamped) {
    // Each field may overflow into the next larger one: month 13 is January of the next year, day
    // 0 is the last day of the month before, and second 60 carries through minute and hour into
    // the day.
    EXPECT_EQ(DateTime(2023, 13, 1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 3, 0), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 1, 23, 59, 60), DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime(2024, 0, 1), DateTime(2023, 12, 1));
    EXPECT_EQ(DateTime(0, 1, 1).Ticks(), 0);
    // A year past the end lands on the start of the last whole second, not on kMaxTicks itself.
    EXPECT_EQ(DateTime(10000, 1, 1).Ticks(), DateTime::kMaxTicks - 9'999'999);
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
}

TEST(DateTimeTest, MinValueEncodesAsZero) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::MinValue().ToBinary(), 0);
    // The offset of an hour has no effect here, since zero carries no local flag.
    const auto decoded = DateTime::FromBinary(0, 3600);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, DateTime::MinValue());
    EXPECT_EQ(decoded->Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeTest, BinaryEncodingFlagsTheKind) {
    const std::int64_t ticks = DateTime(2000, 1, 1).Ticks();
    EXPECT_EQ(DateTime(ticks).ToBinary(), ticks);
    // Bit 62 is free for the flag: the largest tick count, about 3.16e18, is below 2^62, about
    // 4.61e18.
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Utc).ToBinary(), ticks | (std::int64_t{1} << 62));
    // A local time is stored as its UTC moment with the top bit set.
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Local, 0).ToBinary(), -8'592'549'220'854'775'808);
    // One o'clock at an hour ahead of UTC is midnight UTC, so both encode alike and the offset
    // leaves no trace.
    const DateTime berlin(2000, 1, 1, 1, 0, 0, DateTimeKind::Local, 3600);
    EXPECT_EQ(berlin.ToBinary(), DateTime(ticks, DateTimeKind::Local, 0).ToBinary());
}

TEST(DateTimeTest, BinaryEncodingRoundTrips) {
    const DateTime samples[] = {
        DateTime(2024, 6, 1, 12, 30, 15, DateTimeKind::Local, 2 * 3600),
        DateTime(2024, 6, 1, 12, 30, 15, DateTimeKind::Local, -5 * 3600),
        DateTime(2024, 6, 1, 12, 30, 15, DateTimeKind::Utc),
        DateTime(2024, 6, 1, 12, 30, 15),
        DateTime(5, DateTimeKind::Local, 3600),  // its UTC moment lies before MinValue
        DateTime::MaxValue(),
        DateTime(DateTime::kMaxTicks, DateTimeKind::Utc),
    };
    for (const DateTime& sample : samples) {
        // The sample's own offset is handed back in, as a local time would otherwise decode to a
        // different hour.
        const auto decoded = DateTime::FromBinary(sample.ToBinary(), sample.UtcOffsetSeconds());
        ASSERT_TRUE(decoded.has_value()) << sample.Ticks();
        EXPECT_EQ(decoded->Ticks(), sample.Ticks());
        EXPECT_EQ(decoded->Kind(), sample.Kind());
    }
    // Index 4 is the sample of 5 ticks at an hour's offset. Its UTC moment is negative, yet the
    // top bit must still mark it as local, so keep the index in step with the list.
    EXPECT_LT(samples[4].ToBinary(), 0);
}

TEST(DateTimeTest, LocalEncodingReadsBackInTheGivenZone) {
    const DateTime utcNoon(2024, 6, 1, 12, 0, 0, DateTimeKind::Local, 0);
    const auto inTokyo = DateTime::FromBinary(utcNoon.ToBinary(), 9 * 3600);
    ASSERT_TRUE(inTokyo.has_value());
    EXPECT_EQ(inTokyo->Hour(), 21);
    EXPECT_EQ(inTokyo->Kind(), DateTimeKind::Local);
    EXPECT_EQ(inTokyo->UtcOffsetSeconds(), 9 * 3600);
}

TEST(DateTimeTest, EncodingsNoDateTimeProducesAreRejected) {
    // One tick too many is refused both as a plain value and with the UTC flag set.
    const std::int64_t beyondMax = DateTime::kMaxTicks + 1;
    EXPECT_FALSE(DateTime::FromBinary(beyondMax, 0).has_value());
    EXPECT_FALSE(DateTime::FromBinary(beyondMax | (std::int64_t{1} << 62), 0).has_value());
}

TEST(DateTimeTest, DifferencesAndAdditions) {
    const DateTime start(2024, 1, 1, 23, 0, 0);
    const DateTime end(2024, 1, 2, 0, 30, 0);
    EXPECT_DOUBLE_EQ((end - start).TotalSeconds(), 5400.0);
    EXPECT_DOUBLE_EQ((end - start).TotalMinutes(), 90.0);
    EXPECT_DOUBLE_EQ((start - end).TotalMinutes(), -90.0);
    EXPECT_EQ(start.AddSeconds(5400.0), end);
    // A quarter of a second is exactly 2,500,000 ticks.
    EXPECT_EQ(start.AddSeconds(0.25).Ticks() - start.Ticks(), 2'500'000);
    EXPECT_EQ(start + TimeSpan(kTicksPerHour), DateTime(2024, 1, 2));
    EXPECT_EQ(end - TimeSpan::FromSeconds(5400.0), start);
    EXPECT_LT(start, end);
    EXPECT_GT(end, start);
    EXPECT_NE(start, end);
    // So many seconds fit no 64-bit tick count, and converting such a double to an integer is
    // undefined in C++, so the sum has to be clamped rather than cast.
    EXPECT_EQ(start.AddSeconds(-1e300), DateTime::MinValue());
    EXPECT_EQ(start.AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan(kTicksPerHour), DateTime::MaxValue());
    EXPECT_EQ(start.AddSeconds(60).Kind(), start.Kind());
}

}  // namespace
}  // namespace ma
