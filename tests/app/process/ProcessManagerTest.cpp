/*
 * Checks which hooks a stack of processes receives, and in what order, as a manager moves between
 * them. The processes write their owner's name and the hook into one shared string. Calls runs a
 * move to its end, then takes that string and leaves it empty, so the calls of one move don't mix
 * with those of the next.
 */
#include "app/process/ProcessManager.h"
#include "support/EngineTest.h"

namespace Tamsel {
namespace {

enum class Id { A, B, C, Unregistered };

class TracedProcess : public BasseProcess {
public:
    Routine StartUp() override { co_return Note("startup"); }
    Routine Ready() override { co_return Note("ready"); }
    void Begin() override { Note("begin"); }
    void End() override { Note("end"); }
    void UpdateProcess() override { Note("update"); }
    void Pause() override { Note("pause"); }

    Cell<std::string> trace;

private:
    void Note(const char* call) { *trace += Owner().Name() + "." + call + " "; }
};

class ProcessManagerTest : public Testing::EngineTest {
protected:
    ProcessManagerTest() {
        for (const auto& [id, name] : {std::pair{Id::A, "A"}, {Id::B, "B"}, {Id::C, "C"}}) {
            const auto process = Spawn<TracedProcess>(name);
            process->trace = trace;
            manager.Add(id, process);
        }
    }

    std::string Calls(Routine move) {
        RunToEnd(move);
        return std::exchange(*trace, "");
    }

    Cell<std::string> trace;
    ProcessManager manager;
};

TEST_F(ProcessManagerTest, APushEndsTheOldProcessAndGoingBackBeginsItAgain) {
    EXPECT_EQ(Calls(manager.Next(Id::A)), "A.startup A.ready ");
    EXPECT_EQ(Calls(manager.Next(Id::B)), "A.end B.startup B.ready ");
    // An id that was not added moves nothing: B stays on top, as the pop below shows.
    EXPECT_EQ(Calls(manager.Next(Id::Unregistered)), "");
    EXPECT_EQ(Calls(manager.Befor()), "B.end A.begin ");
    EXPECT_EQ(Calls(manager.Befor()), "");
    manager.update();
    manager.Pause();
    // The update reaches the current process alone, the pause all three added, even C, which was
    // not moved to.
    EXPECT_EQ(*trace, "A.update A.pause B.pause C.pause ");
}

TEST_F(ProcessManagerTest, MovingDownTheStackDropsProcessesWithoutEndingThem) {
    for (const Id id : {Id::A, Id::B, Id::C}) {
        Calls(manager.Next(id));
    }
    // A lies at the bottom of the stack, so it is readied again without a second StartUp.
    EXPECT_EQ(Calls(manager.Next(Id::A)), "A.ready ");
    EXPECT_EQ(manager.StackCount(), 1);
    EXPECT_TRUE(manager.GetProcess(Id::A)->IsCurrent());
}

} // namespace
} // namespace Tamsel
