#pragma once

#include "framework/auth/IVhListenerState.h"
#include "platform/publisher/VHTypes.h"

namespace KestroFW {

/// What a login that is made on the device derives from: two readings of the clock, kept in the "framework" domain.
struct DeviceIds {
    static DeviceIds LoadOrMake();

    /// The form in which one of them is shown to the server.
    static std::string Digest(const std::string& id);

    std::string serial;
    std::string token;
    bool wereStored = false;
};

/// A login state made on the device, without the publisher's SDK. It stays the same for an installation until the
/// "framework" domain is deleted.
class DefaultVhListener final : public Trackable,
                                public LoginStateProvider,
                                public IVhListenerState,
                                public VHA::IVHListener {
public:
    DefaultVhListener();

    Routine GetState(Action<const IVhListenerState&> callback) override;

    /// It asks the SDK nothing, so no result concerns it.
    void OnResult(const VHA::VHResult&) override {}

    bool IsDone() const override { return true; }
    int VhErrorCode() const override { return Succeeded; }
    VHA::VHRequestTypeTag VhRequestTag() const override { return VHA::VHRequestTypeTag::VHRequestTypeEnterQuill; }
    std::string VhResultJsonString() const override { return "{}"; }
    std::string VhMessage() const override { return "Succeeded"; }
    std::string VhSn() const override { return _vhSn; }
    std::string VhToken() const override { return _vhToken; }
    std::string VhaCode() const override { return _vhToken; }

private:
    std::string _vhSn;
    std::string _vhToken;
};

} // namespace KestroFW
