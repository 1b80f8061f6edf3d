/*
 * Builds one panel for each costume owned by a character and tracks which is picked. Open reads
 * the player's possessions, clones a template panel per costume and hooks it to Choose, which
 * moves the mark and the current id together. Close plays the exit animation and leaves hiding and
 * panel removal to an end handler. The pick stays readable after closing, since closing does not
 * reset it.
 */
#include "outgame/party/costume/CostumeWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/managers/MasterDataManager.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserPossessions.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Party {

DESCRIBE(CostumeBoxCtrl) {
    FIELDS(_setButton, _nowSettingIcon, _reserveSettingIcon);
    OPTIONAL_FIELDS(_dressIcon, _dressName);
}

DESCRIBE(CostumeWindow) {
    FIELDS(_animator, _costumePanel, _anchor, _okButton, _cancelButton);
    // Open and Close play these two states by name, so the animator has to provide both.
    type.States("_animator", {"In", "Out"});
}

// One panel

void CostumeBoxCtrl::Initialize(bool nowSetting, int characterId, uint8_t dressId) {
    ChangeButtonStatus(nowSetting);
    _characterId = characterId;
    _dressId = dressId;
    if (_dressIcon) {
        // A reply counts only while its number is the latest: if request 1 answers after request 2
        // was made, 1 differs from 2 and its sprite is dropped.
        const int request = ++_iconRequest;
        MasterDataManager::Instance().PCMaster().LoadIcon(
            characterId, dressId, [self = Ref(this), request](const std::shared_ptr<Sprite>& sprite) {
                if (self && self->_dressIcon && request == self->_iconRequest) {
                    self->_dressIcon->SetSprite(sprite);
                }
            });
    }
    if (_dressName) {
        for (const auto& row : MasterManager::Current().PCItem->PCDressMaster()) {
            // Character and dress id must both match; when no row does, the text stays as it was.
            if (row && row->Id == characterId && row->DressId == dressId) {
                _dressName->SetText(row->DressName);
                break;
            }
        }
    }
}

void CostumeBoxCtrl::ChangeButtonStatus(bool nowSetting) {
    _nowSettingIcon->SetActive(nowSetting);
    _reserveSettingIcon->SetActive(!nowSetting);
}

bool CostumeBoxCtrl::IsNowSetting() const {
    // The mark itself is the stored state: ChangeButtonStatus sets the two nodes opposite, so
    // reading one is enough.
    return _nowSettingIcon->ActiveSelf();
}

void CostumeBoxCtrl::ButtonAction(Action<> action) {
    _setButton.SetListener(std::move(action));
}

// The window

void CostumeWindow::WhenCreated() {
    // This panel is the template that Open clones. It stays inactive, which is why Open activates
    // each clone.
    _costumePanel->Owner().SetActive(false);
    OverlapWindowCtrl::AddOverlapWindow(this, &CostumeWindow::OnBackButton);
}

void CostumeWindow::Open(std::shared_ptr<IStatusUICharacterParamPack> param) {
    if (!param) {
        Log::Warning("the costume window was opened without a character");
        return;
    }
    Owner().SetActive(true);
    _animator->Play("In");
    _param = std::move(param);
    _currentDressId = _param->DressId();
    // A window opened again before its closing has ended would otherwise hold the earlier character's panels too.
    RemovePanels();
    const int characterId = _param->CharacterId();
    std::vector<uint8_t> dressIds;
    // Without a current player the list stays empty and the window opens with no panels.
    if (const auto player = UserPossessions::Current()) {
        for (const auto& dress : player->HasDresses().GetDatas()) {
            if (dress && dress->CharacterId == characterId) {
                dressIds.push_back(dress->DressId);
            }
        }
    }
    // Sorting by id keeps the panel order independent of the order in which the possessions are
    // held.
    std::ranges::sort(dressIds);
    for (const uint8_t dressId : dressIds) {
        const Ref<CostumeBoxCtrl> panel = Instantiate(_costumePanel, _anchor);
        panel->Owner().SetActive(true);
        _panelList.push_back(panel);
        panel->Initialize(_param->DressId() == dressId, characterId, dressId);
        panel->ButtonAction([self = Ref(this), panel] {
            if (self) {
                self->Choose(panel);
            }
        });
    }
}

void CostumeWindow::Choose(const Ref<CostumeBoxCtrl>& panel) {
    if (!panel || _currentDressId == panel->DressId()) {
        return;
    }
    // Clearing all marks first leaves a single one set. With costumes 1, 2 and 3 and 1 picked, a
    // tap on 3 unmarks all three, stores 3 and marks its panel.
    for (const Ref<CostumeBoxCtrl>& other : _panelList) {
        other->ChangeButtonStatus(false);
    }
    _currentDressId = panel->DressId();
    panel->ChangeButtonStatus(true);
}

void CostumeWindow::Close() {
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, [this] {
        Owner().SetActive(false);
        RemovePanels();
    });
}

void CostumeWindow::RemovePanels() {
    for (const Ref<CostumeBoxCtrl>& panel : _panelList) {
        ComponentEx::DestroyNode(panel);
    }
    _panelList.clear();
}

bool CostumeWindow::OnBackButton() {
    // Back does nothing while an animation runs, so it cannot start a second closing during the
    // first.
    if (IsPlaying()) {
        return false;
    }
    Close();
    return true;
}

void CostumeWindow::Dispose() {
    _animator->OnAnimationEnd().Clear();
    _animator->Dispose();
    _okButton.Dispose();
    _cancelButton.Dispose();
}

} // namespace Tamsel::Party
