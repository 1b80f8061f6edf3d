#pragma once

#include "Prelude.h"

namespace VHA {
enum class VHRequestTypeTag : int32_t;
}

namespace KestroFW {

/// Who the player is to the publisher's SDK, and whether its login worked.
class IVhListenerState {
public:
    // The error codes that the framework tells apart.
    static constexpr int Succeeded = 0;
    static constexpr int UnderMaintenance = -9;
    static constexpr int NoNetwork = 10009;

    virtual ~IVhListenerState() = default;

    virtual bool IsDone() const = 0;
    virtual int VhErrorCode() const = 0;
    virtual VHA::VHRequestTypeTag VhRequestTag() const = 0;
    virtual std::string VhResultJsonString() const = 0;
    virtual std::string VhMessage() const = 0;

    /// The player's serial number.
    virtual std::string VhSn() const = 0;
    virtual std::string VhToken() const = 0;

    /// The account code.
    virtual std::string VhaCode() const = 0;
};

/// The state of a login that nobody was asked for.
class NullVhListenerState final : public IVhListenerState {
public:
    bool IsDone() const override { return false; }
    int VhErrorCode() const override { return Succeeded; }
    VHA::VHRequestTypeTag VhRequestTag() const override { return {}; }
    std::string VhResultJsonString() const override { return {}; }
    std::string VhMessage() const override { return {}; }
    std::string VhSn() const override { return {}; }
    std::string VhToken() const override { return {}; }
    std::string VhaCode() const override { return {}; }
};

/// Delivers a state that may take some frames to obtain.
template <class T> class IStateProvider {
public:
    virtual ~IStateProvider() = default;

    /// Has called `callback` once by the time it ends.
    virtual Routine GetState(Action<const T&> callback) = 0;
};

using LoginStateProvider = IStateProvider<IVhListenerState>;

/// The host of the login service, which is one for the whole application.
const std::string& GetIssuer();

} // namespace KestroFW
