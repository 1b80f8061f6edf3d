#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An OpenGL ES 3 context that draws into memory, current for as long as it lives. It needs no display.
class OffscreenContext {
public:
    /// Throws when there is no driver for it.
    explicit OffscreenContext(Vec2i size);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// Waits until all that was asked of the graphics library is drawn, as a window's swap does: a surface in memory
    /// has no swap of its own.
    void Finish();

    /// Draws from now on into a surface of this size, as a window that turns; what the context holds stays.
    void Resize(Vec2i size);

    Vec2i Size() const { return _size; }

private:
    Vec2i _size;
    void* _config = nullptr;
    void* _display = nullptr;
    void* _surface = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
