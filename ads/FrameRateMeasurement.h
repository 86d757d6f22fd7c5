#pragma once

#include <vector>

#include "platform/GameTime.h"

namespace ma {

// The frame rate of a match: one sample per interval of real time (frames over seconds), and
// at the end the mean and the 1st and 5th percentiles of the samples.
class FrameRateMeasurement {
public:
    struct Figures {
        double mean = 0.0;
        double percentile1 = 0.0;
        double percentile5 = 0.0;
    };

    bool running() const { return running_; }
    void Start(Micros sampleInterval);
    // One frame of the given real length.
    void AddFrame(Micros realDelta);
    // The interval under way counts as a sample when it has a frame. No samples: all zero.
    Figures Stop();

    // The value below which `fraction` of the samples lie, between the nearest ranks.
    static double Percentile(std::vector<double> samples, double fraction);

private:
    void Sample();

    bool running_ = false;
    Micros interval_ = 1'000'000;
    Micros elapsed_ = 0;
    int frames_ = 0;
    std::vector<double> samples_;
};

}  // namespace ma
