#include "framework/dispatch/OrvaneMainThreadDispatcher.h"

#include "engine/reflect/Describe.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scenes.h"

namespace KestroFW {

DESCRIBE(OrvaneMainThreadDispatcher) {
    // Made on first use.
    type.AddedByCode();
}

namespace {

constexpr const char* NodeName = "OrvaneMainthreadDispatcher";

} // namespace

Ref<OrvaneMainThreadDispatcher> OrvaneMainThreadDispatcher::FindOrCreate() {
    if (const Ref<Node> node = Scenes::Find(NodeName)) {
        return node->GetComponent<OrvaneMainThreadDispatcher>();
    }
    const Ref<Node> node = Node::Create(NodeName);
    Scenes::KeepAcrossLoads(node);
    return node->AddComponent<OrvaneMainThreadDispatcher>();
}

void OrvaneMainThreadDispatcher::Commit(Routine routine) {
    const std::scoped_lock guard(_lockObj);
    _coroutines.push_back(std::move(routine));
}

void OrvaneMainThreadDispatcher::CommitForThisFrame(Routine routine) {
    if (!IsActiveAndEnabled()) {
        // Nothing starts once the dispatcher is going.
        return Commit(std::move(routine));
    }
    std::erase_if(_startedForThisFrame, std::mem_fn(&Routine::IsDone));
    _startedForThisFrame.push_back(routine);
    Scheduler::StartInPass(std::move(routine));
}

void OrvaneMainThreadDispatcher::WhenDisabled() {
    // As with the routines of a component: they stop with the node, not with the component.
    if (!Owner().ActiveInHierarchy()) {
        StopStarted();
    }
}

void OrvaneMainThreadDispatcher::StopStarted() {
    for (const Routine& routine : std::exchange(_startedForThisFrame, {})) {
        routine.Stop();
    }
    for (const Routine& routine : std::exchange(_running, {})) {
        routine.Stop();
    }
}

void OrvaneMainThreadDispatcher::Destroy() {
    // The node lasts until the end of the frame, and must start nothing more meanwhile.
    Owner().SetActive(false);
    Engine::Destroy(Owner());
}

Subscription OrvaneMainThreadDispatcher::PollBeforeRoutines(Action<> poll) {
    const Ref<Node> node = Scenes::Find(NodeName);
    const Ref<OrvaneMainThreadDispatcher> dispatcher =
        node ? node->GetComponent<OrvaneMainThreadDispatcher>() : Ref<OrvaneMainThreadDispatcher>();
    return dispatcher ? dispatcher->_polls.Add(std::move(poll)) : Subscription();
}

void OrvaneMainThreadDispatcher::WhenEnabled() {
    UntilDisabled(Scheduler::BeforeEachPass().Add(Bind(this, &OrvaneMainThreadDispatcher::Poll)));
}

void OrvaneMainThreadDispatcher::Poll() {
    _polls();
    // Those that ended are let go of at once, with what they hold.
    _polls.Remove(Subscription());
    // After the answers that the polls handed over, which these may wait for. Walked by index and each held while it
    // steps: a step may stop them all with the dispatcher, and what a step commits begins late in the frame.
    for (size_t index = 0; index < _running.size(); ++index) {
        const Routine routine = _running[index];
        routine.Step();
    }
    std::erase_if(_running, std::mem_fn(&Routine::IsDone));
}

void OrvaneMainThreadDispatcher::EachLateFrame() {
    std::vector<Routine> due;
    {
        const std::scoped_lock guard(_lockObj);
        due.swap(_coroutines);
    }
    for (Routine& routine : due) {
        // Its first step at once; the next in the next frame's poll.
        if (IsActiveAndEnabled() && routine.Step()) {
            _running.push_back(std::move(routine));
        }
    }
}

} // namespace KestroFW
