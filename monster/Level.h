#pragma once

namespace ma {

// One row of the level table: the points at which a monster level is reached and the body scale
// a monster has at that level.
struct Level {
    float _pointsPrice = 0.0f;
    float _scaleValue = 0.0f;

    constexpr Level() = default;
    constexpr Level(float pointsPrice, float scaleValue)
        : _pointsPrice(pointsPrice), _scaleValue(scaleValue) {}

    constexpr float PointsPrice() const { return _pointsPrice; }
    constexpr float ScaleValue() const { return _scaleValue; }
};

}  // namespace ma
