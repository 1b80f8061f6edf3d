#pragma once

#include "masterdata/home/HomeRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel::HomeVoiceLottery {

/// Draws a home line by the weights of the highest ratio group among the unlocked lines. Null when there are no lines
/// or no weights, or when the drawn line is still locked.
Row<HomeVoiceMaster> Draw(const Rows<HomeVoiceMaster>& unlocked, const Rows<HomeVoiceRatioMaster>& ratios);

} // namespace Tamsel::HomeVoiceLottery
