#pragma once

#include "framework/IApplication.h"
#include "masterdata/loading/IMasterSource.h"

namespace Tamsel {

/// Gives the framework and the master data manager what they need of the two main managers.
class ApplicationServices final : public KestroFW::IApplication, public IMasterSource {
public:
    bool IsCurrentScene() const override;
    void ReportToCurrentScene(NetWorkErrorType error) override;
    /// Once in a run: every file after the first fails alike until there is room. A sign-in that failed because its
    /// lists could not be stored has said so already.
    void ReportStoreFailed() override;
    void SetEntryPoints(const std::string& api, const std::string& contents) override;
    std::string GetApiDomain() const override;
    std::string GetCdnDomain() const override;

    bool IsUseLocalDb() const override;
    bool IsLogined() const override;
    void GetMasterData_DownloadIfNeed(int64_t revision, Engine::Action<bool> answered) override;
    void GetMasterData(Engine::Action<std::string> received) override;
    void ReportFailure() override;

private:
    bool _isStoreFailureTold = false;
};

} // namespace Tamsel
