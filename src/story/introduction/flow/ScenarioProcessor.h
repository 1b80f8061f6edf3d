#pragma once

#include "Prelude.h"
#include "engine/scene/Scenes.h"
#include "story/introduction/script/CommandData.h"
#include "story/introduction/script/IProcess.h"

#include <deque>

namespace Tamsel::Introduct {

class SceneSettings;

/// Plays a stage's steps one after another: a step for each of its scripts, and whatever its kind adds.
class ScenarioProcessor : public Component {
    DESCRIBED(ScenarioProcessor, Component);

public:
    virtual void Init();
    virtual Routine Preload();
    virtual void Ready();
    Routine Run();
    void Update();

    const std::shared_ptr<const SceneSettings>& Settings() const { return _sceneSettings; }
    void SetSettings(std::shared_ptr<const SceneSettings> settings) { _sceneSettings = std::move(settings); }
    const std::shared_ptr<IProcess>& CurrentProcess() const { return _currentProcess; }
    const std::deque<std::shared_ptr<IProcess>>& Processes() const { return _processes; }

protected:
    void Enqueue(std::shared_ptr<IProcess> process) { _processes.push_back(std::move(process)); }

    std::shared_ptr<const SceneSettings> _sceneSettings;
    std::deque<std::shared_ptr<IProcess>> _processes;
    std::shared_ptr<IProcess> _currentProcess;
    std::vector<std::shared_ptr<CommandData>> _scenarios;

private:
    void EachFrame() override { Update(); }
};

/// ScenarioProcessor for the stage kind T, reached as T::Instance().
template <class T> class BaseScenarioProcessor : public ScenarioProcessor {
public:
    static Ref<T> Instance() { return Scenes::FindComponent<T>(); }
};

} // namespace Tamsel::Introduct
