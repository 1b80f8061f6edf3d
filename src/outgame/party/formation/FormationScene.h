#pragma once

#include "app/process/BasseProcess.h"
#include "app/process/ProcessManager.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/icons/characters/UICharaIconBase.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class UIPCDataPlate;
class UIPartyTotalCombat;
} // namespace Tamsel

namespace Tamsel::Status {
class SortUI;
} // namespace Tamsel::Status

namespace Tamsel::Party {

class FormationUIIconCtrl;
class PCListUICtrl;
class PartyUICtrl;

/// The party page: the selected party's slots, the detail switch, the character table button and the machina card.
class FormationPartyUI final : public Component {
    DESCRIBED(FormationPartyUI, Component);

public:
    void Begin();
    void Pause();
    void Dispose();
    void SetDetail(bool detail);
    void OnIconButtonClick(const std::string& key, const CharacterPack& pack);
    void GoSkillTree(const CharacterPack& pack);
    void GoEquipment(const CharacterPack& pack);
    void OnPlayerDataUpdate();

    /// A member slot, or -1 for the character table.
    Action<int> OnSelected;

private:
    void WhenCreated() override;
    void Subscribe(bool on);

    UIButtonCtrl _detailBtn;
    UIButtonCtrl _tableBtn;
    Ref<PartyUICtrl> _party;
    Ref<AnimatorCtrl> _animator;
    bool _detail = false;
    bool _lock = true;
    Subscription _equipUpdate;
};

/// The member choice: the member in the slot beside the candidate, the party's totals and the decide button.
class FormationUI final : public Component {
    DESCRIBED(FormationUI, Component);

public:
    void Init(int slot);
    void Init(std::vector<CharacterPack> members, int slot);
    void Begin();
    void Pause();
    void Dispose();
    void SetSelected(int characterId, bool selected);

    Action<CharacterPack> OnPartyMemberChange;
    CharacterPack Selected;
    int SelectIndex = 0;

private:
    void WhenCreated() override;
    void OnCharacterClick(CharacterPack pack);

    Ref<UIPCDataPlate> _left;
    Ref<UIPCDataPlate> _right;
    Ref<PCListUICtrl> _pclist;
    Ref<UIPartyTotalCombat> _partyInfo;
    Ref<Image> _bg;
    UIButtonCtrl _decide;
    Ref<AnimatorCtrl> _animator;
    std::vector<CharacterPack> _members;
};

/// The character table: the character list alone.
class PCTableUI final : public Component {
    DESCRIBED(PCTableUI, Component);

public:
    void Init();
    void Begin();
    void Pause();
    void Dispose();

private:
    Ref<PCListUICtrl> _pclist;
    Ref<AnimatorCtrl> _animator;
};

class PartyProcess final : public BasseProcess {
    DESCRIBED(PartyProcess, Component);

public:
    void Begin() override;
    void End() override;
    void UpdateProcess() override {}
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;

private:
    void WhenCreated() override;

    Ref<FormationPartyUI> _partyUI;
};

class FormationProcess final : public BasseProcess {
    DESCRIBED(FormationProcess, Component);

public:
    void Begin() override;
    void End() override;
    void UpdateProcess() override {}
    void Overwritten() override;
    void Pause() override { Lock(true); }
    Routine Resume(ParamArgumentsPtr args) override;

    /// While locked the decide button sends nothing.
    void Lock(bool lock);
    void StartSetParty(CharacterPack pack);
    Routine SetParty(int slot, CharacterPack pack);

private:
    Ref<FormationUI> _formationUI;
    RoutineHandle NetWorkThread;
};

class PCTableProcess final : public BasseProcess {
    DESCRIBED(PCTableProcess, Component);

public:
    void Begin() override;
    void End() override;
    void UpdateProcess() override {}
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;

private:
    Ref<PCTableUI> _tableUI;
};

/// The formation screen: the selected party edited slot by slot with the character list, or the list alone.
class FormationScene final : public Home::HomeSceneBase<FormationScene> {
    DESCRIBED(FormationScene, Component);

public:
    ENUM(ProcessID, int32_t, Party, ChooseMember, PCList);

    void AwakeScene() override;
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    void Overwritten() override;
    void Pause() override;
    Routine Resume(ParamArgumentsPtr args) override;
    bool InteraptBackButton() override;

    void NextProcess(ProcessID id);
    bool BackProcess();
    void StartThread(Routine routine);
    void StopThread();
    Routine MoveScenario(ParamArgumentsPtr args);

    const ParamArgumentsPtr& MemoryArgs() const { return _memoryArgs; }
    int SelectedSlot = 0;
    const ProcessManager& Processes() const { return _procMgr; }

private:
    void EachFrame() override { _procMgr.update(); }
    Routine NextProcessRoutine(ProcessID id);

    Ref<PartyProcess> _party;
    Ref<FormationProcess> _chooseMember;
    Ref<PCTableProcess> _pcTable;
    /// The older sort panel that the lists share; the back key closes it before it leaves a page.
    Ref<Status::SortUI> _sortPanel;
    ParamArgumentsPtr _memoryArgs;
    ProcessManager _procMgr;
    RoutineHandle Thread;
};

} // namespace Tamsel::Party
