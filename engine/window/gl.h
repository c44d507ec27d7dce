#pragma once

// OpenGL 3.3 core through the vendor-neutral libOpenGL, which works with both the GLX contexts of a
// desktop and the EGL contexts of SDL's offscreen driver.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
