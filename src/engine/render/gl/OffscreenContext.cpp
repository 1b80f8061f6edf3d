/*
 * Opens an OpenGL ES 3 context on a surface in memory through EGL and makes it current on the
 * calling thread. The constructor picks a configuration that Resize uses again, so that new
 * surfaces fit the same context. Resize swaps the surface alone, and the destructor releases the
 * context before destroying both.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace Engine {
namespace {

// clang-format off
constexpr EGLint Format[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_STENCIL_SIZE, 8,
    EGL_NONE};
// clang-format on

constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

} // namespace

OffscreenContext::OffscreenContext(Vec2i size)
    : _size(size), _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    EGLint configCount = 0;
    // If a step fails, surface and context stay null, and the check below turns that into one
    // exception.
    if (eglInitialize(_display, nullptr, nullptr) && eglChooseConfig(_display, Format, &_config, 1, &configCount) &&
        configCount > 0) {
        const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        _surface = eglCreatePbufferSurface(_display, _config, extent);
        _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, Version);
    }
    if (!_surface || !_context || !eglMakeCurrent(_display, _surface, _surface, _context)) {
        throw std::runtime_error(fmt::format("no offscreen OpenGL ES 3 context (EGL error {:#x})", eglGetError()));
    }
}

void OffscreenContext::Resize(Vec2i size) {
    if (size == _size) {
        return;
    }
    const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    void* const surface = eglCreatePbufferSurface(_display, _config, extent);
    // The new surface is current before the old one is destroyed, and the fields change only after
    // that, so on failure the object still describes the old surface.
    if (!surface || !eglMakeCurrent(_display, surface, surface, _context)) {
        throw std::runtime_error(
            fmt::format("no offscreen surface of {} x {} (EGL error {:#x})", size.x, size.y, eglGetError()));
    }
    eglDestroySurface(_display, _surface);
    _surface = surface;
    _size = size;
}

void OffscreenContext::Finish() {
    // Blocks until the driver has completed the commands, where glFlush would merely send them
    // off.
    glFinish();
}

OffscreenContext::~OffscreenContext() {
    // The display stays open: the process has only one, and opening it loads the driver.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglDestroySurface(_display, _surface);
}

} // namespace Engine
