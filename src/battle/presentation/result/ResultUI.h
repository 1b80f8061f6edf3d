#pragma once

#include "Prelude.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
}

namespace Tamsel::Battle {
class MemberScore;
}

namespace Tamsel::Battle::UI::Result {

/// A row of the score panel, which comes in with "In" and goes with "Out".
class ResultUIScoreBase : public Component {
    DESCRIBED(ResultUIScoreBase, Component);

public:
    /// The animator on the row's own node, found at the first use.
    Ref<Animator> RefAnimator();
    void FadeIn();
    void FadeOut();

private:
    Ref<Animator> _refAnimator;
};

/// A label and its value.
class ResultUIScore : public ResultUIScoreBase {
    DESCRIBED(ResultUIScore, ResultUIScoreBase);

public:
    void Text(const std::string& text);
    void Score(const std::string& score);

private:
    Ref<Engine::Text> _text;
    Ref<Engine::Text> _score;
};

/// A member's icon with its total and largest damage.
class ResultUICharacterScore : public ResultUIScoreBase {
    DESCRIBED(ResultUICharacterScore, ResultUIScoreBase);

public:
    void Icon(std::shared_ptr<const Sprite> icon);
    void TotalDamage(int64_t damage);
    void MaxDamage(int64_t damage);

private:
    Ref<ResultUIScore> _maxDamage;
    Ref<ResultUIScore> _totalDamage;
    Ref<Image> _icon;
};

/// A panel of the battle's score that fades in over the battle with the win or loss picture, waits for its next button
/// and fades out again row by row.
class ResultUI : public Component {
    DESCRIBED(ResultUI, Component);

public:
    NESTED_ENUM(Step, int32_t, None, FadeIn, Idle, FadeOut);

    /// When the next button is pressed.
    Action<> OnRisultUIClose;

    const Ref<AnimatorCtrl>& RefAnimator() const { return _refAnimator; }

    void FadeIn();
    void FadeOut();
    bool Fading() const { return _step == Step::FadeIn || _step == Step::FadeOut; }
    Step CurrentStep() const { return _step; }

    Ref<ResultUIScore> MakeScore(const std::string& name, const std::string& value);
    Ref<ResultUIScore> MakeScore(const std::string& name, int64_t value);
    Ref<ResultUICharacterScore> MakeCharaScore(std::shared_ptr<const Sprite> icon, const MemberScore* score);

    void catchNextButtonPush();

protected:
    void WhenCreated() override;

private:
    Routine FadeInSequence();
    Routine FadeOutSequence();

    Ref<AnimatorCtrl> _refAnimator;
    Ref<Node> _scrollNodeFolder;
    Ref<ResultUIScore> _scorePrefab;
    Ref<ResultUICharacterScore> _charaScorePrefab;
    float _inSpan = 0.2f;
    float _outSpan = 0.01f;
    UIButtonCtrl _bt;
    Ref<Node> _winImage;
    Ref<Node> _loseImage;
    std::vector<Ref<ResultUIScoreBase>> _buff;
    Step _step = Step::None;
};

} // namespace Tamsel::Battle::UI::Result
