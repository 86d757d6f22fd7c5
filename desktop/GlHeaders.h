#pragma once

// OpenGL 3.3 core, its entry points taken straight from the system's GL library (Mesa).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
