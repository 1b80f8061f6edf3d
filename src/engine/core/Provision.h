#pragma once

#include <stdexcept>

namespace Engine {

/// What a higher layer gives a lower one at start-up, so that the lower one can call up without including it: a set
/// of getters, given whole once and asked for afterwards.
template <class Getters> class Provision {
public:
    /// Keeps `getters`; `whole` says whether every one of them is set, and a set that lacks one is refused with
    /// `lacking` as std::invalid_argument.
    void Give(const Getters& getters, bool whole, const char* lacking) {
        if (!whole) {
            throw std::invalid_argument(lacking);
        }
        _given = getters;
        _isGiven = true;
    }

    bool IsGiven() const { return _isGiven; }

    /// The getters given; before they are, std::logic_error with `missing`.
    const Getters& Get(const char* missing) const {
        if (!_isGiven) {
            throw std::logic_error(missing);
        }
        return _given;
    }

private:
    Getters _given;
    bool _isGiven = false;
};

} // namespace Engine
