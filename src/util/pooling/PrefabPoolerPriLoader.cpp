/*
 * Hands each template and count of its list to the PrefabPooler on the same node, which must be
 * there.
 */
#include "util/pooling/PrefabPoolerPriLoader.h"

#include "engine/reflect/Describe.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel {

DESCRIBE(PrefabPoolerPriLoader) {
    FIELDS(_preloadList);
}

void PrefabPoolerPriLoader::WhenStarted() {
    const auto pooler = GetComponent<PrefabPooler>();
    for (const PreloadSetting& setting : _preloadList) {
        pooler->Preload(setting._template, setting._num);
    }
}

} // namespace Tamsel
