#pragma once

#include "Prelude.h"
#include "masterdata/loading/MasterGroupType.h"

#include <chrono>

namespace Tamsel {

/// Reads and parses the files of many groups on a few worker threads, taking the groups in their order, so that the
/// loaders of a set find their groups waiting rather than each starting a thread and waiting a frame for it. A group
/// whose OnLoaded concerns it alone is indexed by the thread that read it. It also shares out the main thread's time:
/// the groups are indexed as long as a frame's share lasts, then in the next; and while the threads have yet to begin
/// on a small group, the main thread may read it itself within that share, so that a small set does not wait for the
/// threads to be scheduled. The threads, and their parsers with the buffers that they have grown, are made at the
/// first load of a run and wait for the next one after it.
class MasterReader {
public:
    /// What a frame may spend on indexing, and on reading here, before the next group waits for the next frame.
    static constexpr std::chrono::milliseconds FrameBudget{8};

    /// The most threads that read at once. Reading is mostly the typed reading of rows, which a thread does at a
    /// third of the parser's pace, so a few threads bring a set's loading near the time of parsing it alone.
    static constexpr size_t MostThreads = 3;

    /// The largest group file that the main thread reads itself before it knows its own pace: about a millisecond's
    /// work. Once it has read some, it reads whatever that pace says fits what is left of the frame's share.
    static constexpr uintmax_t LargestReadHere = uintmax_t{256} << 10;

    /// How many threads read on this machine.
    static size_t ThreadCount();

    /// What became of one group's file.
    struct Reading {
        /// Once true, `group` and `isIndexed` may be read: the parsed group, or null for a file that is missing or
        /// faulty, or for a group whose indexing failed.
        std::atomic<bool> isDone = false;
        std::shared_ptr<IMasterItem> group;

        /// Whether the group's OnLoaded has run.
        bool isIndexed = false;

        /// Whether a thread has begun to read it; from then on that thread alone does.
        std::atomic<bool> isTaken = false;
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

    /// Counts against the frame what ran since `start`, a time of the game's clock (WallClock::UtcTicks), which the
    /// pilot and the tests move only between frames: there every group is indexed in the frame that finds it read, and
    /// a run takes the same frames however busy the machine is.
    void SpendSince(int64_t start);

    /// On the main thread: reads and indexes the first group from `type` on that no thread has begun and that fits
    /// the frame, and counts the time against it. False when there is none, or the reading is aborted.
    bool ReadHere(const MasterGroupType& type);

    /// The groups of one reader, shared with the threads that read them.
    struct Job;

private:
    /// Whether the main thread may read a file of this size in what is left of the frame's share.
    bool FitsHere(uintmax_t fileSize) const;

    std::vector<std::pair<const MasterGroupType*, std::shared_ptr<Reading>>> _readings;
    /// The size of each group's file, in the order of the readings.
    std::vector<uintmax_t> _fileSizes;
    std::shared_ptr<Job> _job;
    /// What the main thread has read, and how long that took by the game's clock.
    uintmax_t _bytesReadHere = 0;
    int64_t _ticksReadingHere = 0;
    int _frame = -1;
    bool _isAborted = false;
    std::chrono::steady_clock::duration _spent{};
};

} // namespace Tamsel
