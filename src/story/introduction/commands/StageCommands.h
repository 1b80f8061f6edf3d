/*
 * Declares the script commands that change what stands on the stage: windows, screen layers and
 * items. The public fields are the script's arguments, filled by BindArgs before they are of use
 * to Run. Commands with an end of their own keep a flag for it, and the two fades share one base
 * that differs only in its mode.
 */
#pragma once

#include "story/introduction/script/Command.h"
#include "story/introduction/stage/ScreenUI.h"

namespace Tamsel::Introduct {

/// Opens a picture window and ends when it has opened.
class WindowOpenCommand final : public Command {
public:
    // The type is qualified because the field bears the same name, which hides it in the rest of
    // the class.
    Introduct::ImageCategory ImageCategory = ImageCategory::Monitor;
    std::string ImageName;
    void Run() override;
    bool IsEnd() const override { return _finished; }

protected:
    void BindArgs(ArgBinder& args) override;

private:
    bool _finished = false;
};

class WindowCloseCommand final : public Command {
public:
    void Run() override;
    bool IsEnd() const override { return _finished; }
    void Dispose() override;

private:
    bool _finished = false;
};

class ScreenSetTypeCommand final : public Command {
public:
    Introduct::ScreenType ScreenType = ScreenType::Back;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override { args.Arg(0, ScreenType, "スクリーン種類"); }
};

/// A fade of one screen layer. A layer that the stage lacks ends the command with nothing faded.
class ScreenFadeCommand : public WaitingCommand<Command> {
public:
    Introduct::ScreenType ScreenType = ScreenType::Back;
    float Time = 0;

    void Run() override;

protected:
    // Protected, so a fade is created only through a derived class that fixes its direction; the
    // script cannot choose it.
    explicit ScreenFadeCommand(FadeMode mode) : _mode(mode) {}
    void BindArgs(ArgBinder& args) override;

private:
    FadeMode _mode;
};

class ScreenFadeOutCommand final : public ScreenFadeCommand {
public:
    ScreenFadeOutCommand() : ScreenFadeCommand(FadeMode::FadeOut) {}
};

class ScreenFadeInCommand final : public ScreenFadeCommand {
public:
    ScreenFadeInCommand() : ScreenFadeCommand(FadeMode::FadeIn) {}
};

class ItemShowCommand final : public Command {
public:
    std::string Name;
    float X = 0;
    float Y = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

// Takes an item away by the Name under which ItemShowCommand spawned it.
class ItemHideCommand final : public Command {
public:
    std::string Name;
    void Run() override;
    void Dispose() override;

protected:
    void BindArgs(ArgBinder& args) override { args.Arg(0, Name, "名前"); }
};

} // namespace Tamsel::Introduct
