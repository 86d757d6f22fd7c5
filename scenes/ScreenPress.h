#pragma once

namespace ma {

class Button;
class Engine;
class Toggle;

// A player's finger on a control of a canvas: it presses the centre of the control's rectangle,
// and the press reaches the control only when the topmost picture there is the control's own or
// one of its children's. A cover over the control, or a window in front of it, takes the press.
// True when the control took it (and was live and interactable).
bool PressOnScreen(Engine& engine, Button& button);
bool PressOnScreen(Engine& engine, Toggle& toggle);

}  // namespace ma
