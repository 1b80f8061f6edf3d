#include "outgame/party/costume/CostumeWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/characters/status/IStatusPackage.h"
#include "ui/icons/characters/UICharaImage.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserData.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Party {

DESCRIBE(CostumeCell) {
    FIELDS(Icon, NameText, Selected, Button);
}

DESCRIBE(CostumeWindow) {
    FIELDS(_animator, _okButton, _cancelButton, _cellAnchor, _cellPrefab);
    type.States("_animator", {"In", "Out"});
}

void CostumeWindow::Open(std::shared_ptr<IStatusUICharacterParamPack> param) {
    if (!param) {
        Log::Warning("the costume window was opened without a character");
        return;
    }
    _characterId = param->CharacterId();
    _currentDressId = param->DressId();
    _dressIds.clear();
    for (const auto& dress : UserData::Current()->HasDresses().GetDatas()) {
        if (dress && dress->CharacterId == _characterId) {
            _dressIds.push_back(dress->DressId);
        }
    }
    std::ranges::sort(_dressIds);
    OverlapWindowCtrl::SetOverlapWindow(this, [self = Ref(this)] { return self && self->OnBackButton(); });
    Owner().SetActive(true);
    ShowDresses();
    _animator->Play("In");
}

void CostumeWindow::ShowDresses() {
    _cellPrefab->Owner().SetActive(false);
    while (_cells.size() < _dressIds.size()) {
        _cells.push_back(Instantiate(_cellPrefab, _cellAnchor));
    }
    while (_cells.size() > _dressIds.size()) {
        ComponentEx::DestroyNode(_cells.back());
        _cells.pop_back();
    }
    const auto& dresses = MasterDataManager::Instance().PCMaster();
    for (size_t index = 0; index < _cells.size(); ++index) {
        const Ref<CostumeCell>& cell = _cells[index];
        const int dressId = _dressIds[index];
        cell->Owner().SetActive(true);
        cell->Icon->Load(_characterId, static_cast<uint8_t>(dressId));
        const auto row = dresses.GetDress(_characterId, static_cast<uint8_t>(dressId));
        cell->NameText->SetText(row ? row->DressName : std::string());
        cell->Selected->SetActive(dressId == _currentDressId);
        cell->Button->OnClick.Clear();
        cell->Button->OnClick.Add(this, [this, dressId] { Pick(dressId); });
    }
}

void CostumeWindow::Pick(int dressId) {
    _currentDressId = dressId;
    for (size_t index = 0; index < _cells.size(); ++index) {
        _cells[index]->Selected->SetActive(_dressIds[index] == dressId);
    }
}

void CostumeWindow::Close() {
    if (!Owner().ActiveSelf() || _animator->IsPlaying()) {
        return;
    }
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, [this] { Owner().SetActive(false); });
}

bool CostumeWindow::OnBackButton() {
    if (_animator->IsPlaying()) {
        return false;
    }
    Close();
    return true;
}

void CostumeWindow::Dispose() {
    _okButton.Dispose();
    _cancelButton.Dispose();
    for (const Ref<CostumeCell>& cell : _cells) {
        ComponentEx::DestroyNode(cell);
    }
    _cells.clear();
}

} // namespace Tamsel::Party
