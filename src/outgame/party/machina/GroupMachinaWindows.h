#pragma once

#include "outgame/party/machina/GroupMachinaUINode.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"

namespace Tamsel {
class UIMainSkillDetail;
} // namespace Tamsel

namespace Tamsel::Party {

using MachinaRecord = std::shared_ptr<UserGroupMachina>;

/// A machina's level bonuses, those not yet reached greyed.
class GroupMachinaBonusList final : public Component {
    DESCRIBED(GroupMachinaBonusList, Component);

public:
    /// `focus` marks the bonus of the level itself.
    void Init(int machinaId, int level, bool focus);
    void Add(int level, std::string_view text, Color color);
    void Dispose() { _list.Clear(); }

    Color ActiveColor() const { return _activeColor; }
    Color DisableColor() const { return _disableColor; }
    Color FocusColor() const { return _focusColor; }

private:
    Color _activeColor = Color::White;
    Color _disableColor = Color::Gray;
    Color _focusColor = Color::Yellow;
    UISImpleScrollViewCtrl<int> _list;
};

/// Every owned machina as a card: a tap focuses one, the equip button takes the focused one.
class GroupMachinaList final : public Component {
    DESCRIBED(GroupMachinaList, Component);

public:
    void Init(EfficacyTags tags);
    void Add(MachinaRecord machina);
    void Dispose();
    void OnSelectedCallBack(MachinaRecord machina);
    void OnShowDetailCallBack(MachinaRecord machina);

    const MachinaRecord& SelectedPlate() const { return selectedPlate; }
    bool EquipEnabled() const { return _equipBtn.Enable(); }

    Action<MachinaRecord> OnSelected;
    Action<MachinaRecord> OnDetail;

private:
    void WhenCreated() override;
    void WhenDestroyed() override { Dispose(); }

    UISImpleScrollViewCtrl<MachinaRecord> _list;
    UIButtonCtrl _equipBtn;
    std::vector<std::pair<MachinaRecord, Ref<GroupMachinaUINode>>> plates;
    MachinaRecord selectedPlate;
    EfficacyTags _tags;
};

/// One machina in full: its card, its skill and its bonuses.
class GroupMachinaDetail final : public Component {
    DESCRIBED(GroupMachinaDetail, Component);

public:
    void Init(const MachinaRecord& machina, bool backButton);
    void OnBackClickCallBack();

    Action<> OnBackSelected;

private:
    void WhenCreated() override;

    Ref<GroupMachinaUINode> _node;
    Ref<UIMainSkillDetail> _skill;
    Ref<GroupMachinaBonusList> _bonus;
    UIButtonCtrl _back;
};

/// What the machina window holds: the list, or one machina's detail, and the change of the selected party's machina.
class GroupMachinaContents final : public Component {
    DESCRIBED(GroupMachinaContents, Component);

public:
    /// With a machina only its detail shows. Ends once the player has chosen or left; `onEnd` hears whether a
    /// machina was set.
    Routine Open(MachinaRecord machina, EfficacyTags tags, Action<bool> onEnd);

    void Init(const MachinaRecord& machina, bool backButton);
    void Init();
    bool Close() const { return _close; }
    void OnSelectedCallBack(MachinaRecord machina);
    void OnBackButtonCallBack();

    const Ref<GroupMachinaList>& List() const { return _list; }
    const Ref<GroupMachinaDetail>& Detail() const { return _detail; }

private:
    void WhenCreated() override;

    Ref<GroupMachinaList> _list;
    Ref<GroupMachinaDetail> _detail;
    bool _detailOnly = false;
    bool _close = false;
    EfficacyTags _tags;
};

} // namespace Tamsel::Party
