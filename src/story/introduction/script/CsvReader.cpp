/*
 * Splits a text into records at line breaks outside quotes, and builds such texts from values.
 */
#include "story/introduction/script/CsvReader.h"

#include "Prelude.h"

#include <fstream>

namespace Tamsel::Introduct {

std::optional<std::string> CsvReader::ReadLine() {
    // Reading past the end is logged and leaves the reader in its ended state, with Peek at -1.
    if (_index < 0 || _source.empty()) {
        Log::Error("error");
        _source.clear();
        _index = -1;
        _line = -1;
        return std::nullopt;
    }
    std::string buffer;
    bool inQuotes = false;
    const auto size = static_cast<int32_t>(_source.size());
    bool ended = false;
    while (_index < size && !ended) {
        const char c = _source[static_cast<size_t>(_index)];
        if (c == '\n' && !inQuotes) {
            ended = true;
        } else if (c == '\r' && !inQuotes && _index + 1 < size && _source[static_cast<size_t>(_index) + 1] == '\n') {
            // Steps over the CR; the increment below then passes the LF, so the pair counts as one
            // break.
            ++_index;
            ended = true;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else {
            buffer += c;
        }
        ++_index;
    }
    // A final line break adds no empty record: for "a", LF, "b", LF the second read reaches index
    // 4 of 4 and ends the text.
    if (_index < size) {
        ++_line;
    } else {
        _source.clear();
        _index = -1;
        _line = -1;
    }
    return buffer;
}

void CsvWriter::WriteLine(const std::vector<Value>& values) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        const Value& value = values[i];
        if (value.kind == Value::Kind::Text) {
            // The quotes let the text carry line breaks through CsvReader.
            line += '"' + value.text + '"';
        } else if (value.kind == Value::Kind::Plain) {
            line += value.text;
        }
    }
    Log::Info("{}", line);
    _list.push_back(std::move(line));
}

void CsvWriter::Flush() const {
    std::ofstream file(_path, std::ios::binary | std::ios::trunc);
    for (size_t i = 0; i < _list.size(); ++i) {
        // Breaks stand only between lines, so the file has none at its end.
        if (i > 0) {
            file << "\r\n";
        }
        file << _list[i];
    }
}

} // namespace Tamsel::Introduct
