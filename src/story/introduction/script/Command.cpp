/*
 * Binds a record's texts to a command's fields and manages the one routine that a command may run.
 */
#include "story/introduction/script/Command.h"

#include <stdexcept>

namespace Tamsel::Introduct {

void ArgBinder::Unsupported(const char* type) {
    Log::Error("{}", Format("Not Supported {0}.", type));
}

void Command::BindRecord(CommandId id, std::vector<std::string> args) {
    // Defaults go in first, so both the stored collection and the fields bound from it see them.
    SetDefaultArgs(args);
    _commandId = id;
    _args = ArgCollection(args);
    ArgBinder binder(_args);
    BindArgs(binder);
}

void Command::Dispose() {
    if (_behaviour && _routine) {
        _routine.Stop();
    }
    // Forgetting the handle lets StartCoroutine accept a routine again.
    _routine = {};
}

void Command::StartCoroutine(Routine routine) {
    if (_routine) {
        Log::Error("Coroutine is already running");
        return;
    }
    if (_behaviour) {
        _routine = _behaviour->StartRoutine(std::move(routine));
    }
}

void TODOCommand::Run() {
    throw std::logic_error("TODOCommand::Run is not implemented");
}

} // namespace Tamsel::Introduct
