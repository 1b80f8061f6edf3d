#pragma once

#include "Prelude.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// What StaticClassInSceneMgr disposes.
class StaticClassInSceneBase : public Trackable {
public:
    virtual void Dispose() = 0;
};

/// Disposes the StaticClassInScene holders that were used during the life of one scene object.
class StaticClassInSceneMgr {
public:
    /// Puts a manager in force until `owner` is destroyed, unless one is in force already.
    static void Install(const Ref<Component>& owner);

    static void Joint(const Ref<StaticClassInSceneBase>& holder);
    static void Remove(const Ref<StaticClassInSceneBase>& holder);

private:
    static void DisposeAll();

    static PerRun<std::unique_ptr<StaticClassInSceneMgr>> instance;
    std::vector<Ref<StaticClassInSceneBase>> _buff;
};

/// Holds a plain object that is made on first use and disposed with the scene. Keep it in a PerRun.
template <class T> class StaticClassInScene final : public StaticClassInSceneBase {
public:
    T& Entity() { return Get(); }

    T& Get() {
        if (!_entity) {
            _entity = std::make_unique<T>();
            StaticClassInSceneMgr::Joint(this);
        }
        return *_entity;
    }

    void Dispose() override {
        if (_entity) {
            _entity->Dispose();
            _entity.reset();
        }
        StaticClassInSceneMgr::Remove(this);
    }

private:
    std::unique_ptr<T> _entity;
};

} // namespace Tamsel
