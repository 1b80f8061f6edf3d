/*
 * Script commands that speak lines through the shared TalkUI, with or without a character model.
 * Run starts the text in a coroutine, taps first complete the text and then end the line, and
 * Dispose clears the balloon unless NotClear is set. The fullest command also tracks text, motion
 * and tap by separate flags, which decide both when it ends and when the next motion and face are
 * due.
 */
#include "story/introduction/commands/TalkCommands.h"

#include "sound/SeManager.h"
#include "story/introduction/flow/UIController.h"
#include "story/talk/TalkUI.h"

namespace Tamsel::Introduct {
namespace {

constexpr const char* NextLineCue = "SE1106";

Ref<TalkUI> Talk() {
    return UIController::Instance()->Talk;
}

// The script may write the word null for no clip; it counts the same as an empty name.
bool Shows(const std::string& clip) {
    return !clip.empty() && clip != "null";
}

} // namespace

// A line with motion and face

void CharacterTalkFaceMotionCommand::SetDefaultArgs(std::vector<std::string>& args) {
    const Introduct::Character character = StringEx::ToCharacter(args[0]);
    IfNullSetDefault(args[2], true);
    IfNullSetDefault(args[3], true);
    if (!CharacterEx::HasMotion(character, args[4])) {
        args[4] = CharacterEx::GetTalkMotionName(character);
    }
    if (!CharacterEx::HasMotion(character, args[5])) {
        args[5] = CharacterEx::GetIdleMotionName(character);
    }
    IfNullSetDefault(args[6], NextMotionType::TextEnd);
    IfNullSetDefault(args[7], false);
    if (!CharacterEx::HasFace(character, args[8])) {
        args[8] = CharacterEx::GetTalkFaceName(character);
    }
    if (!CharacterEx::HasFace(character, args[9])) {
        args[9] = CharacterEx::GetIdleFaceName(character);
    }
    IfNullSetDefault(args[10], NextFaceType::TextEnd);
}

void CharacterTalkFaceMotionCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクターID");
    args.Arg(1, Text, "セリフ");
    args.Arg(2, WaitText, "セリフを待つ");
    args.Arg(3, NeedsTap, "タップを待つ");
    args.Arg(4, Motion, "モーション");
    args.Arg(5, NextMotion, "次のモーション");
    args.Arg(6, NextMotionType, "次のモーションへの切り替えタイプ");
    args.Arg(7, WaitMotion, "モーションを待つ");
    args.Arg(8, Face, "表情");
    args.Arg(9, NextFace, "次の表情");
    args.Arg(10, NextFaceType, "次の表情への切替タイプ");
    args.Arg(11, Emotion, "エモーション");
    args.Arg(12, SoundCueName, "SE");
    args.Arg(13, NotClear, "次のコマンド実行時にテキストを消さない");
}

void CharacterTalkFaceMotionCommand::Run() {
    const auto model = Model();
    if (!model) {
        // Without the speaker there is nothing to place the line by: the line ends here.
        _finishedTalk = _finishedMotion = _finishedTap = true;
        return;
    }
    StartCoroutine(model->TalkAndWait(Text, Bind(this, &CharacterTalkFaceMotionCommand::OnTalked)));
    // Asked before the motion is set, as the answer decides whether a callback is passed and
    // whether WaitMotion can be met at all.
    const bool reportsEnd = Shows(Motion) && model->WillReportMotionEnd(Motion);
    if (Shows(Motion)) {
        Action<> onEnd;
        if (reportsEnd) {
            onEnd = Bind(this, &CharacterTalkFaceMotionCommand::OnMotionEnded);
        }
        model->SetMotion(Motion, std::move(onEnd));
    }
    if (Shows(Face)) {
        model->SetFace(Face);
    }
    if (Emotion != EmotionId::None && model->UI()) {
        model->SetEmotion(Emotion);
    }
    if (!SoundCueName.empty()) {
        SeManager::Instance()->PlayIntroduction(SoundCueName);
    }
    if (WaitMotion && !reportsEnd) {
        // No motion, or one whose end the body will never report: waiting for it would hold the line until a skip.
        OnMotionEnded();
    }
}

void CharacterTalkFaceMotionCommand::OnTalked() {
    _finishedTalk = true;
    CheckNextMotion();
    CheckNextFace();
}

void CharacterTalkFaceMotionCommand::OnMotionEnded() {
    _finishedMotion = true;
    CheckNextMotion();
}

void CharacterTalkFaceMotionCommand::Play(const std::string& motion) const {
    if (!Shows(motion)) {
        return;
    }
    if (const auto model = Model(false)) {
        model->SetMotion(motion, nullptr);
    }
}

// Called when the text ends, when the motion ends and from Dispose, and plays the next motion if
// its condition holds by then. OnTap does not call it, so after a tap the switch comes with
// Dispose.
void CharacterTalkFaceMotionCommand::CheckNextMotion() {
    switch (NextMotionType) {
    case NextMotionType::Nothing:
        break;
    case NextMotionType::TextEnd:
        if (_finishedTalk) {
            Play(NextMotion);
        }
        break;
    case NextMotionType::MotionEnd:
        if (_finishedMotion) {
            Play(NextMotion);
        }
        break;
    case NextMotionType::MotionEndWithTalk:
        if (_finishedMotion) {
            // If the motion ends first, the talk motion fills in, and the end of the text brings
            // NextMotion. If the text ends first, nothing changes until the motion ends, and
            // NextMotion follows directly.
            Play(_finishedTalk ? NextMotion : CharacterEx::GetTalkMotionName(Character));
        }
        break;
    case NextMotionType::TextEndAndMotionEnd:
        if (_finishedTalk && _finishedMotion) {
            Play(NextMotion);
        }
        break;
    case NextMotionType::NextCommand:
        // With NeedsTap set this is not yet true at the end of the text, so NextMotion waits for
        // Dispose.
        if (IsEnd()) {
            Play(NextMotion);
        }
        break;
    }
}

void CharacterTalkFaceMotionCommand::CheckNextFace() {
    const bool due = (NextFaceType == NextFaceType::TextEnd && _finishedTalk) ||
                     (NextFaceType == NextFaceType::NextCommand && IsEnd());
    if (!due || !Shows(NextFace)) {
        return;
    }
    if (const auto model = Model(false)) {
        model->SetFace(NextFace);
    }
}

// Only the parts that are waited for can hold the line. With WaitText and NeedsTap set and
// WaitMotion not, it ends once the text is through and a tap has come; with none set it has ended
// from the start.
bool CharacterTalkFaceMotionCommand::IsEnd() const {
    return !((WaitText && !_finishedTalk) || (WaitMotion && !_finishedMotion) || (NeedsTap && !_finishedTap));
}

// The first tap during the text shows it whole, and a later one counts as the player's tap. A line
// that needs no tap ignores both.
void CharacterTalkFaceMotionCommand::OnTap() {
    if (!NeedsTap) {
        return;
    }
    if (Talk()->IsTalking()) {
        Talk()->Skip();
        return;
    }
    _finishedTap = true;
    if (!WaitMotion) {
        _finishedMotion = true;
    }
}

void CharacterTalkFaceMotionCommand::Dispose() {
    Command::Dispose();
    if (!NotClear) {
        Talk()->Clear();
    }
    // Raised before the checks, so a line cut short still reaches its next motion and face. With
    // all three set, each motion type but Nothing leads to NextMotion.
    _finishedTalk = _finishedMotion = _finishedTap = true;
    CheckNextMotion();
    CheckNextFace();
    if (const auto model = Model(false); model && model->UI()) {
        model->UI()->ClearEmotion();
    }
    SeManager::Instance()->PlayIntroduction(NextLineCue);
}

// A bare line

void CharacterTalkOnlyCommand::SetDefaultArgs(std::vector<std::string>& args) {
    IfNullSetDefault(args[2], true);
    IfNullSetDefault(args[3], true);
}

void CharacterTalkOnlyCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクターID");
    args.Arg(1, Text, "セリフ");
    args.Arg(2, Wait, "終了を待つかどうか");
    args.Arg(3, WaitTap, "タップを待つ");
    args.Arg(4, Group, "グループ化するかどうか");
    args.Arg(5, NotClear, "次のコマンド実行時にテキストを消さない");
}

Routine CharacterTalkOnlyCommand::Speak() {
    if (const auto model = Model(false)) {
        co_await model->TalkAndWait(Text, nullptr);
    }
    // A line that waits for a tap stays until the player has read it whole; ending as soon as its last letter is shown
    // would clear it before anyone could.
    if (!WaitTap) {
        _finished = true;
    }
}

void CharacterTalkOnlyCommand::Run() {
    if (!Model()) {
        _finished = true;
        return;
    }
    StartCoroutine(Speak());
}

// Unlike the line with motion and face, this one does not ask whether a tap is awaited: once the
// text is whole, a tap ends it either way.
void CharacterTalkOnlyCommand::OnTap() {
    if (Talk()->IsTalking()) {
        Talk()->Skip();
        return;
    }
    _finished = true;
}

void CharacterTalkOnlyCommand::Dispose() {
    Command::Dispose();
    _finished = true;
    if (!NotClear) {
        Talk()->Clear();
    }
    // The character returns to idle here, whether the line ran out or was cut short.
    if (const auto model = Model(false); model && model->Player()) {
        model->Player()->SetFace(CharacterEx::GetIdleFaceName(Character));
        model->Player()->SetMotion(CharacterEx::GetIdleMotionName(Character), nullptr);
    }
    SeManager::Instance()->PlayIntroduction(NextLineCue);
}

// Narration

void NarrationCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Text, "セリフ");
    args.Arg(1, WaitText, "終了を待つかどうか");
    args.Arg(2, NeedsTap, "タップを待つ");
    args.Arg(3, Group, "グループ化するかどうか");
    args.Arg(4, NotClear, "次のコマンド実行時にテキストを消さない");
}

// Marks only the text as finished; a tap that is also needed is counted apart in IsEnd.
Routine NarrationCommand::Speak() {
    Serif serif;
    serif.Type = Serif::BalloonType::Right;
    serif.Text = Text;
    co_await Talk()->Talk(serif);
    _finishedText = true;
}

void NarrationCommand::Run() {
    StartCoroutine(Speak());
}

// With neither wait set this holds at once, and the script may go on while the text is still
// running.
bool NarrationCommand::IsEnd() const {
    return (!WaitText || _finishedText) && (!NeedsTap || _finishedTap);
}

void NarrationCommand::OnTap() {
    if (!NeedsTap) {
        return;
    }
    if (Talk()->IsTalking()) {
        Talk()->Skip();
        return;
    }
    _finishedTap = true;
}

// Raises both flags, so IsEnd holds however the narration was left. No model is reset and no cue
// is played, as there is no speaker.
void NarrationCommand::Dispose() {
    Command::Dispose();
    if (!NotClear) {
        Talk()->Clear();
    }
    _finishedTap = true;
    _finishedText = true;
}

void TalkShowCommand::Run() {
    Talk()->Show();
}

void TalkHideCommand::Run() {
    Talk()->Hide();
}

void TalkClearCommand::Run() {
    Talk()->Clear();
}

} // namespace Tamsel::Introduct
