#pragma once

#include "framework/auth/IVhListenerState.h"

namespace KestroFW {

/// What QuillManagerForEditor delivers.
struct ResultSet {
    int64_t vhsn = 0;
    std::string vhToken;
    std::string vhaCode;
    std::string vhsnString;
};

/// Gives tools a serial number of their own, which is kept in the "framework" domain.
class QuillManagerForEditor final : public Trackable, public IStateProvider<ResultSet> {
public:
    static QuillManagerForEditor& Instance();

    /// From 0 to 65535.
    static int64_t GenerateNewVhsn();

    Routine GetState(Action<const ResultSet&> callback) override;
};

} // namespace KestroFW
