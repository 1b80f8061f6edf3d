#include "outgame/equipment/EquipItemInfoList.h"

#include "userdata/models/PossessorEquipment.h"

namespace Tamsel {

void EquipItemInfoList::Ready() {
    PackList<StatusUIEquipParamPack> packs;
    for (const std::shared_ptr<PossessionEquipment>& owned : PossessorEquipment::Instance().Equipments()) {
        if (auto pack = owned->StatusParamPack()) {
            packs.push_back(std::move(pack));
        }
    }
    Ready(std::move(packs));
}

} // namespace Tamsel
