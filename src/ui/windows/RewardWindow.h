#pragma once

#include "masterdata/item/ItemID.h"
#include "ui/buttons/UIButtonObj.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

struct EventMissionRewardResponse;
struct MissionRewardResponse;
struct UserItemDataResponse;

/// Shows what the player has just received. Its routines end once it has closed, so a screen can simply wait for them.
class RewardWindow : public AnimatorCtrl {
    DESCRIBED(RewardWindow, AnimatorCtrl);

public:
    enum class Size { S, L };

    struct ContentStatus {
        std::string Name;
        Ref<Node> Template;

        RECORD(ContentStatus, Name, Template);
    };

    struct RewardItemSet {
        ItemID itemId;
        int count = 0;
    };

    void OpenRewardMessage(const std::string& title, const std::string& message, Size size = Size::S);

    /// Opens with a copy of the template, or empty for a null one.
    template <class T> Ref<T> OpenRewardContents(const std::string& title, const Ref<T>& prefab, Size size = Size::S) {
        const Ref<Node> copy = OpenWith(title, prefab ? Ref<Node>(prefab->Owner()) : nullptr, size);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    Routine RewardMessage(std::string title, std::string message);
    Routine RewardQuest(std::string title, std::vector<RewardItemSet> rewards);

    /// With `openFailed` it says that not everything could be received directly. Empty rewards are left out.
    Routine OpenRewardList(std::string title, std::vector<UserItemDataResponse> rewards, bool openFailed, Size size);
    Routine RewardGift(std::string title, const MissionRewardResponse& response, bool openFailed, Size size);
    Routine RewardGift(std::string title, const EventMissionRewardResponse& response, bool openFailed, Size size);

    /// For the player's record of opened gifts.
    template <class GiftOpening>
        requires requires(GiftOpening response) { response.OpenItems; }
    Routine RewardGift(std::string title, const GiftOpening& response, bool openFailed, Size size) {
        return OpenRewardList(std::move(title), response.OpenItems, openFailed, size);
    }

    Routine RewardSkill(std::string title, int skill);
    Routine RewardAbility(std::string title, int abilityId, uint8_t level);

    void Close();
    void EnableCloseBtn(bool enable);
    bool OnBackButton();

    /// Called once, when the window has closed. Set it right before opening.
    Action<> OnClose;

private:
    void WhenCreated() override;

    template <class T> Ref<T> FindContent(std::string_view name) const;
    Routine ShowItems(std::string title, std::vector<RewardItemSet> rewards, bool openFailed, Size size);
    Ref<Node> OpenWith(const std::string& title, const Ref<Node>& prefab, Size size);
    void Open(const std::string& title, Size size);
    void FinishClosing();
    void DisposeContent();
    Wait WhileShown() const;

    Ref<Text> _title;
    Ref<Text> _message;
    Ref<Text> _errorMessage;
    Ref<Node> _anchor;
    Ref<UIButtonObj> _closeBtn;
    UIButtonCtrl _closeArea;
    std::vector<ContentStatus> _contents;

    Size _saveSize = Size::S;
    Ref<Node> _content;

    /// From the opening until a close starts.
    bool _display = false;
};

} // namespace Tamsel
