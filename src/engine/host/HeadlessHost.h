#pragma once

#include "engine/render/ScreenCapture.h"
#include "engine/render/pipeline/Compositor.h"

#include <memory>
#include <optional>

namespace Engine {

/// Shows the running game to a program instead of a person. Whoever owns it steps the Runtime, and may restart it;
/// nothing is drawn, and no graphics library is opened, until a picture or a drawn frame is asked for, by its owner or
/// by the game through the screen capture.
class HeadlessHost {
public:
    /// Without a `window` a picture is the game's screen alone; with one it is what a window of that size would show,
    /// the screen scaled and centred in it, and the window turns with the screen as a window host's does.
    explicit HeadlessHost(std::optional<Vec2i> window = std::nullopt);
    ~HeadlessHost();

    /// The screen, or the window, as it is now, at `scale` (at most 1) times its size. Throws when OpenGL ES cannot be
    /// had.
    Bitmap Capture(float scale = 1);

    /// Draws the screen, or the window, whole with the graphics library as a window's frame does, and reads nothing
    /// back. Throws when OpenGL ES cannot be had.
    void Draw();

    /// Throws also when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& file, float scale = 1);

    /// What the graphics library's texture store holds; nothing before the first picture or drawn frame.
    std::optional<TextureHoldings> Holdings(bool listed = false) const;

    /// Does all the engine's work for a picture and draws nothing. Needs no graphics library.
    DrawStats Measure();

private:
    struct Offscreen;

    /// The area of the surface that the picture fills, at `scale` times its size, once the surface is made.
    PixelRect DrawPicture(float scale);

    std::optional<Vec2i> _window;
    std::unique_ptr<Offscreen> _offscreen;
    NullDevice _nullDevice;
    Compositor _measurer{_nullDevice};
    /// The game's own pictures of the screen are what this host would show.
    ScreenCapture::Lender _lender{[this] { return Capture(); }};
};

} // namespace Engine
