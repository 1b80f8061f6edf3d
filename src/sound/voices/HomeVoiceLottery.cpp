/*
 * Picks a home line in two steps: the highest ratio group among the unlocked lines selects the
 * weights, and a running sum over those weights selects the voice.
 */
#include "sound/voices/HomeVoiceLottery.h"

#include "engine/core/Random.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel::HomeVoiceLottery {

Row<HomeVoiceMaster> Draw(const Rows<HomeVoiceMaster>& unlocked, const Rows<HomeVoiceRatioMaster>& ratios) {
    if (unlocked.empty()) {
        return nullptr;
    }
    const int group = std::ranges::max(unlocked, {}, &HomeVoiceMaster::RatioGroupId)->RatioGroupId;
    const Rows<HomeVoiceRatioMaster> candidates = RowsWhere(ratios, &HomeVoiceRatioMaster::RatioGroupId, group);
    if (candidates.empty()) {
        return nullptr;
    }
    int total = 0;
    for (const auto& candidate : candidates) {
        total += candidate->Ratio;
    }
    const int drawn = Engine::Random::Range(0, total);
    int sum = 0;
    // With weights 20, 30 and 50, a draw of 45 is not below the first sum, 20, but is below the
    // second, 50.
    const auto chosen =
        FirstRow(candidates, [&](const HomeVoiceRatioMaster& row) { return drawn < (sum += row.Ratio); });
    return FirstRow(unlocked, &HomeVoiceMaster::VoiceId, (chosen ? chosen : candidates.back())->VoiceId);
}

} // namespace Tamsel::HomeVoiceLottery
