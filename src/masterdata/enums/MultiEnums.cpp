#include "masterdata/enums/MultiEnums.h"

namespace Tamsel {

std::optional<EndPointAttribute> EndPointOf(NetWorkCommandId command) {
    using enum NetWorkCommandId;
    const std::string_view name = Engine::EnumName(command);
    if (name.empty() || command == Start || command == Error || command == Contribution || command == Connect) {
        return std::nullopt;
    }
    return EndPointAttribute{name, "ExecuteAsync"};
}

} // namespace Tamsel
