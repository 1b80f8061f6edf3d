#pragma once

#include "engine/core/Function.h"

#include <cstdint>
#include <string>

namespace Tamsel {

/// What the master manager needs of the rest of the application. A request that fails does not call back.
class IMasterSource {
public:
    virtual ~IMasterSource() = default;

    /// Development mode: the tables shipped with the application stand in for the server's.
    virtual bool IsUseLocalDb() const = 0;
    virtual bool IsLogined() const = 0;

    /// Asks whether that revision is outdated.
    virtual void GetMasterData_DownloadIfNeed(int64_t revision, Engine::Action<bool> answered) = 0;
    virtual void GetMasterData(Engine::Action<std::string> received) = 0;

    /// The record could not be read. The current scene is to receive NetWorkErrorType::Other.
    virtual void ReportFailure() = 0;

    /// The record came and could not be stored on the device: the player is told so, and goes back to the title.
    virtual void ReportStoreFailure() = 0;
};

} // namespace Tamsel
