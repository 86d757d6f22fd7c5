#pragma once

#include <iosfwd>

namespace ma {

class Engine;
struct GameContent;
struct MenuVisitChoices;

// The runner's visit of the menu before it plays a scene, when the scene list has a menu: the
// player's part there (MenuVisit), told on `out`: one line when it passes the privacy window,
// with the policy's address, and one per purchase or refusal. False, with the reason on `err`,
// when play cannot go on: an upgrade the shop does not sell, or the privacy window left closed.
// The visit draws nothing from the engine's random source: the match plays the same either way.
bool VisitMenuBeforePlay(Engine& engine, const GameContent& content,
                         const MenuVisitChoices& choices, std::ostream& out, std::ostream& err);

}  // namespace ma
