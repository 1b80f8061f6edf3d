#pragma once

#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/table/Rows.h"
#include "ui/carousel/DisplayInfo.h"
#include "ui/gestures/SwipeHandler.h"
#include "util/flow/StateMachine.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel {
class Thumbnail;
struct ThumbnailModel;
} // namespace Tamsel

namespace Tamsel::Status {
class PCDetailWindow;
} // namespace Tamsel::Status

namespace Tamsel::SpecialIllustration {

/// Which way a released swipe pages.
ENUM(Direction, int32_t, None, Right, Left);
/// What the viewer is doing.
ENUM(Sequence, int32_t, None, FrameIn, FrameOut, Idle, Swipe, Inertia, Adsorb);

/// One dress's full illustration.
struct IllustrationModel {
    int CharacterId() const { return Master->Id; }
    uint8_t DressId() const { return Master->DressId; }

    Row<PlayerCharacterDressMaster> Master;
    Action<> OnClick;
};

/// A dress's illustration zoomed over the screen; a tap zooms it back.
class Illustration : public Component {
    DESCRIBED(Illustration, Component);

public:
    static constexpr char AnimationNameZoomIn[] = "ZoomIn";
    static constexpr char AnimationNameZoomOut[] = "ZoomOut";

    void Set(std::shared_ptr<IllustrationModel> model);
    void ZoomIn();
    void ZoomOut(Action<> onComplete);
    /// The animation reports the end of each of its states.
    void OnEndAnimation(const std::string& state);
    void OnClick();

private:
    void WhenDestroyed() override { _picture.Dispose(); }

    Ref<Image> image;
    Ref<Animator> _animator;
    std::shared_ptr<IllustrationModel> model;
    Action<> onComplete;
    AssetBundleResourceCtrl<Sprite> _picture;
};

/// A carousel of a character's dresses: cards move along a path of slots and settle on one after a swipe. The centred
/// card zooms its illustration over the screen.
class Viewer : public Component, public ISwipeListener {
    DESCRIBED(Viewer, Component);

public:
    /// The slot that the chosen card stands in.
    static constexpr int DisplayInfoCenterIndex = 4;

    void Init(int characterId);
    void Dispose();
    void Open() { ChangeSequence(Sequence::FrameIn); }
    void Close() { ChangeSequence(Sequence::FrameOut); }
    void ChangeSequence(Sequence sequence);
    void DisposeSequence() { stateMachine = nullptr; }
    bool IsAnimation() const { return _isAnimation; }
    void SetIsAnimation(bool animating) { _isAnimation = animating; }
    Sequence CurrentSequence() const;

    void OnBeginSwipe(Vec2 position) override;
    void OnSwipe(Vec2 delta) override;
    void OnEndSwipe(Vec2 position, bool swiped) override;
    void OnClickThumbnail(const ThumbnailModel& model);

    float ScrollPosition() const { return scrollPosition; }
    int CurrentThumbnailIndex() const { return currentThumbnailIndex; }
    const std::vector<float>& PagerValues() const { return pagerValues; }
    const std::vector<Ref<Thumbnail>>& Thumbnails() const { return thumbnails; }

private:
    /// The status window whose buttons step aside while an illustration is zoomed.
    Ref<Status::PCDetailWindow> Window() const;
    void EachFrame() override;
    void SetupSequences();
    void PlaceCards();
    /// Moves the scroll position to `to` over `seconds`, then runs `then`.
    void TweenTo(float to, float seconds, Action<> then);
    void StepTweens();
    void StartFrameIn();
    void StartFrameOut();
    void StepSwipe();
    void StepInertia();
    void StartAdsorb();

    std::vector<DisplayInfo> displayInfos;
    float threshold = 0;
    Ref<Thumbnail> thumbnailPrefab;
    Ref<Node> thumbnailsRoot;
    std::vector<Ref<Thumbnail>> thumbnails;
    int currentThumbnailIndex = 0;
    float scrollPosition = 1;
    bool scrollClamp = true;
    float scrollMin = 0;
    float scrollMax = 0;
    float previousPosition = 0;
    Ref<SwipeHandler> swipeHandler;
    Vec2 velocity{0};
    float velocityCoefficient = 0.001f;
    bool inertia = true;
    Vec2 deceleration{2, 0};
    bool pager = true;
    Direction direction = Direction::None;
    std::vector<float> pagerValues;
    float pagerThreshold = 10;
    float pagerDuration = 0.2f;
    float frameInOutDuration = 0.2f;
    Ref<SpecialIllustration::Illustration> illustration;
    std::shared_ptr<StateMachine<Sequence>> stateMachine;
    bool _isAnimation = false;

    struct Tween {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        bool ended = false;
        Action<> then;
    };
    std::vector<Tween> _tweens;
};

} // namespace Tamsel::SpecialIllustration
