#pragma once

#include "story/introduction/script/IProcess.h"

namespace Engine {
class Animator;
class Button;
class InputField;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class UIButtonCtrl;
} // namespace Tamsel

namespace Tamsel::Introduct {

/// Where the player types a name for the server to keep. The client checks nothing in the name: the field's settings
/// and the server decide what it may be.
class NameEntryUI final : public Component {
    DESCRIBED(NameEntryUI, Component);

public:
    static constexpr const char* AnimationNameOpen = "Open";
    static constexpr const char* AnimationNameClose = "Close";

    void Init();
    void OnPush() { _isOk = true; }
    /// From the end of the closing animation.
    void OnAnimationEnd(std::string animationName);

    /// Opens, waits for a name that the server keeps, and closes. A name that the server refuses, or an answer
    /// that brings no name, is said and asked for again.
    Routine ShowAndWaitInput();

    /// The server refused the name just sent; true when a name was being sent.
    bool OnRefused();
    bool IsSending() const { return _result && *_result == Result::Sending; }
    const Ref<InputField>& Input() const { return _inputField; }

private:
    enum class Result { Sending, Kept, Failed, Refused };

    Ref<Animator> _animator;
    Ref<InputField> _inputField;
    Ref<Button> _okButton;
    bool _isOk = false;
    bool _finished = false;
    std::shared_ptr<Result> _result;
};

/// Asks whether the prologue is to be played.
class ProloguePlayConfirmWindow final : public Component {
    DESCRIBED(ProloguePlayConfirmWindow, Component);

public:
    void Init();
    void Open(Action<bool> onClose);
    void Close(bool result);

private:
    Ref<Button> _yesButton;
    Ref<Button> _noButton;
    Ref<AnimatorCtrl> _animator;
    Action<bool> _onClose;
    Subscription _yes;
    Subscription _no;
    bool _closing = false;
};

/// The introduction's last step: the name, the question of the prologue, and the closing lines.
class NameEntryProcess final : public IProcess, public Trackable {
public:
    Routine Run() override;
    void OnUpdate() override;
    /// A skip stops here and changes nothing.
    bool Skip() override { return true; }

    /// The main character says `text`, and the player taps once the line shows whole.
    Routine Talk(std::string text);

    static constexpr const char* DepartureLine =
        "ソレではいよいよ、ヴェリスとユカイなナカマたちの\nダイボウケンのハジマリデース！";

private:
    bool _finished = false;
};

} // namespace Tamsel::Introduct
