#pragma once

#include "Prelude.h"
#include "util/playback/AnimatorCtrl.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class LayoutGroup;
class Image;
class RawImage;
class Text;
class Texture;
} // namespace Engine

namespace Tamsel::Battle::Presentation {

/// One marker for each tap that the acting member has left, beside its icon; the tap being played is highlighted.
class BattleUITurnNum final : public Component {
    DESCRIBED(BattleUITurnNum, Component);

public:
    /// Shows that many markers at once, without animation.
    void SetCount(int num);
    /// Animates from the remembered count to num.
    void TurnCount(int num);
    void ActiveON(int id);
    /// While markers are still entering.
    bool IsPlaying() const { return _counter > 0; }
    void PlayIn(const Ref<Node>& parent);
    void PlayOut();
    Ref<AnimatorCtrl> Add();

    int Remembered() const { return _num; }
    const std::vector<Ref<AnimatorCtrl>>& Markers() const { return _buff; }
    const Ref<AnimatorCtrl>& Focus() const { return _focus; }

private:
    void WhenCreated() override;
    Routine LayoutOnce();

    Ref<Node> _anchor;
    Ref<AnimatorCtrl> _countObj;
    Ref<LayoutGroup> _layout;
    float _span = 0.1f;
    int _limit = 5;
    Ref<Animator> _animator;
    std::vector<Ref<AnimatorCtrl>> _buff;
    int _num = 0;
    int _counter = 0;
    Ref<AnimatorCtrl> _focus;
};

/// A turn banner with the acting member's bust-up picture.
class BattleUITurnMsg final : public AnimatorCtrl {
    DESCRIBED(BattleUITurnMsg, AnimatorCtrl);

public:
    static void SetSptite(const Ref<RawImage>& img, std::shared_ptr<const Texture> tex);
    void SetBustUp(std::shared_ptr<const Texture> tex) { SetSptite(_bustUpImage, std::move(tex)); }
    void End();

private:
    void WhenCreated() override;

    Ref<Image> _needElement;
    Ref<RawImage> _bustUpImage;
    Ref<Text> _actNum;
};

} // namespace Tamsel::Battle::Presentation
