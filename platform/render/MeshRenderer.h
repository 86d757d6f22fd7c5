#pragma once

#include "platform/render/Renderer.h"

namespace ma {

// Draws a fixed mesh with its materials.
class MeshRenderer : public Renderer {};

}  // namespace ma
