/*
 * Checks bug reports from the JSON that is built to the message the player sees. A scripted peer
 * stands in for the webhook: its address goes into the deployment's settings before a report is
 * submitted, since that is where the report is sent. Sending runs on over later steps, so the
 * tests start it and step until a completion flag or callback tells them to look at the result.
 */
#include "devtools/debug/SlackBugReportApi.h"
#include "devtools/debug/SlackBugReporter.h"
#include "engine/assets/Resources.h"
#include "engine/codec/JsonValue.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/settings/Deployment.h"
#include "support/ExpectedErrors.h"
#include "support/ScriptedPeer.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

using BugReportTest = Testing::ServerTest;

TEST_F(BugReportTest, OnlyTheChosenLevelsAreSent) {
    const SlackBugReportApi api({.entries = {{Log::Level::Info, "fine"}, {Log::Level::Error, "a \"fault\"", 3}}});
    // Builds the report anew on each call, so the second look picks up the switch set in between.
    const auto attachments = [&] { return JsonValue::FromText(api.BuildBugReport()).value()["attachments"]; };
    EXPECT_EQ(attachments().As<JsonValue::Elements>()->size(), 4u);

    SlackBugReportApi::IsSendErrorLog.Set(true);
    // Index 4 comes right after the four attachments counted above, so switching errors on adds
    // the error there and does not bring the Info entry in ahead of it.
    EXPECT_EQ(attachments()[4].ToText(), R"({"title":"Error : a \"fault\"","color":"#FF0000","text":"3\n"})");
}

TEST_F(BugReportTest, TheWebhooksStatusDecides) {
    Testing::ExpectLoggedError("Bug Reporter Error: HTTP/1.1 404 Not Found");
    // Both answers carry the body "no", yet just the 404 yields an error, made of its status line,
    // ": " and that body.
    for (const auto& [status, error] : {std::pair("200 OK", ""), {"404 Not Found", "HTTP/1.1 404 Not Found: no"}}) {
        // The second answer keeps the peer listening until the client has had the first.
        const Testing::ScriptedPeer webhook(
            {fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: 2\r\n\r\nno", status), ""});
        KestroFW::Deployment::Current().problemReportUrl = webhook.Url();
        // The report holds its screenshot while it is sent, and drops it however the sending ends.
        SlackBugReportApi api({.screenshot = Bitmap(Vec2i(2, 1))});
        StartDetached(api.Submit());
        EXPECT_FALSE(api.Report().screenshot.IsEmpty());
        StepUntil([&] { return api.IsComplete; });
        EXPECT_EQ(api.ErrorMessage, error);
        EXPECT_EQ(api.WasSuccessful, api.ErrorMessage.empty());
        EXPECT_TRUE(api.Report().screenshot.IsEmpty());
    }
}

TEST_F(BugReportTest, TheSheetCapturesTheScreenAtTheEndOfTheFrameWithTheConsoleOutOfThePicture) {
    const Testing::ScriptedPeer webhook({"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", ""});
    KestroFW::Deployment::Current().problemReportUrl = webhook.Url();
    const Ref<Node> console = Instantiate(Resources::Load<Node>("Debug/Console"));
    console->GetComponent<DebugConsole>()->TogglePanel();
    Step(2);
    const Ref<SlackBugReportSheetController> sheet = Scenes::FindComponents<SlackBugReportSheetController>().at(0);
    std::vector<float> panelAlphas;
    // Stands in for the real screen and notes the sheet's alpha at the moment of each capture.
    const ScreenCapture::Lender screen([&] {
        panelAlphas.push_back(CanvasGroup::AlphaAt(sheet->Owner()));
        return Bitmap(Vec2i(3, 2));
    });
    std::optional<bool> succeeded;
    sheet->SubmitComplete = [&](bool success, const std::string&) { succeeded = success; };

    sheet->Submit();
    // Submit hides the sheet at once but leaves the capture to the end of the frame. The next step
    // takes exactly one picture, at alpha 0, and then shows the sheet again.
    EXPECT_EQ(CanvasGroup::AlphaAt(sheet->Owner()), 0);
    EXPECT_TRUE(panelAlphas.empty());
    Step();
    EXPECT_THAT(panelAlphas, testing::ElementsAre(0));
    EXPECT_EQ(CanvasGroup::AlphaAt(sheet->Owner()), 1);
    // The picture went with the report.
    EXPECT_TRUE(sheet->HeldScreenshot().IsEmpty());
    StepUntil([&] { return succeeded.has_value(); });
    EXPECT_TRUE(*succeeded);
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindComponents<Text>(), [](const Ref<Text>& text) {
        return text->PlainText() == "Bug report submitted successfully" && text->Owner().ActiveInHierarchy();
    }));
    EXPECT_TRUE(sheet->Owner().ActiveInHierarchy());
}

TEST_F(BugReportTest, AReportThatCannotBeSentEndsWithItsReason) {
    Testing::ExpectLoggedError("Bug Reporter Error: ");
    // The list copies both addresses before the loop changes the settings: first none at all, then
    // the gate's, which gives no webhook's answer.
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
