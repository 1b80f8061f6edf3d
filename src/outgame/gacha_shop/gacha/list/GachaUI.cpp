/*
 * Builds the carousel of gacha pages and keeps the header's owned-item counts up to date. Init
 * stores the packs, sets the header and hands over to Load, which discards earlier pages and
 * banners, makes one page for each pack and waits until the pages' own Init routines have ended.
 * Taps on the pages go out through this class's actions unless _lock is set. EachFrame polls the
 * user data, so a changed count needs no announcement.
 */
#include "outgame/gacha_shop/gacha/list/GachaUI.h"

#include "app/main/MainServices.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "userdata/UserData.h"

namespace Tamsel::Gacha {

namespace {
constexpr char BannerPathFormat[] = "Gacha/{0}/GachaBanner{1}.prefab";

/// A banner that does not load leaves the page without one.
Routine LoadBanner(std::shared_ptr<AssetBundleResourceCtrl<GachaBannerUI>> holder, Ref<GachaScreenUI> page,
                   std::string path, float unit) {
    // The page may be gone once the wait ends, so it is tested afterwards. The holder is taken by
    // value and outlives the wait even if Unload has emptied Bundles meanwhile.
    co_await holder->LoadCoroutine(std::move(path));
    if (const Ref<GachaBannerUI> loaded = holder->Resource(); loaded && page) {
        page->SetBannerUI(Instantiate(loaded, page->BannerAnchor()));
        page->SetGachaUIHeight(unit);
    }
}
} // namespace

DESCRIBE(GachaUI) {
    FIELDS(_screenPrefab, _screenAnchor, _tabCtrl, _hasItem, _hasItem2);
}

// The owned-item displays

void GachaUI::HasItemsDisp::Refine(Describer<HasItemsDisp>& type) {
    type["_gemText"].optional = true;
    type["_gemShopButton"].optional = true;
}

// Unuse comes before the icon changes its item, and Use once the new one is set. An empty item
// hides all four parts and returns before Use.
void GachaUI::HasItemsDisp::SetItemID(const std::optional<Tamsel::ItemID>& item) {
    ItemIconDistributor::Unuse(_icon);
    _icon.SetItemID(item);
    const auto show = [](const auto& ref, bool shown) {
        if (ref) {
            ref->Owner().SetActive(shown);
        }
    };
    if (!item) {
        show(_icon.Picture(), false);
        show(_num, false);
        if (_gemText) {
            _gemText->SetActive(false);
        }
        show(_gemShopButton, false);
        return;
    }
    show(_icon.Picture(), true);
    show(_num, true);
    const bool isGem = item->Category() == ItemCategory::Gem;
    if (_gemText) {
        _gemText->SetActive(isGem);
    }
    // Free gems are of the Gem category too, so they show the gem text but no store button; other
    // items show neither.
    const bool offersStore = isGem && item->ID() == static_cast<int>(GemCategory::Compensation);
    show(_gemShopButton, offersStore);
    if (offersStore && _gemShopButton && !_gemShopClick.IsActive()) {
        // One binding, however often the display is set: a tap opens the store once.
        _gemShopClick = _gemShopButton->OnClick.Add([this] {
            if (OnGemShopButtonSelected) {
                OnGemShopButtonSelected();
            }
        });
    }
    _shownCount.reset();
    RefreshCount();
    ItemIconDistributor::Use(_icon);
}

void GachaUI::HasItemsDisp::RefreshCount() {
    const std::optional<Tamsel::ItemID> item = ItemID();
    if (!item || !_num) {
        return;
    }
    const auto& user = MainServices::UserData();
    const int count = user ? user->HasItems()[*item] : 0;
    // An empty _shownCount differs from every number, 0 included, so the first refresh after
    // SetItemID writes the text; later frames skip it while the count stays the same.
    if (_shownCount != count) {
        _shownCount = count;
        _num->SetText(Format("x{0,4}", count));
    }
}

void GachaUI::EachFrame() {
    _hasItem.RefreshCount();
    _hasItem2.RefreshCount();
}

void GachaUI::HasItemsDisp::Resize() {
    if (_gemText) {
        // Two flips leave the node as it was: a shown one goes off and on again, a hidden one on
        // and off.
        _gemText->SetActive(!_gemText->ActiveSelf());
        _gemText->SetActive(!_gemText->ActiveSelf());
    }
}

void GachaUI::HasItemsDisp::Dispose() {
    ItemIconDistributor::Unuse(_icon);
}

// The pages

Routine GachaUI::Init(std::vector<std::shared_ptr<const GachaMasterPack>> packs, std::vector<GachaSetResponse> response,
                      int index) {
    // SetGachaHeaderItem checks its index against GachaMaster, so the list must be in place first.
    // It is a copy because packs itself is moved into Load.
    GachaMaster = packs;
    SetGachaHeaderItem(index);
    co_await Load(std::move(packs), std::move(response));
}

Routine GachaUI::Load(std::vector<std::shared_ptr<const GachaMasterPack>> master,
                      std::vector<GachaSetResponse> response) {
    Dispose();
    _initialized.clear();
    // All pages' Init routines are started in the loop and awaited only after it, so they run side
    // by side instead of one after another.
    std::vector<RoutineHandle> preparing;
    const float height = _screenAnchor->LocalRect().height;
    for (int i = 0; i < std::ssize(master); ++i) {
        const auto& pack = master[i];
        _initialized.push_back(false);
        if (!_screenPrefab) {
            continue;
        }
        const Ref<GachaScreenUI> page = Instantiate(_screenPrefab, _screenAnchor);
        page->Owner().SetName(Format("{0}_{1}", _screenPrefab->Owner().Name(), pack->GachaID));
        preparing.push_back(page->StartRoutine(page->Init(pack, response, i)));
        _initialized[i] = true;
        // The lock is read when the tap arrives, so SetLock also acts on pages that already exist.
        // A tap under the lock is dropped, not kept.
        page->OnButtonSelected = Bind(this, [this](int index, std::shared_ptr<const GachaPattern> pattern) {
            if (!_lock && OnGachaSelected) {
                OnGachaSelected(index, std::move(pattern));
            }
        });
        page->OnDetailSelected = Bind(this, [this](int id) {
            if (!_lock && OnDetailDelected) {
                OnDetailDelected(id);
            }
        });
        page->OnPercentageButtonSelected = Bind(this, [this](int id) {
            if (!_lock && OnPercentageSelected) {
                OnPercentageSelected(id);
            }
        });
        _screenUI.push_back(page);

        const auto banner = std::make_shared<AssetBundleResourceCtrl<GachaBannerUI>>();
        Bundles.push_back(banner);
        // This routine is not added to preparing, so Load can end before the banners have arrived.
        page->StartRoutine(LoadBanner(banner, page, Format(BannerPathFormat, pack->GachaID, pack->GachaID), height));
    }
    for (const RoutineHandle& routine : preparing) {
        co_await Until([routine] { return !routine.IsRunning(); });
    }
}

bool GachaUI::Initialized() const {
    // An empty list gives true, so a load without packs counts as initialized.
    return std::ranges::all_of(_initialized, [](bool done) { return done; });
}

void GachaUI::Dispose() {
    for (const Ref<GachaScreenUI>& page : _screenUI) {
        if (page) {
            page->Dispose();
            Destroy(page->Owner());
        }
    }
    _screenUI.clear();
    // Banners are released after the pages that carry instances of them.
    Unload();
}

void GachaUI::Unload() {
    for (const auto& banner : Bundles) {
        banner->Unload();
    }
    Bundles.clear();
}

void GachaUI::SetTabChanged(int page) {
    // The selections made here must not reach the handler of an earlier visit.
    _tabCtrl.OnChangeTab = nullptr;
    _tabCtrl.Init();
    _tabCtrl.Set(page);
    _tabCtrl.OnChangeTab = Bind(this, [this](int tab) {
        if (OnTabChanged) {
            OnTabChanged(tab);
        }
    });
}

void GachaUI::SetGachaHeaderItem(int index) {
    // An index outside the list leaves the header as it is and starts no resize.
    if (index < 0 || index >= std::ssize(GachaMaster)) {
        return;
    }
    const ItemID shown = GachaMaster[index]->DispItemId;
    if (shown.Category() == ItemCategory::Gem) {
        // A gem gacha splits the player's gems over the two displays, bought ones first. Only that
        // first display can offer the store, so only it gets the handler.
        _hasItem.SetItemID(ItemID::Gem(GemCategory::Compensation));
        _hasItem2.SetItemID(ItemID::Gem(GemCategory::Free));
        _hasItem.OnGemShopButtonSelected = Bind(this, [this] {
            if (OnGemChargeSelected) {
                OnGemChargeSelected();
            }
        });
    } else {
        _hasItem.SetItemID(shown);
        _hasItem2.SetItemID(std::nullopt);
    }
    StartRoutine(ResizeNextFrame());
}

Routine GachaUI::ResizeNextFrame() {
    co_await NextFrame();
    Resize();
}

void GachaUI::Resize() {
    _hasItem.Resize();
    _hasItem2.Resize();
}

void GachaUI::SetGachaPosition(float index) {
    const float height = _screenAnchor->LocalRect().height;
    for (const Ref<GachaScreenUI>& page : _screenUI) {
        page->SetGachaPositionVertical(index, height, height);
    }
    // Applied once, after every page has moved, not once for each page.
    ItemIconDistributor::Apply();
}

void GachaUI::ChangePickUp() {
    for (const Ref<GachaScreenUI>& page : _screenUI) {
        page->ChangePickUpItem();
    }
}

} // namespace Tamsel::Gacha
