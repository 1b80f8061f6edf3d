#pragma once

#include "outgame/archive/characters/ArchiveCharacterData.h"

namespace Tamsel {
class ReusableListView;
} // namespace Tamsel

namespace Tamsel::Archive {

class CharacterListToggleGroup;

/// The look of the character section: a list of characters and one of illustrations, one shown at a time by its tab.
class ArchiveCharacterUI final : public Component {
    DESCRIBED(ArchiveCharacterUI, Component);

public:
    /// Turns the character tab on and shows its list; the tabs then switch the lists.
    void Init(std::shared_ptr<ArchiveCharacterList> characters, std::shared_ptr<ArchiveSpecialIllustList> illusts);
    Routine Set(std::shared_ptr<ArchiveCharacterList> list);
    Routine Set(std::shared_ptr<ArchiveSpecialIllustList> list);

    const Ref<ReusableListView>& CharacterListView() const { return _reusableCharacterListView; }
    const Ref<ReusableListView>& SpecialIllustListView() const { return _reusableSpecialIllustListView; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    Routine Fill(Ref<ReusableListView> shown, Ref<ReusableListView> hidden,
                 std::shared_ptr<ReusableListAdapterBase> adapter);

    Ref<ReusableListView> _reusableCharacterListView;
    Ref<ReusableListView> _reusableSpecialIllustListView;
    Ref<CharacterListToggleGroup> _toggleGroup;
};

} // namespace Tamsel::Archive
