/*
 * Shows one of two lists and switches between them by tab. Init turns the character tab on, fills
 * its list and ties the tabs to the lists it was given. Both Set overloads end in Fill, which
 * swaps the views and keeps the loading display up until the new list is set.
 */
#include "outgame/archive/characters/ArchiveCharacterUI.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "outgame/archive/characters/ArchiveCharacterCells.h"
#include "ui/lists/ReusableListView.h"

namespace Tamsel::Archive {

DESCRIBE(ArchiveCharacterUI) {
    FIELDS(_reusableCharacterListView, _reusableSpecialIllustListView, _toggleGroup);
}

void ArchiveCharacterUI::WhenEnabled() {
    _toggleGroup->Init(0);
}

void ArchiveCharacterUI::WhenDisabled() {
    _toggleGroup->Dispose();
}

void ArchiveCharacterUI::Init(std::shared_ptr<ArchiveCharacterList> characters,
                              std::shared_ptr<ArchiveSpecialIllustList> illusts) {
    // The group reports a change only when told not to call back.
    _toggleGroup->SetOn(static_cast<int>(CharacterListType::Character), true);
    // Filled directly, since the handler for these lists is attached only after the tab is on.
    StartRoutine(Set(characters));
    // The handler owns both lists, so switching tabs reuses them along with the pictures already
    // loaded. Set replaces the handler of an earlier Init.
    _toggleGroup->OnValueChanged.Set(Bind(this, [this, characters, illusts](CharacterListType type) {
        if (type == CharacterListType::Illust) {
            StartRoutine(Set(illusts));
        } else {
            StartRoutine(Set(characters));
        }
    }));
}

Routine ArchiveCharacterUI::Set(std::shared_ptr<ArchiveCharacterList> list) {
    co_await Fill(_reusableCharacterListView, _reusableSpecialIllustListView, list->Adapter());
}

Routine ArchiveCharacterUI::Set(std::shared_ptr<ArchiveSpecialIllustList> list) {
    co_await Fill(_reusableSpecialIllustListView, _reusableCharacterListView, list->Adapter());
}

Routine ArchiveCharacterUI::Fill(Ref<ReusableListView> shown, Ref<ReusableListView> hidden,
                                 std::shared_ptr<ReusableListAdapterBase> adapter) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // The other view goes off before this one comes on, so the two lists do not overlap.
    hidden->Owner().SetActive(false);
    shown->Owner().SetActive(true);
    co_await shown->Set(adapter, true);
    main->SetNowLoading(false);
}

} // namespace Tamsel::Archive
