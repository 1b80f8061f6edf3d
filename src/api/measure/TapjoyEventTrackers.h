#pragma once

#include "Prelude.h"
#include "masterdata/enums/SystemEnums.h"
#include "platform/store/Store.h"

namespace Tamsel {

/// Where the offerwall's milestones and purchases go.
class ITapjoyEventTracker {
public:
    virtual ~ITapjoyEventTracker() = default;

    virtual Routine Connect(std::string vhacode) = 0;
    virtual void TrackEventNewUser(TapjoyStatus status) = 0;
    virtual void TrackPurchase(const Platform::Store::Product& product) = 0;
};

/// Reports to the offerwall's SDK, once that is connected. It connects only on the live service.
class TapjoyDeviceEventTracker final : public ITapjoyEventTracker, public Trackable {
public:
    enum class State { None, Connected, ConnectFailed };

    bool IsConnect() const { return _state == State::Connected; }

    Routine Connect(std::string vhacode) override;
    void TrackEventNewUser(TapjoyStatus status) override;
    void TrackPurchase(const Platform::Store::Product& product) override;

private:
    static const std::string& SDKKey();
    bool MayConnect() const;
    void OnConnectSuccess();
    void OnConnectFailure();

    State _state = State::None;
    std::string _vhacode;
};

/// Reports to the log alone.
class TapjoyEditorEventTracker final : public ITapjoyEventTracker {
public:
    Routine Connect(std::string) override { return {}; }
    void TrackEventNewUser(TapjoyStatus status) override;
    void TrackPurchase(const Platform::Store::Product& product) override;
};

} // namespace Tamsel
