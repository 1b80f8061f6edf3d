#pragma once

#include "story/introduction/script/Command.h"

namespace Tamsel::Introduct {

/// A command that names one cue.
class CueCommand : public Command {
public:
    std::string CueName;

protected:
    void BindArgs(ArgBinder& args) override { args.Arg(0, CueName, "CueName"); }
};

class SePlayCommand final : public CueCommand {
public:
    void Run() override;
};

class SeStopCommand final : public CueCommand {
public:
    void Run() override;
};

class BgmPlayCommand final : public CueCommand {
public:
    void Run() override;
};

/// Stops whatever music plays; its cue is not used.
class BgmStopCommand final : public CueCommand {
public:
    void Run() override;
};

class AllSoundStopCommand final : public Command {
public:
    void Run() override;
};

/// Waits a time; a tap on the stage may cut it short.
class TimerCommand final : public Command {
public:
    float Time = 0;
    bool AllowSkip = false;

    bool NeedsWait() const override { return true; }
    void Run() override {}
    void Update() override;
    void OnTap() override;
    bool IsEnd() const override { return _finished; }

protected:
    void BindArgs(ArgBinder& args) override;

private:
    bool _finished = false;
};

/// Allows or forbids the skip button. One that forbids it is also where a skip stops.
class SkipAllowCommand final : public Command {
public:
    bool Allow = false;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override { args.Arg(0, Allow, "スキップ許可"); }
};

} // namespace Tamsel::Introduct
