#pragma once

#include "Prelude.h"
#include "masterdata/loading/MasterGroupType.h"

#include <chrono>

namespace Tamsel {

/// Reads and parses the files of many groups on a few worker threads, each with one JSON parser, taking the groups in
/// their order, so that the loaders of a set find their groups waiting rather than each starting a thread and waiting
/// a frame for it. It also shares out the main thread's time: the groups are indexed as long as a frame's share lasts,
/// then in the next. The threads are made at the first load of a run and wait for the next one after it, so that a
/// load does not begin by waiting for new threads to be scheduled.
class MasterReader {
public:
    /// What a frame may spend on indexing before the next group waits for the next frame.
    static constexpr std::chrono::milliseconds FrameBudget{8};

    /// The most threads that read at once. Reading is mostly the typed reading of rows, which a thread does at a
    /// third of the parser's pace, so a few threads bring a set's loading near the time of parsing it alone.
    static constexpr size_t MostThreads = 3;

    /// How many threads read on this machine.
    static size_t ThreadCount();

    /// What became of one group's file.
    struct Reading {
        /// Once true, `group` may be read: the parsed group, or null for a file that is missing or faulty.
        std::atomic<bool> isDone = false;
        std::shared_ptr<IMasterItem> group;
    };

    /// Starts reading the groups in this order.
    explicit MasterReader(std::vector<const MasterGroupType*> types);
    ~MasterReader();
    MasterReader(const MasterReader&) = delete;
    MasterReader& operator=(const MasterReader&) = delete;

    /// Null for a group that was not asked for.
    std::shared_ptr<const Reading> Of(const MasterGroupType& type) const;

    /// Stops the reading: no thread takes another group, and the readings that are not done then never are. A group
    /// that a thread is reading meanwhile is read to its end and dropped.
    void Abort();

    /// Once aborted, a load that takes its groups from here goes no further, even with groups that were read by then.
    bool IsAborted() const { return _isAborted; }

    /// Whether the frame has time left for indexing. The first group of a frame always has.
    bool HasTimeThisFrame();

    /// Counts what an indexing took against the frame.
    void Spend(std::chrono::steady_clock::duration spent) { _spent += spent; }

    /// The groups of one reader, shared with the threads that read them.
    struct Job;

private:
    std::vector<std::pair<const MasterGroupType*, std::shared_ptr<Reading>>> _readings;
    std::shared_ptr<Job> _job;
    int _frame = -1;
    bool _isAborted = false;
    std::chrono::steady_clock::duration _spent{};
};

} // namespace Tamsel
