/*
 * Keeps processes by integer key and a stack of visited nodes, the last of which is current.
 * MoveTo readies a process without beginning it, so the owner must call Begin once the move has
 * finished. Frame updates reach the current process alone, while scene events go to every
 * registered one.
 */
#include "app/process/ProcessManager.h"

#include <algorithm>

namespace Tamsel {

Ref<BasseProcess> ProcessManager::ProcessOf(const std::shared_ptr<const ProcessNode>& node) {
    return node ? node->_process : nullptr;
}

void ProcessManager::Register(int key, const Ref<BasseProcess>& process) {
    // A rejected process is not given this manager either. A null process still takes its key, and
    // can be moved to without anything being called on it.
    if (_list.contains(key)) {
        return;
    }
    _list[key] = std::make_shared<ProcessNode>(key, process);
    if (process) {
        process->_manager = this;
    }
}

std::shared_ptr<ProcessManager::ProcessNode> ProcessManager::Find(int key) const {
    const auto found = _list.find(key);
    return found == _list.end() ? nullptr : found->second;
}

Routine ProcessManager::MoveTo(int key) {
    const std::shared_ptr<ProcessNode> next = Find(key);
    if (!next) {
        co_return;
    }
    // With 1, 2, 3 stacked, moving to 1 leaves just 1. Moving to the top process keeps the stack
    // and readies it again.
    if (const auto visited = std::ranges::find(_stack, next); visited != _stack.end()) {
        _stack.erase(visited + 1, _stack.end());
    } else {
        // Read before the push, which changes what CurrentProc returns. End then runs with the new
        // node on top, so the old process no longer counts as current.
        const Ref<BasseProcess> old = CurrentProc();
        _stack.push_back(next);
        if (old) {
            old->End();
        }
    }
    if (!next->_process) {
        co_return;
    }
    if (!next->_initialized) {
        co_await next->_process->StartUp();
        // Set only after StartUp has finished, so a move stopped halfway runs it again next time.
        next->_initialized = true;
    }
    co_await next->_process->Ready();
}

Routine ProcessManager::Befor() {
    // StackID is the count less one, so the last process is never popped: with A, B the id is 1
    // and A begins again, without Ready; with A alone it is 0 and nothing happens.
    if (StackID() < 1) {
        co_return;
    }
    CallCurrent(&BasseProcess::End);
    if (!_stack.empty()) {
        _stack.pop_back();
    }
    Begin();
}

void ProcessManager::Begin() {
    CallCurrent(&BasseProcess::Begin);
}

void ProcessManager::update() {
    CallCurrent(&BasseProcess::UpdateProcess);
}

void ProcessManager::lateUpdate() {
    CallCurrent(&BasseProcess::LateUpdateProcess);
}

void ProcessManager::End() {
    CallCurrent(&BasseProcess::End);
    _stack.clear();
}

void ProcessManager::Overwritten() {
    CallAll(&BasseProcess::Overwritten);
}

void ProcessManager::Pause() {
    CallAll(&BasseProcess::Pause);
}

Routine ProcessManager::Resume(ParamArgumentsPtr args) {
    // Walks a copy, because a process may be registered while a Resume is being awaited.
    for (const auto registered = _list; const auto& [key, node] : registered) {
        if (node->_process) {
            co_await node->_process->Resume(args);
        }
    }
}

void ProcessManager::CallCurrent(void (BasseProcess::*operation)()) const {
    if (const Ref<BasseProcess> process = CurrentProc()) {
        (*process.*operation)();
    }
}

void ProcessManager::CallAll(void (BasseProcess::*operation)()) const {
    for (const auto& [key, node] : _list) {
        if (node->_process) {
            (*node->_process.*operation)();
        }
    }
}

} // namespace Tamsel
