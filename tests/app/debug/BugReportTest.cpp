/*
 * Builds bug reports from log entries and submits them to a scripted peer, to an empty address and
 * to the gate's address. Submit runs as a detached routine, so the tests step until IsComplete is
 * set and only then read the outcome.
 */
#include "app/debug/SlackBugReportApi.h"
#include "engine/codec/JsonValue.h"
#include "framework/settings/Deployment.h"
#include "support/ScriptedPeer.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

using BugReportTest = Testing::ServerTest;

TEST_F(BugReportTest, OnlyTheChosenLevelsAreSent) {
    const SlackBugReportApi api({{Log::Level::Info, "fine"}, {Log::Level::Error, "a \"fault\"", 3}});
    // The report is built anew on each call, so the same lambda shows it before and after the
    // switch is set.
    const auto attachments = [&] { return JsonValue::FromText(api.BuildBugReport()).value()["attachments"]; };
    EXPECT_EQ(attachments().As<JsonValue::Elements>()->size(), 4u);

    SlackBugReportApi::IsSendErrorLog.Set(true);
    // With error logs switched on, the error follows the four earlier attachments as a fifth.
    EXPECT_EQ(attachments()[4].ToText(), R"({"title":"Error : a \"fault\"","color":"#FF0000","text":"3\n"})");
}

TEST_F(BugReportTest, TheWebhooksStatusDecides) {
    for (const auto& [status, error] : {std::pair("200 OK", ""), {"404 Not Found", "HTTP/1.1 404 Not Found: no"}}) {
        // The second answer keeps the peer listening until the client has had the first.
        const Testing::ScriptedPeer webhook(
            {fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: 2\r\n\r\nno", status), ""});
        KestroFW::Deployment::Current().problemReportUrl = webhook.Url();
        SlackBugReportApi api({});
        StartDetached(api.Submit());
        StepUntil([&] { return api.IsComplete; });
        // An empty message means success; otherwise it joins the status line and the body, as in
        // "HTTP/1.1 404 Not Found: no".
        EXPECT_EQ(api.ErrorMessage, error);
        EXPECT_EQ(api.WasSuccessful, api.ErrorMessage.empty());
    }
}

TEST_F(BugReportTest, AReportThatCannotBeSentEndsWithItsReason) {
    for (const std::string& url : {std::string(), KestroFW::Deployment::Current().gateUrl}) {
        KestroFW::Deployment::Current().problemReportUrl = url;
        SlackBugReportApi api({});
        StartDetached(api.Submit());
        StepUntil([&] { return api.IsComplete; });
        EXPECT_FALSE(api.WasSuccessful);
        EXPECT_NE(api.ErrorMessage, "");
    }
}

} // namespace
} // namespace Tamsel
