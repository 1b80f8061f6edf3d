#pragma once

#include "outgame/characters/status/window/StatusWindowParts.h"
#include "ui/gestures/UISwipeAreaCtrl.h"
#include "ui/icons/items/UICoineCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Animator;
class Image;
class Skeleton;
} // namespace Engine

namespace Tamsel {
class UIAbilityDetail;
class UICharaProfile;
class UIDisplaySwitchSimple;
class UIItemListSimple;
class UIPCDataPlate;
class UIPager;
class UISimpleConfirm;
class UIStatusGauge;
class UIStatusRarity;
class UIButtonObj;
struct RefQuestMaster;
struct QuestRewardDto;
} // namespace Tamsel

namespace Tamsel::Party {
class CostumeWindow;
} // namespace Tamsel::Party

namespace Tamsel::SpecialIllustration {
class Viewer;
} // namespace Tamsel::SpecialIllustration

namespace Tamsel::Status {

class CharaStoryContent;
class PCDetailWindow;

/// The overlay's buttons, which slide out while an illustration is shown.
class ButtonList : public AnimatorCtrl {
    DESCRIBED(ButtonList, AnimatorCtrl);

public:
    void FrameIn() { Play("FrameIn"); }
    void FrameOut() { Play("FrameOut"); }
};

/// The background behind the figure, which zooms away for the illustrations.
class BGController : public Component {
    DESCRIBED(BGController, Component);

public:
    static constexpr char AnimationNameDefault[] = "Defalut";
    static constexpr char AnimationNameZoomIn[] = "ZoomIn";
    static constexpr char AnimationNameZoomOut[] = "ZoomOut";

    void Init();
    void ZoomIn();
    void ZoomOut();
    /// The animation reports the end of each of its states.
    void OnFinishedAnimation(const std::string& animationName);
    bool IsAnimation() const { return _isAnimation; }

private:
    Ref<Animator> _animator;
    bool _isAnimation = false;
};

/// The overlay's own window for raising an ability a level.
class AbilityLevelUpWindow : public AnimatorCtrl {
    DESCRIBED(AbilityLevelUpWindow, AnimatorCtrl);

public:
    void Open(int abilityId, int level);
    void Close();
    void DisposeWindow();
    /// What the next level shows and costs.
    void WakeUP(int abilityId, int level);

    /// Hears true once the player has confirmed the level-up, false when the window was closed.
    Action<bool> OnResult;

private:
    void WhenCreated() override;

    Ref<UIAbilityDetail> _ability;
    Ref<UIItemListSimple> _itemNeeds;
    UICoineCtrl _coin;
    Ref<UISimpleConfirm> _confirm;
    Ref<UIButtonObj> _enhanceBtn;
    UIButtonCtrl _closeBtn;
};

/// A detail window that nothing fills: a character's or a piece's status with its skill, abilities and breaks.
class DetailUIWindow : public StatusUI {
    DESCRIBED(DetailUIWindow, StatusUI);

public:
    struct SwitchNode {
        Ref<Engine::Node> Node;
        Ref<Image> Rare;
        Ref<Text> Level;

        RECORD(SwitchNode, Node, Rare, Level);
    };
    struct UISwitch {
        SwitchNode Chara;
        SwitchNode Equip;

        RECORD(UISwitch, Chara, Equip);
    };

    void PlayIn();
    void PlayOut();
    void SetEquip(const std::shared_ptr<StatusUIEquipParamPack>& param);
    void SetCharacter(const std::shared_ptr<StatusUICharaParamPack>& param);
    void SetLimitBreak(int limit);
    static void SetLimit(UIStatusGauge* uiGauge, int limit);
    void GoSkillTree();
    void GoEquipment();
    bool Displayed() const { return _displayed; }

    Action<std::shared_ptr<StatusUIEquipParamPack>> OnSellButtonCallBack;
    std::shared_ptr<IStatusUIParamPack> Param;

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void ShowNode(const SwitchNode& shown, const SwitchNode& hidden);
    void ShowAbilities(const IStatusUIParamPack& param);

    Ref<AnimatorCtrl> _animaCtrl;
    ItemIconCtrl _iconEquip;
    Ref<Image> _iconCharacter;
    UIButtonCtrl _btnSkillTree;
    UIButtonCtrl _btnEquipment;
    UIButtonCtrl _btnSell;
    Ref<Node> _sellArea;
    Ref<UIMainSkillDetail> _detailMainSkill;
    std::vector<Ref<UIAbilityDetail>> _detailAbilitys;
    std::vector<Ref<Node>> _limitBreak;
    Ref<Node> _lock;
    UISwitch _uiSwitch;
    bool _displayed = false;
    int _iconLoads = 0;
};

/// The character status overlay of the home layer: a character on swipeable pages with its figure, and the ways to
/// grow it.
class PCDetailWindow : public Component {
    DESCRIBED(PCDetailWindow, Component);

public:
    /// A window of its own that the overlay opens over itself.
    class IContents {
    public:
        virtual ~IContents() = default;
        virtual void Close() = 0;
        virtual void Dispose() = 0;
    };

    void Init(std::shared_ptr<IStatusUICharacterParamPack> chara);
    void Open(bool story = false);
    void Refresh(const IStatusUICharacterParamPack& chara);
    void SetPage(int id);
    void SetSpine();
    void RemoveSpine();
    void Close();
    /// Closes what is open on top, or else the window; false when there is nothing to close.
    bool ClimbHierarchy();
    bool Valid() const { return Param != nullptr; }
    bool Busy() const { return CurrentContent != nullptr; }
    void SetCurrentContent(std::shared_ptr<IContents> content) { CurrentContent = std::move(content); }
    void ClearContent();

    void GoSkillTree();
    void GoEquip();
    void OnEquipReload();
    void SelectFavorite();
    void SelectSupport();
    void OpenCostumeWindow();
    void OpenStoryList();
    void OpenAbilityLevelUp(int index);
    void OpenOrCloseIllustrationViewer();

    const Ref<ButtonList>& GetButtonList() const { return _buttonList; }
    const Ref<Party::CostumeWindow>& CostumeWindowView() const { return _costume; }
    const Ref<AbilityLevelUpWindow>& AbilityLevelUpView() const { return _abilityLvUp; }
    int Page() const { return _page; }
    bool IsOpenedIllustrationViewer() const { return isOpenedIllustrationViewer; }

    std::shared_ptr<IStatusUICharacterParamPack> Param;
    RoutineHandle NetworkThread;
    std::shared_ptr<IContents> CurrentContent;

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void ShowMarks();
    Routine ProcSelectFavorite();
    Routine ProcSelectSupport();
    Routine OpenIllustrationViewer();
    Routine CloseIllustrationViewer();
    std::shared_ptr<StatusUICharaParamPack> CharaPack() const;

    Ref<UIPCDataPlate> _detailUI;
    Ref<StatusUIAbilitys> _abilitysUI;
    Ref<UICharaProfile> _profileUI;
    Ref<UIStatusRarity> _rare;
    std::vector<Ref<Node>> _pages;
    Ref<UIPager> _pager;
    Ref<Node> _viewAnchor;
    Ref<UIDisplaySwitchSimple> _ownPC;
    Ref<ButtonList> _buttonList;
    UIButtonCtrl _equipBtn;
    UIButtonCtrl _skilltreeBtn;
    UIButtonCtrl _costumeBtn;
    UIButtonCtrl _illustButton;
    UIButtonCtrl _favoriteBtn;
    UIButtonCtrl _viewBtn;
    UIButtonCtrl _supporterBtn;
    UIButtonCtrl _scenarioBtn;
    Ref<Image> _favoriteOn;
    Ref<Image> _supporterOn;
    UISwipeAreaCtrl _swipeCtrl;
    Ref<Node> _spineAnchor;
    std::string SpineSortingLayer;
    int SpineSortingOrder = -1;
    Ref<Party::CostumeWindow> _costume;
    Ref<AbilityLevelUpWindow> _abilityLvUp;
    /// The story list while it is open.
    std::shared_ptr<CharaStoryContent> _storys;
    Ref<SpecialIllustration::Viewer> _illustrationViewer;
    Ref<BGController> _bgController;
    float _illustrationViewerOpenDelay = 0.1f;
    float _illustrationViewerCloseDelay = 0.1f;
    Ref<Skeleton> SpineObject;
    std::pair<int, uint8_t> _spineLoadedFor{0, 0};
    int _spineGeneration = 0;
    int _page = 0;
    bool isOpenedIllustrationViewer = false;
    bool isIllustrationViewerAnimation = false;
};

} // namespace Tamsel::Status
