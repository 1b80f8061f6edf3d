/*
 * Lists the ticket draws open to the player and reports which button was pressed. Init walks
 * packs, sets and patterns and hands each pattern to Add, which finds its master row, drops it if
 * the player owns none of its ticket, and otherwise fills a line. Presses go from a line's buttons
 * through the panel's callbacks to whoever set them. Dispose clears those callbacks together with
 * the lines, and Init begins with Dispose, so the callbacks must be assigned after Init.
 */
#include "outgame/gacha_shop/gacha/tickets/GachaTicketListUI.h"

#include "app/main/MainServices.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/table/RowSearch.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserData.h"

namespace Tamsel::Gacha {

DESCRIBE(GachaTicketNodeUI) {
    FIELDS(_title, _itemIcon, _have, _detail, _percentages, _use);
}

DESCRIBE(GachaTicketListUI) {
    FIELDS(_anime, _gachaList, _emptyNotice, _close);
    type.States("_anime", {"In", "Out"});
}

void GachaTicketNodeUI::Set(const ItemID& ticket, int owned, Action<> onDetail, Action<> onRates, Action<> onDraw) {
    _title.SetText(ItemIDEx::GetName(ticket));
    _have.SetText(std::to_string(owned));
    _detail.SetListener(std::move(onDetail));
    _percentages.SetListener(std::move(onRates));
    _use->SetListener(std::move(onDraw));
    // Unuse comes before the item changes and Use after it, so a node set a second time does not
    // stay in use with its former ticket.
    ItemIconDistributor::Unuse(_itemIcon);
    _itemIcon.SetItemID(ticket);
    ItemIconDistributor::Use(_itemIcon);
}

// A node that is disabled and enabled again needs a new Set, since its icon is released and its
// detail and rates buttons have lost their listeners.
void GachaTicketNodeUI::WhenDisabled() {
    ItemIconDistributor::Unuse(_itemIcon);
    _detail.SetListener(nullptr);
    _percentages.SetListener(nullptr);
}

void GachaTicketNodeUI::WhenDestroyed() {
    ItemIconDistributor::Unuse(_itemIcon);
    _detail.Dispose();
    _percentages.Dispose();
}

void GachaTicketListUI::WhenCreated() {
    _close.SetListener(Bind(this, [this] {
        // Presses during an animation are ignored, so a second press while Out plays does not
        // start the closing again.
        if (!_anime->IsPlaying()) {
            PlayOut();
        }
    }));
    // Asks the list for its length, so lines added before this runs keep the notice hidden.
    _emptyNotice->SetActive(_gachaList.Length() == 0);
    // The panel lies over the draws: the back key closes it as its close button does, and leaves the screen be.
    OverlapWindowCtrl::AddOverlapWindow(this, &GachaTicketListUI::OnBackButton);
}

bool GachaTicketListUI::OnBackButton() {
    if (_anime->IsPlaying()) {
        return false;
    }
    PlayOut();
    return true;
}

void GachaTicketListUI::WhenDestroyed() {
    _close.SetListener(nullptr);
    Dispose();
}

void GachaTicketListUI::Init(std::vector<std::shared_ptr<const GachaMasterPack>> packs, int focus) {
    Dispose();
    for (const auto& pack : packs) {
        for (const auto& [setId, set] : pack->Sets) {
            for (const auto& [patternId, pattern] : set->Patterns) {
                Add(pattern, focus);
            }
        }
    }
}

void GachaTicketListUI::Add(std::shared_ptr<const GachaPattern> dto, int focus) {
    if (!dto) {
        return;
    }
    const auto& gachas = MasterManager::Current().GachaItem;
    if (!gachas) {
        return;
    }
    // A pattern is identified by gacha, set and pattern id together; the row found names the
    // ticket it costs.
    const Row<GachaSetMaster> row = FirstRow(gachas->GachaSetMaster, [&](const GachaSetMaster& master) {
        return master.GachaId == dto->GachaID() && master.SetID == dto->SetID() && master.PatternId == dto->PatternID();
    });
    if (!row) {
        return;
    }
    const ItemID ticket(row->UseItemCategoryId, row->UseItemId);
    const auto& user = MainServices::UserData();
    // Missing user data counts as owning 0, which drops the pattern just below.
    const int owned = user ? user->HasItems()[ticket] : 0;
    if (owned < 1) {
        return;
    }
    const Ref<UISImpleScrollViewNode> line = _gachaList.Add(dto);
    if (!line) {
        return;
    }
    _emptyNotice->SetActive(false);
    const int gachaId = dto->GachaID();
    const Ref<GachaTicketNodeUI> node = line->Owner().GetComponent<GachaTicketNodeUI>();
    if (node && FirstRow(gachas->GachaMaster, &GachaMaster::GachaId, gachaId)) {
        // The handlers look at the panel's callbacks when pressed, not now, so callbacks assigned
        // after Init are still reached.
        node->Set(ticket, owned,
                  Bind(this,
                       [this, gachaId] {
                           if (OnDetailBtn) {
                               OnDetailBtn(gachaId);
                           }
                       }),
                  Bind(this,
                       [this, gachaId] {
                           if (OnParcentageBtn) {
                               OnParcentageBtn(gachaId);
                           }
                       }),
                  Bind(this, [this, dto] {
                      if (OnRolling) {
                          OnRolling(dto);
                      }
                  }));
    }
    // Each match goes to the front, so the last one added leads: with focus 7 and patterns A then
    // B of gacha 7, B stands above A.
    if (focus == row->GachaId) {
        line->Owner().SetAsFirstSibling();
    }
}

void GachaTicketListUI::PlayIn() {
    _anime->Play("In");
}

void GachaTicketListUI::PlayOut() {
    _anime->Play("Out");
    // Lines and callbacks stay in place until the animation has ended.
    _anime->OnAnimationEnd().Add(Bind(this, [this] {
        Dispose();
        Owner().SetActive(false);
    }));
}

void GachaTicketListUI::Dispose() {
    _emptyNotice->SetActive(true);
    _gachaList.Dispose();
    OnParcentageBtn = nullptr;
    OnRolling = nullptr;
    OnDetailBtn = nullptr;
}

} // namespace Tamsel::Gacha
