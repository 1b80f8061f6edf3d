#pragma once

#include "battle/presentation/result/ResultData.h"
#include "sound/SoundAssets.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
}

namespace Tamsel {
class UIItemIcon;
class UITextCtrlObj;
} // namespace Tamsel

namespace Tamsel::Setting::Battle {
class DropGroupTypeSetting;
}

namespace Tamsel::Battle::Presentation {

/// One dropped item on a result page: the item with its count inside a treasure box that enters, opens, or presents
/// a special drop at a focus point.
class ResultDropItemIcon final : public AnimatorCtrl {
    DESCRIBED(ResultDropItemIcon, AnimatorCtrl);

public:
    bool Ready(std::shared_ptr<const IDipDropDto> drop, const Setting::Battle::DropGroupTypeSetting& groups);
    bool Ready(std::shared_ptr<const IDipDropDto> drop);
    void In(float delay);
    void Special(Ref<Node> anchor);
    void Open();
    void Skip();

    // Called by the box's animation.
    void MoveDirectPosition(float seconds);
    void ReturnDirectPosition(float seconds);
    void OpenSound();

    Ref<Node> DirectAnchor;
    std::shared_ptr<const IDipDropDto> DropDto;
    const Ref<UIItemIcon>& ItemIcon() const { return _itemIcon; }

    /// Gives the item icon back to the common pool; its owner does so before it destroys the box.
    void ReleaseItemIcon();

private:
    void WhenDestroyed() override;

    Ref<Node> _iconAnchor;
    Ref<Image> _rewardTypeIcon;
    Ref<UITextCtrlObj> _num;
    Ref<Node> _tweenObject;
    SoundAssets::SE _se = SoundAssets::SE::NONE;
    Ref<UIItemIcon> _itemIcon;
};

/// What result animations call to sound.
class ResultSound final : public Component {
    DESCRIBED(ResultSound, Component);

public:
    void MenberIn();
};

/// Marks a step of the result in an animator state; entering it does nothing.
class ResultStateMachine {
public:
    Presentation::ResultProcess Process = Presentation::ResultProcess::None;
    void OnStateEnter() {}
};

} // namespace Tamsel::Battle::Presentation
