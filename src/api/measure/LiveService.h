#pragma once

#include <string_view>

namespace Tamsel {

/// The publisher's id of the live service. Under any other id nothing is reported as real.
inline constexpr std::string_view QuillLiveServiceID = "1408";

} // namespace Tamsel
