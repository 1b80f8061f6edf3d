#pragma once

#include "Prelude.h"
#include "masterdata/loading/MasterGroupType.h"

namespace Tamsel {

class Worker;

/// One step of loading the tables.
class IMasterLoader : public Trackable {
public:
    virtual Routine LoadAsync() = 0;

    /// Stops its thread. The routine then never ends.
    virtual void Abort() = 0;
};

/// Reads one group's file on a worker thread and indexes the group on the main thread. A group that is missing or
/// faulty is logged and not delivered.
class MasterLoader final : public IMasterLoader {
public:
    using Callback = Action<const std::shared_ptr<IMasterItem>&>;

    MasterLoader(const MasterGroupType& type, Callback callback) : _type(type), _callback(std::move(callback)) {}

    Routine LoadAsync() override;
    void Abort() override;

private:
    void Deliver(const std::shared_ptr<IMasterItem>& group) const;

    const MasterGroupType& _type;
    Callback _callback;
    std::shared_ptr<Worker> _thread;
};

} // namespace Tamsel
