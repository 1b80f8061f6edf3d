/*
 * Stores event progress as text entries and reads them back into a record. Both directions find an
 * entry by its group, so saving replaces the entry of a known group, and reading gives nothing for
 * one that is missing or malformed.
 */
#include "userdata/CacheData.h"

#include "api/records/CurrentQuestRecords.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "engine/format/Strings.h"

#include <algorithm>

namespace Tamsel {

namespace {

auto FindEntry(auto& entries, int groupId) {
    // The underscore is part of the prefix: without it, group 1 would also match "12_3_4".
    const std::string prefix = Format("{0}_", groupId);
    return std::ranges::find_if(entries, [&](const std::string& entry) { return entry.starts_with(prefix); });
}

} // namespace

std::optional<UserCurrentQuestDataResponse> CacheData::GetProgress(int eventId) const {
    const auto entry = FindEntry(EventDirectionProgress, eventId);
    if (entry == EventDirectionProgress.end()) {
        return std::nullopt;
    }
    constexpr size_t PartCount = 3;
    const std::vector<std::string> parts = Strings::Split(*entry, "_");
    // "5_2_7" has the three parts needed; "5_2" has two and counts as no progress.
    if (parts.size() != PartCount) {
        return std::nullopt;
    }
    const std::optional<int> stageId = TryParse<int>(parts[1]);
    const std::optional<int> questId = TryParse<int>(parts[2]);
    if (!stageId || !questId) {
        return std::nullopt;
    }
    // The caller's id can be used as it is, since the prefix has already matched it.
    return UserCurrentQuestDataResponse{eventId, *stageId, *questId};
}

void CacheData::SaveProgress(const UserCurrentQuestDataResponse& progress) {
    std::string text = Format("{0}_{1}_{2}", progress.GroupId, progress.StageId, progress.QuestId);
    if (const auto entry = FindEntry(EventDirectionProgress, progress.GroupId); entry != EventDirectionProgress.end()) {
        *entry = std::move(text);
    } else {
        EventDirectionProgress.push_back(std::move(text));
    }
}

} // namespace Tamsel
