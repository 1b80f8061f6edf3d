#pragma once

namespace Tamsel::CharacterDetail::StanceLimitBreak {

/// Hears how a limit break went.
class IStanceLimitBreakListener {
public:
    virtual ~IStanceLimitBreakListener() = default;
    virtual void OnSucceeded(int characterId) = 0;
    virtual void OnFailed() = 0;
};

} // namespace Tamsel::CharacterDetail::StanceLimitBreak
