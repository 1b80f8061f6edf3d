/*
 * Opens a reward window with a message or a copy of a content template, and closes it again
 * through animations. Each opening first discards the previous content, then activates the window
 * and plays the opening state for its size; the close controls work only once that has ended.
 * Close plays the matching closing state, after which the window is deactivated. That deactivation
 * is what the waiting routines look for, so they end after the closing animation and not at the
 * press.
 */
#include "ui/windows/RewardWindow.h"

#include "api/records/MissionRecords.h"
#include "engine/core/MainThread.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "ui/UiServices.h"
#include "ui/details/UIAbilityDetail.h"
#include "ui/details/UIMainSkillDetail.h"
#include "ui/icons/items/UIItemListSimple.h"
#include "ui/icons/items/UINecessaryItemIcon.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserDataServices.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel {
namespace {

constexpr const char* SmallIn = "RewardWindowSIn";
constexpr const char* LargeIn = "RewardWindowLIn";
constexpr const char* SmallOut = "RewardWindowSOut";
constexpr const char* LargeOut = "RewardWindowLOut";

// The player's data shows a mission's rewards in the main manager's windows, the large one unless they came in bulk.
const bool rewardsGiven =
    (UserDataServices::ProvideRewards(
         [](bool isBulk, std::string title, std::vector<UserItemDataResponse> rewards, bool openFailed) -> Routine {
             // The flag picks the window, not the size: both open at size L.
             const Ref<RewardWindow> window = isBulk ? UiServices::RewardWnd() : UiServices::GorgeousRewardWnd();
             return window->OpenRewardList(std::move(title), std::move(rewards), openFailed, RewardWindow::Size::L);
         }),
     true);

/// Lays a list out at once, shrinks it to a shorter content and rests it at the top.
void ShowFromTop(const Ref<ScrollView>& list) {
    if (list) {
        Node& view = list->Owner();
        // A grid of 5 columns with 3 rewards is cut to 3 columns; with 8 rewards it keeps its 5.
        if (const auto grid = list->Content()->GetComponent<GridLayout>()) {
            // Less than a row of rewards stands in the middle.
            grid->SetColumns(std::min(grid->Columns(), list->Content()->ChildCount()));
        }
        // The content's size is read next, so the layout must already include the new icons and
        // columns.
        Layout::RebuildNow(view);
        // A view 400 high with content of 250 becomes 250; with content of 900 it stays 400 and
        // scrolls. It is never enlarged here, which suffices because each opening makes a fresh
        // copy of the list.
        Layout::SetExtent(view, AxisY, std::min(view.Size().y, list->Content()->Size().y));
        list->SetVerticalNormalizedPosition(1);
        list->StopMovement();
    }
}

} // namespace

DESCRIBE(RewardWindow) {
    FIELDS(_title, _message, _errorMessage, _anchor, _contents);
    OPTIONAL_FIELDS(_closeBtn, _closeArea);
    type.States({SmallIn, LargeIn, SmallOut, LargeOut});
}

void RewardWindow::WhenCreated() {
    Super::WhenCreated();
    if (_closeBtn) {
        _closeBtn->SetListener(Bind(this, &RewardWindow::Close));
    }
    _closeArea.SetListener(Bind(this, &RewardWindow::Close));
    OverlapWindowCtrl::AddOverlapWindow(this, &RewardWindow::OnBackButton);
}

// Null for an unknown name, for an entry without a template and for a template that lacks the
// component. The routines that call this then end at once without opening the window, so OnClose
// is not called either.
template <class T> Ref<T> RewardWindow::FindContent(std::string_view name) const {
    const ContentStatus* content = FindFirst(_contents, &ContentStatus::Name, name);
    return content && content->Template ? content->Template->GetComponent<T>() : nullptr;
}

void RewardWindow::OpenRewardMessage(const std::string& title, const std::string& message, Size size) {
    DisposeContent();
    _message->SetText(message);
    ComponentEx::SetActive(_message, true);
    Open(title, size);
}

Ref<Node> RewardWindow::OpenWith(const std::string& title, const Ref<Node>& prefab, Size size) {
    DisposeContent();
    ComponentEx::SetActive(_message, false);
    _content = ComponentEx::InstantiatePregfab(prefab, _anchor);
    if (_content) {
        _content->SetAnchoredPosition({0, 0});
    }
    Open(title, size);
    return _content;
}

void RewardWindow::Open(const std::string& title, Size size) {
    // Comes before the play and before the routines start to wait, since WhileShown ends as soon
    // as the window is inactive.
    Owner().SetActive(true);
    _title->SetText(title);
    // Hidden at each opening, so a caller that wants the error message must show it after this.
    ComponentEx::SetActive(_errorMessage, false);
    _anchor->SetActive(true);
    _display = true;
    _saveSize = size;
    // The animator gets 0 for S and 1 for L.
    SetValue("Size", static_cast<int>(size));

    const std::string opening = size == Size::L ? LargeIn : SmallIn;
    SetFirstFrame(opening);
    Play(opening);
    // DisposeContent has disabled the close controls, so until this handler runs neither a tap nor
    // the back key can close the window.
    OnAnimationEnd().Add(this, [this] { EnableCloseBtn(true); });
}

Routine RewardWindow::RewardMessage(std::string title, std::string message) {
    OpenRewardMessage(title, message);
    co_await WhileShown();
}

Routine RewardWindow::RewardQuest(std::string title, std::vector<RewardItemSet> rewards) {
    return ShowItems(std::move(title), std::move(rewards), false, Size::S);
}

Routine RewardWindow::OpenRewardList(std::string title, std::vector<UserItemDataResponse> rewards, bool openFailed,
                                     Size size) {
    std::vector<RewardItemSet> lines;
    for (const UserItemDataResponse& reward : rewards) {
        // Amounts of 3, 0 and 1 give two lines, for 3 and 1.
        if (reward.Num > 0) {
            lines.push_back({reward.ItemID, reward.Num});
        }
    }
    return ShowItems(std::move(title), std::move(lines), openFailed, size);
}

Routine RewardWindow::RewardGift(std::string title, const MissionRewardResponse& response, bool openFailed, Size size) {
    // This is no coroutine itself: the rewards are copied during the call, so the response need
    // not outlive it.
    return OpenRewardList(std::move(title), response.RewardItems, openFailed, size);
}

Routine RewardWindow::RewardGift(std::string title, const EventMissionRewardResponse& response, bool openFailed,
                                 Size size) {
    return OpenRewardList(std::move(title), response.RewardItems, openFailed, size);
}

Routine RewardWindow::ShowItems(std::string title, std::vector<RewardItemSet> rewards, bool openFailed, Size size) {
    const Ref<UIItemListSimple> prefab = FindContent<UIItemListSimple>("Reward");
    if (!prefab) {
        co_return;
    }
    const Ref<UIItemListSimple> list = OpenRewardContents(title, prefab, size);
    // Must follow the opening, which hides this message.
    ComponentEx::SetActive(_errorMessage, openFailed);
    for (const RewardItemSet& reward : rewards) {
        if (const auto icon = list->Add<UINecessaryItemIcon>(reward.itemId)) {
            icon->SetItemName(ItemIDEx::GetName(reward.itemId));
            icon->SetNum(reward.count);
        }
    }
    // Runs after the loop because it counts and measures the icons.
    ShowFromTop(list->GetComponent<ScrollView>());
    ItemIconDistributor::Apply();
    co_await WhileShown();
}

Routine RewardWindow::RewardSkill(std::string title, int skill) {
    if (const auto prefab = FindContent<UIMainSkillDetail>("Skill")) {
        OpenRewardContents(title, prefab)->Set(skill);
        co_await WhileShown();
    }
}

Routine RewardWindow::RewardAbility(std::string title, int abilityId, uint8_t level) {
    if (const auto prefab = FindContent<UIAbilityDetail>("Ability")) {
        OpenRewardContents(title, prefab)->Set(abilityId, level, true);
        co_await WhileShown();
    }
}

Wait RewardWindow::WhileShown() const {
    return While([this] { return Owner().ActiveSelf(); });
}

void RewardWindow::Close() {
    // Only the first call after an opening starts the closing animation; repeated ones find the
    // flag cleared.
    if (std::exchange(_display, false)) {
        Play(_saveSize == Size::L ? LargeOut : SmallOut);
        OnAnimationEnd().Add(this, &RewardWindow::FinishClosing);
    }
}

void RewardWindow::FinishClosing() {
    Owner().SetActive(false);
    DisposeContent();

    // The listener may open the next reward, and a play that begins inside an end handler is not waited for.
    if (const Action<> closed = std::exchange(OnClose, nullptr)) {
        // OnClose is already empty here, so the listener can set a new one for the next opening.
        MainThread::Post(Bind(this, closed));
    }
}

void RewardWindow::DisposeContent() {
    // Drops what an unfinished animation still had to do. Otherwise a window reopened while
    // closing could be deactivated by the old FinishClosing.
    OnAnimationEnd().Clear();
    EnableCloseBtn(false);
    ComponentEx::Discard(std::exchange(_content, nullptr));
}

void RewardWindow::EnableCloseBtn(bool enable) {
    if (_closeBtn) {
        _closeBtn->SetEnable(enable);
    }
    _closeArea.SetEnable(enable);
}

bool RewardWindow::OnBackButton() {
    // With both controls disabled, as during the opening animation, the key is reported as
    // unhandled.
    if (!(_closeBtn && _closeBtn->Enable()) && !_closeArea.Enable()) {
        return false;
    }
    // The controls stay enabled while the window closes, so a key pressed then is taken but has no
    // effect.
    if (!IsPlaying()) {
        Close();
    }
    return true;
}

} // namespace Tamsel
