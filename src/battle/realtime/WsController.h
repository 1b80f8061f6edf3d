#pragma once

#include "api/realtime/MessageInvocation.h"
#include "api/realtime/Requests.h"
#include "api/realtime/Responses.h"
#include "battle/realtime/Identification.h"
#include "engine/core/MainThread.h"
#include "platform/net/CertificateCheck.h"
#include "util/instances/UniqueInstanceObject.h"
#include "util/serialization/MsgPackSerializer.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class WebSocketClient;
} // namespace Platform

namespace Tamsel::Multi {

ENUM(WsState, int32_t, None, Connected, Runnnig, Disconneted, Reconnecting, ReconnectTimeout, ConnectedError);

/// The connection's state, which the main thread and the socket's thread both write, always whole.
class WsStatus {
public:
    WsState State() const { return _state; }
    void Update(WsState state) { _state = state; }

private:
    std::atomic<WsState> _state = WsState::None;
};

/// The receivers of one command. They may be added and removed from any thread.
class Subscription {
public:
    using Receiver = std::function<void(const ServerMessageInvocation&)>;

    /// A token that Remove takes.
    uint64_t Add(Receiver receiver);
    void Remove(uint64_t token);

    /// Calls every receiver in the order of adding.
    void OnReceived(const ServerMessageInvocation& frame) const;

private:
    using List = std::vector<std::pair<uint64_t, Receiver>>;

    std::atomic<std::shared_ptr<const List>> _received = std::make_shared<const List>();
    std::atomic<uint64_t> _nextToken = 1;
};

/// Something that ends what it stands for when it is disposed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Runs its action once, on the first Dispose, from whichever thread that comes.
class DisposableAction : public IDisposable {
public:
    DisposableAction() = default;
    explicit DisposableAction(std::function<void()> action);
    DisposableAction(std::function<void(std::shared_ptr<void>)> action, std::shared_ptr<void> state);
    static std::shared_ptr<DisposableAction> Empty();

    void Dispose() override { Dispose(true); }

protected:
    virtual void Dispose(bool disposing);

private:
    using Held = std::function<void(std::shared_ptr<void>)>;

    std::atomic<std::shared_ptr<const Held>> _action;
    std::shared_ptr<void> _state;
};

/// A request kept until it has left the client.
struct WebSocketRequestData {
    void Set(RequestMessageInvocation frame, std::string requestId);

    std::optional<RequestMessageInvocation> Invocation;
    std::string RequestId;

    /// Whole Unix seconds of the last attempt to send it.
    int64_t Millisecond = 0;
};

/// The fixed schedule of reconnection attempts: 2, 2, 2, 2 and 5 seconds apart, then the end. An attempt that waits
/// out its delay is bound to the schedule that set it, so a schedule replaced meanwhile makes no attempt.
class WsReconnecter : public Trackable {
public:
    WsReconnecter(std::function<void()> reconnect, std::function<void()> onFailed)
        : _reconnect(std::move(reconnect)), _onFailed(std::move(onFailed)) {}

    /// The next attempt after its delay, or the failure once all are spent. Main thread only.
    void Execute();
    void Reset() { _idx = 0; }

    /// The attempt's delay is counted by the caller's clock; for tests.
    std::function<void(float seconds, std::function<void()> then)> Delay;

    int Index() const { return _idx; }

private:
    std::function<void()> _reconnect;
    std::function<void()> _onFailed;
    std::array<int, 5> _intervalmsec = {2000, 2000, 2000, 2000, 5000};
    int _idx = 0;
};

/// The client end of the co-operative battle's channel: one WebSocket over TLS to the room's queue host, carrying
/// frames of a command id and a MessagePack body. Requests may be kept for resending and acknowledgement; frames that
/// arrive on the socket's thread are delivered on the main thread, each frame, to the receivers of their command.
class WsController : public UniqueInstanceObject<WsController> {
    DESCRIBED(WsController, Component);

public:
    static constexpr int RETRY_TIME = 10;
    static constexpr size_t ReceiveBufferSize = 1024;
    static constexpr float LivenessSeconds = 10;

    /// The message of the error that the channel makes itself when its connection breaks.
    static constexpr const char* DisconnectedMessage = "通信が切断されました";

    /// How long an open connection may leave an awaited answer unsaid before it counts as broken: a request that has
    /// left is not sent again, so the wait would otherwise last for ever.
    static constexpr float AnswerLimitSeconds = 3 * RETRY_TIME;

    ~WsController() override;

    void Connect(Identification identification, ConnectType type);

    /// Sends `message`, whose RequestId the caller has set. Kept requests are resent until they have left the client,
    /// and awaited until the server answers with their id.
    template <class T> void Send(NetWorkCommandId commandId, const T& message, bool IsRetry) {
        SendFrame(RequestMessageInvocation(commandId, _serializer.Serialize(message)), message.RequestId.value_or(""),
                  IsRetry);
    }

    /// Every frame of the command received from now on is decoded as T and handed to `onEvent` on the main thread.
    template <class T>
    std::shared_ptr<DisposableAction> AddEvent(NetWorkCommandId commandId, std::function<void(const T&)> onEvent) {
        auto decode = [this, commandId, onEvent = std::move(onEvent)](const ServerMessageInvocation& frame) {
            std::optional<T> record;
            if (!ReadBody(commandId, [&] { record.emplace(_serializer.Deserialize<T>(frame.Bytes)); })) {
                return;
            }
            if constexpr (std::is_base_of_v<Message::FixResponseBase, T>) {
                Acknowledge(record->RequestId.value_or(""));
            }
            onEvent(*record);
        };
        return AddReceiver(commandId, [this, commandId, decode = std::move(decode)](const ServerMessageInvocation& f) {
            ExecuteCallback(commandId, [&] { decode(f); });
        });
    }

    /// Closes every socket, at once.
    void Disconnect();

    /// Destroyed at the end of the frame; a receiver may call it while frames are being delivered.
    void DestroyOwn();

    WsController();

    bool IsConnected() const { return State() != WsState::None; }
    bool WaitSync() const { return !_sync.empty(); }
    WsState State() const;

    /// Once after each successful reconnection.
    std::function<void()>& OnReconnection() { return _onReconnection; }

    /// When the reconnection schedule is spent, when the connection was cut while an answer is awaited, when an
    /// awaited answer has not come within AnswerLimitSeconds, or when the owner gives the connection up.
    std::function<void()>& OnDisconnected() { return _tidyCallback; }

    /// Ends a connection on which something that the owner awaits has not come in time, as an overdue answer does.
    void GiveUp();

    /// Every Error message delivered, the one made on a broken connection too.
    Event<const Message::ErrorResponse&> OnErrorResponse;

    /// Counts the reconnection schedule's delays; by default unscaled game seconds.
    void SetDelay(std::function<void(float seconds, std::function<void()> then)> delay);

    /// Judges the server's certificate; by default the framework's pins.
    void SetCertificateCheck(Platform::CertificateCheck check);

    const std::string& EntryPointUrl() const { return _entryPointUrl; }
    size_t RequestsToResend() const { return _requestList.size(); }

protected:
    void AwakeObject() override;
    void DestoryObject() override;
    void EachFrame() override;

private:
    struct Link;

    std::shared_ptr<DisposableAction> AddReceiver(NetWorkCommandId commandId, Subscription::Receiver receiver);
    Subscription& Subscribe(NetWorkCommandId commandId);
    void SendFrame(RequestMessageInvocation frame, const std::string& requestId, bool IsRetry);
    bool Send(const std::string& bytes);
    void SendPing();
    /// The application ping's countdown, every few seconds of the frames' time while connected.
    void CountDownPings(WsState state);
    /// What the connection's state asks of this frame; false when it has given the connection up, which ends the
    /// frame's work.
    bool StepState(WsState state, const Life& life);
    void DeleteRequest(const std::string& requestId);
    void Acknowledge(const std::string& requestId);
    void ExecuteCallback(NetWorkCommandId commandId, const std::function<void()>& action);
    /// Runs the decoding of a frame's body; false when the body cannot be read, which breaks the channel.
    bool ReadBody(NetWorkCommandId commandId, const std::function<void()>& decode);
    /// A frame that cannot be read means that the server's side of the channel is broken: it ends as a connection
    /// error does, with the error message and the reconnection schedule, rather than being passed over while
    /// whoever awaits it waits for ever.
    void NoteUnreadable(std::string what);
    void BreakChannel();
    void InvokeEvent(const ServerMessageInvocation& frame);
    void CheckRetryRequest();

    /// Gives up a connection on which an awaited answer is overdue; true when it did.
    bool CheckOverdueAnswer();

    /// Delivers what has arrived; false when a frame could not be read, which drops the frames behind it.
    bool DeliverQueued();
    void Reconnect(ConnectType type);
    void SetReconnectHandler(std::function<void()> reconnect);
    void RunBackgroundWorker();
    std::unique_ptr<Platform::WebSocketClient> OpenSocket(ConnectType type, bool isAttempt, uint64_t id);
    void ReleaseRetiredSockets();
    void KeepWorkHeld();

    MsgPackSerializer _serializer;
    std::shared_ptr<Link> _link;
    std::string _entryPointUrl;
    std::optional<Identification> _identification;
    std::map<NetWorkCommandId, std::unique_ptr<Subscription>> _subscriptions;
    std::vector<WebSocketRequestData> _requestList;
    std::vector<std::string> _sync;
    std::unique_ptr<WsReconnecter> _reconnecter;
    std::function<void()> _tidyCallback = [] {};
    std::function<void()> _onReconnection = [] {};
    std::function<void(float, std::function<void()>)> _delay;
    Platform::CertificateCheck _certificateCheck;
    std::shared_ptr<DisposableAction> _errorSubscription;
    std::optional<BackgroundWork> _awaiting;
    float _pinSendSpanSec = 4;
    float _pingSpan = 0;

    /// Unscaled seconds of an open connection since the last acknowledgement, while one is awaited.
    float _awaitedFor = 0;
    float _ungreetedFor = 0;

    /// Why the frame being delivered could not be read, until the channel has been broken for it.
    std::optional<std::string> _unreadable;
};

} // namespace Tamsel::Multi
