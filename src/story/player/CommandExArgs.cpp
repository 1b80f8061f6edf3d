#include "story/player/CommandExArgs.h"

#include <charconv>

namespace Tamsel {

CommandExArgs::CommandExArgs(std::string_view text) {
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        const size_t colon = piece.find(':');
        std::optional<std::string> value;
        if (colon != std::string_view::npos) {
            // Only what lies between the first colon and the next is the value.
            const std::string_view rest = piece.substr(colon + 1);
            value = std::string(rest.substr(0, rest.find(':')));
        }
        // A later piece of the same key is the one that counts.
        _buffer[std::string(piece.substr(0, colon))] = std::move(value);
        start = end + 1;
    }
}

std::optional<std::string> CommandExArgs::operator[](const std::string& key) const {
    const auto found = _buffer.find(key);
    return found == _buffer.end() ? std::nullopt : found->second;
}

int CommandExArgs::GetInt(const std::string& key) const {
    const std::optional<std::string> value = (*this)[key];
    int number = 0;
    if (!value) {
        return 0;
    }
    const char* const end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    return error == std::errc{} && stop == end ? number : 0;
}

} // namespace Tamsel
