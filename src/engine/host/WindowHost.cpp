#include "engine/host/WindowHost.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/host/Letterbox.h"
#include "engine/host/WindowInput.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DecodeThreads.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/pipeline/Compositor.h"
#include "engine/scene/Runtime.h"

#include <SDL.h>
#include <ctime>

namespace Engine {
namespace {

constexpr int PreferredHeight = 960;
constexpr float MostOfDesktopHeight = 0.9f;

/// After a stall the game goes on where it was rather than leaping ahead.
constexpr float LongestStep = 0.1f;

/// A frame this close to its planned length counts as exactly that, which keeps motion even.
constexpr float StepTolerance = 0.15f;

[[noreturn]] void FailWithSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL's video system, on a display that a person can see.
struct Video {
    Video() {
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
        if (!started || ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on. To play without one, use the pilot: "
                                     "./play --pilot FILE (see docs/testing.md).");
        }
    }

    ~Video() { SDL_Quit(); }
};

/// The size a window opens at when none is asked for.
Vec2i PreferredSize() {
    int height = PreferredHeight;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        height = std::min(height, Math::ToInt(desktop.h * MostOfDesktopHeight));
    }
    return {Math::RoundToInt(double{1} * height * Screen::PortraitSize.x / Screen::PortraitSize.y), height};
}

SDL_Window* OpenWindow(const std::string& title, std::optional<Vec2i> size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }

    const Vec2i opened = glm::max(size.value_or(PreferredSize()), SmallestWindowSide);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opened.x, opened.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        FailWithSdlError("The window cannot be opened");
    }
    SDL_SetWindowMinimumSize(window, SmallestWindowSide, SmallestWindowSide);
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        FailWithSdlError("OpenGL ES 3 is not available");
    }
    SDL_GL_SetSwapInterval(1);
    return context;
}

/// Holds the frame rate that the game asks for.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds that it should last.
    float WaitForFrame() {
        const Seconds planned(1.0f / static_cast<float>(std::max(1, Time::TargetFrameRate())));
        _due = std::max(_due + std::chrono::duration_cast<Clock::duration>(planned), Clock::now());
        std::this_thread::sleep_until(_due);

        const Clock::time_point now = Clock::now();
        const Seconds passed = now - std::exchange(_lastFrame, now);
        return std::abs(passed / planned - 1) < StepTolerance ? planned.count() : std::min(passed.count(), LongestStep);
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

/// What the frames of a stretch of time took, for ReportFrames.
class FrameReport {
public:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    explicit FrameReport(float seconds) : _seconds(seconds) {}

    /// A frame has been shown after `work` of the game's own, of which its thread ran for `processor`.
    void Shown(Seconds work, Seconds processor) {
        if (_seconds <= 0) {
            return;
        }
        const Clock::time_point now = Clock::now();
        if (_frames > 0) {
            _longestGap = std::max(_longestGap, Seconds(now - _lastShown));
        } else {
            _start = now;
        }
        _lastShown = now;
        ++_frames;
        _work += work;
        _longestWork = std::max(_longestWork, work);
        _processor += processor;
        _longestProcessor = std::max(_longestProcessor, processor);
        const Seconds passed = now - _start;
        if (passed.count() < _seconds || _frames < 2) {
            return;
        }
        // The stretch runs from the first frame's showing to the last's, so it holds one frame fewer than it saw.
        const double shown = _frames - 1;
        fmt::print(stderr,
                   "frames at {:.0f} s: {:.0f} in {:.2f} s, {:.1f} a second; {:.1f} ms apart at most; work {:.1f} ms a "
                   "frame, {:.1f} ms at most; its thread's processor time {:.1f} ms a frame, {:.1f} ms at most\n",
                   Seconds(now - _opened).count(), shown, passed.count(), shown / passed.count(),
                   _longestGap.count() * 1000, _work.count() * 1000 / _frames, _longestWork.count() * 1000,
                   _processor.count() * 1000 / _frames, _longestProcessor.count() * 1000);
        _start = now;
        _frames = 1;
        _work = _longestWork = _longestGap = _processor = _longestProcessor = Seconds(0);
    }

private:
    float _seconds;
    Clock::time_point _opened = Clock::now();
    Clock::time_point _start;
    Clock::time_point _lastShown;
    int _frames = 0;
    Seconds _work{0};
    Seconds _longestWork{0};
    Seconds _longestGap{0};
    Seconds _processor{0};
    Seconds _longestProcessor{0};
};

/// The processor time of the calling thread, which leaves out the moments when other programs had its core.
std::chrono::duration<double> ThreadProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

struct WindowHost::Window {
    Window(const std::string& title, std::optional<Vec2i> size) : handle(OpenWindow(title, size), &SDL_DestroyWindow) {}

    /// Turns the window with the game, as a phone would be turned: an upright window goes on its side and comes back
    /// upright after, while one that is already wide shows the turned screen as it is.
    void FollowOrientation() {
        if (std::exchange(orientation, Screen::Orientation()) == Screen::Orientation()) {
            return;
        }
        Vec2i size;
        SDL_GetWindowSize(handle.get(), &size.x, &size.y);
        const bool landscape = orientation == ScreenOrientation::Landscape;
        if (landscape ? size.y > size.x : std::exchange(turned, false)) {
            SDL_SetWindowSize(handle.get(), size.y, size.x);
            turned = landscape;
        }
    }

    void Present() {
        if ((SDL_GetWindowFlags(handle.get()) & SDL_WINDOW_MINIMIZED) == 0) {
            Vec2i pixels;
            SDL_GL_GetDrawableSize(handle.get(), &pixels.x, &pixels.y);
            compositor.Draw(Letterbox(pixels).Viewport());
            SDL_GL_SwapWindow(handle.get());
        }
    }

    /// What the window shows now, drawn once more into the frame that is yet to be shown and read back from it.
    Bitmap Capture() {
        if ((SDL_GetWindowFlags(handle.get()) & SDL_WINDOW_MINIMIZED) != 0) {
            return {};
        }
        Vec2i pixels;
        SDL_GL_GetDrawableSize(handle.get(), &pixels.x, &pixels.y);
        const PixelRect viewport = Letterbox(pixels).Viewport();
        compositor.Draw(viewport);
        return device->ReadScreen(viewport);
    }

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{OpenContext(handle.get()), &SDL_GL_DeleteContext};
    std::unique_ptr<GraphicsDevice> device = MakeGlDevice();
    Compositor compositor{*device};
    ScreenCapture::Lender lender{[this] { return Capture(); }};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    /// The window was put on its side for the turned screen, and stands up again when the screen does.
    bool turned = false;
};

WindowHost::WindowHost(const std::string& title, std::optional<Vec2i> size)
    : _window(std::make_unique<Window>(title, size)) {}

WindowHost::~WindowHost() = default;

void WindowHost::SetIcon(const Bitmap& picture) {
    if (picture.IsEmpty()) {
        return;
    }
    // The desktop wants straight alpha; the game's pictures are premultiplied.
    std::vector<Pixel> straight(picture.Pixels().begin(), picture.Pixels().end());
    for (Pixel& pixel : straight) {
        if (pixel.a != 0 && pixel.a != UINT8_MAX) {
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<uint8_t>(std::min(*channel * UINT8_MAX / pixel.a, int{UINT8_MAX}));
            }
        }
    }
    const Vec2i size = picture.Size();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size.x, size.y, CHAR_BIT * sizeof(Pixel),
                                           size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("The window's icon cannot be set: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(_window->handle.get(), surface);
    SDL_FreeSurface(surface);
}

void WindowHost::Run(Runtime& runtime) {
    Device::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    Device::SetStartUpLogoFinished(false);
    // Frames follow the clock here, so pictures are taken in as their decoding threads finish them.
    DecodeThreads::SetRealTime(true);
    WindowInput input(*_window->handle);
    FramePacer pacer;
    FrameReport report(_reportSeconds);
    while (!Runtime::QuitRequested()) {
        const float seconds = pacer.WaitForFrame();
        const FrameReport::Clock::time_point start = FrameReport::Clock::now();
        const FrameReport::Seconds processorAtStart = ThreadProcessorTime();
        input.Pump();
        runtime.Tick(seconds);
        _window->FollowOrientation();
        _window->Present();
        Device::SetStartUpLogoFinished(true);
        report.Shown(FrameReport::Clock::now() - start, ThreadProcessorTime() - processorAtStart);
    }
}

} // namespace Engine
