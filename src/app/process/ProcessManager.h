#pragma once

#include "app/process/BasseProcess.h"

namespace Tamsel {

/// The stack of sub-screens inside one scene. Ids are members of the scene's own enumeration.
class ProcessManager : public Trackable {
public:
    struct ProcessNode {
        int _id = -1;
        Ref<BasseProcess> _process;
        bool _initialized = false;
    };

    /// The first registration of an id wins.
    template <class Id> void Add(Id id, const Ref<BasseProcess>& process) { Register(static_cast<int>(id), process); }

    template <class Id> Ref<BasseProcess> GetProcess(Id id) const { return ProcessOf(Find(static_cast<int>(id))); }

    /// Makes the process current and readies it; the owner calls Begin afterwards. Moving to a process that is on the
    /// stack already drops those above it without ending them.
    template <class Id> Routine Next(Id id) { return MoveTo(static_cast<int>(id)); }

    /// Ends the top process and begins the one below, if there is one.
    Routine Befor();

    void Begin();
    void update();
    void lateUpdate();

    /// Ends the top process and empties the stack.
    void End();

    void Overwritten();
    void Pause();
    Routine Resume(ParamArgumentsPtr args);

    std::shared_ptr<const ProcessNode> NowProc() const { return _stack.empty() ? nullptr : _stack.back(); }
    Ref<BasseProcess> CurrentProc() const { return ProcessOf(NowProc()); }
    int StackCount() const { return static_cast<int>(_stack.size()); }
    int StackID() const { return StackCount() - 1; }

private:
    static Ref<BasseProcess> ProcessOf(const std::shared_ptr<const ProcessNode>& node);

    void Register(int key, const Ref<BasseProcess>& process);
    std::shared_ptr<ProcessNode> Find(int key) const;
    Routine MoveTo(int key);
    void CallCurrent(void (BasseProcess::*operation)()) const;
    void CallAll(void (BasseProcess::*operation)()) const;

    OrderedMap<int, std::shared_ptr<ProcessNode>> _list;
    std::vector<std::shared_ptr<ProcessNode>> _stack;
};

} // namespace Tamsel
