/*
 * Lists passports, one box for each, between an In and an Out animation. Open wires the controls
 * and takes the back key, SetPassportInfo fills the list, and Close plays Out and then empties it.
 * A tap only raises the close event and leaves the closing to the listener, while the back key
 * calls Close directly.
 */
#include "outgame/home/login/PassportWindow.h"

#include "api/records/EquipmentRecords.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {

DESCRIBE(PassportBox) {
    FIELDS(_passportIcon, _passName, _passDuration);
}

void PassportBox::SetPassportInfo(const ItemID& item, const std::string& name, const std::string& duration) {
    _passportIcon->SetItemID(item);
    ItemIconDistributor::Apply();
    _passName->SetText(name);
    _passDuration->SetText(duration);
}

DESCRIBE(PassportWindow) {
    FIELDS(_boxPrefab, _boxAnchor, _closeButton, _tapArea);
    type.States({"In", "Out"});
}

void PassportWindow::Open() {
    if (std::exchange(_playing, true)) {
        return;
    }
    Play("In");
    _closeButton.SetListener(Bind(this, &PassportWindow::RequestClose));
    _tapArea.SetListener(Bind(this, &PassportWindow::RequestClose));
    OverlapWindowCtrl::AddOverlapWindow(this, &PassportWindow::OnBackButton);
}

void PassportWindow::SetPassportInfo(const PassportResponse& response) {
    for (const PassportDto& passport : response.Passport) {
        const ItemID item(ItemCategory::Passport, passport.ItemId);
        // A passport with no master row gets no box. New boxes join those already listed, and only
        // Close clears them.
        if (const auto row = (*MasterManager::Current().ItemsItem)[item]) {
            _boxList.push_back(Instantiate(_boxPrefab, _boxAnchor));
            _boxList.back()->SetPassportInfo(item, row->Name, passport.Duration);
        }
    }
}

void PassportWindow::RequestClose() {
    // The first tap clears the flag, so a second one, on either control, raises nothing until Open
    // sets it again.
    if (std::exchange(_playing, false)) {
        _closeSubject();
    }
}

bool PassportWindow::OnBackButton() {
    Close();
    return true;
}

void PassportWindow::Close() {
    _playing = false;
    Play("Out");
    OnAnimationEnd().Set(Bind(this, [this] {
        // The boxes are kept until Out has ended, so that the list does not empty while the window
        // is still in view.
        for (const Ref<PassportBox>& box : std::exchange(_boxList, {})) {
            ComponentEx::DestroyNode(box);
        }
        Owner().SetActive(false);
    }));
}

} // namespace Tamsel::Home
