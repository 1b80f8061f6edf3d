#pragma once

#include "outgame/party/slots/PCListUIPartBase.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {
struct UserGroupMachina;
class UIButtonObjEx;
class UIPartyTotalCombat;
} // namespace Tamsel

namespace Tamsel::Party {

class FormationUIIconCtrl;
class PCListPinterCtrl;
class PartySlotUI;

/// Pages through the player's parties and lets a drag swap two members. The page shown is always the selected
/// party, which is the one that a battle takes.
class PartyUICtrl final : public Component {
    DESCRIBED(PartyUICtrl, Component);

public:
    /// Binds the controller to one party page view.
    struct UIPartCtrl {
        bool _pageLoop = false;
        Ref<PartySlotUI> _ui;
        Action<DraggableItemEvent, CharacterPack, int> OnEventCallBack;
        Action<Ref<FormationUIIconCtrl>> OnMakeCtrlEvent;
        int Page = -1;

        /// The controller that holds this binding; the view's callbacks do nothing once it is gone.
        Ref<Component> Holder;

        void Init(Ref<UICharaIconManager> iconFactory, StatusParamList<StatusUICharaParamPack>* list);
        void SetUp();
        void SetPage(int page, bool fade, bool force);
        void Clear();
        bool Busy() const;
        Ref<UICharaIconCtrl> Find(int charaId) const;
        Ref<FormationUIIconCtrl> FindFromInex(int slot) const;
        Ref<UIPartyTotalCombat> FindCombat() const;
        void SetGroupMachina(std::shared_ptr<const UserGroupMachina> machina) const;
        void SetDisplay(bool shown) const;

        RECORD(UIPartCtrl, _pageLoop, _ui);
    };

    /// The slot under the finger; -1 for none.
    struct Location {
        int ID = -1;
        void Set(int id) { ID = id; }
    };

    static constexpr float PageChangeDistance = 30;
    static constexpr float LongTapSeconds = 0.5f;
    static constexpr float SwipeGuardSeconds = 0.2f;

    /// Prepares the views without showing a page.
    void SetUp();

    /// Shows the selected party with its fade-in and takes touches.
    void Begin();

    /// Redraws the selected party at once.
    void ResetUI();
    void Dispose();
    void FadeOut() { Dispose(); }

    /// +1 for the next party, -1 for the one before.
    void MovePage(int step);
    void ReleaseTapInfo();

    int DispPartyIndex() const;
    void SetDispPartyIndex(int index) const;
    StatusParamList<StatusUICharaParamPack>* PCListCtrl() const;
    void SetDisplay(bool shown) const { _uiParts.SetDisplay(shown); }
    Ref<FormationUIIconCtrl> FindFromIndex(int slot) const { return _uiParts.FindFromInex(slot); }
    Ref<UIPartyTotalCombat> FindCombat() const { return _uiParts.FindCombat(); }
    void SetGroupMachina(std::shared_ptr<const UserGroupMachina> machina) const;
    const Ref<PartySlotUI>& View() const { return _uiParts._ui; }

    bool Drag() const { return Draging; }
    void SetDrag(bool drag);
    bool InputEnable() const { return _inputEnable; }
    bool Playing() const { return _playing; }
    int Page() const { return _uiParts.Page; }

    Action<CharacterPack, int> OnCharacterClick;
    Action<Ref<FormationUIIconCtrl>> OnMakeCtrlEvent;
    Action<> OnMachinaClick;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void EnableListener(bool enable);
    void OnTapEventListener(DraggableItemEvent event, CharacterPack pack, int slot);
    void OnUp(const CharacterPack& pack, int slot);
    bool CheckSwipe();
    void ClearTap();
    void StartSwap(int source, int target);
    Routine SwapParty(int source, int target);

    bool _canPartyCtrl = true;
    bool _longTapDetail = true;
    bool _canChangeParty = true;
    bool _enableswipe = false;
    UIPartCtrl _uiParts;
    Ref<PCListPinterCtrl> _pointer;
    Ref<UICharaIconManager> _icomManager;
    Ref<UIButtonObjEx> _machinaBtn;
    UIButtonCtrl _arrowR;
    UIButtonCtrl _arrowL;

    bool _inputEnable = false;
    bool _playing = false;
    Location FinalLocate;
    float _tapTime = 0;
    float _swipeTime = 0;
    std::optional<Vec2> StartPos;
    bool Draging = false;
    RoutineHandle NetWorkThread;
    bool Click = false;
    CharacterPack Tapped;
};

} // namespace Tamsel::Party
