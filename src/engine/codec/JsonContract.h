#pragma once

#include "engine/codec/Json.h"

#include <unordered_map>

namespace Engine::Json {

/// The members that a record has in one dialect.
struct Contract {
    struct Member {
        std::string name;
        const FieldInfo* field;
        const TypeInfo* type;
        /// The field's, kept beside the name so that reading a row seldom reaches into the field's description.
        ptrdiff_t offset;
    };

    /// References and assets have no JSON form and are left out.
    std::vector<Member> members;
};

/// One reader's or writer's way to the contracts, which are made once and shared by all threads.
class Contracts {
public:
    explicit Contracts(Dialect dialect) : _dialect(dialect) {}

    const Contract& Of(const TypeInfo& record);

private:
    Dialect _dialect;

    // So that the shared table is locked once per type, not once per record.
    std::unordered_map<const TypeInfo*, const Contract*> _seen;

    // The rows of a table are records of one type, asked for one after another.
    const TypeInfo* _lastType = nullptr;
    const Contract* _last = nullptr;
};

bool IsUntyped(const TypeInfo& type);

} // namespace Engine::Json
