#pragma once

#include "Prelude.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Tamsel {

/// A cut scene: a speaker's figure that sweeps in with its name and title, pauses in a loop until it is told to go
/// on, and ends in its end state, after which the story removes it.
class CutSceneCtrl : public Component {
    DESCRIBED(CutSceneCtrl, Component);

public:
    /// The figure under the anchor; its animator pauses and goes on along with the cut scene's.
    Ref<Node> Instantiate(const Ref<Node>& prefab);
    void SetName(const std::string& name);
    void SetInfo(const std::string& nickname);
    void SetNameAndInfo(const std::string& name, const std::string& nickname);

    bool IsWait() const;
    void Next();
    bool IsFinished() const { return _isFinished; }

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<Animator> _animator;
    std::string _loopAnimationName = "Loop";
    std::string _boolParamName = "Next";
    std::string _endAnimationName = "End";
    Ref<Node> _characterAnchor;
    Ref<Text> _characterName;
    Ref<Text> _characterNickname;
    Ref<Animator> _charaAnimator;
    bool _isFinished = false;
};

} // namespace Tamsel
