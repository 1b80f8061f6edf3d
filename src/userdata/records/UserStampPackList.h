#pragma once

#include "Prelude.h"

namespace Tamsel {

namespace Entities {
struct Stamp;
}

/// One page of the stamps that players send each other in a shared battle.
class UserStampPack {
public:
    struct Info {
        int16_t PackageId = 0;
        int16_t StampId = 0;

        RECORD(Info, PackageId, StampId);
    };

    const std::string& Name() const { return _name; }
    int Length() const { return static_cast<int>(_stamps.size()); }

    /// Null out of range.
    std::shared_ptr<Entities::Stamp> operator[](int id) const;

    RECORD(UserStampPack, _name, _stamps);

private:
    std::string _name;
    std::vector<Info> _stamps;
};

/// The stamp packs on offer. They come from content, not from the server.
class UserStampPackList {
public:
    int Length() const { return static_cast<int>(_packs.size()); }

    /// Null out of range.
    std::shared_ptr<const UserStampPack> operator[](int id) const {
        return id >= 0 && id < Length() ? _packs[id] : nullptr;
    }

    RECORD(UserStampPackList, _packs);

private:
    std::vector<std::shared_ptr<const UserStampPack>> _packs;
};

} // namespace Tamsel
