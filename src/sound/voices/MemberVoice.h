#pragma once

namespace Tamsel {

/// A place in the party and the character in it, for deciding whose voice sheets to load.
struct MemberVoice {
    int InPartyIndex = 0;
    int CharacterId = 0;
};

} // namespace Tamsel
