/*
 * Fills a speech balloon's label, name plate, icon and sprites, and ties its entrance animation to
 * the fading of its text. Each frame it looks at the animator, and once a loop state runs it
 * starts the sweep in LineEffect, which reports back through OnFinished. The text goes to the
 * label and to the effect alike, because the effect counts characters in its own copy. Icon and
 * emotion parts are filled at run time, so InstantiateIcon has to come before SetIcon and
 * PlayIcon.
 */
#include "story/talk/LineBalloonController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "story/talk/LineEffect.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

namespace {

constexpr float OutOfDisplayY = -1800;
constexpr std::array LoopStates = {"Loop", "LeftLoop", "RightLoop", "CenterLoop"};

void PlayOn(const Ref<Animator>& animator, const std::string& state) {
    if (animator) {
        animator->Play(state);
    }
}

} // namespace

DESCRIBE(LineBalloonController) {
    OPTIONAL_FIELDS(_lineEffect, _characterIconAnchor, _emotionAnchor, _nameParent, _textAreaImage, _textAreaMaskImage,
                    _name, _text, _outLine, _animator, _rectTrans);
    FIELDS(_makinaFont, _isRemoveOutDisplay);
    METHODS(SetText);
}

void LineBalloonController::SetName(const std::string& name) {
    if (_name && !name.empty()) {
        _name->SetText(name);
    } else {
        // A template without a name label ends up here too, even when the name is not empty.
        ComponentEx::SetActiveSafe(_nameParent, false);
    }
}

void LineBalloonController::SetText(const std::string& text) {
    ComponentEx::SetText(_text, text);
    if (_lineEffect) {
        _lineEffect->SaveText(text);
    }
}

void LineBalloonController::SetFontColor(const LineBalloonSet& set) {
    if (_text) {
        _text->SetColor(set.FontColor);
    }
    // A style with UseOutLine off leaves an outline that was set earlier as it is.
    if (set.UseOutLine && _outLine) {
        _outLine->SetOutline(set.OutLineDistance, set.OutLineColor);
    }
}

void LineBalloonController::ChangeTextAreaSprite(const std::shared_ptr<const Sprite>& sprite) {
    SetSpriteOf(_textAreaImage, sprite);
    SetSpriteOf(_textAreaMaskImage, sprite);
}

void LineBalloonController::ChangeMakinaFont() {
    if (_text && _makinaFont) {
        _text->SetFont(*_makinaFont);
    }
}

void LineBalloonController::SetIcon(std::shared_ptr<const Sprite> sprite) {
    // WhenCreated hides this anchor until a picture is set. It is shown even if no icon has been
    // instantiated, in which case the sprite is dropped.
    ComponentEx::SetActiveSafe(_characterIconAnchor, true);
    SetSpriteOf(_iconImage, std::move(sprite));
}

void LineBalloonController::InstantiateEmotion(const Ref<Node>& prefab) {
    if (prefab && _emotionAnchor) {
        _emoAnimator = Instantiate(prefab, _emotionAnchor)->GetComponentInChildren<Animator>();
    }
}

void LineBalloonController::Play(const std::string& state) {
    PlayOn(_animator, state);
}

void LineBalloonController::SetTrigger(const std::string& name) {
    if (_animator) {
        _animator->SetTrigger(name);
    }
}

void LineBalloonController::PlayIcon(const std::string& state) {
    PlayOn(_iconAnimator, state);
}

void LineBalloonController::PlayEmotion(const std::string& state) {
    PlayOn(_emoAnimator, state);
}

bool LineBalloonController::CheckAnimationName(const std::string& name) const {
    return _animator && _animator->CurrentState().IsName(name);
}

void LineBalloonController::FinishScroll() {
    if (_animator) {
        // Normalized time 1 on layer 0 is the end of the current state, so the animation jumps
        // there instead of starting again.
        _animator->Play(_animator->CurrentState().name, 0, 1);
    }
    // This works before the entrance has reached a loop as well. IsFinished turns true only later,
    // when the effect has noticed its overrun and calls OnFinished.
    if (_lineEffect) {
        _lineEffect->FinishScroll();
    }
}

void LineBalloonController::Reverse() {
    for (const auto& part : std::array<Ref<Component>, 4>{_textAreaImage, _textAreaMaskImage, _text, _name}) {
        if (part) {
            Mirror(part->Owner());
        }
    }
}

void LineBalloonController::Mirror(const Ref<Node>& node) {
    if (node) {
        // Only the sign of x changes, so a second call undoes the first: 1 becomes -1, then 1
        // again.
        node->SetLocalScale(node->LocalScale() * Vec3(-1, 1, 1));
    }
}

void LineBalloonController::SetSpriteOf(const Ref<Image>& image, std::shared_ptr<const Sprite> sprite) {
    if (image) {
        image->SetSprite(std::move(sprite));
    }
}

void LineBalloonController::InstantiateIconUnder(const Ref<Node>& prefab, const Ref<Node>& anchor) {
    if (prefab && anchor) {
        const Ref<Node> icon = Instantiate(prefab, anchor);
        _iconImage = icon->GetComponentInChildren<Image>();
        _iconAnimator = icon->GetComponentInChildren<Animator>();
    }
}

void LineBalloonController::WhenCreated() {
    ComponentEx::SetActiveSafe(_characterIconAnchor, false);
    if (_lineEffect) {
        // This is the one place that sets _isFinished, so a balloon without an effect never
        // reports itself finished.
        _lineEffect->OnFinished = Bind(this, [this] { _isFinished = true; });
    }
}

void LineBalloonController::EachFrame() {
    // Nothing here turns the fade off again, so the sweep goes on if the animator leaves its loop
    // state.
    if (_lineEffect && HasEntered()) {
        _lineEffect->SetFade(true);
    }
    if (_isRemoveOutDisplay && RectTrans()->AnchoredPosition().y >= OutOfDisplayY) {
        Destroy(Owner());
    }
}

bool LineBalloonController::HasEntered() const {
    // Without an animator there is no entrance to wait for, and the text may fade in at once.
    return !_animator || std::ranges::any_of(LoopStates, [this](const char* name) { return CheckAnimationName(name); });
}

} // namespace Tamsel
