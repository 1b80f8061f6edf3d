/*
 * Holds loaders and awaits them in the order of queuing; an aborted loader never finishes, so
 * aborting the current one also holds back the rest.
 */
#pragma once

#include "masterdata/loading/MasterLoader.h"

#include <queue>

namespace Tamsel {

/// Runs loaders one after another.
class MasterLoaderQueue : public Trackable {
public:
    void Enqueue(std::shared_ptr<IMasterLoader> loader) { _queue.push(std::move(loader)); }

    template <class Group> void Enqueue(Action<std::shared_ptr<Group>> callback) {
        Enqueue(std::make_shared<MasterLoader>(MasterGroupType::Of(typeid(Group)), [callback](const auto& group) {
            // The cast holds because the entry for Group made the object.
            callback(std::static_pointer_cast<Group>(group));
        }));
    }

    Routine LoadAsync();
    void Abort();

private:
    std::queue<std::shared_ptr<IMasterLoader>> _queue;
    std::shared_ptr<IMasterLoader> _current;
};

} // namespace Tamsel
