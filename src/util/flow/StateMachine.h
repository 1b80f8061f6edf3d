#pragma once

#include "Prelude.h"

#include <map>

namespace Tamsel {

/// Switches between named states, each a bundle of optional callbacks. TLabel is an ENUM of the owner.
template <class TLabel> class StateMachine : public Trackable {
public:
    struct State {
        Action<> OnStart;
        Action<> OnUpdate;
        Action<> OnStop;
        Routine OnCoroutine;
    };

    /// Without a host no routine is ever started.
    explicit StateMachine(Ref<Component> routineHost = nullptr) : host(std::move(routineHost)) {}

    void AddState(TLabel label, Action<> onStart = {}, Action<> onUpdate = {}, Action<> onStop = {},
                  Routine onCoroutine = {}) {
        stateDictionary[label] = std::make_shared<State>(onStart, onUpdate, onStop, onCoroutine);
    }

    /// A routine runs once, so a state that is entered again needs a fresh one.
    void ResetOnCoroutine(TLabel label, Routine routine) { stateDictionary.at(label)->OnCoroutine = routine; }

    void ChangeState(TLabel newState) {
        // A callback may drop the machine.
        const Ref<StateMachine> self = this;
        if (currentState) {
            currentState->OnStop();
        }
        if (!self) {
            return;
        }
        currentState = stateDictionary.at(newState);
        _currentLabel = newState;
        Log::Debug("<color=blue>ChangeState:{}</color>", EnumToString(newState));
        currentState->OnStart();
        if (self && host && currentState->OnCoroutine) {
            host->StartRoutine(currentState->OnCoroutine);
        }
        if (self) {
            _timer = 0;
        }
    }

    void Update(float deltaTime) {
        _timer += deltaTime;
        if (currentState) {
            currentState->OnUpdate();
        }
    }

    /// Seconds since the last change.
    float timer() const { return _timer; }
    TLabel CurrentState() const { return _currentLabel; }

    /// Changes the label only; no callback runs.
    void SetCurrentState(TLabel label) { _currentLabel = label; }

private:
    std::map<TLabel, std::shared_ptr<State>> stateDictionary;
    std::shared_ptr<State> currentState;
    Ref<Component> host;
    float _timer = 0;
    TLabel _currentLabel{};
};

} // namespace Tamsel
