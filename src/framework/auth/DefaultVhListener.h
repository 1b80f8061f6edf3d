#pragma once

#include "framework/auth/IVhListenerState.h"

namespace KestroFW {

/// A login state made on the device, without the publisher's SDK. It stays the same for an installation until the
/// "framework" domain is deleted.
// TODO(platform/publisher): also be an IVHListener whose OnResult ignores the result.
class DefaultVhListener final : public Trackable, public LoginStateProvider, public IVhListenerState {
public:
    DefaultVhListener();

    Routine GetState(Action<const IVhListenerState&> callback) override;

    bool IsDone() const override { return true; }
    int VhErrorCode() const override { return Succeeded; }
    VHA::VHRequestTypeTag VhRequestTag() const override { return VHRequestTypeEnterQuill; }
    std::string VhResultJsonString() const override { return "{}"; }
    std::string VhMessage() const override { return "Succeeded"; }
    std::string VhSn() const override { return _vhSn; }
    std::string VhToken() const override { return _vhToken; }
    std::string VhaCode() const override { return _vhToken; }

private:
    static constexpr VHA::VHRequestTypeTag VHRequestTypeEnterQuill{38};

    std::string _vhSn;
    std::string _vhToken;
};

} // namespace KestroFW
