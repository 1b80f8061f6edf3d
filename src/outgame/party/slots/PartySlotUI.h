#pragma once

#include "outgame/party/slots/PCListUIPartBase.h"
#include "util/input/EventTriggerCtrl.h"

#include <array>

namespace Engine {
class Graphic;
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
struct UserGroupMachina;
class UIPartyTotalCombat;
} // namespace Tamsel

namespace Tamsel::Party {

class FormationUIIconCtrl;
class GroupMachinaUINode;
class PartyUIPager;

/// One party page: its four member slots, its number, its totals, its machina card and the page marks.
class PartySlotUI final : public PCListUIPartBase {
    DESCRIBED(PartySlotUI, PCListUIPartBase);

public:
    static constexpr int SlotCount = 4;

    bool IsPlaying() const override { return static_cast<bool>(FadeThread); }
    int PageLength() const override;
    int DispLimit() const { return static_cast<int>(_slotAnchors.size()); }
    void Init(Ref<UICharaIconManager> iconFactory, StatusParamList<StatusUICharaParamPack>* list) override;
    void Clear() override;
    void SetUp() override;
    void SetPage(int page, bool fade) override;
    Ref<UICharaIconCtrl> Find(int charaId) const override;

    /// Shows the pack in that slot in place of the party's member; null gives the slot back. Other slots are ignored.
    void SetFixFlame(int slot, CharacterPack pack);
    void RemoveFixFlame();

    /// Shows the party's number, one above its index.
    void SetPartyName(int partyIndex);
    Ref<FormationUIIconCtrl> FindFromIndex(int slot) const;
    const Ref<UIPartyTotalCombat>& FindCombat() const { return PartyInfo; }

    /// Redraws the holder of that owned character.
    void UpdateIcon(int64_t haveId);
    void UpdateMachina(std::shared_ptr<const UserGroupMachina> machina);

    /// While set, no touch is reported.
    bool Lock = false;

    /// Once for each holder made.
    Action<Ref<FormationUIIconCtrl>> OnMakeCtrlEvent;

    std::array<CharacterPack, SlotCount> FixFrames;
    Ref<UICharaIconManager> IconFactory;
    /// The list that Init gave, while the common layer that holds it lives; null otherwise.
    StatusParamList<StatusUICharaParamPack>* PCListCtrl() const;
    std::vector<Ref<FormationUIIconCtrl>> Icons;
    Ref<UIPartyTotalCombat> PartyInfo;

private:
    void WhenCreated() override;
    void OntapEvent(DraggableItemEvent event, CharacterPack pack, int slot) const;
    void SetUpIcons();
    void StopFade();
    Routine ProcFadeIn();

    Ref<FormationUIIconCtrl> _iconPrefab;
    std::vector<Ref<Node>> _slotAnchors;
    Ref<Graphic> _tapArea;
    float _inSpan = 0.1f;
    Ref<PartyUIPager> _pager;
    Ref<Text> _partyName;
    Ref<GroupMachinaUINode> _equipMachina;
    /// The caption of the support's slot, shown only while a fixed character stands there, so that it never names
    /// the party's own member.
    Ref<Node> _supportMark;
    StatusParamList<StatusUICharaParamPack>* _pcList = nullptr;
    Ref<Component> _pcListHolder;
    EventTriggerCtrl TrCtrl;
    RoutineHandle FadeThread;
};

} // namespace Tamsel::Party
