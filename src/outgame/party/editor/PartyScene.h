#pragma once

#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "outgame/party/editor/AutoOrganize.h"
#include "outgame/party/editor/CharacterSelector.h"
#include "outgame/party/editor/PartyListUI.h"

namespace Tamsel {
class CommonInfoWindow;
} // namespace Tamsel

namespace Tamsel::Party {

class GroupMachinaContents;

/// The party editor: the party list above, the carousel of every owned character below, and the windows of the
/// group machina and of the automatic organising. It only wires these together and sends nothing itself.
class PartyScene final : public Home::HomeSceneBase<PartyScene>,
                         public Home::HomeCommon::IStanceEventListener,
                         public Home::HomeCommon::ISkillAbilityEventListener {
    DESCRIBED(PartyScene, Component);

public:
    void AwakeScene() override {}
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;

    /// After a stance was changed or an ability raised in a shared window.
    void RefrectUI() override;

    void OnClickPartyMember(int memberIndex);
    void OnClickChangeMember(CharacterPtr selected);
    void OpenSortWindow();
    void OpenCharacterDetail(CharacterPtr character);
    void OpenStanceDetail(CharacterPtr character);
    void OpenSkillAbility(CharacterPtr character);
    void OpenResonanceBoard(CharacterPtr character);
    void GotoEquipment(CharacterPtr character);
    void OpenMachinaList(std::shared_ptr<PartyModel> party);
    void OpenAutomaticOrganization();
    /// The formation screen over the editor: the selected party edited place by place from the grid of characters.
    void OpenFormation();

    const std::shared_ptr<PartyListUIController>& PartyList() const { return _partyListUiController; }
    const std::shared_ptr<CharacterSelectorController>& Selector() const { return _characterSelectorController; }
    bool IsChanging() const { return _changer != nullptr; }

private:
    void OnStartChangeMemberFromParty(int memberIndex);
    void OnStartChangeMemberFromList(const CharacterPtr& selected);
    void StartChangeMember();
    Routine RunChangeMember(std::shared_ptr<MemberChanger> changer);
    void EndChangeMember();
    Routine OpenMachinaListCoroutine(std::shared_ptr<PartyModel> party);
    std::shared_ptr<MemberChanger> NewChanger();

    Ref<PartyListUI> _partyListUI;
    Ref<CharacterSelectorUI> _characterSelectorUI;
    Ref<Sort::CharacterSortUI> _sortUI;
    Ref<Button> _automaticOrganizeButton;
    Ref<CommonInfoWindow> _commonInfoWindow;
    Ref<GroupMachinaContents> _groupMachinaContents;
    Ref<AutoOrganizeUI> _autoOrganizeUI;
    /// Leads to the formation screen; a layout without it offers no way there.
    Ref<Button> _formationButton;

    std::shared_ptr<PartyListUIController> _partyListUiController;
    std::shared_ptr<CharacterSelectorController> _characterSelectorController;
    std::shared_ptr<Sort::CharacterSortUIController> _characterSortUIController;
    std::shared_ptr<AutoOrganizeUIController> _autoOrganizeUIController;
    std::shared_ptr<MemberChanger> _changer;
    int _selectedCharacterId = -1;
    RoutineHandle _coroutine;
    RoutineHandle _machinaList;
    Subscription _organizeClick;
    Subscription _formationClick;
};

} // namespace Tamsel::Party
