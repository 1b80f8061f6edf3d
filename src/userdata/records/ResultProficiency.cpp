/*
 * Looks a party member up by character id and gives an empty optional for one absent from Party.
 */
#include "userdata/records/ResultProficiency.h"

namespace Tamsel {

std::optional<UserExpDto> RefResultProficiencyDto::operator[](int charaId) const {
    const auto found = Party.find(charaId);
    return found == Party.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Tamsel
