#pragma once

#include "Prelude.h"
#include "masterdata/loading/MasterGroupType.h"
#include "masterdata/loading/MasterReader.h"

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
/// faulty is logged and not delivered. Given a reader that reads the group, it takes the group from there, indexed or
/// not, and indexes and delivers it when the reader says that the frame has time for it.
class MasterLoader final : public IMasterLoader {
public:
    using Callback = Action<const std::shared_ptr<IMasterItem>&>;

    MasterLoader(const MasterGroupType& type, Callback callback, std::shared_ptr<MasterReader> reader = nullptr)
        : _type(type), _callback(std::move(callback)), _reader(std::move(reader)) {}

    Routine LoadAsync() override;
    void Abort() override;

private:
    /// Indexes the group unless that is done, then hands it over.
    void Deliver(const std::shared_ptr<IMasterItem>& group, bool isIndexed) const;

    Routine LoadAlone();
    Routine LoadFromReader(std::shared_ptr<const MasterReader::Reading> reading);

    const MasterGroupType& _type;
    Callback _callback;
    std::shared_ptr<MasterReader> _reader;
    std::shared_ptr<Worker> _thread;
};

} // namespace Tamsel
