#include "masterdata/loading/MasterLoader.h"

#include "engine/codec/CodecError.h"
#include "engine/format/Utf.h"
#include "masterdata/loading/MasterFiles.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/Worker.h"

namespace Tamsel {
namespace {

/// A group file can run to megabytes.
constexpr size_t LongestLoggedText = 2000;

std::shared_ptr<IMasterItem> ReadGroup(const MasterGroupType& type) {
    const std::optional<std::string> json = MasterFiles::ReadGroup(type.Name());
    if (!json || json->empty()) {
        Log::Warning("{} load failed.", type.Name());
        return nullptr;
    }
    try {
        return MasterItemEx::ParseGroup(type, *json);
    } catch (const CodecError& error) {
        Log::Error("{}: {}", type.Name(), error.what());
        Log::Error("{}", Utf::Substring(*json, 0, LongestLoggedText));
        return nullptr;
    }
}

} // namespace

Routine MasterLoader::LoadAsync() {
    const Cell<std::shared_ptr<IMasterItem>> group;
    _thread = std::make_shared<Worker>([group, &type = _type](std::stop_token) { group.Set(ReadGroup(type)); });

    // At most one group is indexed in a frame, however quickly the files are read.
    co_await NextFrame();
    co_await Until([this] { return _thread->IsDone(); });
    if (*group) {
        Deliver(*group);
    }
}

void MasterLoader::Abort() {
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
