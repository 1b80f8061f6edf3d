#pragma once

#include <vector>

namespace Tamsel {

/// How screens read one of the player's tables. A missing key gives 0 or null, never an error.
template <class KEY, class INFO> class IUserTableRefarence {
public:
    virtual ~IUserTableRefarence() = default;

    virtual INFO operator[](const KEY& key) const = 0;
    virtual int Count() const = 0;

    // Copies, in the order of first storing, so the table may change while they are walked.
    virtual std::vector<KEY> GetKeys() const = 0;
    virtual std::vector<INFO> GetDatas() const = 0;
};

/// The store's own side of a table.
template <class KEY, class INFO> class IUserTable : public IUserTableRefarence<KEY, INFO> {
public:
    virtual void Clear() = 0;
};

} // namespace Tamsel
