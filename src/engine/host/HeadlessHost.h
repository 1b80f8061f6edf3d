#pragma once

#include "engine/render/pipeline/Compositor.h"

#include <memory>

namespace Engine {

/// Shows the running game to a program instead of a person. Whoever owns it steps the Runtime, and may restart it;
/// nothing is drawn, and no graphics library is opened, until a picture is asked for.
class HeadlessHost {
public:
    HeadlessHost();
    ~HeadlessHost();

    /// The screen as it is now, at `scale` (at most 1) times its size. Throws when OpenGL ES cannot be had.
    Bitmap Capture(float scale = 1);

    /// Throws also when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& file, float scale = 1);

    /// Does all the engine's work for a picture and draws nothing. Needs no graphics library.
    DrawStats Measure();

private:
    struct Offscreen;

    std::unique_ptr<Offscreen> _offscreen;
    NullDevice _nullDevice;
    Compositor _measurer{_nullDevice};
};

} // namespace Engine
