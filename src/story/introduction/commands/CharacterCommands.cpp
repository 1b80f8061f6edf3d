/*
 * Carries out the script commands that act on one stage character. Each command finds its
 * character in CharacterStorage by the bound id at the moment it acts, and does nothing to the
 * stage when that character is not loaded. Motion and move commands wait: they end through a
 * callback from the model, or set _finished themselves when no callback can come. Show, hide, face
 * and move also bring about their result in Dispose, so a command that is cut short still leaves
 * the stage as the script expects.
 */
#include "story/introduction/commands/CharacterCommands.h"

#include "engine/render/Sprite.h"
#include "sound/SeManager.h"
#include "story/introduction/flow/SceneSettings.h"

namespace Tamsel::Introduct {
namespace {

void Missing(Character character, CommandId command) {
    Log::Error("{} finds no loaded character {}", EnumToString(command), EnumToString(character));
}

} // namespace

// Looks the character up afresh on each call, so a command holds no model between Run and a later
// callback or Dispose. Those later callers pass false, which keeps a character that has gone since
// from being logged.
std::shared_ptr<CharacterModel> CharacterCommand::Model(bool report) const {
    std::shared_ptr<CharacterModel> model = CharacterStorage::Instance()->Characters[Character];
    if (!model && report) {
        // Id() is the command's own id. The effect commands declare a field named Id, but that
        // does not hide the method here, because the name is looked up in this class.
        Missing(Character, Id());
    }
    return model;
}

void CharacterLoadCommand::Run() {
    // Load reports false only when no setting names the character, so the log points at the
    // settings.
    if (!CharacterStorage::Instance()->Load(Character)) {
        Log::Error("{} finds no setting for the character {}", EnumToString(Id()), EnumToString(Character));
    }
}

void CharacterUnloadCommand::Run() {
    CharacterStorage::Instance()->Unload(Character);
}

void CharacterShowCommand::Apply(bool report) const {
    if (const auto model = Model(report)) {
        model->Show();
    }
}

// Applies the same change as Run, so the character ends up shown even if Run never came. Hide and
// face do likewise.
void CharacterShowCommand::Dispose() {
    Command::Dispose();
    Apply(false);
}

void CharacterHideCommand::Apply(bool report) const {
    if (const auto model = Model(report)) {
        model->Hide();
    }
}

void CharacterHideCommand::Dispose() {
    Command::Dispose();
    Apply(false);
}

void CharacterNameCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクターID");
    args.Arg(1, Name, "名前");
}

void CharacterNameCommand::Run() {
    if (const auto model = Model()) {
        model->SetName(Name);
    }
}

void CharacterMotionCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクターID");
    args.Arg(1, Motion, "モーション");
    args.Arg(2, NextMotion, "null以外ならMotionの終了時に別モーションを再生させる");
    args.Arg(3, Wait, "モーションの終了を待つ");
    args.Arg(4, Group, "グループ化する");
    args.Arg(5, SoundCueName, "SE");
}

void CharacterMotionCommand::Run() {
    const auto model = Model();
    if (!model) {
        // Nothing would ever end a wait for a character that is not there.
        _finished = true;
        return;
    }
    // Asked before SetMotion, because the answer depends on what the body plays now: a motion that
    // is already playing reports no end, and setting it first could change the result.
    if (model->WillReportMotionEnd(Motion)) {
        model->SetMotion(Motion, Bind(this, &CharacterMotionCommand::OnMotionEnded));
    } else {
        // The body would never say that this motion has ended: it ends now, as it would at its end.
        model->SetMotion(Motion, nullptr);
        // With a Motion the body lacks and a NextMotion of "idle", this sets "idle" and finishes
        // the command within the same Run. Without it a waiting script would stand still.
        OnMotionEnded();
    }
    // Reached on both paths above, so the sound plays even when the motion ends at once. It is
    // skipped only when the character is missing or no cue is named.
    if (!SoundCueName.empty()) {
        SeManager::Instance()->PlayIntroduction(SoundCueName);
    }
}

void CharacterMotionCommand::OnMotionEnded() {
    // The character may have been unloaded while the motion played, so it is looked up again. The
    // command finishes either way.
    if (const auto character = Model(false); character && !NextMotion.empty()) {
        character->SetMotion(NextMotion, nullptr);
    }
    _finished = true;
}

void CharacterMotionCommand::Dispose() {
    Command::Dispose();
    _finished = true;
}

void CharacterSetPositionCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクターID");
    args.Arg(1, X, "X座標");
    args.Arg(2, Y, "Y座標");
}

void CharacterSetPositionCommand::Run() {
    if (const auto model = Model()) {
        model->SetPosition(X, Y);
    }
}

void CharacterMoveCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクターID");
    args.Arg(1, X, "X座標");
    args.Arg(2, Y, "Y座標");
    args.Arg(4, Wait, "移動の終了を待つかどうか");
    args.Arg(5, Group, "グループ");
}

void CharacterMoveCommand::Dispose() {
    Command::Dispose();
    if (const auto model = Model(false)) {
        // The tween is stopped before the target is written, or it could go on moving the
        // character on later frames. A walk to X = 4 cut short at 1.5 thus ends at 4.
        model->CancelMove();
        model->Position = {X, Y};
    }
    _finished = true;
}

void CharacterMoveSpeedCommand::BindArgs(ArgBinder& args) {
    CharacterMoveCommand::BindArgs(args);
    args.Arg(3, Speed, "速度");
}

void CharacterMoveSpeedCommand::Run() {
    const auto model = Model();
    if (!model) {
        // With no model there is no walk to call the Finisher, so the wait has to end here.
        _finished = true;
        return;
    }
    model->MoveAtSpeed({X, Y}, Speed, Finisher());
}

void CharacterMoveTimeCommand::BindArgs(ArgBinder& args) {
    CharacterMoveCommand::BindArgs(args);
    args.Arg(3, Time, "時間");
}

void CharacterMoveTimeCommand::Run() {
    const auto model = Model();
    if (!model) {
        _finished = true;
        return;
    }
    model->MoveTo(X, Y, Time, Finisher());
}

void CharacterDirectionCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクターID");
    args.Arg(1, Direction, "向き");
}

void CharacterDirectionCommand::Run() {
    if (const auto model = Model()) {
        model->SetDirection(Direction);
    }
}

void CharacterShowBalloonCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクター");
    args.Arg(1, IconName, "画像名");
}

void CharacterShowBalloonCommand::Run() {
    if (const auto model = Model()) {
        model->ShowBalloon(IntroductionResources::LoadImageIcon(IconName));
    }
}

void CharacterHideBalloonCommand::Run() {
    if (const auto model = Model()) {
        model->HideBalloon();
    }
}

void CharacterOrderCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクター");
    args.Arg(1, SortingOrder, "SortingOrder");
}

void CharacterOrderCommand::Run() {
    if (const auto model = Model()) {
        // A plain number, not limited to the named orders: 500 equals CharacterHigh, and 250 is
        // passed on just the same.
        model->SetSortingOrder(SortingOrder);
    }
}

void CharacterEmotionCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクター");
    args.Arg(1, EmotionId, "エモーションID");
}

void CharacterEmotionCommand::Run() {
    if (const auto model = Model()) {
        model->SetEmotion(EmotionId);
    }
}

void CharacterFaceCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクターID");
    args.Arg(1, Face, "表情");
}

void CharacterFaceCommand::Apply(bool report) const {
    if (const auto model = Model(report)) {
        model->SetFace(Face);
    }
}

void CharacterFaceCommand::Dispose() {
    Command::Dispose();
    Apply(false);
}

void CharacterEffectShowCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクター名");
    args.Arg(1, Id, "ユニークID");
    args.Arg(2, EffectName, "エフェクト名");
    args.Arg(3, AnchorName, "アンカー名");
    args.Arg(4, X, "X座標");
    args.Arg(5, Y, "Y座標");
}

void CharacterEffectShowCommand::Run() {
    const auto model = Model();
    // Checked before the spawn, so that no effect is made without a character to hold it.
    if (!model) {
        return;
    }
    const std::shared_ptr<EffectModel> effect = EffectFactory::Spawn(Id, EffectName);
    if (!effect) {
        return;
    }
    // An empty anchor name passes a null parent and skips the anchor search.
    effect->SetParent(AnchorName.empty() ? Ref<Node>() : model->FindAnchor(AnchorName));
    effect->SetPosition(X, Y);
    model->AddEffect(effect);
}

void CharacterEffectHideCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクター名");
    args.Arg(1, Id, "ユニークID");
}

void CharacterEffectHideCommand::Run() {
    if (const auto model = Model()) {
        // Character and Id must match those of the show command, because the removal goes through
        // that one character's model.
        model->RemoveEffect(Id);
    }
}

} // namespace Tamsel::Introduct
