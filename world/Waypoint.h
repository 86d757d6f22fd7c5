#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma::TrafficSystem {

// A point of the road network. Roads are chains of waypoints (next and previous); a link joins
// a road to another one at a junction.
class Waypoint : public Component {
public:
    // Configured; any may be absent.
    Ref<Waypoint> _next;
    Ref<Waypoint> _previous;
    Ref<Waypoint> _link;

    Waypoint* Next() const { return _next.get(); }
    Waypoint* Previous() const { return _previous.get(); }
    Waypoint* Link() const { return _link.get(); }
};

}  // namespace ma::TrafficSystem
