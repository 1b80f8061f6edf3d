#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// How deep arrays and records may nest in anything that is read or written.
inline constexpr int MaxCodecDepth = 64;

/// Data that is malformed or does not fit its type. The message says where: "items[3].rarity: ...".
class CodecError : public std::exception {
public:
    explicit CodecError(std::string problem) : _problem(std::move(problem)), _message(_problem) {}

    // A codec adds the steps of the path as the error leaves them, innermost first.
    void WithinMember(std::string_view name);
    void WithinElement(size_t index);

    const char* what() const noexcept override { return _message.c_str(); }

private:
    void Within(std::string step);

    std::string _problem;
    std::string _path;
    std::string _message;
};

} // namespace Engine
