#pragma once

#include "story/introduction/characters/CharacterModel.h"
#include "story/introduction/script/Command.h"

namespace Tamsel::Introduct {

/// A command about one stage character, named by its first argument.
class CharacterCommand : public Command {
public:
    Character Character = Character::Velisse;

protected:
    /// The loaded character, or null, which `report` logs as a fault of the script.
    std::shared_ptr<CharacterModel> Model(bool report = true) const;
    void BindArgs(ArgBinder& args) override { args.Arg(0, Character, "キャラクター"); }
};

class CharacterLoadCommand final : public CharacterCommand {
public:
    void Run() override;
};

class CharacterUnloadCommand final : public CharacterCommand {
public:
    void Run() override;
};

class CharacterShowCommand final : public CharacterCommand {
public:
    void Run() override { Apply(true); }
    void Dispose() override;

private:
    void Apply(bool report) const;
};

class CharacterHideCommand final : public CharacterCommand {
public:
    void Run() override { Apply(true); }
    void Dispose() override;

private:
    void Apply(bool report) const;
};

class CharacterNameCommand final : public CharacterCommand {
public:
    std::string Name;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

/// Plays a motion, and ends when it has played through. One whose character is missing, or whose motion will never
/// report an end (a clip the body lacks, or the one it plays already), ends at once.
class CharacterMotionCommand final : public WaitingCommand<CharacterCommand> {
public:
    std::string Motion;
    std::string NextMotion;
    std::string SoundCueName;

    void Run() override;
    void Dispose() override;

protected:
    void BindArgs(ArgBinder& args) override;

private:
    void OnMotionEnded();
};

class CharacterSetPositionCommand final : public CharacterCommand {
public:
    float X = 0;
    float Y = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

/// Walks the character to a point; a skip, or no wait, puts it there at once. The fourth argument says how long the
/// walk takes.
class CharacterMoveCommand : public WaitingCommand<CharacterCommand> {
public:
    float X = 0;
    float Y = 0;

    void Dispose() override;

protected:
    /// The character, the point, the wait and the group.
    void BindArgs(ArgBinder& args) override;
};

class CharacterMoveSpeedCommand final : public CharacterMoveCommand {
public:
    float Speed = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CharacterMoveTimeCommand final : public CharacterMoveCommand {
public:
    float Time = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CharacterDirectionCommand final : public CharacterCommand {
public:
    Direction Direction = Direction::Left;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CharacterShowBalloonCommand final : public CharacterCommand {
public:
    std::string IconName;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CharacterHideBalloonCommand final : public CharacterCommand {
public:
    void Run() override;
};

class CharacterOrderCommand final : public CharacterCommand {
public:
    int32_t SortingOrder = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CharacterEmotionCommand final : public CharacterCommand {
public:
    Introduct::EmotionId EmotionId = EmotionId::None;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CharacterFaceCommand final : public CharacterCommand {
public:
    std::string Face;
    void Run() override { Apply(true); }
    void Dispose() override;

protected:
    void BindArgs(ArgBinder& args) override;

private:
    void Apply(bool report) const;
};

class CharacterEffectShowCommand final : public CharacterCommand {
public:
    int32_t Id = 0;
    std::string EffectName;
    std::string AnchorName;
    float X = 0;
    float Y = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CharacterEffectHideCommand final : public CharacterCommand {
public:
    int32_t Id = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

} // namespace Tamsel::Introduct
