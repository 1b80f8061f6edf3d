#pragma once

#include "outgame/party/editor/PartyModels.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class EquipIcon;
class StanceInfoUI;
class UICharaImage;
} // namespace Tamsel

namespace Tamsel::Party {

class CharacterSelectorController;
class MachinaUI;

/// One member card: the member's bust-up, marks and level, its stats in the detailed display, and its buttons.
class CharacterUI : public Component {
    DESCRIBED(CharacterUI, Component);

public:
    void Init();
    void Dispose();

    Ref<Text> LevelText;
    Ref<Image> RarityImage;
    Ref<Image> ElementImage;
    Ref<Image> RoleImage;
    Ref<UICharaImage> CharacterImage;
    Ref<Button> SelectButton;
    Ref<Node> StatusesCanvasGroup;
    Ref<Text> CombatPowerValueText;
    Ref<Text> HpValueText;
    Ref<Text> AtkValueText;
    Ref<Text> DefValueText;
    Ref<Text> HealValueText;
    Ref<Text> CriticalRatioValueText;
    Ref<Text> CriticalScaleValueText;
    Ref<Button> EquipButton;
    Ref<EquipIcon> EquipIcon;
    Ref<Button> DetailButton;
    Ref<StanceInfoUI> StanceInfoUI;
    Ref<AnimatorCtrl> FrameInAnimator;
    Ref<AnimatorCtrl> StatusesAnimator;
    Ref<Node> Cursor;
    /// Shown in place of the member's marks for a slot that names no owned character.
    Ref<Node> EmptyObject;
};

/// The page of one party: its number, its total power and four member cards.
class PartyUI : public Component {
    DESCRIBED(PartyUI, Component);

public:
    /// Collects the cards below it, in order.
    void Init();

    Ref<Text> TeamNumberText;
    Ref<Text> TotolStatusValueText;
    std::vector<Ref<CharacterUI>> Characters;
};

/// The upper half of the party editor.
class PartyListUI : public Component {
    DESCRIBED(PartyListUI, Component);

public:
    void Init();
    void Dispose();

    Ref<Party::PartyUI> PartyUI;
    Ref<MachinaUI> Machina;
    Ref<Button> ChangeDisplayTypeButton;
    Ref<Text> NextTeamNumberText;
    Ref<Button> NextPartyButton;
    Ref<Text> PrevTeamNumberText;
    Ref<Button> PrevPartyButton;
};

struct PartyUIRefrector {
    static void Refrect(PartyUI& view, const PartyModel& model);
};

struct CharacterUIRefrector {
    /// Null shows the empty card.
    static void Refrect(CharacterUI& view, const std::shared_ptr<PossessionCharacter>& character);
    static void ChangeDisplayType(CharacterUI& view, DisplayType type);
};

/// Drives the party list: paging, the display of the cards, and the choice of a slot during a member change.
class PartyListUIController : public Trackable {
public:
    PartyListUIController(std::shared_ptr<PartyListModel> model, Ref<PartyListUI> ui);

    const std::shared_ptr<PartyModel>& CurrentParty() const { return _model->CurrentParty(); }
    const PartyListModel& Model() const { return *_model; }
    DisplayType CurrentDisplayType() const { return _displayType; }

    void Init();
    void Dispose();
    void RefrectUI();
    void RefrectPartyUI();
    void RefrectMachinaUI();
    void RefreshAllData() { _model->RefreshData(); }
    void RefreshCurrentPartyData() { _model->RefreshCurrenPartyData(); }
    void RefreshCharacterDatas() { _model->RefreshCharacterDatas(); }
    void RefreshMachinaData() { _model->RefreshMachinaData(); }
    void ChangeDisplayType();
    void NextParty();
    void PrevParty();
    /// The page of the player's selected party, with its members' voices, when another screen has chosen another.
    void FollowSelectedParty();
    Routine RefrectAndFrameIn();
    void Show();
    void Hide();
    /// -1 when the character is not a member of the party shown.
    int GetMemberIndex(int characterId) const;
    /// 0 for an empty slot.
    int GetCharacterId(int memberIndex) const;
    void StartTargetSelect();
    void EndTargetSelect(bool changed);
    void Select(int memberIndex);
    void Unselect();
    void LoadCurrentVoices();
    void UnloadCurrentVoices();
    /// A member that left gives its voice sheet back, and one that joined takes its own.
    void SwapVoice(int leftId, int joinedId);

    Action<DisplayType> OnChangedDisplay;
    Action<std::shared_ptr<PartyModel>> OnClickMachina;
    Action<int> OnClickCharacter;
    Action<std::shared_ptr<PossessionCharacter>> OnShowCharacterDetail;
    Action<std::shared_ptr<PossessionCharacter>> OnClickedEquipment;

private:
    void Page(bool next);
    std::shared_ptr<PossessionCharacter> Member(int index) const;

    std::shared_ptr<PartyListModel> _model;
    Ref<PartyListUI> _ui;
    DisplayType _displayType = DisplayType::Simple;
    std::vector<Subscription> _clicks;
    std::vector<int> _voices;
    RoutineHandle _frameIn;
};

/// One member change: it collects a slot of the party shown and a character, in either order, and sends the change.
class MemberChanger : public Trackable {
public:
    MemberChanger(PartyListUIController& partyList, CharacterSelectorController& selector);

    bool IsSelectedMember() const { return _memberIndex.has_value(); }
    void SelectMember(int index);
    void SelectCharacter(int characterId);
    void Cancel() { _canceled = true; }
    /// Ends the change once, with whether the party changed.
    void End(bool changed);
    Routine Run();

private:
    PartyListUIController& _partyListUIController;
    CharacterSelectorController& _characterSelectorController;
    std::optional<int> _memberIndex;
    bool _canceled = false;
    std::optional<int> _selectCharacterId;
    bool _ended = false;
};

} // namespace Tamsel::Party
