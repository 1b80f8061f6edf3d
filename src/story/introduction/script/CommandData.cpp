#include "story/introduction/script/CommandData.h"

#include "story/introduction/script/CsvReader.h"

#include <ranges>

namespace Tamsel::Introduct {

/// Made in the file that knows every command class. Null for an id without a class.
std::shared_ptr<Command> MakeCommand(CommandId id);

std::vector<std::string> CommandFactory::CheckArgs(std::vector<std::string> args) {
    const auto slots = static_cast<size_t>(ArgIndex::Max);
    // Three texts become 14, while a longer list keeps its length; SetDefaultArgs can therefore
    // index any of the slots.
    if (args.size() < slots) {
        args.resize(slots);
    }
    return args;
}

std::shared_ptr<Command> CommandFactory::Create(std::string_view id, std::vector<std::string> args) {
    std::optional<CommandId> parsed = ParseEnum<CommandId>(id);
    if (!parsed) {
        if (const std::optional<int32_t> number = TryParse<int32_t>(id)) {
            parsed = static_cast<CommandId>(*number);
        }
    }
    if (!parsed) {
        auto command = std::make_shared<TODOCommand>();
        command->BindRecord(CommandId::TODO, CheckArgs(std::move(args)));
        return command;
    }
    return Create(*parsed, std::move(args));
}

std::shared_ptr<Command> CommandFactory::Create(CommandId id, std::vector<std::string> args) {
    std::shared_ptr<Command> command = MakeCommand(id);
    if (!command) {
        command = std::make_shared<TODOCommand>();
        // The id changes too, so that Id() agrees with the class that was really made.
        id = CommandId::TODO;
    }
    command->BindRecord(id, CheckArgs(std::move(args)));
    return command;
}

CommandData::CommandData(const CommandCsvAsset& asset) {
    if (asset.CsvFile) {
        _text = asset.CsvFile->Text();
    }
}

void CommandData::Parse() {
    CsvReader reader(_text);
    std::vector<std::shared_ptr<Command>> list;
    (void)reader.ReadLine();
    // The record before this loop is dropped as a heading. Peek turns -1 with the last record,
    // which ends the loop before ReadLine would log an error.
    while (reader.Peek() >= 0) {
        const std::optional<std::string> record = reader.ReadLine();
        if (!record) {
            break;
        }
        std::vector<std::string> fields;
        for (const auto part : std::views::split(*record, ',')) {
            fields.emplace_back(part.begin(), part.end());
        }
        // Splitting an empty record yields no parts at all, so a blank line ends here.
        if (fields.empty()) {
            continue;
        }
        const std::string id = fields.front();
        fields.erase(fields.begin());
        std::shared_ptr<Command> command = CommandFactory::Create(id, std::move(fields));
        if (!dynamic_cast<TODOCommand*>(command.get())) {
            list.push_back(std::move(command));
        }
    }
    // Replaces the whole list, including one that was given to the constructor.
    _list = std::move(list);
}

Routine CommandData::Load() {
    Parse();
    co_await NextFrame();
}

} // namespace Tamsel::Introduct
