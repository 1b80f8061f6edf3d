#pragma once

#include "story/introduction/script/CommandData.h"
#include "story/introduction/script/IProcess.h"

namespace Tamsel::Introduct {

/// Plays one script: its commands in batches, waiting where they ask for it, with the frame's update and the
/// player's taps handed to the batch that waits. A skip passes over everything up to the next point where skipping
/// is not allowed.
class CommandProcess final : public IProcess, public Trackable {
public:
    explicit CommandProcess(std::shared_ptr<CommandData> commandData) : _commandData(std::move(commandData)) {}

    /// Binds every command to the component that runs their routines.
    void Init(const Ref<Component>& behaviour);

    Routine Run() override;
    void OnUpdate() override;
    bool Skip() override;

    /// The batch that plays now; empty between batches.
    const std::vector<std::shared_ptr<Command>>& CurrentBatch() const { return _list; }

private:
    /// Forms the batch that begins at `position` and moves `position` to its last command.
    void FormBatch(size_t& position, bool& waits);
    void DisposeBatch();

    std::shared_ptr<CommandData> _commandData;
    std::vector<std::shared_ptr<Command>> _list;
};

} // namespace Tamsel::Introduct
