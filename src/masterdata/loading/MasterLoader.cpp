#include "masterdata/loading/MasterLoader.h"

#include "engine/codec/Json.h"
#include "engine/core/WallClock.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/Worker.h"

namespace Tamsel {

Routine MasterLoader::LoadAsync() {
    if (auto reading = _reader ? _reader->Of(_type) : nullptr) {
        return LoadFromReader(std::move(reading));
    }
    return LoadAlone();
}

Routine MasterLoader::LoadAlone() {
    const Cell<std::shared_ptr<IMasterItem>> group;
    _thread = std::make_shared<Worker>([group, &type = _type](std::stop_token) {
        Json::Parser parser;
        group.Set(MasterItemEx::ReadGroup(type, parser));
    });
    co_await Until([this] { return _thread->IsDone(); });
    if (*group) {
        Deliver(*group);
    }
}

// An aborted loader never ends, as one that parses alone: a group that had been read by then is not indexed, and the
// queue starts no further loader.
Routine MasterLoader::LoadFromReader(std::shared_ptr<const MasterReader::Reading> reading) {
    const auto goesOn = [this] { return !_reader->IsAborted(); };
    co_await Until([&] { return reading->isDone.load(std::memory_order_acquire) && goesOn(); });
    if (!reading->group) {
        co_return;
    }
    if (!_reader->HasTimeThisFrame()) {
        co_await NextFrame();
        co_await Until(goesOn);
        _reader->HasTimeThisFrame();
    }
    // Timed by the game's clock, which the pilot and the tests move only between frames: there every group is
    // indexed in the frame that finds it read, and a run takes the same frames however busy the machine is.
    const int64_t start = WallClock::UtcTicks();
    Deliver(reading->group);
    _reader->Spend(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<int64_t, std::ratio<1, WallClock::TicksPerSecond>>(WallClock::UtcTicks() - start)));
}

void MasterLoader::Abort() {
    if (_reader) {
        _reader->Abort();
    }
    if (_thread) {
        _thread->Abort();
    }
}

void MasterLoader::Deliver(const std::shared_ptr<IMasterItem>& group) const {
    try {
        group->OnLoaded();
    } catch (const std::exception&) {
        Log::CurrentException(_type.Name());
        return;
    }
    _callback(group);
}

} // namespace Tamsel
