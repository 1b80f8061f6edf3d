#pragma once

// The screens' ids without their members, for a header that only holds or passes one. The description is built once,
// in SceneID.cpp, so that a record that holds an id is read and written with this declaration alone. Code that names a
// member, or an id's name, includes SceneID.h.

#include "engine/reflect/EnumApart.h"

#include <cstdint>

namespace Tamsel {

enum class SceneID : int32_t;

} // namespace Tamsel

ENUM_DESCRIBED_APART(Tamsel::SceneID);
