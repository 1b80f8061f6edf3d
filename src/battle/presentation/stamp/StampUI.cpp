/*
 * Runs the stamp picker as one gesture: the finger slides over tabs and icons, and letting go
 * chooses. Icons and tabs report the finger through events to their controllers, which pass an
 * index up to StampUI. The icons controller polls for the release every frame and reports the icon
 * under the finger, or -1; StampUI turns that into a stamp, hands it to its callback and closes.
 * The icons must be made before a pack can fill them, which WhenCreated sees to.
 */
#include "battle/presentation/stamp/StampUI.h"

#include "api/realtime/Entities.h"
#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/managers/StampMasterManager.h"
#include "userdata/UserData.h"
#include "userdata/records/UserStampPackList.h"

namespace Tamsel::Battle::UI::Stamp {

DESCRIBE(StampUISelectedFrame) {
    OPTIONAL_FIELDS(_left, _right);
}

void StampUISelectedFrame::SetParent(const Ref<Node>& parent) {
    Owner().SetParent(parent);
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalScale(Vec3(1));
}

void StampUISelectedFrame::Left(bool on) {
    if (_left) {
        _left->SetActive(on);
    }
}

void StampUISelectedFrame::Right(bool on) {
    if (_right) {
        _right->SetActive(on);
    }
}

DESCRIBE(StampUIIcon) {
    FIELDS(_icon, _anchor);
    OPTIONAL_FIELDS(_animator);
    type.States("_animator", {"Selected", "Idle"});
}

void StampUIIcon::Selected(bool selected) {
    if (_animator) {
        _animator->Play(AnimatorName(selected ? "Selected" : "Idle"));
    }
}

void StampUIIcon::Stamp(const std::shared_ptr<Entities::Stamp>& stamp) {
    if (!_icon) {
        return;
    }
    // The old picture is released and taken off the image before the new load, so changing packs
    // does not leave a stamp of the last pack on show. A null stamp ends here with an empty icon.
    _abStamp.Unload();
    _icon->SetSprite(nullptr);
    _icon->SetEnabled(false);
    if (!stamp) {
        return;
    }
    StampMasterManager::LoadIcon(_abStamp, *stamp, Bind(this, [this](const std::shared_ptr<Sprite>& sprite) {
                                     _icon->SetSprite(sprite);
                                     _icon->SetEnabled(true);
                                 }));
}

void StampUIIcon::Position(Vec2 position) {
    Owner().SetAnchoredPosition(position);
}

Vec2 StampUIIcon::Size() const {
    return Owner().SizeDelta();
}

void StampUIIcon::OnPointerEnter(PointerEvent&) {
    Selected(true);
    // This reorders the child nodes as the finger moves, so an icon's number must come from the
    // controller's array and not from its place among the siblings.
    Owner().SetAsLastSibling();
    OnSelectedCallBack(true);
}

void StampUIIcon::OnPointerExit(PointerEvent&) {
    // The release itself leaves every node; the icons controller takes that release as the choice.
    if (Input::PointerWentUp()) {
        return;
    }
    Selected(false);
    OnSelectedCallBack(false);
}

void StampUIIcon::WhenDestroyed() {
    _abStamp.Dispose();
}

DESCRIBE(StampUIIconsCtrl) {
    FIELDS(_iconPrefab, _selectedFramePrefab);
    OPTIONAL_FIELDS(_span);
}

void StampUIIconsCtrl::Ready() {
    // The frame doubles as the mark that everything has been made; a second call would otherwise
    // add five more icons.
    if (_selectedFrame) {
        return;
    }
    _selectedId = -1;
    _selectedFrame = Instantiate(_selectedFramePrefab, Ref<Node>(&Owner()));
    _selectedFrame->SetParent(Ref<Node>(&Owner()));
    _selectedFrame->Owner().SetActive(false);
    const Node& prefab = _iconPrefab->Owner();
    for (int i = 0; i < IconDisplayLimit; ++i) {
        const Ref<StampUIIcon> icon = Instantiate(_iconPrefab, Ref<Node>(&Owner()));
        icon->Owner().SetName(Format("{0}{1}", prefab.Name(), i));
        icon->Owner().SetLocalPosition(prefab.LocalPosition());
        icon->Owner().SetLocalScale(prefab.LocalScale());
        // Icons stand edge to edge after a first gap: with a span of 5 and a width of 100 they lie
        // at x = 5, 105, 205, 305 and 405.
        icon->Position(Vec2(_span + prefab.SizeDelta().x * static_cast<float>(i), 0));
        // The captured number is both the icon's place in the row and the stamp's place in the
        // pack, which lets OnIconClick index the pack with it directly.
        icon->OnSelectedCallBack.Add(this, [this, i](bool selected) { OnIconSelected(i, selected); });
        _icons[i] = icon;
    }
}

// Needs Ready to have filled the array. A null pack hides all five icons.
void StampUIIconsCtrl::ReadyIcons(const UserStampPack* pack) {
    for (int i = 0; i < IconDisplayLimit; ++i) {
        const auto stamp = pack ? (*pack)[i] : nullptr;
        _icons[i]->Stamp(stamp);
        _icons[i]->Owner().SetActive(stamp != nullptr);
    }
}

void StampUIIconsCtrl::OnIconSelected(int index, bool selected) {
    if (selected) {
        _selectedId = index;
        _selectedFrame->SetParent(_icons[index]->Anchor());
        _selectedFrame->Owner().SetActive(true);
        return;
    }
    // Just the icon that is still the chosen one may clear the choice. If the finger reached icon
    // 2 before icon 1 reports its leaving, the id stays 2.
    if (_selectedId == index) {
        _selectedId = -1;
    }
    ReturnFrame();
}

void StampUIIconsCtrl::ReturnFrame() {
    _selectedFrame->SetParent(Ref<Node>(&Owner()));
    _selectedFrame->Owner().SetActive(false);
}

void StampUIIconsCtrl::EachFrame() {
    if (!Input::PointerWentUp()) {
        return;
    }
    // The index is copied because listeners run before the cleanup and could change the selection.
    // A release over no icon is reported too, as -1, so that the picker can decide whether to
    // close.
    const int chosen = _selectedId;
    OnClickCallBack(chosen);
    if (chosen >= 0) {
        // Icons ignore the leaving that a release causes, so the highlight, the frame and the id
        // have to be reset here.
        _icons[chosen]->Selected(false);
        ReturnFrame();
        _selectedId = -1;
    }
}

DESCRIBE(StampUITabButton) {
    OPTIONAL_FIELDS(_selected, _text);
}

void StampUITabButton::Selected(bool selected) {
    if (_selected) {
        _selected->SetActive(selected);
    }
}

void StampUITabButton::Title(const std::string& title) {
    if (_text) {
        _text->SetText(title);
    }
}

void StampUITabButton::OnPointerEnter(PointerEvent&) {
    OnSelectedCallBack(true);
}

DESCRIBE(StampUITabsCtrl) {
    FIELDS(_tabPrefab);
}

// Tabs are hidden, never destroyed. With four made and a count of 2, tabs 0 and 1 come back and 2
// and 3 stay hidden; a later count of 5 makes just tab 4.
void StampUITabsCtrl::Ready(int count) {
    for (const auto& tab : _tabs) {
        tab->Owner().SetActive(false);
    }
    const Node& prefab = _tabPrefab->Owner();
    for (int i = 0; i < count; ++i) {
        if (i < Count()) {
            _tabs[i]->Owner().SetActive(true);
            continue;
        }
        const Ref<StampUITabButton> tab = Instantiate(_tabPrefab, Ref<Node>(&Owner()));
        tab->Owner().SetLocalPosition(prefab.LocalPosition());
        tab->Owner().SetLocalScale(prefab.LocalScale());
        tab->Owner().SetActive(true);
        // A tab is appended only when i equals Count(), so the captured number matches its index
        // in the list for good.
        tab->OnSelectedCallBack.Add(this, [this, i](bool selected) { OnTabSelected(i, selected); });
        _tabs.push_back(tab);
    }
}

void StampUITabsCtrl::SetTitle(int index, const std::string& title) {
    // A title for a tab that does not exist is dropped.
    if (index >= 0 && index < Count()) {
        _tabs[index]->Title(title);
    }
}

// Switches the others off in the same pass; an index without a tab, such as -1, puts all
// highlights out.
void StampUITabsCtrl::Select(int index) {
    for (int i = 0; i < Count(); ++i) {
        _tabs[i]->Selected(i == index);
    }
}

void StampUITabsCtrl::OnTabSelected(int index, bool selected) {
    Select(index);
    if (selected) {
        OnClickCallBack(index);
    }
}

DESCRIBE(StampUI) {
    FIELDS(_icons, _tabs, _window);
    type.States({"In", "Hide"});
}

void StampUI::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _screenEventCtrl.init(Ref<Node>(&Owner()));
    _screenEventCtrl.Add(PointerEventType::PointerUp, Bind(this, [this] {
                             // A release while the opening or closing animation plays is ignored.
                             if (!IsPlaying()) {
                                 Close();
                             }
                         }));
    _windowEventCtrl.init(Ref<Node>(&_window->Owner()));
    _windowEventCtrl.Add(PointerEventType::PointerEnter, Bind(this, [this] { _outside = false; }));
    // A lifted finger leaves every node, the body too, before the icons hear of the release: that leaving is not the
    // finger going outside.
    _windowEventCtrl.Add(PointerEventType::PointerExit, Bind(this, [this] {
                             if (!Input::PointerWentUp()) {
                                 _outside = true;
                             }
                         }));
    _icons->OnClickCallBack.Add(this, &StampUI::OnIconClick);
    _tabs->OnClickCallBack.Add(this, &StampUI::OnTabClick);
    // Fills the icon array once, since ReadyIcons uses its entries without checking them.
    _icons->Ready();
}

void StampUI::WhenDisabled() {
    // A picker switched off without Close counts as closed, so the next Open is not turned away.
    _opend = false;
}

void StampUI::WhenDestroyed() {
    // Dropping the callback lets go of whatever it captured.
    OnStampSelectCallBack = {};
    _screenEventCtrl.Dispose();
    _windowEventCtrl.Dispose();
    AnimatorCtrl::WhenDestroyed();
}

void StampUI::Open() {
    // A repeated call neither fills the tabs again nor restarts the animation.
    if (_opend) {
        return;
    }
    // The play would switch it on anyway; a picker kept hidden until now wakes up before it is readied.
    Owner().SetActive(true);
    Ready();
    Play("In");
    _opend = true;
}

void StampUI::Close() {
    if (!_opend) {
        return;
    }
    Play("Hide");
    // The flag falls as soon as the closing animation starts, so Opend() is already false while
    // the picker is still fading.
    _opend = false;
}

void StampUI::Ready() {
    const auto user = UserData::Current();
    // Until the user's data is ready, the tabs and icons keep what they showed before.
    if (!user || !user->Ready()) {
        return;
    }
    const int count = user->Stamps ? user->Stamps->Length() : 0;
    _tabs->Ready(count);
    for (int i = 0; i < count; ++i) {
        _tabs->SetTitle(i, (*user->Stamps)[i]->Name());
    }
    // A tab lights up only under the finger; readying leaves the highlights as they were.
    ReadyIcons();
}

void StampUI::ReadyIcons() {
    const auto user = UserData::Current();
    if (!user || !user->Ready()) {
        return;
    }
    // The chosen tab is kept when the picker closes, so it opens again on the same pack. A user
    // without a pack list gets a null pack and with it an empty row.
    _icons->ReadyIcons(user->Stamps ? (*user->Stamps)[_selectedTabID].get() : nullptr);
}

void StampUI::OnIconClick(int index) {
    if (IsPlaying()) {
        return;
    }
    // No icon was under the finger. The picker closes if the finger had left the window, and stays
    // open for another try if it was let go between the icons.
    if (index < 0) {
        if (_outside) {
            Close();
        }
        return;
    }
    const auto user = UserData::Current();
    const auto pack = user && user->Stamps ? (*user->Stamps)[_selectedTabID] : nullptr;
    const auto stamp = pack ? (*pack)[index] : nullptr;
    // The callback runs before the closing. An icon without a stamp sends nothing, but the picker
    // closes all the same.
    if (stamp && OnStampSelectCallBack) {
        OnStampSelectCallBack(*stamp);
    }
    Close();
}

void StampUI::OnTabClick(int index) {
    // Sliding back onto the chosen tab reports it again; stopping here spares releasing and
    // reloading the same five pictures.
    if (IsPlaying() || index == _selectedTabID) {
        return;
    }
    _selectedTabID = index;
    ReadyIcons();
}

} // namespace Tamsel::Battle::UI::Stamp
