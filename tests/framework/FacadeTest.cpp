/*
 * Drives the Orvane facade from outside: committing routines to the main thread, shutting down,
 * storing texts by domain and logging in locally. The fixture starts the framework without a
 * scene, so no boot gets in the way, and tests then move it frame by frame with Step. Order is
 * observed through _notes, to which each routine adds its letter when it runs, not when it is
 * committed. Tests that Restart must call StartWithoutScene again before they use the facade.
 */
#include "engine/scene/Scenes.h"
#include "framework/Orvane.h"
#include "framework/auth/DefaultVhListener.h"
#include "framework/auth/QuillManagerForEditor.h"
#include "framework/dispatch/EditorUpdator.h"
#include "framework/dispatch/OrvaneMainThreadDispatcher.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "support/ServerTest.h"

namespace KestroFW {
namespace {

using Platform::Directories::Data;
using testing::ElementsAre;

// The action is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to a temporary lambda would dangle by the time the routine runs.
Routine Run(Action<> action) {
    action();
    co_return;
}

class FrameworkFacadeTest : public Testing::ServerTest {
protected:
    FrameworkFacadeTest() { StartWithoutScene(); }

    void StartWithoutScene() {
        _application->hasScene = false;
        StartFramework();
    }

    Routine Note(char letter) {
        // The name is qualified because testing::Test has a member called Run, which would be
        // found first inside the fixture.
        return KestroFW::Run([this, letter] { _notes += letter; });
    }

    std::string _notes;
};

TEST_F(FrameworkFacadeTest, CommitsStartInOrderAndThoseMadeMeanwhileWaitAFrame) {
    StartFramework();
    // The constructor has already started the framework once, so this second start must not add
    // another dispatcher.
    EXPECT_EQ(Scenes::FindComponents<OrvaneMainThreadDispatcher>().size(), 1U);
    Orvane::Mainthread_Commit(Note('a'));
    Orvane::Mainthread_Commit(KestroFW::Run([&] { Orvane::Mainthread_Commit(Note('c')); }));
    // Only the commit happens on the other thread. The join comes before Step, which fixes the
    // order: b is queued after the routine that commits c.
    std::jthread([routine = Note('b')] { Orvane::Mainthread_Commit(routine); }).join();
    EXPECT_EQ(_notes, "");
    Step();
    // That routine ran between a and b, but what it committed waits for the next frame. Otherwise
    // a routine that keeps committing could hold up a frame for good.
    EXPECT_EQ(_notes, "ab");
    Step();
    EXPECT_EQ(_notes, "abc");

    // x is queued but not yet started when the shutdown comes, and y comes after it. Both are
    // dropped without an error.
    Orvane::Mainthread_Commit(Note('x'));
    Orvane::Shutdown();
    Step();
    Orvane::Mainthread_Commit(Note('y'));
    Step(2);
    EXPECT_EQ(_notes, "abc");
    EXPECT_EQ(_server.RequestCount("*"), 0);
}

// Never ends by itself, so it stops only when its runner does. The Cell is passed by value, yet
// the test reads the count through its own copy: copies share one value.
Routine CountEachFrame(Cell<int> frames) {
    while (true) {
        frames.Set(*frames + 1);
        co_await NextFrame();
    }
}

TEST_F(FrameworkFacadeTest, WhatTheDispatcherRunsStopsWithIt) {
    StartFramework();
    const Cell<int> frames(0);
    Orvane::Mainthread_Commit(CountEachFrame(frames));
    Step(3);
    EXPECT_EQ(*frames, 3) << "a step in each frame from the one it was committed in";
    Orvane::Shutdown();
    Step(2);
    EXPECT_EQ(*frames, 3);
}

Routine AfterAFrame(Action<> action) {
    co_await NextFrame();
    action();
}

TEST_F(FrameworkFacadeTest, WhatTheGamesRoutinesCommitStartsInTheirOwnFrame) {
    StartFramework();
    // The routine reaches its commit during the Step below, and the letter is there when that Step
    // ends. So the dispatcher has to take its turn after the game's routines in a frame.
    StartDetached(AfterAFrame([this] { Orvane::Mainthread_Commit(Note('a')); }));
    Step();
    EXPECT_EQ(_notes, "a");
}

TEST_F(FrameworkFacadeTest, AToolStepsTheFrameworkItself) {
    EditorUpdator updater;
    // No scene steps anything here; only the calls of Update move the framework on. Two of them
    // are enough for a committed GetState to answer.
    Orvane::TestEntryPoint(_folder.Path() / "tool", _application, updater);
    std::vector<int64_t> serials;
    for (int round = 0; round < 2; ++round) {
        Orvane::Mainthread_Commit(
            QuillManagerForEditor::Instance().GetState([&](auto& state) { serials.push_back(state.vhsn); }));
        updater.Update();
        updater.Update();
    }
    const int64_t stored = std::stoll(Orvane::Persist_Load("framework", "id.orvane"));
    // Both rounds give the stored number, so the second one reads the identity and does not make a
    // new one.
    EXPECT_THAT(serials, ElementsAre(stored, stored));
}

TEST_F(FrameworkFacadeTest, StoresTextsByDomain) {
    // A missing text reads as an empty one, so Persist_Load alone cannot tell the two apart.
    EXPECT_EQ(Orvane::Persist_Load("notes", "a.txt"), "");
    EXPECT_TRUE(Orvane::Persist_Append("notes", "a.txt", "\xEF\xBB\xBFé"));
    EXPECT_TRUE(Orvane::Persist_Append("notes", "a.txt", "b"));
    EXPECT_TRUE(Orvane::Persist_Update("notes", ".hidden", ""));
    // The byte order mark at the front of the first piece is gone, and the pieces follow each
    // other with nothing between.
    EXPECT_EQ(Orvane::Persist_Load("notes", "a.txt"), "éb");
    // Names come back as full paths, and the file that starts with a dot is left out.
    EXPECT_THAT(Orvane::Persist_FileNamesInDomain("notes"), ElementsAre((Data() / "notes/a.txt").string()));

    // A name or domain that would lead out of its directory throws, while deleting something that
    // is not there merely returns false.
    EXPECT_THROW(Orvane::Persist_Update("notes", "../escape", "x"), std::system_error);
    EXPECT_THROW(Orvane::Persist_DeleteByDomain(".."), std::system_error);
    EXPECT_FALSE(Orvane::Persist_Delete("notes", "b.txt"));
    EXPECT_TRUE(Orvane::Persist_DeleteByDomain("notes"));
    EXPECT_FALSE(Orvane::Persist_DeleteByDomain("notes"));
}

TEST_F(FrameworkFacadeTest, CredentialsAreSealedWithAKeyOutsideTheDataDirectory) {
    Orvane::Persist_Update("framework", "token.orvane", "open sesame");
    EXPECT_THAT(*Platform::Files::Read(Data() / "framework/token.orvane"), Not(testing::HasSubstr("sesame")));
    Restart();
    StartWithoutScene();
    EXPECT_EQ(Orvane::Persist_Load("framework", "token.orvane"), "open sesame");

    const auto keyFile = Platform::Directories::System() / "application.key";
    using std::filesystem::perms;
    // The permissions are compared as a whole, so any further right for group or others fails the
    // test.
    EXPECT_EQ(status(keyFile).permissions(), perms::owner_read | perms::owner_write);
    // Without its key the stored text can no longer be opened. It then reads as empty, like one
    // never stored, and the start itself goes on.
    std::filesystem::remove(keyFile);
    Restart();
    StartWithoutScene();
    EXPECT_EQ(Orvane::Persist_Load("framework", "token.orvane"), "");

    // A key file far larger than any key is damaged: it is deleted unread, and a new key is made.
    Orvane::Persist_Update("framework", "token.orvane", "open sesame");
    std::filesystem::resize_file(keyFile, 64 * 1024 * 1024);
    Restart();
    StartWithoutScene();
    EXPECT_EQ(Orvane::Persist_Load("framework", "token.orvane"), "");
    EXPECT_LT(std::filesystem::file_size(keyFile), 1024u);
}

TEST_F(FrameworkFacadeTest, TheLocalLoginLastsUntilItsDomainIsDeleted) {
    const std::string first = DefaultVhListener().VhSn();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{17}"));
    // Separate listener objects agree because the serial is kept in the "framework" domain, not in
    // the object. Deleting the domain therefore gives a new one.
    Step();
    EXPECT_EQ(DefaultVhListener().VhSn(), first);
    Orvane::Persist_DeleteByDomain("framework");
    EXPECT_NE(DefaultVhListener().VhSn(), first);
}

} // namespace
} // namespace KestroFW
