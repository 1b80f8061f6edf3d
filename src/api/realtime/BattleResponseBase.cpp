#include "api/realtime/BattleResponseBase.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Response {

void BattleResponseBase::Refine(Engine::Describer<BattleResponseBase>& type) {
    // Key 2 is unused and travels as nil.
    type.Key("TotalRound", 3);
}

} // namespace Tamsel::Response
