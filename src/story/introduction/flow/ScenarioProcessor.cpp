/*
 * Builds a queue of steps from the stage's settings and plays them in order. Init collects the
 * scripts, Preload loads them with the data and characters they need, Ready wraps each in a step,
 * and Run plays the queue until it is empty. Settings must be set before Init, and Ready relies on
 * the scripts that Init gathered. While Run waits inside a step, Update passes each frame on to
 * that same step.
 */
#include "story/introduction/flow/ScenarioProcessor.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "story/introduction/characters/CharacterModel.h"
#include "story/introduction/flow/SceneSettings.h"
#include "story/introduction/flow/UIController.h"
#include "story/introduction/script/CommandProcess.h"

namespace Tamsel::Introduct {

DESCRIBE(ScenarioProcessor) {
    FIELDS(_sceneSettings);
}

void ScenarioProcessor::Init() {
    CharacterStorage::Instance()->Init(_sceneSettings->CharacterSettings);
    UIController::Instance()->Init(*_sceneSettings);
    _scenarios.clear();
    for (const CommandCsvAsset& asset : _sceneSettings->CsvAssets) {
        // Ignored scripts drop out here, so they are neither loaded nor queued.
        if (!asset.Ignore) {
            _scenarios.push_back(std::make_shared<CommandData>(asset));
        }
    }
}

Routine ScenarioProcessor::Preload() {
    const Ref<MasterManager> masters = MasterManager::Instance();
    masters->Reload();
    co_await Until([masters] { return !masters || masters->IsMasterLoaded(); });
    co_await GameMainManager::Instance()->LoadUserData();
    co_await CharacterStorage::Instance()->Preload();
    for (const std::shared_ptr<CommandData>& scenario : _scenarios) {
        co_await scenario->Load();
    }
}

void ScenarioProcessor::Ready() {
    // Steps left from an earlier call go first, or the scripts would be queued twice.
    _processes.clear();
    for (const std::shared_ptr<CommandData>& scenario : _scenarios) {
        auto process = std::make_shared<CommandProcess>(scenario);
        process->Init(this);
        Enqueue(std::move(process));
    }
}

Routine ScenarioProcessor::Run() {
    while (!_processes.empty()) {
        _currentProcess = _processes.front();
        _processes.pop_front();
        // This second pointer keeps the step alive until its routine ends, whatever becomes of
        // _currentProcess.
        const std::shared_ptr<IProcess> step = _currentProcess;
        co_await step->Run();
    }
}

void ScenarioProcessor::Update() {
    if (const std::shared_ptr<IProcess> step = _currentProcess) {
        step->OnUpdate();
    }
}

} // namespace Tamsel::Introduct
