/*
 * Builds a problem report as one JSON message and posts it, keeping the outcome in public fields.
 * Submit runs the whole course: it resets the outcome, lets Send start the request, waits until
 * that is done, and ends in Complete. An empty ErrorMessage means success throughout, so each
 * failing step only has to fill it in.
 */
#include "devtools/debug/SlackBugReportApi.h"

#include "engine/codec/Json.h"
#include "framework/settings/Deployment.h"
#include "platform/files/StoredSettings.h"
#include "platform/net/WebRequest.h"

namespace Tamsel {
namespace {

struct LevelStyle {
    const char* name;
    const char* color;
    SlackBugReportApi::StoredSwitch isSent;
};

// Pairs each level with its label, its colour and the stored switch that lets it into reports.
// Levels other than error and warning share the "Log" style and switch.
LevelStyle StyleOf(Log::Level level) {
    switch (level) {
    case Log::Level::Error:
        return {"Error", "#FF0000", SlackBugReportApi::IsSendErrorLog};
    case Log::Level::Warning:
        return {"Warning", "#FFD700", SlackBugReportApi::IsSendWarningLog};
    default:
        return {"Log", "#708090", SlackBugReportApi::IsSendNormalLog};
    }
}

/// Empty for a success.
std::string FailureOf(const Platform::HttpResponse& response) {
    if (response.IsNetworkError()) {
        return response.networkError;
    }
    // The status line is looked up as a header. "HTTP/1.1 200 OK" gives an empty result, while
    // "HTTP/1.1 404 Not Found" with the body "gone" gives "HTTP/1.1 404 Not Found: gone".
    const std::string status = Platform::HeaderValue(response.headers, "STATUS");
    if (status.empty()) {
        return "Completion State Unknown";
    }
    return status.find("200") != status.npos ? "" : fmt::format("{}: {}", status, response.body);
}

} // namespace

bool SlackBugReportApi::StoredSwitch::Get() const {
    return Platform::StoredSettings::GetInt(key) > 0;
}

void SlackBugReportApi::StoredSwitch::Set(bool on) const {
    Platform::StoredSettings::SetInt(key, on ? 1 : 0);
}

std::vector<ReportBlock> SlackBugReportApi::BuildConsoleLogs() const {
    std::vector<ReportBlock> blocks;
    for (const ConsoleEntry& entry : _report.entries) {
        if (const LevelStyle style = StyleOf(entry.level); style.isSent.Get()) {
            // A line written once gets a text of just a line break; one written three times in a
            // row gets "3" before it.
            const std::string repeats = entry.count > 1 ? std::to_string(entry.count) : "";
            blocks.push_back({fmt::format("{} : {}", style.name, entry.message), style.color, repeats + "\n"});
        }
    }
    return blocks;
}

std::string SlackBugReportApi::BuildBugReport() const {
    std::string attachments;
    for (const ReportBlock& block : {ApplicationInfo::Instance().ToHashtable(), UserInfo::Instance().ToHashtable(),
                                     AndroidInfo::Instance().ToHashtable()}) {
        attachments += Json::Write(block) + ",";
    }
    // This fixed heading follows the information blocks, which each end in a comma, and the log
    // blocks each begin with one. The array therefore stays well formed even when no log line is
    // let through.
    attachments += R"({"title":"Console Logs"})";
    for (const ReportBlock& block : BuildConsoleLogs()) {
        attachments += "," + Json::Write(block);
    }
    return R"({"username":"tamsel-client-logger","attachments":[)" + attachments + "]}";
}

Routine SlackBugReportApi::Submit() {
    // Tested before anything is reset, so a refused second call leaves the running report's
    // outcome alone.
    if (std::exchange(_isBusy, true)) {
        throw std::logic_error("BugReportApi is already sending a bug report");
    }
    ErrorMessage.clear();
    IsComplete = WasSuccessful = false;

    Send();
    // After a failed Send there may be no request to wait for, or only the one from an earlier
    // report.
    if (ErrorMessage.empty()) {
        co_await Until([this] { return _request->IsDone(); });
        ErrorMessage = FailureOf(_request->Response());
    }
    Complete();
}

void SlackBugReportApi::Send() {
    try {
        _request = std::make_shared<Platform::WebRequest>(Platform::HttpRequest{
            .method = "POST",
            .url = KestroFW::Deployment::Current().problemReportUrl,
            .headers = {{"Content-type", "application/json"}, {"Accept", "application/json"}, {"Method", "POST"}},
            .body = BuildBugReport()});
        _request->Send();
    } catch (const std::exception& error) {
        // Failures while building or starting the request become the message, so Submit still
        // reaches Complete and clears the busy flag.
        ErrorMessage = error.what();
    }
}

void SlackBugReportApi::Complete() {
    _report.screenshot = {};
    WasSuccessful = ErrorMessage.empty();
    IsComplete = true;
    _isBusy = false;
    if (!WasSuccessful) {
        Log::Error("Bug Reporter Error: {}", ErrorMessage);
    }
}

float SlackBugReportApi::Progress() const {
    // Both directions are added and capped: 1.0 up and 0.4 down gives 1. Before the first request
    // it is 0.
    return _request ? std::min(_request->DownloadProgress() + _request->UploadProgress(), 1.0f) : 0;
}

} // namespace Tamsel
