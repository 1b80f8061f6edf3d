#include "masterdata/character/PCMasterItem.h"

namespace Tamsel {

void PCMasterItem::OnLoaded() {
    PCMaster = IndexRows<int>(PlayerCharacterMaster, &PlayerCharacterMaster::Id);
    PCProfileMaster = IndexRows<int>(PlayerCharacterProfileMaster, &PlayerCharacterProfileMaster::Id);
}

} // namespace Tamsel
