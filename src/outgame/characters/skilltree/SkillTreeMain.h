#pragma once

#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/managers/SkillTreeMasterData.h"
#include "outgame/characters/skilltree/SkillTreeUtil.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/arguments/ParamArguments.h"
#include "util/input/EventTriggerCtrl.h"

#include <map>
#include <optional>

namespace Tamsel {
class IncreaseDirectStatus;
class StatusUICharaParamPack;
class UICharaIconBase;
struct UserCharacter;
struct UserSkillTree;
} // namespace Tamsel

namespace Tamsel::Status {
class StatusUIWindow;
} // namespace Tamsel::Status

namespace Tamsel::Home::CommonMenu {
class StatusWindowIconCtrl;
} // namespace Tamsel::Home::CommonMenu

namespace Tamsel::SkillTree {

class NecessaryItemWindow;
class RarityBreakWindow;
class SkillTreeNodesDisplayCtrl;

/// A window of the board that the screen may have to close.
class ISkillTreeInfoWindow {
public:
    virtual ~ISkillTreeInfoWindow() = default;
    virtual void Close() = 0;
};

/// What the skill tree scene hands its hooks to.
class ISkillTreeBehavior {
public:
    virtual ~ISkillTreeBehavior() = default;
    virtual Routine ReadyScene(ParamArgumentsPtr args) = 0;
    virtual void StartScene() = 0;
    virtual void DisposeScene() = 0;
    virtual Routine Resume(ParamArgumentsPtr args) = 0;
    virtual void Overwritten() = 0;
    virtual void Pause() = 0;
    virtual void AwakeScene() = 0;
    virtual bool OnBackButton() = 0;
};

/// The skill tree screen: one character's boards, which nodes a tap or the open-all button chooses and what they
/// cost, the openings and rarity breaks sent to the server, and how the board then shows what changed.
class SkillTreeMain : public Component, public ISkillTreeBehavior, public Home::HomeCommon::ISkillAbilityEventListener {
    DESCRIBED(SkillTreeMain, Component);

public:
    using NeedItemInfo = SkillTreeNodeData::NeedItemInfo;
    using NeedsMap = SkillTreeNodeData::Summary;

    /// One shown character: its pack for the status window, its tree and the nodes it has opened.
    class CharacterSkillTreeParam : public Trackable {
    public:
        explicit CharacterSkillTreeParam(std::shared_ptr<UserCharacter> character);

        /// The board that the character's level and rarity put it on.
        static Rarity ConvertLevelToRarity(const UserCharacter& character);

        Routine RequestTreeInfo(Action<bool> onResult);
        Routine SendOpen(std::shared_ptr<std::vector<int>> nodes, bool useGem, Action<> onFaild);
        Routine SendRarityUp(Action<> onFaild);

        void Diff(SkillTreeMain& main) const;
        void Repaint(SkillTreeMain& main) const;
        void OpenStatus(SkillTreeMain& main, bool force) const;
        void ReloadIcon(SkillTreeMain& main) const;

        bool MaxLevel() const;
        Rarity RealRarity() const;
        Rarity CanOpenRarity() const { return ConvertLevelToRarity(*Character); }
        bool ReadyRarityBreak() const { return MaxLevel() && RealRarity() < Rarity::UR; }

        std::shared_ptr<StatusUICharaParamPack> Param;
        std::shared_ptr<IncreaseDirectStatus> IncStatus;
        std::shared_ptr<const SkillTreeMasterData> Master;
        std::shared_ptr<UserSkillTree> Opend;
        std::shared_ptr<UserCharacter> Character;
    };

    /// The effects shown once the last board is full.
    struct ReachMaxLevelDirection {
        Ref<Node> _maxLevelEffect;
        Ref<Node> _maxLevelShopEffect;
        float _directionSec = 1;

        RECORD(ReachMaxLevelDirection, _maxLevelEffect, _maxLevelShopEffect, _directionSec);
    };

    /// Where one board lies on the screen.
    struct Overlook {
        Tamsel::Rarity Rarity{};
        Ref<Node> Anchor;

        RECORD(Overlook, Rarity, Anchor);
    };

    /// Turns the pointer events of the board's area into taps, moves and pinches.
    class ImputCatcher {
    public:
        void Init();
        /// Follows a pinch whose fingers no pointer handler hears.
        void Poll();
        void ClearLestenner();
        Vec2 Convert(Vec2 screenPoint) const;

        Ref<Node> Rectangle;
        Ref<Node> TapArea;
        bool Pressed = false;
        bool Click = false;
        std::optional<float> TapDistance;
        Action<Vec2, float> OnPinchEvent;
        Action<Vec2> OnMove;
        Action<Vec2> OnClickEvent;
        Action<> OnLeave;

        RECORD(ImputCatcher, Rectangle, TapArea);

    private:
        void OnDown();
        void OnDrag();
        void OnUp();

        EventTriggerCtrl _tapCtrl;
        bool _polling = false;
    };

    // Board logic

    void Selected(int treeNodeId);
    void OnOpenAll();
    void OnRarityBreak();
    void SwitchNewTree(std::shared_ptr<CharacterSkillTreeParam> param);
    bool Busy() const { return static_cast<bool>(NetworkThread) || static_cast<bool>(Thread); }
    void SetButtonActive(bool act);
    void ClearSelected();

    std::shared_ptr<IncreaseDirectStatus> PickOpenNodes(bool pickAll);
    std::shared_ptr<const SkillTreeNodeData> MakeRoots(int treeNodeId);
    void SelectRootItem(int treeNodeId);
    bool CountUpNeedItems(int treeNodeId, NeedsMap& needs, IncreaseDirectStatus& increase, bool trial) const;

    // Scene hooks

    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void Overwritten() override {}
    void Pause() override;
    void AwakeScene() override;
    bool OnBackButton() override;
    void RefrectUI() override;
    void endProc();

    void ResetView(Rarity rarity, float seconds);
    void ReSizeViewSlace(Vec2 centre, float scale);

    const std::map<int, int>& NodesStatus() const { return _nodesStatus; }
    const std::vector<int>& SelectedIds() const { return *_selectedIds; }
    const NeedsMap& NeedsItemBuffer() const { return _needsItemBuffer; }
    const std::shared_ptr<CharacterSkillTreeParam>& Param() const { return _param; }
    const Ref<SkillTreeNodesDisplayCtrl>& Displays() const { return _disps; }

private:
    friend class CharacterSkillTreeParam;

    void EachFrame() override;

    Routine ProcConfirm(std::vector<int> list);
    Routine ProcConfirm(std::vector<int> list, bool fullOpen);
    Routine ProcNetWork(std::vector<int> list, bool useGem);
    Routine ProcOpenRarityDirection();
    Routine ProcRarityBreak();
    /// Pays the selection with gems when the player has enough, after asking, and otherwise offers the gem shop.
    Routine ProcPayByGems(std::optional<ItemID> gemId);
    Routine ProcOpenConsumption(ItemID gem, int amount);

    void OpenSkillTree(bool success);
    void InitInputListener();
    void OnPinch(Vec2 centre, float change);
    void OnPan(Vec2 point);
    float ClampScroll(float y) const;
    void StopThreads();
    void CloseOpenedWindow();
    std::string ConfirmTitle(bool canOpen) const;
    /// What the confirmation window was given: whether the coins and items can all be paid, and the gem asked for.
    struct PriceShown {
        bool canOpen = true;
        std::optional<ItemID> gemId;
    };
    /// Puts the selection's price, the title and the open button on the confirmation window.
    PriceShown ShowPrice(bool fullOpen);

    std::map<int, int> _nodesStatus;
    std::shared_ptr<std::vector<int>> _selectedIds = std::make_shared<std::vector<int>>();
    NeedsMap _needsItemBuffer;
    std::map<int, int> _rootBuffer;
    ItemID _monyItem = ItemID::Coin(CoinCategory::Soul);
    RoutineHandle NetworkThread;
    RoutineHandle Thread;
    ISkillTreeInfoWindow* OpendWnd = nullptr;
    std::shared_ptr<CharacterSkillTreeParam> _param;

    float _panelOpenSpan = 0.2f;
    ReachMaxLevelDirection _reachLevelkMax;
    Ref<Node> _rarityUpDirection;
    Ref<NecessaryItemWindow> _wndOpenInfo;
    Ref<RarityBreakWindow> _wndRarityBreak;
    Ref<SkillTreeNodesDisplayCtrl> _disps;
    UIButtonCtrl _fullOpenBtn;
    UIButtonCtrl _rarityBrakeBtn;

    Ref<Node> _dispScreen;
    Ref<Node> _dispAnchor;
    Vec2 ScreenOriginalSize{0};
    std::optional<Vec2> _panFrom;
    std::vector<Overlook> _overlooks;
    Vec2 _overlookOffset{0, 200};
    float _pinchInLimit = 1;
    float _pinchOutLimit = 0.7f;
    float _pinchRatio = 0.1f;
    ImputCatcher _imputCatch;
    Ref<Status::StatusUIWindow> _statusUI;
    Ref<UICharaIconBase> _statusUIIcon;
    Ref<Home::CommonMenu::StatusWindowIconCtrl> _stIconCtrl;
    UIButtonCtrl _inventoryBtn;
    UIButtonCtrl _abilityButton;
    int _dbgCharaId = 4002;
};

} // namespace Tamsel::SkillTree
