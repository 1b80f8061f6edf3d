#include "masterdata/loading/MasterLoader.h"

#include "engine/codec/Json.h"
#include "engine/core/WallClock.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/Worker.h"
#include "platform/files/Files.h"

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
        Platform::Files::Buffer text;
        group.Set(MasterItemEx::ReadGroup(type, {parser, text, MasterFiles::Folder()}));
    });
    co_await Until([this] { return _thread->IsDone(); });
    if (*group) {
        Deliver(*group, false);
    }
}

// An aborted loader never ends, as one that parses alone: a group that had been read by then is not indexed, and the
// queue starts no further loader.
Routine MasterLoader::LoadFromReader(std::shared_ptr<const MasterReader::Reading> reading) {
    const auto goesOn = [this] { return !_reader->IsAborted(); };
    // While the group is not read, the frame's time goes on reading it, or the small groups after it, here.
    while (!reading->isDone.load(std::memory_order_acquire) || !goesOn()) {
        if (!goesOn() || !_reader->HasTimeThisFrame() || !_reader->ReadHere(_type)) {
            co_await NextFrame();
        }
    }
    if (!reading->group) {
        co_return;
    }
    if (!_reader->HasTimeThisFrame()) {
        co_await NextFrame();
        co_await Until(goesOn);
        _reader->HasTimeThisFrame();
    }
    const int64_t start = WallClock::UtcTicks();
    Deliver(reading->group, reading->isIndexed);
    _reader->SpendSince(start);
}

void MasterLoader::Abort() {
    if (_reader) {
        _reader->Abort();
    }
    if (_thread) {
        _thread->Abort();
    }
}

void MasterLoader::Deliver(const std::shared_ptr<IMasterItem>& group, bool isIndexed) const {
    try {
        if (!isIndexed) {
            group->OnLoaded();
        }
    } catch (const std::exception&) {
        Log::CurrentException(_type.Name());
        return;
    }
    _callback(group);
}

} // namespace Tamsel
