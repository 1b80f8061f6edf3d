/*
 * Rebuilds the list of equipment packs from the player's records, reusing the packs of the last
 * call by position. With 3 old packs and 5 records, three are bound again and two are created;
 * with 2 records, the third old pack leaves the list.
 */
#include "outgame/equipment/EquipItemInfoList.h"

#include "userdata/UserPossessions.h"

namespace Tamsel {

void EquipItemInfoList::Ready() {
    // Taken before the next line empties the list, or no pack would be left to reuse.
    PackList<StatusUIEquipParamPack> old = ParamInfos();
    Ready(PackList<StatusUIEquipParamPack>());
    const std::shared_ptr<UserPossessions> user = UserPossessions::Current();
    if (!user) {
        return;
    }
    const std::vector<std::shared_ptr<UserEquipItem>> records = user->HasEquips().GetDatas();
    PackList<StatusUIEquipParamPack> packs;
    packs.reserve(records.size());
    for (size_t place = 0; place < records.size(); ++place) {
        if (place < old.size() && old[place]) {
            old[place]->Set(records[place]);
            packs.push_back(old[place]);
        } else {
            packs.push_back(StatusUIEquipParamPack::Create(records[place]));
        }
    }
    Ready(std::move(packs));
}

} // namespace Tamsel
