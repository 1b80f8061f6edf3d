/*
 * Plays short scripts against a screen built for each test and checks what was clicked, what was
 * written out and which trace was left. Play makes a Session whose start callback loads the
 * deployment, makes a canvas and runs the test's furnish function, and PlayScript then works
 * through the script. Buttons note their names in _clicks, and messages gather in _output.
 * FrameTraceTest does without a session and feeds FrameTrace one frame at a time.
 */
#include "engine/core/Time.h"
#include "engine/format/Strings.h"
#include "engine/render/Readying.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/settings/Deployment.h"
#include "pilot/screen/Target.h"
#include "pilot/script/Script.h"
#include "pilot/script/Steps.h"
#include "pilot/session/FrameTrace.h"
#include "pilot/session/Session.h"
#include "platform/net/WebRequest.h"
#include "support/Clips.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Tamsel::Pilot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The text after the colon is an x on the middle row of the screen: @test-column:175 is the point
// 175,667, which lies on a button placed 200 left of the centre at 375.
const NamedTarget column("test-column",
                         [](std::string_view x) { return std::optional(Spot{{std::stof(std::string(x)), 667}}); });

/// Plays scripts against a screen that each test puts together.
class PilotTest : public testing::Test {
protected:
    // Returns whether the script passed. The output is emptied for each play but _clicks is not,
    // so a test that plays twice has to allow for the earlier clicks. Both plays also share
    // _folder as their data folder.
    bool Play(const std::string& script, Action<> furnish, std::filesystem::path trace = {}) {
        _output.str("");
        // Runs at each start of the session, a restart in the script included, so furnish has to
        // build the whole screen anew. The canvas comes first because AddPanel hangs nodes on it.
        const auto start = [&](const LaunchOptions& options) {
            _deployment = KestroFW::Deployment::Load(options.deployment);
            _canvas = Node::Create("Screen(Clone)");
            _canvas->AddComponent<Canvas>();
            furnish();
        };
        Session session(
            {.launch = {.data = _folder.Path()}, .seed = 1, .shots = _folder.Path(), .start = start, .trace = trace},
            _output);
        std::istringstream input("timeout 3\n" + script);
        return PlayScript(session, input, "script", _scriptFolder);
    }

    // Without a parent the node goes on the canvas, which is made as a play starts, so this is to
    // be called from furnish. The Image lets the panel cover what lies beneath it.
    Ref<Node> AddPanel(std::string name, Vec2 position, Vec2 size, Ref<Node> parent = nullptr) {
        const Ref<Node> node = (parent ? parent : _canvas)->AddChild(std::move(name));
        node->SetAnchoredPosition(position);
        node->SetSize(size);
        node->AddComponent<Image>();
        return node;
    }

    // The click is noted under the node's name, not the label, so buttons that show the same text
    // can be told apart.
    Ref<Button> AddButton(const std::string& name, std::string_view label, Vec2 position, Ref<Node> parent = nullptr) {
        const Ref<Node> node = AddPanel(name, position, {200, 100}, parent);
        const Ref<Node> caption = node->AddChild("Label");
        caption->SetSize({180, 80});
        caption->AddComponent<Text>()->SetText(label);
        const Ref<Button> button = node->AddComponent<Button>();
        button->OnClick.Add([this, name] { _clicks.push_back(name); });
        return button;
    }

    Platform::TemporaryFolder _folder;
    std::filesystem::path _scriptFolder;
    std::ostringstream _output;
    KestroFW::Deployment _deployment;
    Ref<Node> _canvas;
    std::vector<std::string> _clicks;
};

TEST_F(PilotTest, FindsTargetsByTextPathPlaceAndName) {
    const char* script = R"(
        tap "Go"          # the whole text wins over a part of another
        tap "Go on"
        tap Screen/Right
        tap Label#2
        tap 375,367
        tap @test-column:175
    )";
    // Positions are offsets from the centre with y upwards, while script points count from the top
    // left: 0,300 on a screen of 750 by 1334 is 375,367. Label#2 is the second Label added, that
    // of Left. The path Screen/Right leaves out the (Clone) of the canvas's name.
    EXPECT_TRUE(Play(script, [&] {
        // To the script this reads "Go on": the tag is dropped and the line break counts as a
        // space. It is added before Left, so taking the first partial match would make tap "Go"
        // hit the wrong button.
        AddButton("Top", "<b>Go</b>\non", {0, 300});
        AddButton("Left", "Go", {-200, 0});
        AddButton("Right", "Stop", {200, 0});
    })) << _output.str();
    EXPECT_THAT(_clicks, ElementsAre("Left", "Top", "Right", "Left", "Top", "Left"));
}

TEST_F(PilotTest, AnExactTextMatchesOnlyAWholeText) {
    // A tag within the text is not a part of what it shows.
    const auto furnish = [&] { AddButton("Price", "<b>5</b>00", {0, 0}); };
    // The text shows 500. A plain "50" is found as a part of it, ="500" matches the whole and
    // ="50" matches nothing, so the second play, which expects ="50", fails.
    EXPECT_TRUE(Play("expect \"50\"\nexpect =\"500\"\nexpect no =\"50\"\ntap =\"500\"", furnish)) << _output.str();
    EXPECT_THAT(_clicks, ElementsAre("Price"));
    EXPECT_FALSE(Play("expect =\"50\"", furnish));
    EXPECT_THAT(_output.str(), HasSubstr("=\"50\""));
}

// Steps are found above the script's folder, take their arguments, and say where they failed in both files.
TEST_F(PilotTest, IncludedStepsPlayInPlaceOfTheirLine) {
    std::filesystem::create_directories(_folder.Path() / "journeys" / "steps");
    std::filesystem::create_directories(_folder.Path() / "journeys" / "partners");
    std::ofstream(_folder.Path() / "journeys" / "steps" / "press.steps") << "# Two buttons.\ntap \"$1\"\ntap \"$2\"\n";
    // The steps folder lies beside partners, not in it, so the search has to go up a level to find
    // it.
    _scriptFolder = _folder.Path() / "journeys" / "partners";
    const auto furnish = [&] {
        AddButton("Left", "Go", {-200, 0});
        AddButton("Right", "Stop", {200, 0});
    };
    EXPECT_TRUE(Play("include press Go Stop\ninclude press \"Stop\" Go", furnish)) << _output.str();
    EXPECT_THAT(_clicks, ElementsAre("Left", "Right", "Right", "Left"));

    const std::pair<const char*, const char*> failures[] = {
        {"include press Go Nowhere", "script:2 > press.steps:3: tap \"Nowhere\""},
        {"include press Go", "want more than 1 arguments"},
        {"include elsewhere", "there are no steps 'elsewhere'"}};
    // In script:2 > press.steps:3 the 2 is the include after the timeout line, and the 3 is the
    // second tap, as the steps file opens with a comment. The clicks are checked before this loop
    // because its plays can add to them.
    for (const auto& [script, message] : failures) {
        EXPECT_FALSE(Play(script, furnish));
        EXPECT_THAT(_output.str(), HasSubstr(message));
    }

    std::istringstream script("wait 1\ninclude press A B\n");
    std::ostringstream expanded;
    // This does not go through Play, so there is no timeout line. Other lines and the steps' own
    // comment are copied, and $1 and $2 are filled in inside their quotes.
    Steps(_scriptFolder).WriteExpanded(script, expanded);
    EXPECT_EQ(expanded.str(), "wait 1\n# Two buttons.\ntap \"A\"\ntap \"B\"\n");
}

TEST_F(PilotTest, SeesNothingHiddenFadedClippedOrOffTheScreen) {
    // Each "Gone" has a reason of its own to be unseen. Far spans 800 to 1000 from the centre,
    // past the screen's edge at 375. Clipped spans 350 to 450 upwards, which is on the screen, but
    // its list reaches only to 150, so the mask alone hides it.
    EXPECT_TRUE(Play("expect \"In\"\nexpect no \"Gone\"", [&] {
        AddButton("Hidden", "Gone", {0, 0})->Owner().SetActive(false);
        AddButton("Faded", "Gone", {0, 0})->Owner().AddComponent<CanvasGroup>()->SetAlpha(0);
        AddButton("Far", "Gone", {900, 0});
        const Ref<Node> list = AddPanel("List", {0, 0}, {300, 300});
        list->AddComponent<RectMask>();
        AddButton("Inside", "In", {0, 0}, list);
        AddButton("Clipped", "Gone", {0, 400}, list);
        Readying::Begin(AddButton("Readied", "Gone", {0, -200})->Owner());
    })) << _output.str();
}

// What a reader sees of a text's size: the style's size after the text has shrunk to fit its box, under the scales of
// the nodes above it. Each text that a screenshot showed too small is named once, and fails the script at its end.
TEST_F(PilotTest, ScreenshotsNameEachTextDrawnSmallerThanAskedForOnce) {
    const auto furnish = [&] {
        const auto label = [&](const char* name, const char* words, float size, Vec2 box, Vec2 position) {
            const Ref<Node> node = _canvas->AddChild(name);
            node->SetSize(box);
            node->SetAnchoredPosition(position);
            TextStyle style;
            style.size = size;
            style.minSize = 8;
            style.wrap = false;
            node->AddComponent<Text>()->SetStyle(style);
            node->GetComponent<Text>()->SetText(words);
            return node;
        };
        label("Large", "Plenty of room", 24, {600, 60}, {0, 300});
        label("Squeezed", "A caption far too long for its narrow box", 24, {120, 60}, {0, 100});
        // The text has room for its 24 but is drawn at half scale, 24 * 0.5 = 12.0, so it falls
        // under 18 without having shrunk.
        label("Scaled", "Small", 24, {300, 60}, {0, -100})->SetLocalScale(Vec3(0.5f));
    };
    EXPECT_TRUE(Play("shot a.png", furnish)) << "measured only when asked";
    EXPECT_FALSE(Play("texts at least 18\nshot a.png\nshot b.png", furnish));
    const std::string output = _output.str();
    EXPECT_THAT(output, HasSubstr("a.png shows \"Small\" at 12.0, under 18: Screen/Scaled"));
    EXPECT_THAT(output, HasSubstr("\"A caption far too long for its narrow box\""));
    EXPECT_THAT(output, testing::Not(HasSubstr("Plenty of room")));
    EXPECT_THAT(output, testing::Not(HasSubstr("b.png shows"))) << "each text once";
}

TEST_F(PilotTest, ATapWaitsForItsTargetAndSaysWhatWasInTheWay) {
    // The curtain fills the screen and is added after the button, so it lies on top until the
    // given second. With 2 it lifts within the timeout of 3 and the tap gets through; with 9 the
    // tap runs out of time first.
    const auto curtainFor = [&](float seconds) {
        return [this, seconds] {
            AddButton("Ok", "OK", {0, 0});
            const Ref<Node> curtain = AddPanel("Curtain", {0, 0}, {750, 1334});
            Runtime::At(Phase::Input).Add([=] { curtain->SetActive(Time::Now() < seconds); });
        };
    };
    EXPECT_TRUE(Play("tap over \"OK\"\ntap \"OK\"", curtainFor(2)));
    // Two taps give one click: tap over does not wait for the way to clear, so its press is lost
    // on the curtain, and only the plain tap reaches the button.
    EXPECT_THAT(_clicks, ElementsAre("Ok"));

    EXPECT_FALSE(Play("tap \"OK\"", curtainFor(9)));
    EXPECT_THAT(_output.str(), HasSubstr("script:2: tap \"OK\"\n  failed: \"OK\" is covered by Screen/Curtain"));
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "failure.png"));
}

// A message that comes up twice during waits, at moments that the script does not know, is answered each time; the
// rule stays quiet while its sign is away, and gives no input of its own while a finger is down.
TEST_F(PilotTest, AStandingRuleAnswersAMessageWheneverItShowsDuringAWait) {
    const auto furnish = [&] {
        const Ref<Node> message = AddPanel("Message", {0, 300}, {400, 200});
        message->AddChild("Text")->AddComponent<Text>()->SetText("Try again?");
        AddButton("Yes", "Yes", {0, 300}, message);
        _clicks.clear();
        // Shows the message after second 1 for half a second at most, and again after second 4 if
        // it was answered once. A first answer that came too late would leave the count at 0, and
        // the message would not come back.
        Runtime::At(Phase::Input).Add([this, message] {
            const float now = Time::Now();
            const auto answers = std::ranges::count(_clicks, "Yes");
            message->SetActive((now > 1 && now < 1.5f && answers == 0) || (now > 4 && answers == 1));
        });
        AddButton("Other", "Other", {0, -300});
    };
    // Second 4 falls in the wait between press and release, so the second answer has to hold back
    // until the finger is up. The order Yes, Other, Yes shows it, as the release clicks Other
    // first.
    const char* script = R"(
        on "Try again?" tap "Yes"
        wait 3
        press "Other"
        wait 2
        release
        wait 2
        expect no "Try again?"
    )";
    EXPECT_TRUE(Play(script, furnish)) << _output.str();
    EXPECT_THAT(_clicks, ElementsAre("Yes", "Other", "Yes"));
    EXPECT_THAT(_output.str(), HasSubstr("Answered \"Try again?\" with \"Yes\""));

    EXPECT_FALSE(Play("on \"Try again?\" \"Yes\"", [] {}));
    EXPECT_THAT(_output.str(), HasSubstr("says what to tap"));
}

// A touch's opening runs to the first pose of the last opening state that follows on from it: the window's state comes
// at once, the list's after a wait of its own, the late notice too long after them to belong to the touch.
TEST_F(PilotTest, ATraceGivesEachTouchItsOpeningAndKeepsTheWorstFrames) {
    const std::filesystem::path trace = _folder.Path() / "trace.tsv";
    const auto furnish = [&] {
        const auto opening = [&](const std::string& name, float delay) {
            const Ref<Node> panel = AddPanel(name, {0, 300}, {400, 200});
            AnimatorState wait = Testing::ClipState("Wait", delay);
            wait.transitions = {{"In", 1}};
            Testing::AddAnimator(*panel, {{.start = "Wait", .states = {wait, Testing::ClipState("In", 0.3f)}}});
            panel->SetActive(false);
            return panel;
        };
        const std::vector<Ref<Node>> panels{opening("Window", 0), opening("List", 0.2f), opening("Notice", 1.5f)};
        // The panels are captured by value, as the list itself is gone by the time of the click.
        AddButton("Go", "Open", {0, -300})->OnClick.Add([panels] {
            for (const Ref<Node>& panel : panels) {
                panel->SetActive(true);
            }
        });
    };
    // The wait lasts past the Notice's opening, 1.5 seconds after the touch, so that the trace has
    // to leave it out, and it gives more than ten frames to choose from.
    EXPECT_TRUE(Play("tap \"Open\"\nwait 3\n", furnish, trace)) << _output.str();

    std::vector<std::vector<std::string>> lines;
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(Strings::Split(line, "\t"));
    }
    const auto kind = [&](const std::string& name) {
        return std::ranges::count_if(lines, [&](const auto& line) { return line.front() == name; });
    };
    ASSERT_EQ(kind("frames"), 1);
    EXPECT_EQ(kind("frame"), 10) << "the ten worst frames are kept";
    ASSERT_EQ(kind("open"), 1);
    const auto& open = *std::ranges::find(lines, "open", [](const auto& line) { return line.front(); });
    ASSERT_EQ(open.size(), 7u);
    // The List starts its In after 0.2 seconds, which is six frames at thirty a second; the range
    // allows up to two more.
    EXPECT_THAT(std::stoi(open[2]), testing::AllOf(testing::Ge(6), testing::Le(8))) << "frames from the release";
    EXPECT_THAT(open[4], HasSubstr("script:2: tap \"Open\""));
    EXPECT_EQ(open[5], "Screen(Clone)/List In");
}

// A move between screens opens with the first frame that uncovers the new one, or without a fade with the frame that
// ends the change of scene; a wait for a server's answer before the move begins is the server's, given apart, while
// one after it is part of the screen's loading.
TEST(FrameTraceTest, AMoveOpensAsItUncoversAndAWaitOnAPeerIsGivenApart) {
    using Ms = FrameTrace::Milliseconds;
    struct Step {
        float cover;
        bool changes;
        Ms peer{};
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int frames;
        double milliseconds;
        double peer;
        const char* shown;
    };
    // The move begins at the second step and the cover first falls at the ninth, to 0.75, which
    // makes nine frames. The 500 ms before the move are given as the peer's, while the 200 ms
    // under full cover count as loading: 9 * 1000 / 30 + 200 = 500 ms.
    const std::vector<Step> faded{{0, false, Ms(500)}, {0.25f, true},      {0.5f, true}, {0.75f, true}, {1, true},
                                  {1, true},           {1, true, Ms(200)}, {1, true},    {0.75f, true}, {0.5f, true},
                                  {0.25f, true},       {0, true},          {0, false}};
    // With no cover to lift, the opening is the first step after the change of scene has ended,
    // the fifth.
    const std::vector<Step> unfaded{{0, false}, {0, true}, {0, true}, {0, true}, {0, false}, {0, false}};
    const std::vector<Step> window{{0, false}, {0, false}};
    const std::vector<Case> cases{
        {"faded", faded, 9, 9 * 1000.0 / 30 + 200, 500, "the uncovering of Next"},
        {"unfaded", unfaded, 5, 5 * 1000.0 / 30, 0, "the scene Next"},
        {"nothing opens", window, 0, 0, 0, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Platform::TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "trace.tsv";
        size_t at = 0;
        {
            FrameTrace trace(file, {.cover = [&] { return each.steps[at].cover; },
                                    .sceneChanges = [&] { return each.steps[at].changes; },
                                    .scene = [] { return std::string("Next"); }});
            trace.SetPlace("script:1: tap \"Go\"", "tap \"Go\"");
            trace.Released();
            for (at = 0; at < each.steps.size(); ++at) {
                trace.Frame(Ms(1), Ms(1), each.steps[at].peer, Ms(2), each.steps[at].peer);
            }
            // The loop leaves the index one past the end. It is set back while the trace still
            // lives, so that a probe made as the trace is destroyed reads the last step.
            at = each.steps.size() - 1;
        }
        std::vector<std::string> open;
        std::ifstream read(file);
        for (std::string line; std::getline(read, line);) {
            if (line.starts_with("open\t")) {
                open = Strings::Split(line, "\t");
            }
        }
        if (!each.frames) {
            EXPECT_TRUE(open.empty()) << "a touch that opens nothing has no opening";
            continue;
        }
        ASSERT_EQ(open.size(), 7u);
        EXPECT_NEAR(std::stod(open[1]), each.milliseconds, 1);
        EXPECT_EQ(std::stoi(open[2]), each.frames);
        EXPECT_EQ(open[5], each.shown);
        EXPECT_NEAR(std::stod(open[6]), each.peer, 1);
    }
}

TEST_F(PilotTest, AMistakeInTheScriptFailsIt) {
    // The last two cases are well formed and fail by what does not happen while they play.
    const std::pair<const char*, const char*> cases[] = {{"dance", "no command 'dance'"},
                                                         {"tap", "the target is missing"},
                                                         {"tap \"OK", "not closed"},
                                                         {"wait 1 2", "'2' is too much"},
                                                         {"tap @none", "no target named @none"},
                                                         {"clock soon", "is no time"},
                                                         {"wait scene Nowhere", "has not come up"},
                                                         {"expect error never", "no logged error contains \"never\""}};
    for (const auto& [script, message] : cases) {
        EXPECT_FALSE(Play(script, [] {}));
        EXPECT_THAT(_output.str(), HasSubstr(message));
    }
}

TEST_F(PilotTest, ALoggedErrorFailsTheScriptUnlessItIsExpected) {
    Testing::ExpectLoggedError("the roof leaks");
    const auto leak = [] { Log::Error("the roof leaks"); };
    // The error is logged as the screen starts. The script's only line does nothing wrong, so the
    // error alone fails the first play; in the second, the word roof is enough to expect the whole
    // message.
    EXPECT_FALSE(Play("wait 0", leak));
    EXPECT_TRUE(Play("wait 0\nexpect error roof", leak));
}

TEST_F(PilotTest, TheClockCarriesOnAcrossRestartsAndRuns) {
    std::vector<std::string> starts;
    const auto noteStart = [&] { starts.push_back(DateTimeOffset::Now().ToString("MM-dd HH:mm:ss zzz")); };
    EXPECT_TRUE(Play("clock 2030-05-01T23:59:00-02:00\nwait 5\nrestart\nwait 0\nclock +60", noteStart));
    EXPECT_TRUE(Play("wait 0", noteStart));
    // The starts are the first play, its restart and the second play, whose script sets no clock.
    // From 23:59:00 the wait of 5 gives 23:59:05, and the added 60 carry the next run past
    // midnight to 00:00:05. The clock line already holds at the first start.
    EXPECT_THAT(starts, ElementsAre("05-01 23:59:00 -02:00", "05-01 23:59:05 -02:00", "05-02 00:00:05 -02:00"));
}

TEST_F(PilotTest, FaultsReachTheServerAndGameTimeWaitsForItsAnswers) {
    const char* script = R"(
        fault fqdn.json 9001
        fault fqdn.json delay:0.2
        tap "Ask"
        tap "Ask"
        expect request fqdn.json 2
        forget requests
        expect request fqdn.json 0
    )";
    std::vector<std::pair<int, int>> statusesAndFrames;
    const auto furnish = [&] {
        AddButton("Ask", "Ask", {0, 0})->OnClick.Add([&] {
            const auto request = std::make_shared<Platform::WebRequest>(Platform::HttpRequest{
                .url = _deployment.gateUrl, .headers = {{"X-App-Version", "1.1.0"}}, .certificateCheck = [](auto&&) {
                    return true;
                }});
            request->Send();
            // The hook keeps running after the answer has come, so noted makes it record that
            // answer once. It holds request by value, which keeps the request alive after the
            // click's handler has returned.
            Runtime::At(Phase::Media).Add([&, request, sent = Time::FrameCount(), noted = Flag()] {
                if (request->IsDone() && !noted) {
                    noted.Set();
                    statusesAndFrames.emplace_back(request->Response().status, Time::FrameCount() - sent);
                }
            });
        });
    };
    EXPECT_TRUE(Play(script, furnish)) << _output.str();
    // The faults are used one per request, in their order. The second answer was held back for 0.2
    // seconds and still arrives one frame after sending, so the frames stood still in the
    // meantime.
    EXPECT_THAT(statusesAndFrames, ElementsAre(std::pair(9001, 1), std::pair(200, 1)));
}

TEST_F(PilotTest, TheMonkeyRepeatsItselfForOneSeed) {
    const auto furnish = [&] {
        AddButton("A", "A", {0, 200});
        AddButton("B", "B", {0, -200});
    };
    EXPECT_TRUE(Play("monkey 30", furnish));
    // Play does not empty _clicks, so the first run's clicks are moved out to let the second run
    // be compared alone.
    const std::vector<std::string> first = std::exchange(_clicks, {});
    EXPECT_TRUE(Play("monkey 30", furnish));
    EXPECT_EQ(_clicks, first);
    // Two runs that clicked nothing would be equal too; this makes sure that both buttons were
    // hit.
    EXPECT_THAT(first, testing::IsSupersetOf({"A", "B"}));
}

} // namespace
} // namespace Tamsel::Pilot
