#pragma once

// The enumerations of PanelEnums.h without their members, for a header that only holds or passes their values. Code
// that names a member, or reads and writes the values by name, includes PanelEnums.h.

#include <cstdint>

namespace Tamsel {

enum class PanelPickUpKind : int32_t;
enum class PanelActionKind : int32_t;
enum class PanelType : int32_t;
enum class PanelAttachment : int32_t;
enum class PanelAttEfficacyBase : int32_t;
enum class PanelAdditionalKind : int32_t;

} // namespace Tamsel
