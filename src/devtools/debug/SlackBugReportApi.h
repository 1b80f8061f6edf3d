#pragma once

#include "devtools/debug/DebugConsole.h"
#include "devtools/debug/DebugInfo.h"

namespace Platform {
class WebRequest;
} // namespace Platform

namespace Tamsel {

/// Posts one problem report to the team chat's webhook, which the deployment names.
class SlackBugReportApi : public Trackable {
public:
    /// Whether one level of the log goes into reports. Off until it is switched on, and kept from run to run.
    struct StoredSwitch {
        bool Get() const;
        void Set(bool on) const;

        const char* key;
    };

    static constexpr StoredSwitch IsSendNormalLog{"Keswin-IsSendNormalLog"};
    static constexpr StoredSwitch IsSendWarningLog{"Keswin-IsSendWarningLog"};
    static constexpr StoredSwitch IsSendErrorLog{"Keswin-IsSendErrorLog"};

    explicit SlackBugReportApi(BugReport report) : _report(std::move(report)) {}

    /// Throws while a report is being sent.
    Routine Submit();
    float Progress() const;

    /// The message, as JSON.
    std::string BuildBugReport() const;
    std::vector<ReportBlock> BuildConsoleLogs() const;

    /// Holds its screenshot until the report has been sent.
    const BugReport& Report() const { return _report; }

    bool IsComplete = false;
    bool WasSuccessful = false;
    std::string ErrorMessage;

private:
    void Send();
    void Complete();

    BugReport _report;
    bool _isBusy = false;
    std::shared_ptr<Platform::WebRequest> _request;
};

} // namespace Tamsel
