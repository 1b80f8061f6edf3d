#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Introduct {

/// Reads the records of one script text. Double quotes let a field hold line breaks and are dropped; they do not
/// keep a comma from splitting fields.
class CsvReader {
public:
    explicit CsvReader(std::string source) : _source(std::move(source)) {}

    /// The next record; the last one also without a final line break. Nothing once the text has ended.
    std::optional<std::string> ReadLine();

    /// Records read so far, or -1 once the end was reached.
    int32_t Peek() const { return _line; }

private:
    std::string _source;
    int32_t _index = 0;
    int32_t _line = 0;
};

/// Collects lines of values and writes them as one script text, for the tools that make scripts.
class CsvWriter {
public:
    /// A value as the line shows it: a text in quotes, nothing for a missing one, anything else as its own text.
    struct Value {
        enum class Kind { Missing, Text, Plain };
        Kind kind = Kind::Missing;
        std::string text;

        static Value Missing() { return {}; }
        static Value Quoted(std::string text) { return {Kind::Text, std::move(text)}; }
        static Value Plain(std::string text) { return {Kind::Plain, std::move(text)}; }
    };

    explicit CsvWriter(std::string path) : _path(std::move(path)) {}

    void WriteLine(const std::vector<Value>& values);

    /// Replaces the file with every line so far, joined by CR LF.
    void Flush() const;

    const std::vector<std::string>& Lines() const { return _list; }

private:
    std::string _path;
    std::vector<std::string> _list;
};

} // namespace Tamsel::Introduct
