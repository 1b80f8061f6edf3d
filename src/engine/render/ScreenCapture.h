#pragma once

#include "engine/render/Bitmap.h"

#include <functional>

namespace Engine {

/// The picture of the screen as the player sees it, for the game's own use. The host that shows the game is what can
/// draw it, so it lends the way while it lives; without such a host nothing can be taken.
namespace ScreenCapture {

/// Draws the screen as it is now and reads it back, opaque. Best taken at the end of a frame, once its layout is done.
/// Empty when no host can draw it, or when drawing fails.
Bitmap Take();

/// Lends a way to take the picture for as long as it lives. The latest one lent is used.
class Lender {
public:
    explicit Lender(std::function<Bitmap()> take);
    ~Lender();
    Lender(const Lender&) = delete;
    Lender& operator=(const Lender&) = delete;

private:
    friend Bitmap Take();

    std::function<Bitmap()> _take;
    Lender* _previous;
};

} // namespace ScreenCapture
} // namespace Engine
