#include "tools/CityModel.h"

#include <cmath>

namespace ma::tools {

double Rounded(double metres) {
    // Adding 0 turns a negative zero into zero.
    return std::round(metres * 10.0) / 10.0 + 0.0;
}

Point Rounded(Point p) {
    return {Rounded(p.x), Rounded(p.y), Rounded(p.z)};
}

}  // namespace ma::tools
