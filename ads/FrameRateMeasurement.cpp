/*
 * Collects frame rates between Start and Stop: AddFrame piles up time and frames until an interval
 * is full, Sample turns them into one rate, and Stop reduces the rates to three figures.
 */
#include "ads/FrameRateMeasurement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ma {

void FrameRateMeasurement::Start(Micros sampleInterval) {
    running_ = true;
    interval_ = sampleInterval > 0 ? sampleInterval : 1'000'000;
    elapsed_ = 0;
    frames_ = 0;
    samples_.clear();
}

void FrameRateMeasurement::AddFrame(Micros realDelta) {
    if (!running_ || realDelta <= 0) return;
    elapsed_ += realDelta;
    ++frames_;
    if (elapsed_ >= interval_) Sample();
}

void FrameRateMeasurement::Sample() {
    // Divides by the time really elapsed, which may overshoot the interval: 31 frames over
    // 1,033,333 microseconds give about 30. AddFrame lets only positive lengths in, so the divisor
    // is never zero.
    samples_.push_back(frames_ / (static_cast<double>(elapsed_) / 1e6));
    elapsed_ = 0;
    frames_ = 0;
}

FrameRateMeasurement::Figures FrameRateMeasurement::Stop() {
    running_ = false;
    if (frames_ > 0) Sample();
    Figures figures;
    if (samples_.empty()) return figures;
    figures.mean = std::accumulate(samples_.begin(), samples_.end(), 0.0) /
                   static_cast<double>(samples_.size());
    figures.percentile1 = Percentile(samples_, 0.01);
    figures.percentile5 = Percentile(samples_, 0.05);
    samples_.clear();
    return figures;
}

double FrameRateMeasurement::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    // Samples 20, 30, 40, 50, 60 with fraction 0.05 give rank 0.05 * 4 = 0.2, so the result is 20
    // + (30 - 20) * 0.2 = 22.
    const double rank = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(samples.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, samples.size() - 1);
    return samples[below] + (samples[above] - samples[below]) * (rank - static_cast<double>(below));
}

}  // namespace ma
