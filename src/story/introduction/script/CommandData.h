#pragma once

#include "Prelude.h"
#include "engine/assets/TextAsset.h"
#include "story/introduction/script/Command.h"

#include <memory>
#include <vector>

namespace Tamsel::Introduct {

/// A script as the stage's settings list it.
struct CommandCsvAsset {
    /// The processor leaves the script out.
    bool Ignore = false;
    std::shared_ptr<const TextAsset> CsvFile;

    RECORD(CommandCsvAsset, Ignore, CsvFile);
};

/// Turns a record's id and argument texts into a command.
class CommandFactory {
public:
    /// An id that is no known name or number gives a TODOCommand.
    static std::shared_ptr<Command> Create(std::string_view id, std::vector<std::string> args);
    static std::shared_ptr<Command> Create(CommandId id, std::vector<std::string> args);

    /// Pads the arguments with empty texts to the number of slots.
    static std::vector<std::string> CheckArgs(std::vector<std::string> args);
};

/// One script and the commands loaded from it.
class CommandData : public Trackable {
public:
    explicit CommandData(const CommandCsvAsset& asset);
    /// For a script that is no asset.
    explicit CommandData(std::string text) : _text(std::move(text)) {}
    /// A script whose commands were made in code, loaded already.
    explicit CommandData(std::vector<std::shared_ptr<Command>> list) : _list(std::move(list)) {}

    /// Parses the text in its first step and ends a frame later.
    Routine Load();

    /// Parses at once; Load is this and a frame.
    void Parse();

    const std::vector<std::shared_ptr<Command>>& List() const { return _list; }

private:
    std::string _text;
    std::vector<std::shared_ptr<Command>> _list;
};

} // namespace Tamsel::Introduct
