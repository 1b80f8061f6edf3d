#pragma once

#include "api/records/GachaRecords.h"
#include "devserver/core/Call.h"
#include "masterdata/shop/GachaRows.h"

namespace Tamsel::Server {

/// The prizes of one draw of the pattern, in draw order: each content's lottery as often as it says.
std::vector<ItemDetail> DrawPrizes(Call& call, const GachaSetMaster& pattern);

/// A draw of the redrawable kind: shown to the player, and kept only when the player accepts it.
GachaResponse DrawToDecide(Call& call, const GachaSetMaster& pattern);

} // namespace Tamsel::Server
