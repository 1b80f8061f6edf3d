#pragma once

#include "util/pooling/IObjectGenerator.h"

namespace Tamsel {

class PrefabPooler;

/// The pools that exist, so that code can find one by name.
class PrefabPoolerManager {
public:
    static PrefabPoolerManager& Instance();
    static Ref<SimopleObjGenerator> SimplePooler() { return Instance()._simple; }

    static void Add(const Ref<PrefabPooler>& pooler);
    static void Remove(const Ref<PrefabPooler>& pooler);
    static bool ExistPooler(const Ref<PrefabPooler>& pooler);

    /// The oldest of that name, or null.
    static Ref<PrefabPooler> FindPooler(std::string_view name);
    static Ref<IObjectGenerator> FindOrSimpleGanarator(std::string_view name);

    /// Destroys every pool's node.
    void Dispose();

private:
    SimopleObjGenerator _simple;
    std::vector<Ref<PrefabPooler>> _buff;
};

} // namespace Tamsel
