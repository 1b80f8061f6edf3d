// Looking at the game without changing it.

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/core/Time.h"
#include "pilot/screen/Tree.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <ranges>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Tamsel::Pilot {
namespace {

int64_t ResidentMegabytes() {
    constexpr int64_t Megabyte = 1 << 20;
    int64_t reservedPages = 0;
    int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / Megabyte;
}

// ", N MB allocated": what the allocator has handed out and not had back. Against the resident memory, this tells
// memory that the game still holds from freed pages that the allocator keeps for later.
std::string DescribeAllocated() {
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return fmt::format(", {:.1f} MB allocated", static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
#else
    return "";
#endif
}

const Command shot("shot", "FILE.png",
                   [](Session& session, Arguments& arguments) { session.SaveScreenshot(arguments.TakeText("FILE")); });

// From here on, each screenshot also looks at the size of every text it shows, in units of the portrait canvas that
// a window shows whole: the script fails at its end naming each text drawn smaller.
const Command textsAtLeast(
    "texts at least", "SIZE",
    [](Session& session, Arguments& arguments) { session.SetSmallestText(arguments.TakeNumber("SIZE")); },
    Command::Needs::Nothing);

const Command tree("tree", "[all]", [](Session& session, Arguments& arguments) {
    session.SayAll("On screen:", DescribeScreen(arguments.Skip("all")));
});

const Command scene("scene", "", [](Session& session, Arguments&) {
    const Ref<GameSceneManager> manager = GameSceneManager::Instance();
    const SceneID current = manager ? manager->CurrentSceneID() : SceneID::None;
    session.Say(fmt::format("Scene: {}{}", EnumName(current), manager && manager->Busy() ? ", changing" : ""));
});

const Command waits("waits", "",
                    [](Session& session, Arguments&) { session.SayAll("Waiting:", DescribeWaitingRoutines()); });

const Command stats("stats", "", [](Session& session, Arguments&) {
    const FrameTimes& frames = session.Frames();
    const FrameTimes lap = session.TakeLap();
    // Memory is read before the measuring, whose own store decodes again what it places that the window's store may
    // have given back.
    const int64_t resident = ResidentMegabytes();
    const std::string allocated = DescribeAllocated();
    const std::optional<TextureHoldings> held = session.TextureHoldings();
    const DrawStats picture = session.MeasureDrawing();
    session.Say(
        fmt::format("{} frames, {:.1f} s of game time; a frame took {:.2f} ms on average and {:.2f} ms at worst",
                    frames.count, Time::UnscaledNow(), frames.total.count() / frames.count, frames.longest.count()));
    if (lap.count > 0 && lap.count < frames.count) {
        const double gameSeconds = lap.count * static_cast<double>(Session::FrameSeconds());
        session.Say(fmt::format("since the last stats: {} frames, {:.1f} s of game time in {:.0f} ms, {:.0f} times "
                                "real time; {:.2f} ms at worst",
                                lap.count, gameSeconds, lap.total.count(), gameSeconds * 1000 / lap.total.count(),
                                lap.longest.count()));
    }
    session.Say(fmt::format("{} draw calls, {} triangles, {} nodes, {} waiting routines, {} MB{}", picture.drawCalls,
                            picture.triangles, Node::LiveCount(), DescribeWaitingRoutines().size(), resident,
                            allocated));
    if (held) {
        constexpr double Megabyte = 1 << 20;
        session.Say(fmt::format("textures: {} pictures known, {} decoded ({:.1f} MB), {} of them drawn only reduced "
                                "({:.1f} MB); reduced copies kept: {} ({:.1f} MB); textures of their own: {} ({:.1f} "
                                "MB); the atlas {} x {}",
                                held->known, held->decoded, static_cast<double>(held->decodedBytes) / Megabyte,
                                held->drawnOnlyReduced, static_cast<double>(held->drawnOnlyReducedBytes) / Megabyte,
                                held->reducedCopies, static_cast<double>(held->reducedCopyBytes) / Megabyte,
                                held->ownTextures, static_cast<double>(held->ownTextureBytes) / Megabyte, held->atlas.x,
                                held->atlas.y));
    }
});

// The allocator's own view: how much its arenas hold from the system and how much of that is free, kept for later.
// Resident memory above what is allocated is either the libraries' pages or this. With `trim`, the free pages then go
// back to the system, and how long that took and what is resident after are told.
const Command heap("heap", "[trim]", [](Session& session, Arguments& arguments) {
    const bool trims = arguments.Skip("trim");
#if defined(__GLIBC__)
    char* text = nullptr;
    size_t length = 0;
    FILE* stream = open_memstream(&text, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string xml(text, length);
    std::free(text);
    // Each arena is a <heap> with its free chunks' totals and what it has from the system; the sums come last.
    struct Arena {
        int64_t free = 0;
        int64_t system = 0;
    };
    std::vector<Arena> arenas;
    const auto sizeAfter = [&](size_t at) {
        const size_t size = xml.find("size=\"", at);
        return size == std::string::npos ? 0 : std::stoll(xml.substr(size + 6));
    };
    const size_t sums = xml.rfind("</heap>");
    for (size_t at = xml.find("<heap "); at != std::string::npos && at < sums; at = xml.find("<heap ", at + 1)) {
        const size_t end = xml.find("</heap>", at);
        Arena& arena = arenas.emplace_back();
        for (const char* kind : {"<total type=\"fast\"", "<total type=\"rest\""}) {
            const size_t found = xml.find(kind, at);
            arena.free += found < end ? sizeAfter(found) : 0;
        }
        const size_t current = xml.find("<system type=\"current\"", at);
        arena.system = current < end ? sizeAfter(current) : 0;
    }
    constexpr double Megabyte = 1 << 20;
    int64_t system = 0;
    int64_t free = 0;
    for (const Arena& arena : arenas) {
        system += arena.system;
        free += arena.free;
    }
    const size_t mapped = xml.find("<total type=\"mmap\"", sums);
    std::vector<std::string> lines;
    for (size_t index = 0; index < arenas.size(); ++index) {
        if (arenas[index].system >= 1 << 20) {
            lines.push_back(fmt::format("arena {}: {:.1f} MB, {:.1f} MB of it free", index,
                                        static_cast<double>(arenas[index].system) / Megabyte,
                                        static_cast<double>(arenas[index].free) / Megabyte));
        }
    }
    session.SayAll(fmt::format("{} arenas hold {:.1f} MB, {:.1f} MB of it free; {:.1f} MB mapped on their own; {} MB "
                               "resident",
                               arenas.size(), static_cast<double>(system) / Megabyte,
                               static_cast<double>(free) / Megabyte,
                               static_cast<double>(mapped == std::string::npos ? 0 : sizeAfter(mapped)) / Megabyte,
                               ResidentMegabytes()),
                   lines);
    if (trims) {
        const auto start = std::chrono::steady_clock::now();
        malloc_trim(0);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        session.Say(fmt::format("trimmed in {:.2f} ms; {} MB resident", took.count(), ResidentMegabytes()));
    }
#else
    session.Say("The allocator does not tell its arenas.");
#endif
});

// Which pictures hold the texture store's decoded memory: the largest first, with their sizes, how long ago they were
// last drawn and where their copies lie.
const Command pictures("pictures", "[COUNT]", [](Session& session, Arguments& arguments) {
    const size_t count = arguments.NextIsNumber() ? arguments.TakeCount("COUNT") : 20;
    const std::optional<TextureHoldings> held = session.TextureHoldings(true);
    if (!held) {
        return session.Say("Nothing has been drawn yet.");
    }
    std::vector<std::string> lines;
    for (const TextureHoldings::Picture& picture : held->pictures | std::views::take(count)) {
        lines.push_back(fmt::format("{} {} x {}, {:.2f} MB, drawn {} frames ago{}{}", picture.name, picture.size.x,
                                    picture.size.y, static_cast<double>(picture.bytes) / (1 << 20),
                                    picture.framesSinceDrawn, picture.inAtlas ? ", in the atlas" : "",
                                    picture.drawnOnlyReduced ? ", drawn only reduced" : ""));
    }
    session.SayAll(fmt::format("{} pictures decoded, the largest:", held->pictures.size()), lines);
});

/// The median, 99th percentile and worst of some frame times, sorted.
struct Spread {
    explicit Spread(std::vector<double> times) : _times(std::move(times)) { std::ranges::sort(_times); }

    double At(double share) const {
        return _times[std::min(_times.size() - 1, static_cast<size_t>(share * static_cast<double>(_times.size())))];
    }
    std::string Describe() const {
        return fmt::format("{:.2f} ms at the median, {:.2f} ms at the 99th percentile, {:.2f} ms at worst", At(0.5),
                           At(0.99), _times.back());
    }

private:
    std::vector<double> _times;
};

/// Enough for the atlas to grow twice, from its smallest size to its largest.
constexpr int FramesDrawnBefore = 3;

// Each frame is run and its draw list built, as a window would; what a frame takes is both together. The clock's
// time is what a player waits for; the processor's time leaves out what other programs took of the machine meanwhile.
const Command measure("measure", "SECONDS", [](Session& session, Arguments& arguments) {
    const double end = Time::UnscaledNow() + arguments.TakeNumber("SECONDS");
    std::vector<double> milliseconds;
    std::vector<double> processor;
    int mostDrawCalls = 0;
    // A window has drawn the screen as it stands in the frames before those measured, so the device's copies of what
    // it shows are in place, and the atlas has grown to hold them, which it does at the frame after one that ran it
    // full; the pilot draws only when asked, so it draws those frames here, untimed. It has also decoded what the game
    // decoded ahead, which the pilot does here.
    struct Measuring {
        explicit Measuring(Session& session) : session(session) { session.SetMeasuring(true); }
        ~Measuring() { session.SetMeasuring(false); }
        Measuring(const Measuring&) = delete;
        Measuring& operator=(const Measuring&) = delete;
        Session& session;
    } const measuring(session);
    session.AwaitBackgroundWork();
    for (int frame = 0; frame < FramesDrawnBefore; ++frame) {
        static_cast<void>(session.MeasureDrawing());
    }
    while (Time::UnscaledNow() + Session::FrameSeconds() / 2 < end) {
        session.AwaitBackgroundWork();
        const FrameTimes::Milliseconds before = session.Frames().total;
        const FrameTimes::Milliseconds processorBefore = Session::ProcessorTime();
        session.Step();
        const auto start = std::chrono::steady_clock::now();
        mostDrawCalls = std::max(mostDrawCalls, session.MeasureDrawing().drawCalls);
        const FrameTimes::Milliseconds drawing = std::chrono::steady_clock::now() - start;
        milliseconds.push_back((session.Frames().total - before + drawing).count());
        processor.push_back((Session::ProcessorTime() - processorBefore).count());
    }
    if (milliseconds.empty()) {
        throw Failure("measure at least one frame");
    }
    // What every measure of the run has seen, for a whole scene measured between the taps that drive it.
    static std::vector<double> allMilliseconds;
    static std::vector<double> allProcessor;
    static int allMostDrawCalls = 0;
    allMilliseconds.insert(allMilliseconds.end(), milliseconds.begin(), milliseconds.end());
    allProcessor.insert(allProcessor.end(), processor.begin(), processor.end());
    allMostDrawCalls = std::max(allMostDrawCalls, mostDrawCalls);
    const auto describe = [](const std::vector<double>& clock, const std::vector<double>& thread, int drawCalls) {
        return fmt::format("{} frames of update and draw list: {}; at most {} draw calls; of the processor's time {}",
                           clock.size(), Spread(clock).Describe(), drawCalls, Spread(thread).Describe());
    };
    session.Say(describe(milliseconds, processor, mostDrawCalls));
    session.Say("all measured so far: " + describe(allMilliseconds, allProcessor, allMostDrawCalls));
});

const Command help(
    "help", "", [](Session& session, Arguments&) { session.SayAll("Commands:", Command::Usages()); },
    Command::Needs::Nothing);

} // namespace
} // namespace Tamsel::Pilot
