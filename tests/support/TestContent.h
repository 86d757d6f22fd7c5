#pragma once

#include "scenes/GameContent.h"
#include "scenes/LocationScene.h"
#include "scenes/MenuScene.h"

namespace ma {
class Engine;
}

namespace ma::test {

// The shipped content, loaded into `engine`, for a test to change what it varies (its assets
// are the engine's). A fault fails the test.
GameContent LoadShippedContent(Engine& engine);

// A bare location: a map 40 units across, no props, no bots, and one spawn point, at (0, 1, 0),
// for the player. The spawn points are an asset of `engine`.
LocationLayout PlayerOnlyLayout(Engine& engine);

// A location of `content` as the game builds it (its builder and wiring), registered under
// `buildIndex` and built as the engine's newest scene. Both must outlive the scene.
BuiltLocation BuildLocation(Engine& engine, const GameContent& content,
                            const LocationLayout& layout, int buildIndex = 1);

// The menu of `content` as the game builds it (its builder and wiring), registered under build
// index 0 and built as the engine's newest scene. `content` must outlive the scene; a menu built
// before is unloaded first.
BuiltMenu BuildMenu(Engine& engine, const GameContent& content);

// The profile of a player past the first start: the privacy policy accepted, so the menu runs
// instead of standing still behind the privacy window.
void AcceptPrivacyPolicy(Engine& engine);

}  // namespace ma::test
