// Looking at the game without changing it.

#include "engine/core/Time.h"
#include "pilot/screen/Tree.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

#include <fstream>
#include <unistd.h>

namespace Tamsel::Pilot {
namespace {

int64_t ResidentMegabytes() {
    constexpr int64_t Megabyte = 1 << 20;
    int64_t reservedPages = 0;
    int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / Megabyte;
}

const Command shot("shot", "FILE.png",
                   [](Session& session, Arguments& arguments) { session.SaveScreenshot(arguments.TakeText("FILE")); });

const Command tree("tree", "[all]", [](Session& session, Arguments& arguments) {
    session.SayAll("On screen:", DescribeScreen(arguments.Skip("all")));
});

const Command waits("waits", "",
                    [](Session& session, Arguments&) { session.SayAll("Waiting:", DescribeWaitingRoutines()); });

const Command stats("stats", "", [](Session& session, Arguments&) {
    const FrameTimes& frames = session.Frames();
    const DrawStats picture = session.MeasureDrawing();
    session.Say(
        fmt::format("{} frames, {:.1f} s of game time; a frame took {:.2f} ms on average and {:.2f} ms at worst",
                    frames.count, Time::UnscaledNow(), frames.total.count() / frames.count, frames.longest.count()));
    session.Say(fmt::format("{} draw calls, {} triangles, {} nodes, {} waiting routines, {} MB", picture.drawCalls,
                            picture.triangles, Node::LiveCount(), DescribeWaitingRoutines().size(),
                            ResidentMegabytes()));
});

const Command help(
    "help", "", [](Session& session, Arguments&) { session.SayAll("Commands:", Command::Usages()); },
    Command::Needs::Nothing);

} // namespace
} // namespace Tamsel::Pilot
