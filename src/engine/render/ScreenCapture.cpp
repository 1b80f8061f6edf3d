#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"

namespace Engine::ScreenCapture {
namespace {

Lender* latest = nullptr;

} // namespace

Lender::Lender(std::function<Bitmap()> take) : _take(std::move(take)), _previous(std::exchange(latest, this)) {}

Lender::~Lender() {
    // Lenders end in the reverse order of their making, unless one outlives a later one: then it stays in the chain.
    for (Lender** link = &latest; *link; link = &(*link)->_previous) {
        if (*link == this) {
            *link = _previous;
            return;
        }
    }
}

Bitmap Take() {
    if (!latest) {
        return {};
    }
    try {
        Bitmap picture = latest->_take();
        for (Pixel& pixel : picture.Pixels()) {
            pixel.a = UINT8_MAX;
        }
        return picture;
    } catch (const std::exception& error) {
        Log::Warning("The screen cannot be captured: {}", error.what());
        return {};
    }
}

} // namespace Engine::ScreenCapture
