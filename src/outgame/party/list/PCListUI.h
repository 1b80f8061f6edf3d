#pragma once

#include "outgame/characters/status/sort/SortSetting.h"
#include "outgame/party/slots/PCListUIPartBase.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/counters/UICountDisplayCtrl.h"
#include "util/input/EventTriggerCtrl.h"

#include <array>
#include <optional>

namespace Engine {
class Graphic;
class Text;
} // namespace Engine

namespace Tamsel {
class UIPager;
namespace Status {
class LiftOrderSwitch;
class SortUI;
class SortUICtrl;
} // namespace Status
} // namespace Tamsel

namespace Tamsel::Party {

class FormationUIIconCtrl;

/// A grid of owned characters, page by page: five columns by three rows unless set otherwise.
class PCListUI final : public PCListUIPartBase {
    DESCRIBED(PCListUI, PCListUIPartBase);

public:
    bool IsPlaying() const override { return static_cast<bool>(FadeThread); }
    int PageLength() const override;
    int DispLimit() const { return _w * _h; }
    void Init(Ref<UICharaIconManager> iconFactory, StatusParamList<StatusUICharaParamPack>* list) override;
    void Clear() override;
    void SetUp() override;
    void SetPage(int page, bool fade) override;
    Ref<UICharaIconCtrl> Find(int charaId) const override;

    /// Redraws the cell of that owned character.
    void UpdateIcon(int64_t haveId);
    /// The cell is shown exactly when it is given a pack.
    void SetIcon(int index, CharacterPack pack);

    /// While set, no touch is reported.
    bool Lock = false;
    Ref<UICharaIconManager> IconFactory;
    StatusParamList<StatusUICharaParamPack>* PCListCtrl() const;
    /// Cell (x, y) is at x + y * columns.
    std::vector<Ref<FormationUIIconCtrl>> Icons;

private:
    void WhenCreated() override;
    void OntapEvent(DraggableItemEvent event, CharacterPack pack, int index) const;
    void SetUpIcons();
    void StopFade();
    Routine ProcFadeIn();

    Ref<FormationUIIconCtrl> _iconPrefab;
    Ref<Node> _iconFolder;
    Ref<Graphic> _tapArea;
    float _inSpan = 0.1F;
    UICountDisplayCtrl _equipHas;
    Ref<UIPager> _pager;
    int _w = 5;
    int _h = 3;
    UIButtonCtrl _sortButton;
    Ref<Status::SortUI> _sortUi;
    /// The panel's own button that closes it.
    UIButtonCtrl _sortCloseButton;
    StatusParamList<StatusUICharaParamPack>* _pcList = nullptr;
    Ref<Component> _pcListHolder;
    EventTriggerCtrl TrCtrl;
    RoutineHandle FadeThread;
};

/// The character list's controller: its stored sort setting, paging by a swipe, a tap on a character, a long press
/// for its detail, and the marks of the selected party's members.
class PCListUICtrl final : public Component {
    DESCRIBED(PCListUICtrl, Component);

public:
    /// Binds the controller to its grid.
    struct UIPartCtrl {
        bool _pageLoop = false;
        Ref<PCListUIPartBase> _ui;
        Action<DraggableItemEvent, CharacterPack> OnEventCallBack;
        Action<> OnPageChange;
        int Page = -1;
        Ref<Component> Holder;

        void Init(Ref<UICharaIconManager> iconFactory, StatusParamList<StatusUICharaParamPack>* list);
        void SetUp();
        void SetPage(int page, bool fade, bool force);
        void Clear();
        Ref<UICharaIconCtrl> Find(int charaId) const;
        bool Busy() const;
        void Display(bool shown) const;

        RECORD(UIPartCtrl, _pageLoop, _ui);
    };

    /// The marks of the selected party's members on the page shown.
    struct InPartyMarkCtrl {
        Ref<Node> _prefab;
        Ref<Node> _folder;
        std::array<Ref<Node>, 4> _marks;

        RECORD(InPartyMarkCtrl, _prefab, _folder);
    };

    /// The same slot location as the party widget's.
    struct Location {
        int ID = -1;
        void Set(int id) { ID = id; }
        bool IsChara() const { return ID >= 0; }
    };

    static constexpr float LongTapSeconds = 0.5F;

    void SetUp();
    void Begin();
    void Dispose();
    void FadeOut() { Dispose(); }
    void ReloadList(SortOrder sortOrder, Status::LiftOrder liftOrder, int pickupOrder);
    Ref<UICharaIconCtrl> Find(int charaId) const { return _uiParts.Find(charaId); }
    void ResetPartyMark();
    void ReleaseTapInfo();
    void StartNetWorkThread(Routine routine);
    void SetDisplay(bool shown) const { _uiParts.Display(shown); }
    void SetComment(const std::string& comment);
    StatusParamList<StatusUICharaParamPack>* PCListCtrl() const;
    bool InputEnable() const { return _inputEnable; }
    int Page() const { return _uiParts.Page; }
    const Status::SortSetting& Setting() const { return _sortSetting; }

    Action<CharacterPack> OnCharacterClick;
    Action<> OnPageChange;
    /// Made with the controller; nothing binds it.
    EventTriggerCtrl OverTapCtrl;
    float PageChangeDistance = 30;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void EnableInput(bool enable);
    void Adjust();
    void OnTapEventListener(DraggableItemEvent event, CharacterPack pack);
    bool CheckSwipe();
    void ClearTap();
    void ReturnMarks();

    bool _longTapDetail = true;
    bool _dispInParty = true;
    UIPartCtrl _uiParts;
    Ref<UICharaIconManager> _icomManager;
    InPartyMarkCtrl PartyMarks;
    Ref<Text> _comment;
    Ref<Status::SortUICtrl> _sortUiCtrl;
    Ref<Status::LiftOrderSwitch> _liftOrderSwitch;
    Status::SortType _sortType = Status::SortType::CharaList;

    bool _inputEnable = false;
    Status::SortSetting _sortSetting;
    float _tapTime = 0;
    std::optional<Vec2> StartPos;
    RoutineHandle NetWorkThread;
    CharacterPack Tapped;
    bool Click = false;
};

} // namespace Tamsel::Party
