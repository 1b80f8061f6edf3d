/*
 * Declares the script commands for lines of text: a character's line with motion and face, a bare
 * line, a narration, and three commands that work on the talk display without arguments of their
 * own. The work starts in Run; the three text commands also take taps through OnTap, bind their
 * arguments in BindArgs and clean up in Dispose. The first and the narration settle for
 * themselves, through NeedsWait and IsEnd, whether and how long the script waits.
 */
#pragma once

#include "story/introduction/commands/CharacterCommands.h"

namespace Tamsel::Introduct {

ENUM(NextMotionType, int32_t, Nothing, TextEnd, MotionEnd, MotionEndWithTalk, TextEndAndMotionEnd, NextCommand);
ENUM(NextFaceType, int32_t, Nothing, TextEnd, NextCommand);

/// A character's line with its motion, face, mark and sound, and what the character does when the line ends.
class CharacterTalkFaceMotionCommand final : public CharacterCommand {
public:
    std::string Text;
    bool WaitText = false;
    bool NeedsTap = false;
    std::string Motion;
    std::string NextMotion;
    NextMotionType NextMotionType = NextMotionType::Nothing;
    bool WaitMotion = false;
    std::string Face;
    std::string NextFace;
    NextFaceType NextFaceType = NextFaceType::Nothing;
    Introduct::EmotionId Emotion = EmotionId::None;
    std::string SoundCueName;
    bool NotClear = false;

    void SetDefaultArgs(std::vector<std::string>& args) override;
    // A required tap alone does not hold the script: NeedsTap true with both wait flags false
    // gives false. NarrationCommand does count the tap.
    bool NeedsWait() const override { return WaitText || WaitMotion; }
    void Run() override;
    bool IsEnd() const override;
    void OnTap() override;
    void Dispose() override;

protected:
    void BindArgs(ArgBinder& args) override;

private:
    void OnTalked();
    void OnMotionEnded();
    void CheckNextMotion();
    void CheckNextFace();
    void Play(const std::string& motion) const;

    // Text, motion and tap can finish in any order, so each has its own mark.
    bool _finishedTalk = false;
    bool _finishedMotion = false;
    bool _finishedTap = false;
};

/// A character's bare line.
class CharacterTalkOnlyCommand final : public WaitingCommand<CharacterCommand> {
public:
    std::string Text;
    /// The line ends at a tap once its text shows whole; without it, as soon as the text shows whole.
    bool WaitTap = false;
    bool NotClear = false;

    void SetDefaultArgs(std::vector<std::string>& args) override;
    // NeedsWait and IsEnd are not overridden here; the waiting is left to the WaitingCommand base.
    void Run() override;
    void OnTap() override;
    void Dispose() override;

protected:
    void BindArgs(ArgBinder& args) override;

private:
    Routine Speak();
};

/// A line without a speaker.
class NarrationCommand final : public Command {
public:
    std::string Text;
    bool WaitText = false;
    bool NeedsTap = false;
    bool Group = false;
    bool NotClear = false;

    // Either flag is enough: with WaitText false and NeedsTap true the script still waits.
    bool NeedsWait() const override { return WaitText || NeedsTap; }
    bool IsGroup() const override { return Group; }
    void Run() override;
    bool IsEnd() const override;
    void OnTap() override;
    void Dispose() override;

protected:
    void BindArgs(ArgBinder& args) override;

private:
    Routine Speak();

    bool _finishedText = false;
    bool _finishedTap = false;
};

// Like the two commands after it, overrides only Run, so waiting, taps and ending follow the
// Command base.
class TalkShowCommand final : public Command {
public:
    void Run() override;
};

class TalkHideCommand final : public Command {
public:
    void Run() override;
};

class TalkClearCommand final : public Command {
public:
    void Run() override;
};

} // namespace Tamsel::Introduct
