/*
 * Script commands that hand cue names to the sound managers, wait out a timer or set the
 * permission to skip. The sound commands act once in Run, while the timer works in Update until
 * its time is spent or a permitted tap ends it.
 */
#include "story/introduction/commands/SoundCommands.h"

#include "engine/core/Time.h"
#include "sound/AmbienceManager.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "story/introduction/flow/IntroductionScene.h"

namespace Tamsel::Introduct {

void SePlayCommand::Run() {
    SeManager::Instance()->PlayIntroduction(CueName, 0);
}

void SeStopCommand::Run() {
    SeManager::Instance()->StopIntroduction(CueName);
}

void BgmPlayCommand::Run() {
    BgmManager::Instance()->PlayIntroduction(CueName);
}

void BgmStopCommand::Run() {
    BgmManager::Instance()->Stop();
}

void AllSoundStopCommand::Run() {
    SeManager::Instance()->StopAll();
    BgmManager::Instance()->Stop();
    AmbienceManager::Instance()->Stop();
}

void TimerCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Time, "時間");
    args.Arg(1, AllowSkip, "タップによるスキップの許可");
}

void TimerCommand::Update() {
    // Time is itself the countdown, so a value of 0 or less ends the command at its first Update.
    Time -= Engine::Time::Delta();
    if (Time <= 0) {
        _finished = true;
    }
}

void TimerCommand::OnTap() {
    if (AllowSkip) {
        _finished = true;
    }
}

void SkipAllowCommand::Run() {
    if (const Ref<IntroductionScenarioProcessor> processor = IntroductionScenarioProcessor::Instance()) {
        processor->IsAllowSkip = Allow;
    }
}

} // namespace Tamsel::Introduct
