// A 200 MB download to a file, beside curl's from the same server. The budget is 1.5 times curl's time, with under
// 20 MB of extra memory and no frame held up.

#include "devserver/DevServer.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Runtime.h"
#include "framework/http/HTTPConnection.h"
#include "framework/settings/Deployment.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

using namespace KestroFW;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr size_t Megabyte = 1024 * 1024;
constexpr size_t FileSize = 200 * Megabyte;
// Serves both as the longest wait between frames and, as a float count of seconds, as the step
// given to Tick.
constexpr std::chrono::duration<float> Frame(1.0f / 30);

// The first two numbers in statm are the total and the resident size in pages. With pages of 4096
// bytes, 25,600 resident pages give 100. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / Megabyte;
}

// Finds the program through PATH and waits for it to end. The list is taken by value because the
// null pointer that posix_spawnp needs at its end is added here. A status of 0 means a normal exit
// with code 0, so a signal or another exit code counts as failure.
bool RunProgram(std::vector<const char*> arguments) {
    arguments.push_back(nullptr);
    pid_t process = 0;
    int status = 0;
    return posix_spawnp(&process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ) == 0 &&
           waitpid(process, &status, 0) == process && status == 0;
}

void LargeDownload(benchmark::State& state) {
    const Platform::TemporaryFolder folder;
    const std::filesystem::path source = folder.Path() / "server/ExternalFiles/large";
    // resize_file works on an existing file, so an empty one is written first. The bytes it is
    // then extended by read as zeros.
    Platform::Files::Write(source, "");
    std::filesystem::resize_file(source, FileSize);
    const Tamsel::Server::DevServer server({.data = folder.Path() / "state", .content = folder.Path()});
    Runtime runtime;
    const Deployment& deployment = Deployment::Current() = Deployment::Load(server.DeploymentFile());

    const std::string url = server.Origin() + "content/ExternalFiles/large";
    const std::string access = fmt::format("{}: {}", ContentAccessHeader, deployment.contentAccess);
    const std::filesystem::path certificate = folder.Path() / "state/certificate.pem";
    const std::filesystem::path target = folder.Path() / "download";
    // Taken once the server and the runtime exist, so what they hold by now is not counted as
    // extra memory.
    const double memoryBefore = ResidentMegabytes();
    double memoryPeak = memoryBefore;
    Milliseconds ours{};
    Milliseconds curls{};
    Milliseconds longestFrame{};

    for (auto _ : state) {
        const auto curlStart = Clock::now();
        // With -f an HTTP error status makes curl exit with a failure instead of saving the error
        // page as if it were the file.
        const bool succeeded = RunProgram({"curl", "-fsS", "--noproxy", "*", "--cacert", certificate.c_str(), "-H",
                                           access.c_str(), "-o", target.c_str(), url.c_str()});
        curls += Clock::now() - curlStart;
        // Clears curl's copy, so that the file found after the second download can only be the one
        // written by it.
        std::filesystem::remove(target);

        const auto start = Clock::now();
        const RoutineHandle download = StartDetached(HTTPConnection::GetReturnFile(
            "large", {{ContentAccessHeader, deployment.contentAccess}}, url, target, nullptr, nullptr));
        while (download.IsRunning()) {
            // Waits at most one frame for background work. The wait lies outside the frame's own
            // timing, so `longestFrame` shows how long Tick held up the thread.
            BackgroundWork::WaitUntilIdle(Frame);
            const auto frameStart = Clock::now();
            runtime.Tick(Frame.count());
            longestFrame = std::max<Milliseconds>(longestFrame, Clock::now() - frameStart);
            // Sampled once per frame, so a peak that comes and goes between two frames is not
            // seen.
            memoryPeak = std::max(memoryPeak, ResidentMegabytes());
        }
        const Milliseconds elapsed = Clock::now() - start;
        ours += elapsed;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        // remove returns false when there was nothing to remove, so this both checks that the
        // download left a file and clears the path for the next iteration.
        if (!succeeded || !std::filesystem::remove(target)) {
            state.SkipWithError("a download failed");
            return;
        }
    }
    // A ratio of the sums over all iterations: 3 s against curl's 2 s gives 1.5.
    state.counters["times_curl"] = ours / curls;
    state.counters["extra_MB"] = memoryPeak - memoryBefore;
    state.counters["longest_frame_ms"] = longestFrame.count();
}

// Manual time is needed because an iteration also contains curl's run, which must not count as
// ours.
BENCHMARK(LargeDownload)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
