#pragma once

namespace ma {

class Scene;
struct BuiltLocation;
struct MatchChannels;

// The match of a location: which listener calls which entry point on which channel or signal.
void WireLocation(Scene& scene, const MatchChannels& channels, const BuiltLocation& location);

}  // namespace ma
