#pragma once

#include "Prelude.h"

namespace Tamsel {

class PrefabPooler;

/// On every pooled object: remembers its template and its pool, so that anyone can hand it back.
class PrefabPoolNode : public Component {
    DESCRIBED(PrefabPoolNode, Component);

public:
    /// Hands the object back to its pool. One that belongs to none is destroyed, and the answer is false.
    static bool Despawn(const Ref<Node>& obj);

    /// Nothing happens once the pool is gone.
    void Despawn();

    /// Moves it under `parent` and places it as its template is.
    void SetDefault(const Ref<Node>& parent);
    void ResetTrans();

    Ref<Node> original;
    Ref<PrefabPooler> pooler;
};

} // namespace Tamsel
