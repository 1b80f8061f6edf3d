#pragma once

#include "api/records/UserRecords.h"
#include "masterdata/enums/ItemUseEnumsFwd.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/paging/UITabsCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class ItemID;
} // namespace Tamsel

namespace Tamsel::Home {

/// One owned emblem, with a button that wears it.
class EmblemBoxCtrl : public Component {
    DESCRIBED(EmblemBoxCtrl, Component);

public:
    void SetEmblemBox(int emblemId);

    /// The mark of the emblem worn now, on the row of that emblem.
    void ChangeSet(int emblemId);
    void SetNewIcon(bool shown);
    int EmblemId() const { return _emblemId; }

    Event<int>& OnSetEmblem() { return _setEmblemSubject; }

private:
    Ref<Node> _emblemAnchor;
    Ref<Text> _emblemName;
    Ref<Text> _emblemCaption;
    Ref<Node> _nowSettingObj;
    UIButtonCtrl _setButton;
    Ref<Image> _newIcon;
    int _emblemId = -1;
    Event<int> _setEmblemSubject;
};

/// The player's emblems, one tab for each rarity, for choosing the one that the profile wears.
class EmblemWindow : public Component {
    DESCRIBED(EmblemWindow, Component);

public:
    static constexpr int RarityCount = 4;

    void Init(const UserProfileResponse& response);
    void ChangeTab(EmblemRarity rarity);
    void SetEmblemBox(EmblemRarity rarity);
    void CreateEmblem(const std::vector<ItemID>& emblems);
    void UpdateNewIcon();

    /// The emblem that the server now has on the profile.
    Event<int>& OnEmblemChange() { return _emblemChangeSubject; }

    /// The profile as it was left.
    Event<const std::shared_ptr<UserProfileResponse>&>& OnClose() { return _closeSubject; }

    const std::vector<Ref<EmblemBoxCtrl>>& Rows() const { return _emblemBoxCtrls; }

private:
    void SetEmblem(int emblemId);
    static std::vector<ItemID> OwnedOf(EmblemRarity rarity);

    Ref<EmblemBoxCtrl> _emblemCtrlPrefab;
    Ref<Node> _emblenAnchor;
    std::vector<Ref<Image>> _newIcon;
    UITabsCtrl _tabCtrl;
    UIButtonCtrl _closeButton;
    Ref<Node> _dontHaveEmblemText;
    std::vector<Ref<EmblemBoxCtrl>> _emblemBoxCtrls;
    std::shared_ptr<UserProfileResponse> _response;
    Event<int> _emblemChangeSubject;
    Event<const std::shared_ptr<UserProfileResponse>&> _closeSubject;
};

} // namespace Tamsel::Home
