#include "masterdata/item/ItemID.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

void ItemID::Refine(Engine::Describer<ItemID>& type) {
    type.Field("Category", &ItemID::_caregory).aliases = {"_caregory"};
    type.Field("ID", &ItemID::_id).aliases = {"_id"};
    type.Field("Read", &ItemID::_read);
}

int ItemID::Comp(const std::optional<ItemID>& other) const {
    if (!other) {
        return -1;
    }
    if (_caregory == other->_caregory) {
        return _id - other->_id;
    }
    return static_cast<int>(_caregory) - static_cast<int>(other->_caregory);
}

} // namespace Tamsel
