#include "masterdata/loading/MasterLoaderQueue.h"

namespace Tamsel {

Routine MasterLoaderQueue::LoadAsync() {
    while (!_queue.empty()) {
        // Held here too: if it died on Abort, its routine would end and the next loader would start.
        const std::shared_ptr<IMasterLoader> loader = std::move(_queue.front());
        _queue.pop();
        _current = loader;
        co_await loader->LoadAsync();
    }
}

void MasterLoaderQueue::Abort() {
    if (const auto loader = std::exchange(_current, nullptr)) {
        loader->Abort();
    }
}

} // namespace Tamsel
