/*
 * Plays a script batch by batch: Run passes over commands marked as skipped, forms a batch in
 * _list, runs it, waits if it asks for that, and disposes it. While Run waits, OnUpdate hands
 * frames and taps to the same _list, and Skip ends it early. Init belongs before Run, since a
 * command without a component starts no routine.
 */
#include "story/introduction/script/CommandProcess.h"

#include "story/introduction/commands/SoundCommands.h"
#include "story/introduction/stage/TouchController.h"

namespace Tamsel::Introduct {

void CommandProcess::Init(const Ref<Component>& behaviour) {
    for (const std::shared_ptr<Command>& command : _commandData->List()) {
        command->SetBehaviour(behaviour);
    }
}

// Waiting commands are joined only when neighbours are all grouped; a waiting one without Group
// plays alone. Two plain commands, two grouped waiting ones and an ungrouped waiting one form
// batches of 2, 2 and 1.
void CommandProcess::FormBatch(size_t& position, bool& waits) {
    const auto& commands = _commandData->List();
    const std::shared_ptr<Command>& first = commands[position];
    _list.push_back(first);
    waits = first->NeedsWait();
    if (first->NeedsWait() && first->IsGroup()) {
        while (position + 1 < commands.size() && commands[position + 1]->NeedsWait() &&
               commands[position + 1]->IsGroup()) {
            _list.push_back(commands[++position]);
        }
    } else if (!first->NeedsWait()) {
        while (position + 1 < commands.size() && !commands[position + 1]->NeedsWait()) {
            _list.push_back(commands[++position]);
        }
    }
}

void CommandProcess::DisposeBatch() {
    // Iterates over a copy, so the loop stays valid if a command's Dispose leads to a change of
    // _list.
    for (const std::shared_ptr<Command>& command : std::vector(_list)) {
        command->Dispose();
    }
}

Routine CommandProcess::Run() {
    // Shares ownership for the whole routine, because the reference to the list has to survive the
    // waits.
    const std::shared_ptr<CommandData> data = _commandData;
    _list.clear();
    const auto& commands = data->List();
    size_t position = 0;
    while (true) {
        while (position < commands.size() && commands[position]->IsSkipped()) {
            ++position;
        }
        if (position >= commands.size()) {
            break;
        }
        bool waits = false;
        FormBatch(position, waits);
        for (const std::shared_ptr<Command>& command : std::vector(_list)) {
            command->Run();
        }
        // A batch that does not wait is disposed directly after its commands ran, within the same
        // step.
        if (waits) {
            co_await NextFrame();
            co_await Until(
                [this] { return std::ranges::all_of(_list, [](const auto& command) { return command->IsEnd(); }); });
        }
        DisposeBatch();
        _list.clear();
        ++position;
    }
}

void CommandProcess::OnUpdate() {
    for (const std::shared_ptr<Command>& command : std::vector(_list)) {
        command->Update();
    }
    const Ref<TouchController> touch = TouchController::Instance();
    if (touch && touch->IsTouchMoment(true)) {
        for (const std::shared_ptr<Command>& command : std::vector(_list)) {
            command->OnTap();
        }
    }
}

bool CommandProcess::Skip() {
    // Run may be waiting on this batch, so its commands have to report IsEnd after Dispose, and
    // they get a second Dispose when Run resumes.
    DisposeBatch();
    for (const std::shared_ptr<Command>& command : _commandData->List()) {
        command->SetSkipped(true);
        if (const auto* barrier = dynamic_cast<const SkipAllowCommand*>(command.get()); barrier && !barrier->Allow) {
            return true;
        }
    }
    return false;
}

} // namespace Tamsel::Introduct
