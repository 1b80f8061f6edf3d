#pragma once

#include <functional>

namespace Tamsel {

/// The first entry whose `member` equals `key`, or null. The result points into `entries`.
template <class Entries, class Member, class Key> auto* FindFirst(Entries& entries, Member member, const Key& key) {
    for (auto& entry : entries) {
        if (std::invoke(member, entry) == key) {
            return &entry;
        }
    }
    return static_cast<decltype(&*entries.begin())>(nullptr);
}

} // namespace Tamsel
