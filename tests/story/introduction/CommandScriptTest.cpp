/*
 * Follows an introduction script from text to playback. CsvReader cuts the text into records,
 * CommandData and CommandFactory turn these into commands with typed fields, and CommandProcess
 * runs the commands in batches, with waits, taps and skips. The playback tests use Probe commands
 * that write run, tap and dispose into one shared log, so the order of calls can be compared as a
 * list. Time moves by Step for the routine and by OnUpdate for the process, and some tests need
 * both.
 */
#include "story/introduction/commands/CameraCommands.h"
#include "story/introduction/commands/CharacterCommands.h"
#include "story/introduction/commands/SoundCommands.h"
#include "story/introduction/commands/TalkCommands.h"
#include "story/introduction/script/CommandProcess.h"
#include "story/introduction/script/CsvReader.h"
#include "story/introduction/stage/TouchController.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

#include <filesystem>
#include <fstream>

namespace Tamsel::Introduct {
namespace {

using Testing::ExpectLoggedError;

std::vector<std::string> Records(std::string text) {
    CsvReader reader(std::move(text));
    std::vector<std::string> records;
    while (reader.Peek() >= 0) {
        // ReadLine can return nothing before the end is reached, so Peek decides when to stop and
        // an empty result is skipped.
        if (const auto record = reader.ReadLine()) {
            records.push_back(*record);
        }
    }
    return records;
}

std::vector<CommandId> Ids(const CommandData& data) {
    std::vector<CommandId> ids;
    for (const auto& command : data.List()) {
        ids.push_back(command->Id());
    }
    return ids;
}

std::shared_ptr<CommandData> Loaded(std::string text) {
    auto data = std::make_shared<CommandData>(std::move(text));
    // The constructor only takes the text; the list is filled by Parse.
    data->Parse();
    return data;
}

TEST(IntroductionCsv, SplitsRecordsAtLineBreaksOutsideQuotesAndDropsTheQuotes) {
    // A line break inside quotes belongs to the record. A lone carriage return is ordinary text,
    // and doubled quotes are dropped like single ones instead of leaving a quote behind.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a,b\nc,d", {"a,b", "c,d"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"say,\"two\nlines\"\nnext", {"say,two\nlines", "next"}},
        {"x\ry\nz", {"x\ry", "z"}},
        {"last\r", {"last\r"}},
        {"\"\"quoted\"\"", {"quoted"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Records(text), expected) << text;
    }
}

TEST(IntroductionCsv, AnEmptyTextIsAnErrorAndAnEndedReaderStaysEnded) {
    ExpectLoggedError("error");
    CsvReader reader("");
    EXPECT_FALSE(reader.ReadLine());
    EXPECT_EQ(reader.Peek(), -1);

    CsvReader single("one");
    EXPECT_EQ(single.ReadLine(), "one");
    EXPECT_EQ(single.Peek(), -1);
    EXPECT_FALSE(single.ReadLine());
}

TEST(IntroductionCsv, TheWriterQuotesTextsAndJoinsLinesWithCrLf) {
    const auto path = std::filesystem::temp_directory_path() / "introduction-writer-test.csv";
    CsvWriter writer(path.string());
    using Value = CsvWriter::Value;
    writer.WriteLine({Value::Plain("CameraMove"), Value::Plain("1.5"), Value::Missing(), Value::Plain("True")});
    writer.WriteLine({Value::Plain("Narration"), Value::Quoted("two\nlines")});
    // The writer still exists when the file is read, so the lines have to be flushed out first.
    writer.Flush();
    std::ifstream file(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A missing value leaves its place between two commas, so later arguments keep their
    // positions. CRLF stands between lines and not after the last one.
    EXPECT_EQ(written, "CameraMove,1.5,,True\r\nNarration,\"two\nlines\"");
    std::filesystem::remove(path);
    EXPECT_EQ(Records("h\n" + written), (std::vector<std::string>{"h", "CameraMove,1.5,,True", "Narration,two\nlines"}))
        << "and the reader reads it back";
}

TEST(IntroductionScript, KeepsKnownCommandsInOrderAndDropsNotesUnknownIdsAndBlankRecords) {
    // The first record is a header and gives no command.
    const auto data = Loaded("id,arg0\n"
                             "TalkShow\n"
                             "TODO,a note for the readers\n"
                             "\n"
                             "# a comment,CameraMove\n"
                             "19,1,2,3\n"
                             "50\n77\n-1\ncameramove\n"
                             "TalkHide\n");
    EXPECT_EQ(Ids(*data), (std::vector{CommandId::TalkShow, CommandId::CameraMove, CommandId::TalkHide}));
    EXPECT_TRUE(Loaded("header only\n")->List().empty());
}

TEST(IntroductionScript, BindsArgumentsByTheTypesOfTheFields) {
    const auto load = Loaded("h\nCharacterLoad,Mechavelisse2\nCharacterLoad,2\nCameraMove,1.5,,2,True,false\n"
                             "CharacterTalkOnly,Velisse,\"Hello, there\",,,1\n");
    const auto& list = load->List();
    // The casts below are unchecked and rely on the order of the records, so the test stops here
    // if one was dropped.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(static_cast<CharacterLoadCommand&>(*list[0]).Character, Character::Mechavelisse2);
    // A character can be given by name or by number: 2 is Velisse.
    EXPECT_EQ(static_cast<CharacterLoadCommand&>(*list[1]).Character, Character::Velisse);

    const auto& move = static_cast<CameraMoveCommand&>(*list[2]);
    EXPECT_EQ(move.X, 1.5f);
    // The empty second argument reads as 0 and still takes its place, so the 2 lands in Time.
    EXPECT_EQ(move.Y, 0);
    EXPECT_EQ(move.Time, 2);
    EXPECT_TRUE(move.Wait);
    EXPECT_FALSE(move.Group);
    EXPECT_EQ(move.Args().Item(ArgIndex::Max).size(), 0u);
    // The record has five arguments but the length is 14, so it counts the places and not the
    // values given.
    EXPECT_EQ(move.Args().Length(), 14);

    // The comma inside the quotes splits the text.
    const auto& talk = static_cast<CharacterTalkOnlyCommand&>(*list[3]);
    EXPECT_EQ(talk.Text, "Hello");
    EXPECT_FALSE(talk.Wait) << "the rest of the text lands in Wait, and reads as no bool";
    EXPECT_TRUE(talk.WaitTap) << "an empty flag takes the class's default";
    EXPECT_FALSE(talk.Group);
    EXPECT_FALSE(talk.NotClear) << "the digit 1 is no true";
}

TEST(IntroductionScript, TalkLinesFillTheirMotionsAndFacesFromTheSpeakersTables) {
    // Only the speaker and the text are given. The flags, motions, faces and the moments of change
    // all come from defaults, and these depend on the speaker.
    const auto robot = CommandFactory::Create("CharacterTalkFaceMotion", {"Mechavelisse4", "Beep"});
    const auto& line = static_cast<CharacterTalkFaceMotionCommand&>(*robot);
    EXPECT_TRUE(line.WaitText);
    EXPECT_TRUE(line.NeedsTap);
    EXPECT_EQ(line.Motion, "Talk");
    EXPECT_EQ(line.NextMotion, "Idle");
    EXPECT_EQ(line.Face, "Face_normal");
    EXPECT_EQ(line.NextFace, "Face_normal");
    EXPECT_EQ(line.NextMotionType, NextMotionType::TextEnd);
    EXPECT_EQ(line.NextFaceType, NextFaceType::TextEnd);
    EXPECT_FALSE(line.WaitMotion);
    EXPECT_EQ(line.Emotion, EmotionId::None);

    // The number 5 names the same command. Motion is the fifth argument, NextMotion the sixth and
    // Face the ninth.
    const auto kept = CommandFactory::Create("5", {"Velisse", "Hm", "", "", "null", "Jump", "", "", "Face_99"});
    const auto& velisse = static_cast<CharacterTalkFaceMotionCommand&>(*kept);
    EXPECT_EQ(velisse.Motion, "null") << "null means no change and is kept";
    EXPECT_EQ(velisse.NextMotion, "Jump");
    EXPECT_EQ(velisse.Face, "Face_11") << "a face that the table lacks becomes the talking face";
}

TEST(IntroductionScript, CharacterTablesAnswerForEachCharacter) {
    EXPECT_TRUE(CharacterEx::HasMotion(Character::Velisse, "Pause1"));
    EXPECT_TRUE(CharacterEx::HasMotion(Character::Velisse, "null"));
    EXPECT_FALSE(CharacterEx::HasMotion(Character::Velisse, "Damage"));
    EXPECT_FALSE(CharacterEx::HasMotion(Character::Velisse, ""));
    EXPECT_EQ(CharacterEx::GetIdleFaceName(Character::Mechavelisse4), "Face_normal");
    EXPECT_EQ(CharacterEx::GetTalkFaceName(Character::Mechavelisse4), "Face_normal");
    EXPECT_EQ(CharacterEx::GetIdleMotionName(Character::Mechavelisse4), "Idle");
    EXPECT_EQ(CharacterEx::ToMotionType(Character::Mechavelisse3)->name, "Mecha2And3Motion");
    // A value outside the enum has no table, and the result has to be tested before use.
    EXPECT_FALSE(CharacterEx::ToMotionType(static_cast<Character>(9)));
    // Names are matched with their case: the lower-case form does not find Mechavelisse and gives
    // Velisse.
    EXPECT_EQ(StringEx::ToCharacter("mechavelisse"), Character::Velisse);
    EXPECT_TRUE(StringEx::IsNull("null"));
}

/// A command that reports what happens to it.
class Probe final : public Command {
public:
    // The log is held by reference, so it must outlive the probe. The fixture owns both.
    Probe(std::string name, bool wait, bool group, std::vector<std::string>& log)
        : _name(std::move(name)), _wait(wait), _group(group), _log(log) {}

    bool NeedsWait() const override { return _wait; }
    bool IsGroup() const override { return _group; }
    void Run() override { _log.push_back("run " + _name); }
    void OnTap() override { _log.push_back("tap " + _name); }
    bool IsEnd() const override { return ended; }
    // Disposing also ends the probe. The skip tests depend on this, since a skipped wait could not
    // finish otherwise.
    void Dispose() override {
        _log.push_back("dispose " + _name);
        ended = true;
    }

    bool ended = false;

private:
    std::string _name;
    bool _wait;
    bool _group;
    std::vector<std::string>& _log;
};

class IntroductionProcess : public Testing::EngineTest {
protected:
    std::shared_ptr<Probe> Add(std::string name, bool wait, bool group) {
        auto probe = std::make_shared<Probe>(std::move(name), wait, group, log);
        commands.push_back(probe);
        return probe;
    }

    // Add the commands before this call. The routine runs at once up to its first wait, so the log
    // already has entries on return, without a Step.
    std::shared_ptr<CommandProcess> Start() {
        auto process = std::make_shared<CommandProcess>(std::make_shared<CommandData>(commands));
        host = Spawn<Component>("Host");
        process->Init(host);
        routine = host->StartRoutine(Holding(process, process->Run()));
        return process;
    }

    // Taking the log also empties it, so each check sees just what happened since the one before.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::vector<std::shared_ptr<Command>> commands;
    Ref<Component> host;
    RoutineHandle routine;
};

TEST_F(IntroductionProcess, RunsCommandsInBatchesThatWaitWhereTheyAsk) {
    // A and B ask for no wait and are disposed together before C runs. C waits alone; D and E are
    // marked as a group and wait as one; F waits but is no group, so it begins a batch of its own.
    Add("A", false, false);
    Add("B", false, false);
    const auto c = Add("C", true, false);
    const auto d = Add("D", true, true);
    const auto e = Add("E", true, true);
    const auto f = Add("F", true, false);
    Add("G", false, false);
    Start();
    EXPECT_EQ(Take(), (std::vector<std::string>{"run A", "run B", "dispose A", "dispose B", "run C"}));
    Step(3);
    EXPECT_TRUE(Take().empty()) << "C has not ended";

    // One frame is enough to notice the end, dispose the batch and start the next.
    c->ended = true;
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose C", "run D", "run E"}));
    d->ended = true;
    Step(2);
    EXPECT_TRUE(Take().empty()) << "a group waits for all of its commands";
    e->ended = true;
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose D", "dispose E", "run F"}));
    f->ended = true;
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose F", "run G", "dispose G"}));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(IntroductionProcess, ASkipDisposesTheWaitingBatchAndPassesOverEverythingUpToTheBarrier) {
    Add("A", true, true);
    Add("B", true, true);
    Add("C", false, false);
    // This command is the barrier at which a skip stops.
    commands.push_back(CommandFactory::Create("SkipAllow", {"false"}));
    Add("D", false, false);
    const auto process = Start();
    EXPECT_EQ(Take(), (std::vector<std::string>{"run A", "run B"}));

    // Skip disposes the waiting batch at once, and the routine does so again a frame later when it
    // sees the end. A command's Dispose must therefore bear being called twice.
    EXPECT_TRUE(process->Skip());
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose A", "dispose B"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose A", "dispose B", "run D", "dispose D"}))
        << "the batch is disposed again when its wait ends, and C never runs";
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(IntroductionProcess, ASkipWithoutABarrierEndsTheScriptAfterTheCurrentBatch) {
    Add("A", true, false);
    Add("B", false, false);
    const auto process = Start();
    Take();
    // False says that no barrier was found, and B is passed over with the rest.
    EXPECT_FALSE(process->Skip());
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose A", "dispose A"}));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(IntroductionProcess, ASkipWhoseBarrierHasAlreadyPlayedStopsThereAndPlayGoesOn) {
    commands.push_back(CommandFactory::Create("SkipAllow", {"false"}));
    Add("A", true, false);
    Add("B", false, false);
    const auto process = Start();
    EXPECT_EQ(Take(), (std::vector<std::string>{"run A"}));
    // The barrier lies behind the current command, yet Skip returns true. A is ended, but B was
    // not marked for skipping and runs as usual.
    EXPECT_TRUE(process->Skip());
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose A"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose A", "run B", "dispose B"})) << "what follows was not marked";
}

TEST_F(IntroductionProcess, ATimerCountsDownOnTheProcessUpdate) {
    commands.push_back(CommandFactory::Create("Timer", {"0.5"}));
    Add("After", false, false);
    const auto process = Start();
    // OnUpdate counts the timer down, and Step lets the routine see the result; neither is enough
    // alone.
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            process->OnUpdate();
            Step();
        }
    };
    Step();
    // Thirteen frames of 1/30 second leave 0.5 - 0.433 = 0.067. Three more make 16/30 = 0.533,
    // which is past the end.
    frames(13);
    EXPECT_TRUE(routine.IsRunning()) << "half a second is fifteen frames";
    EXPECT_NEAR(static_cast<TimerCommand&>(*commands[0]).Time, 0.5f - 13.0f / 30, 1e-4);
    frames(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"run After", "dispose After"}));
}

TEST_F(IntroductionProcess, AWaitingMotionOfACharacterThatIsNotLoadedEndsAtOnce) {
    ExpectLoggedError("finds no loaded character Mechavelisse");
    // The last argument asks to wait for a motion that nobody will play. It has to end at once, or
    // the script would hang here.
    commands.push_back(CommandFactory::Create("CharacterMotion", {"Mechavelisse", "Jump", "", "True"}));
    Add("After", false, false);
    Start();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"run After", "dispose After"}));
}

TEST_F(IntroductionProcess, OnlyATapOnTheStageReachesTheWaitingBatch) {
    Add("A", true, false);
    const auto process = Start();
    const Ref<TouchController> touch = Spawn<TouchController>("Touch");
    // The first press lies over a control and must not arrive; the second, at the same point,
    // must. Each is released before the next, so the second counts as a new press.
    for (const bool overControl : {true, false}) {
        touch->Step(true, {100, 100, 0}, overControl);
        process->OnUpdate();
        touch->Step(false, Vec3(0), false);
        process->OnUpdate();
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"run A", "tap A"}));
}

/// A command that starts a second routine while its first one runs.
class Twice final : public Command {
public:
    bool NeedsWait() const override { return true; }
    // The first routine loops without end, so it is certain to be running when the second is
    // started in the same call.
    void Run() override {
        StartCoroutine(Count(first));
        StartCoroutine(Count(second));
    }

    // The counters are shared with the routine, which holds its own copy of the pointer. The test
    // can read them while it runs.
    std::shared_ptr<int> first = std::make_shared<int>(0);
    std::shared_ptr<int> second = std::make_shared<int>(0);

private:
    static Routine Count(std::shared_ptr<int> frames) {
        while (true) {
            ++*frames;
            co_await NextFrame();
        }
    }
};

TEST_F(IntroductionProcess, ACommandRunsOneRoutineAtATime) {
    ExpectLoggedError("Coroutine is already running");
    const auto twice = std::make_shared<Twice>();
    commands.push_back(twice);
    Start();
    Step(3);
    // A positive first count shows that refusing the second routine did not stop the first.
    EXPECT_GT(*twice->first, 0);
    EXPECT_EQ(*twice->second, 0) << "the second routine is refused";
}

} // namespace
} // namespace Tamsel::Introduct
