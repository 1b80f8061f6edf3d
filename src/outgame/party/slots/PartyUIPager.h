#pragma once

#include "ui/paging/UIPager.h"

namespace Tamsel::Party {

/// One mark for each of the player's parties.
class PartyUIPager final : public UIPager {
    DESCRIBED(PartyUIPager, UIPager);

public:
    static constexpr int MarkCount = 5;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
};

} // namespace Tamsel::Party
