/*
 * Builds the exception that getValue throws, naming both the held and the wanted type.
 */
#include "util/arguments/UIParamArgument.h"

#include "engine/core/Ref.h"

#include <fmt/core.h>

namespace Tamsel {

void UIParamArgument::ThrowWrongType(const std::type_info& wanted) const {
    // A default argument has a null _type, so _value is tested before _type is dereferenced.
    throw std::invalid_argument(fmt::format("an argument holding {}{} was read as {}", _isConst ? "const " : "",
                                            _value ? Engine::TypeName(*_type) : "null", Engine::TypeName(wanted)));
}

} // namespace Tamsel
