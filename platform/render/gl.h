#pragma once
// OpenGL 3.3 core for the render area: the functions come straight from the system's libGL (which
// exports the core profile's entry points on Linux), so there is no loader to keep.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
