/*
 * Keeps argument texts in a map ordered by position and reads them back singly, as a list or as
 * log text.
 */
#include "story/introduction/script/ArgCollection.h"

#include "engine/format/Format.h"

namespace Tamsel::Introduct {

ArgCollection::ArgCollection(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        _args[static_cast<int32_t>(i)] = args[i];
    }
}

const std::string& ArgCollection::Item(int32_t index) const {
    // Static, so the reference returned for a missing position stays valid after the call.
    static const std::string none;
    const auto found = _args.find(index);
    return found == _args.end() ? none : found->second;
}

std::vector<std::string> ArgCollection::ToArray() const {
    std::vector<std::string> texts;
    texts.reserve(_args.size());
    // The map iterates by ascending index, so the texts keep their record order.
    for (const auto& [index, text] : _args) {
        texts.push_back(text);
    }
    return texts;
}

std::string ArgCollection::ToString() const {
    std::string text;
    for (const auto& [index, arg] : _args) {
        text += Engine::Format("{0}={1},", index, arg);
    }
    return text;
}

} // namespace Tamsel::Introduct
