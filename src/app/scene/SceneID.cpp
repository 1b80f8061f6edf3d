#include "app/scene/SceneID.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

// Holders that see only the declaration start an id as SceneID{}, which must be None.
static_assert(SceneID{} == SceneID::None);

} // namespace Tamsel

DESCRIBE_ENUM_APART(Tamsel::SceneID);
