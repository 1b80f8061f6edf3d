#pragma once

#include "Prelude.h"
#include "app/settings/StorySettings.h"
#include "engine/text/TextStyle.h"

#include <optional>

namespace Engine {
class Animator;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel {

class LineEffect;

struct LineBalloonSet;

/// The balloon of one line in a story. Its text fades in once its entrance has reached a loop. Every operation skips
/// the parts that its template lacks.
class LineBalloonController : public Component {
    DESCRIBED(LineBalloonController, Component);

public:
    /// An empty name hides the plate for good.
    void SetName(const std::string& name);
    void SetText(const std::string& text);
    void SetFontColor(const LineBalloonSet& set);
    void ChangeTextAreaSprite(const std::shared_ptr<const Sprite>& sprite);
    void ChangeMakinaFont();
    void SetIcon(std::shared_ptr<const Sprite> sprite);
    void InstantiateIcon(const Ref<Node>& prefab) { InstantiateIconUnder(prefab, _characterIconAnchor); }
    void InstantiateEmotion(const Ref<Node>& prefab);

    void Play(const std::string& state);
    void SetTrigger(const std::string& name);
    void PlayIcon(const std::string& state);
    void PlayEmotion(const std::string& state);
    bool CheckAnimationName(const std::string& name) const;

    /// The whole line shows.
    bool IsFinished() const { return _isFinished; }
    /// Cuts the entrance and the fading short.
    void FinishScroll();
    /// Mirrors the balloon's shape, and its texts along with it.
    virtual void Reverse();

    const Ref<Node>& CharacterIconAnchor() const { return _characterIconAnchor; }
    const Ref<Node>& EmotionAnchor() const { return _emotionAnchor; }
    Ref<Node> RectTrans() const { return _rectTrans ? _rectTrans : Ref(&Owner()); }

protected:
    static void Mirror(const Ref<Node>& node);
    static void SetSpriteOf(const Ref<Image>& image, std::shared_ptr<const Sprite> sprite);
    void InstantiateIconUnder(const Ref<Node>& prefab, const Ref<Node>& anchor);

private:
    void WhenCreated() override;
    void EachFrame() override;
    bool HasEntered() const;

    Ref<LineEffect> _lineEffect;
    Ref<Node> _characterIconAnchor;
    Ref<Node> _emotionAnchor;
    Ref<Node> _nameParent;
    Ref<Image> _textAreaImage;
    Ref<Image> _textAreaMaskImage;
    Ref<Text> _name;
    Ref<Text> _text;
    /// The text that a style may give an outline.
    Ref<Text> _outLine;
    /// For lines in the machines' language.
    std::optional<Font> _makinaFont;
    Ref<Animator> _animator;
    /// Destroys the balloon once it has been moved out of the display.
    bool _isRemoveOutDisplay = false;
    Ref<Node> _rectTrans;

    Ref<Image> _iconImage;
    Ref<Animator> _iconAnimator;
    Ref<Animator> _emoAnimator;
    bool _isFinished = false;
};

} // namespace Tamsel
