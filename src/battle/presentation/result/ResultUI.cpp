/*
 * Runs the battle's result panel: it fades in with a win or lose image, shows rows in a scroll
 * folder, and fades out again. The rows come from MakeScore and MakeCharaScore, which instantiate
 * prefabs and record each row in _buff. FadeOutSequence relies on that list to fade and destroy
 * the rows. The button raises OnRisultUIClose and is active only between the two fades once a
 * fade-in has run, while _step follows the sequence from FadeIn through Idle and FadeOut to None.
 */
#include "battle/presentation/result/ResultUI.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Wait.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Battle::UI::Result {

DESCRIBE(ResultUIScoreBase) {}

DESCRIBE(ResultUIScore) {
    OPTIONAL_FIELDS(_text, _score);
}

DESCRIBE(ResultUICharacterScore) {
    OPTIONAL_FIELDS(_maxDamage, _totalDamage, _icon);
}

DESCRIBE(ResultUI) {
    FIELDS(_refAnimator, _scrollNodeFolder, _scorePrefab, _charaScorePrefab, _bt);
    OPTIONAL_FIELDS(_inSpan, _outSpan, _winImage, _loseImage);
    METHODS(catchNextButtonPush);
}

// Looked up on first use and then kept. While none is found, each call looks again and the fades
// do nothing.
Ref<Animator> ResultUIScoreBase::RefAnimator() {
    if (!_refAnimator) {
        _refAnimator = Owner().GetComponent<Animator>();
    }
    return _refAnimator;
}

void ResultUIScoreBase::FadeIn() {
    if (const Ref<Animator> animator = RefAnimator()) {
        animator->Play("In", 0, 0);
    }
}

void ResultUIScoreBase::FadeOut() {
    if (const Ref<Animator> animator = RefAnimator()) {
        animator->Play("Out", 0, 0);
    }
}

void ResultUIScore::Text(const std::string& text) {
    if (_text) {
        _text->SetText(text);
    }
}

void ResultUIScore::Score(const std::string& score) {
    if (_score) {
        _score->SetText(score);
    }
}

void ResultUICharacterScore::Icon(std::shared_ptr<const Sprite> icon) {
    if (_icon) {
        _icon->SetSprite(std::move(icon));
    }
}

// The number goes through the nested control's own Score, so it is dropped quietly if either that
// control or its text is not set.
void ResultUICharacterScore::TotalDamage(int64_t damage) {
    if (_totalDamage) {
        _totalDamage->Score(std::to_string(damage));
    }
}

void ResultUICharacterScore::MaxDamage(int64_t damage) {
    if (_maxDamage) {
        _maxDamage->Score(std::to_string(damage));
    }
}

void ResultUI::WhenCreated() {
    _bt.SetListener(Bind(this, &ResultUI::catchNextButtonPush));
}

// Only reports the press; the panel stays until FadeOut is called.
void ResultUI::catchNextButtonPush() {
    OnRisultUIClose();
}

void ResultUI::FadeIn() {
    StartRoutine(FadeInSequence());
}

void ResultUI::FadeOut() {
    StartRoutine(FadeOutSequence());
}

Routine ResultUI::FadeInSequence() {
    _step = Step::FadeIn;
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Without a manager or a score the result is None, which leaves both images hidden.
    const BattleResult result = manager && manager->Score() ? manager->Score()->Result() : BattleResult::None;
    if (_winImage) {
        _winImage->SetActive(result == BattleResult::Win);
    }
    if (_loseImage) {
        _loseImage->SetActive(result == BattleResult::Lose);
    }
    co_await _refAnimator->PlayToEnd("FadeIn");
    MakeScore("[RECORDES]", std::string());
    // Shown only now, so that the panel can't be closed by its button during the entrance.
    _bt.SetActive(true);
    _step = Step::Idle;
    co_await NextFrame();
}

Routine ResultUI::FadeOutSequence() {
    // Hidden first, so that a second press can't arrive during the exit.
    _bt.SetActive(false);
    _step = Step::FadeOut;
    // Rows leave one after another: with an _outSpan of 0.1, three rows take 0.3 seconds before
    // the panel's own exit starts. An empty entry still takes its span. No row may be added to
    // _buff meanwhile, as the loop is suspended in the middle of it.
    for (const Ref<ResultUIScoreBase>& row : _buff) {
        if (row) {
            row->FadeOut();
        }
        co_await Seconds(_outSpan);
    }
    co_await _refAnimator->PlayToEnd("FadeOut");
    // Destroyed only after the panel's exit has ended, so the rows don't vanish while it is still
    // visible.
    for (const Ref<ResultUIScoreBase>& row : _buff) {
        if (row) {
            Destroy(row->Owner());
        }
    }
    _buff.clear();
    _step = Step::None;
    co_await NextFrame();
}

Ref<ResultUIScore> ResultUI::MakeScore(const std::string& name, const std::string& value) {
    const Ref<ResultUIScore> row = Instantiate(_scorePrefab, _scrollNodeFolder);
    row->Owner().SetLocalPosition(_scrollNodeFolder->LocalPosition());
    row->Owner().SetLocalScale(_scorePrefab->Owner().LocalScale());
    row->Text(name);
    row->Score(value);
    // A row missing from _buff would be neither faded nor destroyed by FadeOutSequence.
    _buff.push_back(row);
    return row;
}

// Plain digits without separators: 1500 becomes "1500".
Ref<ResultUIScore> ResultUI::MakeScore(const std::string& name, int64_t value) {
    return MakeScore(name, std::to_string(value));
}

// The member's own score is accepted as the rows' source; the row shows a total of 0 and no largest damage yet.
Ref<ResultUICharacterScore> ResultUI::MakeCharaScore(std::shared_ptr<const Sprite> icon, const MemberScore* /*score*/) {
    const Ref<ResultUICharacterScore> row = Instantiate(_charaScorePrefab, _scrollNodeFolder);
    row->Owner().SetPosition(_scrollNodeFolder->Position());
    row->Owner().SetLocalScale(_charaScorePrefab->Owner().LocalScale());
    row->Icon(std::move(icon));
    row->TotalDamage(0);
    // Kept in the same list as the plain score rows, through their common base, so both kinds
    // leave in the order they were made.
    _buff.push_back(row);
    return row;
}

} // namespace Tamsel::Battle::UI::Result
