#pragma once

#include "framework/dispatch/ICoroutineUpdater.h"

#include <mutex>

namespace KestroFW {

/// The updater of a running game: it starts committed routines as its own, so they go on across scene loads.
/// Any thread may commit.
class OrvaneMainThreadDispatcher final : public Component, public ICoroutineUpdater {
    DESCRIBED(OrvaneMainThreadDispatcher, Component);

public:
    static Ref<OrvaneMainThreadDispatcher> FindOrCreate();

    void Commit(Routine routine) override;
    void Destroy() override;

private:
    void EachFrame() override;
    void WhenQuitting() override { Destroy(); }

    std::mutex _lockObj;
    std::vector<Routine> _coroutines;
};

} // namespace KestroFW
