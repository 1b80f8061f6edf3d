#pragma once

#include "Prelude.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

#include <mutex>

namespace Tamsel {

/// A manager that is found in the loaded scenes, or else created, on first use. One that was created survives scene
/// loads.
template <class T> class SingltonSafe : public Component {
public:
    /// Null once the application is quitting.
    static Ref<T> Instance() {
        if (applicationIsQuitting()) {
            return nullptr;
        }
        const std::scoped_lock guard(_lock);
        Ref<T>& instance = *_instance;
        if (!instance) {
            instance = Scenes::FindComponent<T>();
        }
        if (!instance) {
            // Stored before it is activated, so that its own hooks can already reach it.
            const Ref<Node> node = Node::Create("(singleton) " + TypeName(typeid(T)));
            node->SetActive(false);
            instance = node->AddComponent<T>();
            Scenes::KeepAcrossLoads(node);
            node->SetActive(true);
        }
        return instance;
    }

private:
    /// The quit hooks still reach the managers; the disable and destroy hooks after them do not.
    static bool applicationIsQuitting() { return Runtime::IsShuttingDown(); }

    static inline PerRun<Ref<T>> _instance;
    static inline std::recursive_mutex _lock;
};

} // namespace Tamsel
