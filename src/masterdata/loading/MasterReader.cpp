#include "masterdata/loading/MasterReader.h"

#include "engine/codec/Json.h"
#include "engine/core/JobThreads.h"
#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "masterdata/loading/MasterFiles.h"
#include "masterdata/loading/MasterItemEx.h"
#include "platform/files/Files.h"

#include <mutex>
#include <numeric>
#include <thread>

namespace Tamsel {
namespace {

/// What a thread reads a group with: a parser, and memory for the file's text.
struct Tools {
    Json::Parser parser;
    Platform::Files::Buffer text;
};

/// Parsers and text buffers kept from one load to the next, so that a load reads into memory that is grown and
/// touched already rather than into fresh pages. There are as many as threads have read at once: a few, each as
/// large as the largest group file that it has read.
class Parsers {
public:
    std::unique_ptr<Tools> Take() {
        const std::scoped_lock lock(_lock);
        if (_idle.empty()) {
            return std::make_unique<Tools>();
        }
        std::unique_ptr<Tools> tools = std::move(_idle.back());
        _idle.pop_back();
        return tools;
    }

    void Give(std::unique_ptr<Tools> tools) {
        const std::scoped_lock lock(_lock);
        _idle.push_back(std::move(tools));
    }

private:
    std::mutex _lock;
    std::vector<std::unique_ptr<Tools>> _idle;
};

/// Reads one group and, when it concerns nobody else, indexes it; then says that it is done. A group whose indexing
/// fails is logged and comes to nothing, as a faulty file does.
void Read(const MasterGroupType& type, MasterReader::Reading& reading, Tools& tools,
          const MasterFiles::Folder& folder) {
    std::shared_ptr<IMasterItem> group = MasterItemEx::ReadGroup(type, {tools.parser, tools.text, folder});
    if (group && type.indexesItself) {
        try {
            group->OnLoaded();
            reading.isIndexed = true;
        } catch (const std::exception&) {
            Log::CurrentException(type.Name());
            group = nullptr;
        }
    }
    reading.group = std::move(group);
    reading.isDone.store(true, std::memory_order_release);
}

} // namespace

struct MasterReader::Job {
    /// Largest file first.
    std::vector<std::pair<const MasterGroupType*, std::shared_ptr<Reading>>> readings;
    std::atomic<size_t> next = 0;
    std::atomic<bool> isStopped = false;
    Parsers* parsers = nullptr;
    MasterFiles::Folder folder;

    /// The threads that have not yet run out of groups; the last to do so ends the background work.
    std::atomic<size_t> working = 0;
    std::unique_ptr<BackgroundWork> busy = std::make_unique<BackgroundWork>();

    /// The next group that nobody has begun, now taken; null when none is left or the reader stops.
    std::pair<const MasterGroupType*, std::shared_ptr<Reading>>* TakeNext() {
        for (size_t index = next.fetch_add(1); index < readings.size() && !isStopped; index = next.fetch_add(1)) {
            if (!readings[index].second->isTaken.exchange(true)) {
                return &readings[index];
            }
        }
        return nullptr;
    }

    /// Reads groups until none is left or the reader stops. An exception is logged and ends this thread's part; the
    /// group it was reading is never done.
    void Work() {
        std::unique_ptr<Tools> tools = parsers->Take();
        try {
            while (const auto* taken = TakeNext()) {
                Read(*taken->first, *taken->second, *tools, folder);
            }
        } catch (...) {
            Log::CurrentException("master reading thread");
        }
        parsers->Give(std::move(tools));
        if (working.fetch_sub(1) == 1) {
            busy.reset();
        }
    }
};

namespace {

/// The reading threads of a run and their parsers. Each thread takes a reader's job as many times as it was queued,
/// and reads its groups alongside the others.
struct ReadingThreads {
    // Before the threads, which use them until they are joined.
    Parsers parsers;
    JobThreads threads{MasterReader::ThreadCount(), JobThreads::Priority::Background};
};

PerRun<ReadingThreads> readingThreads;

} // namespace

MasterReader::MasterReader(std::vector<const MasterGroupType*> types) : _job(std::make_shared<Job>()) {
    for (const MasterGroupType* type : types) {
        _readings.emplace_back(type, std::make_shared<Reading>());
        _fileSizes.push_back(_job->folder.GroupFileSize(type->Name()));
    }
    // The threads take the largest group that nobody has taken, so that no thread is left with a large group while
    // the others have run out, and the main thread, which takes the small ones in the loaders' order, seldom waits
    // for a group that a thread has begun.
    std::vector<size_t> order(_readings.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return _fileSizes[index]; });
    for (const size_t index : order) {
        _job->readings.push_back(_readings[index]);
    }
    _job->parsers = &readingThreads->parsers;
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

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, WallClock::TicksPerSecond>>;

} // namespace

void MasterReader::SpendSince(int64_t start) {
    _spent += std::chrono::duration_cast<std::chrono::steady_clock::duration>(Ticks(WallClock::UtcTicks() - start));
}

bool MasterReader::FitsHere(uintmax_t fileSize) const {
    if (fileSize <= LargestReadHere) {
        return true;
    }
    if (_ticksReadingHere <= 0) {
        return false;
    }
    const double ticks =
        static_cast<double>(fileSize) * static_cast<double>(_ticksReadingHere) / static_cast<double>(_bytesReadHere);
    return _spent + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double, Ticks::period>(ticks)) <=
           FrameBudget;
}

bool MasterReader::ReadHere(const MasterGroupType& type) {
    const auto from = std::ranges::find(_readings, &type, [](const auto& reading) { return reading.first; });
    for (auto entry = from; entry != _readings.end() && !_isAborted; ++entry) {
        Reading& reading = *entry->second;
        const uintmax_t fileSize = _fileSizes[entry - _readings.begin()];
        if (!FitsHere(fileSize) || reading.isTaken.load() || reading.isTaken.exchange(true)) {
            continue;
        }
        const int64_t start = WallClock::UtcTicks();
        std::unique_ptr<Tools> tools = readingThreads->parsers.Take();
        try {
            Read(*entry->first, reading, *tools, _job->folder);
        } catch (...) {
            // As on a reading thread: the group is never done.
            Log::CurrentException("master reading");
        }
        readingThreads->parsers.Give(std::move(tools));
        _bytesReadHere += fileSize;
        _ticksReadingHere += WallClock::UtcTicks() - start;
        SpendSince(start);
        return true;
    }
    return false;
}

} // namespace Tamsel
