#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
struct UserCharacter;
} // namespace Tamsel

namespace Tamsel::Equip {

class EquipListUI;
class EquipSlotsCtrl;
class EquipUI;

/// The gallery's page of the older equipment lists, over the signed-in player's own equipment: the paged list that
/// sells, or the change panel, whose choice the page puts on a character through the server; and that character's
/// slot row, which tells what its slot reports.
class EquipListGallery : public Component {
    DESCRIBED(EquipListGallery, Component);

public:
    void ShowList();
    void ShowChange();

private:
    void WhenStarted() override;
    std::shared_ptr<UserCharacter> Wearer() const;
    void ShowWearer();
    Routine Change(int64_t uniqueId);

    Ref<EquipListUI> _listPanel;
    Ref<EquipUI> _changePanel;
    Ref<EquipSlotsCtrl> _slots;
    Ref<Text> _wearer;
    Ref<Text> _status;

    int _characterId = 0;
    RoutineHandle _changing;
};

} // namespace Tamsel::Equip
