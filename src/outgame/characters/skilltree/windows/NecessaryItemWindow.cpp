/*
 * Shows the price of opening nodes and waits for the player's choice between opening, paying with
 * gems and cancelling. The caller sets the title, items, coins and gems first, then runs
 * DispWindow and reads ConfirmResult when it finishes. Buttons and close requests only store a
 * result, and the waiting routine notices it and plays the window out.
 */
#include "outgame/characters/skilltree/windows/NecessaryItemWindow.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/icons/items/UIItemListSimple.h"
#include "ui/windows/OverlapWindowCtrl.h"

namespace Tamsel::SkillTree {

DESCRIBE(NecessaryItemWindow) {
    FIELDS(_needItemsUI, _listSpace, _listSpaceSetting, _coine, _title, _openBtn, _gemBtn, _closeBtn);
    type.States({"IN", "Out"});
}

void NecessaryItemWindow::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    OverlapWindowCtrl::AddOverlapWindow(Ref<Component>(this), [this] { return CloseRequest(); });
    // The listeners do no more than record the answer; DispWindow polls it and does the closing.
    if (_openBtn) {
        _openBtn->SetListener([this] { _confirmResult = Result::Open; });
    }
    if (_gemBtn) {
        _gemBtn->SetListener([this] { _confirmResult = Result::Gem; });
    }
    _closeBtn.SetListener([this] { _confirmResult = Result::Cancel; });
}

void NecessaryItemWindow::WhenDestroyed() {
    AnimatorCtrl::WhenDestroyed();
    if (_needItemsUI) {
        _needItemsUI->Dispose();
    }
}

void NecessaryItemWindow::SetTitle(const std::string& title) {
    if (_title) {
        _title->SetText(title);
    }
}

void NecessaryItemWindow::SetDispOpenButton(bool enabled) {
    if (_openBtn) {
        _openBtn->SetEnable(enabled);
    }
}

void NecessaryItemWindow::SetDispOpenText(const std::string& label) {
    if (_openBtn) {
        _openBtn->SetText(label);
    }
}

void NecessaryItemWindow::AddNeedItem(const ItemID& item, int need, int have) {
    if (!_needItemsUI) {
        return;
    }
    if (const Ref<UIItemIcon> icon = _needItemsUI->Add<UIItemIcon>(item)) {
        icon->SetHaves(need, have);
    }
}

void NecessaryItemWindow::SetNeedCoine(const ItemID& item, int need, int have) {
    _coinNeed = need;
    _coine.SetCoine(item);
    _coine.SetNum(need, have);
}

// A need of zero or less is stored as 0 and hides the gem button, so paying with gems is not
// offered.
void NecessaryItemWindow::SetNeedGem(int need) {
    _gemNeed = need > 0 ? need : 0;
    if (_gemBtn) {
        _gemBtn->SetActive(need > 0);
        _gemBtn->SetText(Format("{0}", need));
    }
}

void NecessaryItemWindow::Clear() {
    if (_needItemsUI) {
        _needItemsUI->Clear();
    }
}

// Takes the height of the last border that `count` reaches. With {0, 140} and {6, 350}, 5 icons
// give 140 and 6 give 350. The borders must ascend, as the search stops at the first one above
// `count`; below the first border the result is 0.
int NecessaryItemWindow::FitHeight(int count) const {
    int height = 0;
    for (const HeightBorder& border : _listSpaceSetting) {
        if (border.Border > count) {
            break;
        }
        height = border.Height;
    }
    return height;
}

void NecessaryItemWindow::FitItems() {
    if (!_listSpace || _listSpaceSetting.empty() || !_needItemsUI) {
        return;
    }
    const Vec2 size = _listSpace->Size();
    _listSpace->SetSize({size.x, static_cast<float>(FitHeight(_needItemsUI->Length()))});
}

Routine NecessaryItemWindow::DispWindow() {
    // The list is measured once, here, so items have to be added before the window is shown.
    FitItems();
    Owner().SetActive(true);
    co_await PlayToEnd("IN");
    // Reset after the entry animation, so a button pressed while the window was still coming in
    // does not count as an answer.
    _confirmResult = Result::None;
    co_await Until([this] { return _confirmResult != Result::None; });
    Play("Out");
    // Empties only the item list; the result stays for the caller to read.
    Clear();
    co_await While([this] { return IsPlaying(); });
    Owner().SetActive(false);
}

void NecessaryItemWindow::Close() {
    Play("Out");
    Clear();
    // Switching the object off waits for the animation to end, as doing it at once would cut "Out"
    // short.
    OnAnimationEnd().Add(Bind(this, [this] { Owner().SetActive(false); }));
}

// Refuses while an animation plays or once an answer is stored, so a late request cannot replace
// Open or Gem with Cancel.
bool NecessaryItemWindow::CloseRequest() {
    if (_confirmResult != Result::None || IsPlaying()) {
        return false;
    }
    _confirmResult = Result::Cancel;
    return true;
}

} // namespace Tamsel::SkillTree
