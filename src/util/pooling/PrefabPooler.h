#pragma once

#include "util/pooling/IObjectGenerator.h"
#include "util/pooling/PrefabPoolNode.h"

#include <deque>
#include <unordered_map>

namespace Tamsel {

/// A named pool of copies of any templates, reused first in, first out. An object comes back out with all the state
/// it went in with, except its placement. New ones are copies of a template's first instance as it is just then.
class PrefabPooler : public Component, public IObjectGenerator {
    DESCRIBED(PrefabPooler, Component);

public:
    static Ref<PrefabPooler> FindPooler(std::string_view accessName);
    static Ref<IObjectGenerator> FindOrSimpleGanarator(std::string_view accessName);

    const std::string& AccessName() const { return _accessName; }

    using IObjectGenerator::Despawn;
    using IObjectGenerator::Spawn;
    Ref<Node> Spawn(const Ref<Node>& prefab, const Ref<Node>& parent = nullptr) override;

    /// Ignores an object that came from no pool.
    void Despawn(const Ref<Node>& obj) override;

    /// Ignores the node of another pool.
    void Despawn(const Ref<PrefabPoolNode>& node);

    /// Spawns as many as the pool is short of `num` idle objects, and takes them back in the next frame.
    void Preload(const Ref<Node>& prefab, int num);

    /// Destroys the idle objects and the master copies. What is handed out lives on.
    void Clear();

protected:
    const Ref<Node>& ObjectFolder() const { return _objectFolder; }

    void WhenCreated() override;
    void WhenDestroyed() override;

    std::string _accessName;
    Ref<Node> _objectFolder;

    /// Keeps each first instance as an inactive master copy that is never handed out.
    bool _storageOriginal = false;

    /// The most idle objects of one template; below 1 there is no limit.
    int _limit = 0;

private:
    using PrefabQueue = std::deque<Ref<PrefabPoolNode>>;

    Ref<PrefabPoolNode> SpawnPoolerObj(const Ref<Node>& prefab, const Ref<Node>& parent);
    Ref<PrefabPoolNode> Dequeue(const Ref<Node>& prefab);

    std::unordered_map<Ref<Node>, PrefabQueue> _buff;
    std::unordered_map<Ref<Node>, Ref<PrefabPoolNode>> _firstnode;
};

} // namespace Tamsel
