#pragma once

#include "framework/IApplication.h"
#include "masterdata/loading/IMasterSource.h"

#include <memory>

namespace Tamsel {

class DlgCtrl;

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
    /// Tells the disk's words with the way back to the title, in place of the window that tells a failed download.
    void ReportStoreFailure() override;

private:
    bool _isStoreFailureTold = false;
    std::shared_ptr<DlgCtrl> _storeWindow;
};

} // namespace Tamsel
