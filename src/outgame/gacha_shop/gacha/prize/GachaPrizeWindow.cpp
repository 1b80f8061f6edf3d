/*
 * Lays out the prizes of a draw and presents them up to the closing tap. Init fills the slots from
 * the response and matches duplicates to their conversions; ShowPrize then plays the window in,
 * opens the icons one by one, offers the one-more button and waits for _pressed before playing
 * out. ShowPrizeRetryGacha stops once the icons are open and leaves closing to its caller. Icons
 * come from the recycling buffer _icons, which WhenCreated must have set up before Init runs.
 */
#include "outgame/gacha_shop/gacha/prize/GachaPrizeWindow.h"

#include "app/main/MainDialogs.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/text/MainTexts.h"
#include "userdata/operations/Answers.h"

namespace Tamsel::Gacha {

DESCRIBE(GachaPrizeWindow) {
    FIELDS(_iconPrefab, _iconAnchor, _iconColumnAnchor, _gachaBonusItemUI, _tapArea);
    OPTIONAL_FIELDS(_columnIconNum, _openSpan);
    type.States({"In", "Out"});
}

int GachaPrizeWindow::ColumnsFor(int prizes, int perColumn) {
    // Rounds up: ten prizes at three per column give 9 / 3 + 1 = 4. Zero needs its own case,
    // because -1 / 3 truncates to 0 and would yield one column.
    return prizes <= 0 ? 0 : (prizes - 1) / perColumn + 1;
}

void GachaPrizeWindow::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _icons.emplace(_iconPrefab);
    // A tap while the window is locked writes false, so it also withdraws an earlier press that
    // has not been acted on.
    _tapArea.SetListener(Bind(this, [this] { _pressed = !_lock; }));
}

void GachaPrizeWindow::ShowPrizeReady(std::shared_ptr<const UserData::UserGachaResponse> response) {
    if (OnDispOneMoreButton) {
        OnDispOneMoreButton(response, false);
    }
    if (_icons) {
        _icons->UnuseAll();
    }
    for (const Ref<Node>& slot : _iconAnchor) {
        slot->SetActive(false);
    }
    for (const Ref<Node>& column : _iconColumnAnchor) {
        column->SetActive(false);
    }
    _gachaBonusItemUI->Owner().SetActive(false);
}

void GachaPrizeWindow::Init(const UserData::UserGachaResponse& response) {
    // A copy, because matched records are erased from it below while the response stays untouched.
    std::vector<GachaResponse::DuplicateResponce> duplicates = response.PCDuplicates;
    _icons->UnuseAll();
    for (const Ref<Node>& slot : _iconAnchor) {
        slot->SetActive(false);
    }
    for (const Ref<Node>& column : _iconColumnAnchor) {
        column->SetActive(false);
    }
    const int count = static_cast<int>(response.Adds.size());
    // Limited to the columns the window has; the slots are limited in the same way below, so
    // prizes beyond them get no icon.
    const int columns = std::min(ColumnsFor(count, _columnIconNum), static_cast<int>(_iconColumnAnchor.size()));
    for (int column = 0; column < columns; ++column) {
        _iconColumnAnchor[column]->SetActive(true);
    }
    // From the last prize to the first, so that of a crew member drawn twice the later copies take the conversions
    // and the first stays shown as new.
    for (int i = std::min(count, static_cast<int>(_iconAnchor.size())) - 1; i >= 0; --i) {
        const UserItemDataResponse& added = response.Adds[i];
        const Ref<Node>& slot = _iconAnchor[i];
        slot->SetActive(true);
        const Ref<GachaPrizeIcon> icon = _icons->Use(slot);
        const ItemID& item = added.ItemID;
        icon->SetItemID(item);
        icon->SetNum(added.Num);
        icon->Owner().SetAsFirstSibling();
        if (item.Category() == ItemCategory::Character && !duplicates.empty()) {
            const auto found = std::ranges::find(duplicates, item.ID(), &GachaResponse::DuplicateResponce::CharaID);
            if (found != duplicates.end()) {
                // A record without an item is still used up, so it cannot be matched to another
                // copy of the same character.
                if (found->Item) {
                    icon->SetChange(*found->Item);
                }
                duplicates.erase(found);
            }
        }
    }
    // Called once after the loop, when all the icons have been given their items.
    ItemIconDistributor::Apply();
    if (!response.Bonus.empty()) {
        _gachaBonusItemUI->Owner().SetActive(true);
        // Only the first bonus is named, as there is a single line for it.
        _gachaBonusItemUI->SetBonusItemText(response.Bonus.front().ItemID, response.Bonus.front().Num);
    } else {
        _gachaBonusItemUI->Owner().SetActive(false);
    }
}

Routine GachaPrizeWindow::ShowPrize(std::shared_ptr<const GachaPattern> /*gacha*/,
                                    std::shared_ptr<const UserData::UserGachaResponse> response) {
    if (OnDispOneMoreButton) {
        OnDispOneMoreButton(response, false);
    }
    Init(*response);
    co_await PlayToEnd("In");
    co_await OpenIcons();
    // Taps made while the icons were opening are dropped here; one during the half second that
    // follows already counts as the closing tap.
    _pressed = false;
    co_await Seconds(0.5f);
    if (OnDispOneMoreButton) {
        OnDispOneMoreButton(response, true);
    }
    co_await Until([this] { return _pressed; });
    co_await PlayToEnd("Out");
    // Read after the long waits, which the routine's own shared pointer to the response makes
    // possible.
    if (response->GetItemError != GetItemError::None) {
        co_await MainDialogs::ShowDialogOK("", "", MainTexts::GetCommonTxt("SendedGiftBox"), "", Owner().Parent(),
                                           false);
    }
}

Routine GachaPrizeWindow::ShowPrizeRetryGacha(std::shared_ptr<const GachaPattern> /*gacha*/,
                                              std::shared_ptr<const UserData::UserGachaResponse> response) {
    Init(*response);
    co_await PlayToEnd("In");
    co_await OpenIcons();
}

Routine GachaPrizeWindow::OpenIcons() {
    // Init takes icons from the last prize to the first, so the highest buffer index is the first
    // prize. Counting down therefore opens them in draw order: with ten prizes, icon 9 is prize 0.
    for (int k = UsedIcons() - 1; k >= 0; --k) {
        if (const Ref<GachaPrizeIcon> icon = (*_icons)[k]) {
            icon->Open();
        }
        co_await Seconds(_openSpan);
    }
}

Routine GachaPrizeWindow::HideIcons() {
    co_await PlayToEnd("Out");
}

void GachaPrizeWindow::DisposeIcons() {
    // The buffer does not exist until WhenCreated has run, so an earlier call does nothing.
    if (_icons) {
        _icons->Dispose();
    }
}

} // namespace Tamsel::Gacha
