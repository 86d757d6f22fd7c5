#pragma once

namespace ma {

struct BuiltMenu;

// Where the menu's controls sit on the canvas, whichever skin picker it shows: the rank at the
// top, the skins in the middle, below them the skin bonus, the bigger start and, at the bottom,
// the play button; the coins earned while away in a window over everything.
void LayOutMenu(const BuiltMenu& menu);

}  // namespace ma
