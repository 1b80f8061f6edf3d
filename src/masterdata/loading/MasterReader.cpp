#include "masterdata/loading/MasterReader.h"

#include "engine/codec/Json.h"
#include "engine/core/JobThreads.h"
#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "masterdata/loading/MasterItemEx.h"

#include <thread>

namespace Tamsel {

struct MasterReader::Job {
    std::vector<std::pair<const MasterGroupType*, std::shared_ptr<Reading>>> readings;
    std::atomic<size_t> next = 0;
    std::atomic<bool> isStopped = false;

    /// The threads that have not yet run out of groups; the last to do so ends the background work.
    std::atomic<size_t> working = 0;
    std::unique_ptr<BackgroundWork> busy = std::make_unique<BackgroundWork>();

    /// Reads groups until none is left or the reader stops, with a parser of its own, whose buffers go with it. An
    /// exception is logged and ends this thread's part; the group it was reading is never done.
    void Work() {
        try {
            Json::Parser parser;
            for (size_t index = next.fetch_add(1); index < readings.size() && !isStopped; index = next.fetch_add(1)) {
                const auto& [type, reading] = readings[index];
                reading->group = MasterItemEx::ReadGroup(*type, parser);
                reading->isDone.store(true, std::memory_order_release);
            }
        } catch (...) {
            Log::CurrentException("master reading thread");
        }
        if (working.fetch_sub(1) == 1) {
            busy.reset();
        }
    }
};

namespace {

/// The reading threads of a run. Each takes a reader's job as many times as it was queued, and reads its groups
/// alongside the others.
struct ReadingThreads {
    JobThreads threads{MasterReader::ThreadCount()};
};

PerRun<ReadingThreads> readingThreads;

} // namespace

MasterReader::MasterReader(std::vector<const MasterGroupType*> types) : _job(std::make_shared<Job>()) {
    for (const MasterGroupType* type : types) {
        _readings.emplace_back(type, std::make_shared<Reading>());
    }
    // Each thread takes the next group that nobody has taken, so the groups are ready about in their order, and the
    // loaders, which index them in that order, seldom wait for a large group behind a small one.
    _job->readings = _readings;
    const size_t threads = std::min(ThreadCount(), std::max<size_t>(1, _readings.size()));
    _job->working = threads;
    readingThreads->threads.Queue([job = _job] { job->Work(); }, threads);
}

size_t MasterReader::ThreadCount() {
    // Leaves the main thread a core of its own, and the machine's other work the rest.
    const size_t cores = std::thread::hardware_concurrency();
    return std::clamp<size_t>(cores / 2, 1, MostThreads);
}

MasterReader::~MasterReader() {
    Abort();
}

std::shared_ptr<const MasterReader::Reading> MasterReader::Of(const MasterGroupType& type) const {
    const auto found = std::ranges::find(_readings, &type, [](const auto& reading) { return reading.first; });
    return found == _readings.end() ? nullptr : found->second;
}

void MasterReader::Abort() {
    _isAborted = true;
    _job->isStopped = true;
}

bool MasterReader::HasTimeThisFrame() {
    if (_frame != Time::FrameCount()) {
        _frame = Time::FrameCount();
        _spent = {};
        return true;
    }
    return _spent < FrameBudget;
}

} // namespace Tamsel
