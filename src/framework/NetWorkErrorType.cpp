#include "framework/NetWorkErrorType.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

// Holders that see only the declaration start a value as NetWorkErrorType{}, which must be None.
static_assert(NetWorkErrorType{} == NetWorkErrorType::None);

} // namespace Tamsel

DESCRIBE_ENUM_APART(Tamsel::NetWorkErrorType);
