/*
 * Shows a page of equipment as a grid of pooled icons that fade in column by column. SetUpIcons
 * has to supply the icons before SetPage can fill them from the list given to Init. SetPage then
 * starts the fade routine, which is what makes the filled icons visible. Taps on the icons and on
 * the background area both pass through OntapEvent, so one lock and one callback govern them.
 */
#include "outgame/equipment/list/EquipItemList.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/characters/status/sort/SortUI.h"
#include "outgame/equipment/EquipItemInfoList.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/paging/UIPager.h"
#include "userdata/UserStatus.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Equip {

namespace {

constexpr char FadeState[] = "In";

} // namespace

DESCRIBE(EquipItemList) {
    FIELDS(_iconPrefab, _iconFolder, _iconPooler);
    OPTIONAL_FIELDS(_tapArea, _inSpan, _equipHas, _comment, _pager, _w, _h, _sortButton, _sortUi);
}

void EquipItemList::WhenCreated() {
    if (_tapArea) {
        TrCtrl.init(Ref<Component>(_tapArea.Get()));
        const auto report = [this](PointerEventType type, EquipUITapEvent kind) {
            // A tap on the background carries no pack, which lets the callback tell it from a tap
            // on a filled icon.
            TrCtrl.Add(type, Bind(this, [this, kind] { OntapEvent(kind, nullptr); }));
        };
        report(PointerEventType::PointerDown, EquipUITapEvent::Down);
        report(PointerEventType::PointerUp, EquipUITapEvent::Up);
        report(PointerEventType::PointerEnter, EquipUITapEvent::Enter);
        report(PointerEventType::PointerExit, EquipUITapEvent::Exit);
    }
    _sortButton.SetListener(Bind(this, [this] {
        if (_sortUi) {
            _sortUi->Open();
        }
    }));
}

void EquipItemList::SetComment(const std::string& comment) {
    if (_comment) {
        _comment->SetText(comment);
    }
}

// The list is borrowed as a raw pointer, with the home screen's common object remembered beside
// it. EItemList gives the pointer out only while that object is still there, so read the list
// through it.
void EquipItemList::Init(EquipItemInfoList* list) {
    _list = list;
    _listHolder = Ref<Component>(Home::HomeCommon::Instance().Get());
}

EquipItemInfoList* EquipItemList::EItemList() const {
    return _listHolder ? _list : nullptr;
}

bool EquipItemList::OntapEvent(EquipUITapEvent kind, Pack pack) {
    if (_lock || !OnEventCallBack) {
        return false;
    }
    return OnEventCallBack(kind, std::move(pack));
}

// Empties and hides the icons there are, then spawns what is lacking. The grid never shrinks here:
// with 12 icons, a count of 15 spawns 3 and a count of 8 keeps all 12, hidden.
void EquipItemList::SetUpIcons(int count) {
    for (const Ref<EquipIcon>& icon : _icons) {
        icon->Reset(nullptr);
        icon->Owner().SetActive(false);
        icon->SetVisible(false);
    }
    while (std::ssize(_icons) < count) {
        const Ref<EquipIcon> icon = _iconPooler->Spawn<EquipIcon>(_iconPrefab, _iconFolder);
        if (!icon) {
            throw std::runtime_error("the equipment grid's icon template has no equipment icon");
        }
        icon->Owner().SetActive(false);
        icon->SetVisible(false);
        icon->OnEventCallBack.Add(this, [this](EquipUITapEvent kind, Pack pack) { OntapEvent(kind, std::move(pack)); });
        _icons.push_back(icon);
    }
}

void EquipItemList::SetIcon(int slot, Pack pack) {
    if (slot < 0 || slot >= std::ssize(_icons)) {
        return;
    }
    const Ref<EquipIcon>& icon = _icons[slot];
    icon->Owner().SetActive(pack != nullptr);
    icon->Reset(std::move(pack));
}

void EquipItemList::SetPage(int page) {
    const EquipItemInfoList* list = EItemList();
    // One entry per slot, null at first, so slots past the page's last item are emptied: with 10
    // slots and 3 items, slots 3 to 9 are switched off. Items beyond the limit are dropped.
    std::vector<Pack> packs(DispLimit());
    if (list) {
        int place = 0;
        list->GetPageItems(page, DispLimit(), [&](Pack pack) {
            if (place < std::ssize(packs)) {
                packs[place] = std::move(pack);
            }
            ++place;
        });
    }
    for (int slot = 0; slot < DispLimit(); ++slot) {
        SetIcon(slot, packs[slot]);
        if (slot < std::ssize(_icons)) {
            // Filled icons stay invisible until ProcFadeIn reaches them.
            _icons[slot]->SetVisible(false);
            _icons[slot]->SetSelected(false);
        }
    }
    const std::shared_ptr<UserStatus> user = UserStatus::Current();
    _equipHas.Set(list ? list->Total() : 0, user ? user->EquipItemLimit : 0);
    if (_pager) {
        _pager->Init(list ? list->GetPageNum(DispLimit()) : 0);
        _pager->SetPage(page);
    }
    // The previous page's fade has to stop first, or two routines would be showing and counting
    // the same icons.
    RemoveThread();
    FadeThread = StartRoutine(ProcFadeIn());
    OnSetPageCallBack(page);
}

Routine EquipItemList::ProcFadeIn() {
    // Counts the animations still running. It is shared with the end callbacks, so it stays valid
    // for them even if the routine is stopped.
    const auto counter = std::make_shared<int>(0);
    for (int x = 0; x < _w; ++x) {
        for (int y = 0; y < _h; ++y) {
            // Slots run row by row while the loop goes down the columns: with _w = 4 and _h = 2,
            // the first step shows slots 0 and 4, the next 1 and 5.
            const int slot = x + y * _w;
            if (slot >= std::ssize(_icons) || !_icons[slot]->Info) {
                continue;
            }
            const Ref<EquipIcon>& icon = _icons[slot];
            ++*counter;
            icon->Play(FadeState);
            icon->OnAnimationEnd().Set([counter] { --*counter; });
            icon->SetVisible(true);
        }
        co_await Seconds(_inSpan);
    }
    co_await Until([counter] { return *counter < 1; });
    // The handle is emptied before RemoveThread, which would otherwise stop the very routine that
    // is calling it.
    FadeThread = {};
    RemoveThread();
}

void EquipItemList::RemoveThread() {
    FadeThread.Stop();
    FadeThread = {};
    for (const Ref<EquipIcon>& icon : _icons) {
        if (icon) {
            // A stopped fade leaves its end handlers on the icons; they are removed so that they
            // don't fire during a later animation.
            icon->OnAnimationEnd().Clear();
        }
    }
}

Ref<EquipIcon> EquipItemList::FindIcon(int64_t uniqueId) const {
    for (const Ref<EquipIcon>& icon : _icons) {
        if (icon && icon->Comp(uniqueId)) {
            return icon;
        }
    }
    return nullptr;
}

void EquipItemList::UpdateIcons() {
    for (const Ref<EquipIcon>& icon : _icons) {
        // SetPage fills the slots from 0 upwards, so the first empty icon ends the page's items.
        if (!icon || !icon->Info) {
            return;
        }
        icon->ReUpdate();
    }
}

void EquipItemList::UpdateIcon(int64_t uniqueId) {
    for (const Ref<EquipIcon>& icon : _icons) {
        if (icon && icon->UniqueID() == uniqueId) {
            icon->ReUpdate();
            return;
        }
    }
}

void EquipItemList::Clear() {
    // Stops the fade while the icons are still there, since the routine indexes _icons. Each icon
    // then lets go of its content before its node returns to the pool.
    RemoveThread();
    for (const Ref<EquipIcon>& icon : _icons) {
        if (icon) {
            icon->DisposeIcon();
            PrefabPoolNode::Despawn(Ref<Node>(icon->Owner()));
        }
    }
    _icons.clear();
}

} // namespace Tamsel::Equip
