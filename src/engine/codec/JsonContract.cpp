/*
 * Works out once for each record type and dialect which members have a JSON form and what they are
 * called. Contracts::Of looks in its own caches first and goes to SharedContract, with its lock,
 * for a type it has not seen.
 */
#include "engine/codec/JsonContract.h"

#include "engine/codec/JsonValue.h"
#include "engine/format/Strings.h"

#include <map>
#include <mutex>

namespace Engine::Json {
namespace {

// A type with elements is judged by its innermost one, so a list of references has no JSON form
// either.
bool HasJsonForm(const TypeInfo& type) {
    if (type.kind == TypeKind::Reference || type.isAsset) {
        return false;
    }
    return !type.element || HasJsonForm(type.element());
}

const Contract& SharedContract(const TypeInfo& record, Dialect dialect) {
    // Derived from the types alone, so it holds from one run to the next.
    static std::map<std::pair<const TypeInfo*, Dialect>, Contract> contracts;
    static std::mutex mutex;

    const std::scoped_lock lock(mutex);
    const auto [entry, isNew] = contracts.try_emplace({&record, dialect});
    if (isNew) {
        for (const FieldInfo& field : record.fields) {
            if (HasJsonForm(field.type())) {
                std::string name = dialect == Dialect::Shared ? CamelCase(field.name) : field.name;
                entry->second.members.push_back({std::move(name), &field, &field.type(), field.offset});
            }
        }
    }
    // Still valid after the lock is released: a map's entries do not move, and one is filled only
    // when new.
    return entry->second;
}

} // namespace

std::string CamelCase(std::string_view name) {
    std::string result(name);
    for (size_t index = 0; index < name.size() && Strings::IsUpper(name[index]); ++index) {
        // In `PCId` the `I` stands before a small letter, so it is kept and the result is `pcId`.
        const bool beginsNextWord = index > 0 && index + 1 < name.size() && !Strings::IsUpper(name[index + 1]);
        if (beginsNextWord) {
            break;
        }
        result[index] = Strings::ToLower(name[index]);
    }
    return result;
}

const Contract& Contracts::Of(const TypeInfo& record) {
    if (&record == _lastType) {
        return *_last;
    }
    // A reference into the map, so that setting it below stores the contract for next time.
    const Contract*& contract = _seen[&record];
    if (!contract) {
        contract = &SharedContract(record, _dialect);
    }
    _lastType = &record;
    _last = contract;
    return *contract;
}

bool IsUntyped(const TypeInfo& type) {
    return &type == &TypeOf<JsonValue>();
}

} // namespace Engine::Json
