#pragma once

#include "Prelude.h"
#include "util/arguments/ParamArguments.h"

namespace Tamsel {

class ProcessManager;

/// Implemented by a process that wants the arguments of the move which makes it current.
class IProcessInitializer {
public:
    virtual ~IProcessInitializer() = default;
    virtual void Init(ParamArgumentsPtr args) = 0;
};

/// One sub-screen of a scene, driven by the scene's ProcessManager.
class BasseProcess : public Component {
public:
    const Ref<ProcessManager>& Manager() const { return _manager; }
    bool IsCurrent() const;

    /// Once, before the first Ready.
    virtual Routine StartUp() { return {}; }

    /// Every time a move makes it current.
    virtual Routine Ready() { return {}; }
    virtual void Begin() = 0;
    virtual void End() {}
    virtual void UpdateProcess() = 0;
    virtual void LateUpdateProcess() {}

    // What happens to the scene reaches all its processes, current or not.
    virtual void Overwritten() {}
    virtual void Pause() {}
    virtual Routine Resume(ParamArgumentsPtr) { return {}; }

private:
    friend class ProcessManager;
    Ref<ProcessManager> _manager;
};

} // namespace Tamsel
