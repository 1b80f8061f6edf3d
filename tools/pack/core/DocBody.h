#pragma once

#include "pack/core/Doc.h"

namespace Pack {

/// What the copies of a Doc share. For Doc and its reader only.
struct Doc::Body {
    enum class Kind { Scalar, List, Map };

    explicit Body(Kind bodyKind) : kind(bodyKind) {}

    Entry* Find(std::string_view key) {
        for (Entry *entry = entries.data(), *end = entry + entries.size(); entry != end; ++entry) {
            if (entry->first.size() == key.size() && entry->first == key) {
                return entry;
            }
        }
        return nullptr;
    }

    Kind kind;
    bool isQuoted = false;
    std::string text;
    std::vector<Doc> items;
    std::vector<Entry> entries;
};

} // namespace Pack
