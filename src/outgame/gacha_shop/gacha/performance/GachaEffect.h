#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/icons/ItemIconCtrl.h"
#include "masterdata/item/ItemID.h"
#include "story/introduction/flow/IDrawPerformance.h"
#include "userdata/UserData.h"

namespace Engine {
class Animator;
class Camera;
class Collider2D;
class Image;
class Skeleton;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel::Gacha {

/// How one moment of the draw performance looks: the build-up before the lever, and the light and cut-in of one
/// revealed prize. The client draws it; which prizes were drawn is the server's.
struct GachaParam {
    int _expectations = 0;
    int _freeze = 0;
    int _cut = 0;
    bool _velisse = false;
    int _rarity = 0;
    int _element = 0;

    bool operator==(const GachaParam&) const = default;

    RECORD(GachaParam, _expectations, _freeze, _cut, _velisse, _rarity, _element);
};

/// The lever gesture: the anchors touched in order, then the release on the last one.
ENUM(SwipeState, int32_t, None = -1, Fire, Water, Wind, Earth, Go, End, Finish);
/// The skip button: pressed, then released on it to jump to the next top-rarity prize or to the end.
ENUM(SkipState, int32_t, None, Push, Exit);

/// The animated presentation of one answered draw: a build-up, the lever that the player swipes, and the prizes
/// revealed one by one with their new or converted marks. It is made for one draw and destroys itself at the end.
class GachaEffect : public Component, public IDrawPerformance {
    DESCRIBED(GachaEffect, Component);

public:
    static constexpr int LiftLow = 0;
    static constexpr int LiftMiddle = 1;
    static constexpr int LiftHigh = 2;
    static constexpr int LeverNone = 0;
    static constexpr int LeverPickUp = 1;
    static constexpr int LeverSpecial = 2;
    static constexpr int BlueLight = 0;
    static constexpr int GoldLight = 1;
    static constexpr int RainbowLight = 2;

    static constexpr char Expectations[] = "Expectations";
    static constexpr char Freeze[] = "Freeze";
    static constexpr char Cut[] = "Cut";
    static constexpr char Velisse[] = "Velisse";
    static constexpr char Rarity[] = "Rarity";
    static constexpr char Element[] = "Element";
    static constexpr char Skip[] = "Skip";
    static constexpr char Timer[] = "Timer";
    /// Set once a prize's parameters are in place, so that the graph goes on to its reveal.
    static constexpr char Reveal[] = "Reveal";

    /// The prize rarity that the build-up and the reveals go by: equipment counts one step lower.
    static int PresentationRarity(const ItemID& item);

    /// Plays the start state.
    void StartAnimation() override;
    /// Chooses the build-up from the highest rarity drawn, whether one prize was drawn and how many share that rarity.
    void LotteryEffectPrevLever(int gachaId, Tamsel::Rarity rarity, bool isSingle, int num, bool havePickUp) override;
    /// Keeps the prizes in draw order and chooses each one's reveal.
    void LotteryEffectFollowLever(int gachaId, std::vector<ItemID> items) override;
    /// Which prizes are converted duplicates; the earliest copy of a crew member drawn twice is the new one.
    void SetNewFlg(const UserData::UserGachaResponse& response) override;
    /// Sends the build-up to the animator. The freeze follows only once the lever is swiped.
    void SetPrevTrigger() override;
    /// For trying looks by hand: every lottery gives this set instead.
    void ForceChangeGachaParam(GachaParam param);

    Action<> OnFinished;
    void SetOnFinished(Action<> finished) override { OnFinished = std::move(finished); }

    // What the lotteries chose, for those who test them.
    const GachaParam& Param() const { return _gachaParam; }
    const std::vector<GachaParam>& ItemParams() const { return _gachaParams; }
    int SavedFreeze() const { return _saveFreeze; }
    const std::vector<int>& SkipTargets() const { return _forcedLoopList; }
    const std::vector<std::optional<ItemID>>& Duplicates() const { return _duplicateItemList; }
    /// The crew members whose figures are held ready for a reveal.
    const std::vector<int>& HeldFigures() const { return _heldFigures; }
    SwipeState CurrentSwipeState() const { return _swipeState; }
    SkipState CurrentSkipState() const { return _skipState; }
    int LoopCount() const { return _loopCount; }

    /// The counter text of an item number, from 1 to 11; empty beyond.
    std::string LoopText(int number) const;

    /// Moves the lever gesture to a state, with the sound of entering a new level.
    void ChangeSwipeState(SwipeState state);

    /// The skip that a release on the skip button makes: to the next top-rarity prize, or to the end.
    void PressSkip();
    /// On to the next prize after a tap, or to the end after the last.
    Routine GachaLoop();
    /// Shows prize `index`: its parameters to the animator, and its figure or picture once loaded.
    Routine SetFollowTrigger(int index);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    bool IsInState(const std::vector<std::string>& names) const;
    bool CheckEnd();
    void CheckSkip();
    void CheckTap();
    void CheckSwipe();
    bool IsSwipe();
    void UpdateSwipeAnimation();
    /// The anchor under the pointer, or -1.
    int TouchedAnchor() const;
    bool IsOnSkipButton() const;
    void ShowSkipButtons(bool shown);
    void HideMarks();

    Routine GachaFirst();
    Routine ShowCharacter(ItemID item, int index);
    Routine ShowEquipment(ItemID item);
    Routine WaitStateInit(Ref<Skeleton> skeleton, int index);
    Routine WaitStateInit();
    void ReplaceDisplay(Routine routine);
    void ReleaseCharacter();
    void ReleaseEquipment();
    // The prizes' pictures and the first reveal's figure are loaded while the lever waits, and each reveal readies the
    // figure of the next; their pictures are decoded a share a frame, so that no reveal decodes them in the frame that
    // first shows them.
    Routine ReadyPrizePictures();
    /// Loads and decodes the figures of the reveal at index and of the `ahead` after it, and lets go of earlier ones.
    void ReadyFiguresFrom(int index, int ahead);
    void ReleasePrizePictures();
    void ShowDuplicate(int index);

    SwipeState _swipeState = SwipeState::None;
    SkipState _skipState = SkipState::None;
    Ref<Animator> _animator;
    std::string _startAnimation = "In";
    std::string _endAnimation = "End";
    std::vector<std::string> _swipeUiStateName;
    std::vector<std::string> _leverStateName;
    std::vector<std::string> _charaDispStateName;
    std::vector<std::string> _resultStateName;
    float _waitTapSeconds = 1.5f;
    std::string _loopStartName = "GachaCut2S";
    Ref<Node> _skipButton;
    Ref<Collider2D> _dummySkipButton;
    Ref<Node> _swipeEffectPrefab;
    std::vector<Ref<Collider2D>> _swipeUiAnchor;
    Ref<Node> _swipeUiPrefab;
    Ref<Node> _swipeArrowsAnchor;
    Ref<Node> _swipeArrowsPrefab;
    Ref<Node> _characterAnchor;
    std::string _sortingLayer = "UpperUIEffect";
    Ref<Node> _itemAnchor;
    Ref<Image> _itemSprite;
    Ref<Text> _nameText;
    Ref<Text> _poem;
    Ref<Node> _newText;
    Ref<Node> _gachaLoopTextAnchor;
    Ref<Node> _duplicateGemAnchor;
    ItemIconCtrl _duplicateIcon;
    Ref<Text> _duplicateGemText;
    Ref<Text> _loopCountText;
    std::map<int, std::string> _loopTextDictionary;
    GachaParam _gachaParam;
    std::vector<GachaParam> _gachaParams;
    int _saveFreeze = 0;
    Ref<Animator> _swipeEffectAnim;
    std::vector<Ref<Animator>> _swipeObjAnim;
    Ref<Animator> _swipeUiAnim;
    float _swipeEndTime = 0.5f;
    std::vector<ItemID> _items;
    Ref<Node> _currentSpine;
    int _currentCharaId = 0;
    int _currentItemId = 0;
    int _loopCount = 0;
    std::vector<int> _forcedLoopList;
    std::vector<std::optional<ItemID>> _duplicateItemList;
    std::vector<int> _loadedVoices;
    RoutineHandle _spineThread;
    RoutineHandle _revealThread;
    bool _forceChangeGachaParam = false;
    GachaParam _forceGachaParam;
    Ref<Camera> _gachaCamera;
    AssetBundleResourceCtrl<Sprite> _equipPicture;
    std::vector<int> _heldFigures;
    std::vector<std::unique_ptr<AssetBundleResourceCtrl<Sprite>>> _heldPictures;
    RoutineHandle _prizePicturesThread;
    std::vector<RoutineHandle> _figureThreads;
    bool _finished = false;
};

/// Plays the gacha sound that an animation event names.
class GachaAnimationSoundPlayer : public Component {
    DESCRIBED(GachaAnimationSoundPlayer, Component);

public:
    void PlayGachaSeCueName(std::string cueName);
};

} // namespace Tamsel::Gacha
