/*
 * Runs the realtime connection: opens sockets, queues what arrives, delivers it to subscribers,
 * sends kept requests again and reconnects after a failure. Socket threads work on the shared
 * Link, where they append frames and change the status; EachFrame reads that status and acts on
 * it. Link has one lock for its queue and another for its sockets, and code that needs both takes
 * the queue's first. Replaced sockets are set aside and destroyed later with no lock held. Connect
 * must come before Reconnect, which does nothing without an identification.
 */
#include "battle/realtime/WsController.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/codec/CodecError.h"
#include "engine/core/Time.h"
#include "engine/routine/Timers.h"
#include "framework/Orvane.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/ResultCode.h"
#include "platform/net/WebSocket.h"

#include <condition_variable>
#include <set>
#include <thread>

namespace Tamsel::Multi {
namespace {

// Built in wire form, so that a lost connection reaches the Error receivers through the same queue
// and decoding as a frame from the server.
std::string ErrorFrame() {
    Message::ErrorResponse error;
    error.Message = WsController::DisconnectedMessage;
    error.ResultCode = ResultCode::Error;
    return RequestMessageInvocation(NetWorkCommandId::Error, MsgPackSerializer().Serialize(error)).Message;
}

} // namespace

// --- Subscription and DisposableAction ---

uint64_t Subscription::Add(Receiver receiver) {
    // The list is never changed in place: a grown copy is swapped in, so OnReceived can walk its
    // own snapshot without a lock. If another change gets in first, the exchange reloads `current`
    // and the copy is made again.
    const uint64_t token = _nextToken++;
    std::shared_ptr<const List> current = _received.load();
    std::shared_ptr<const List> next;
    do {
        auto grown = std::make_shared<List>(*current);
        // Copied rather than moved, because a failed exchange runs the loop again and needs the
        // receiver once more.
        grown->emplace_back(token, receiver);
        next = std::move(grown);
    } while (!_received.compare_exchange_weak(current, next));
    return token;
}

// A token that is unknown or already removed leaves the list's contents as they were.
void Subscription::Remove(uint64_t token) {
    std::shared_ptr<const List> current = _received.load();
    std::shared_ptr<const List> next;
    do {
        auto shrunk = std::make_shared<List>(*current);
        std::erase_if(*shrunk, [token](const auto& entry) { return entry.first == token; });
        next = std::move(shrunk);
    } while (!_received.compare_exchange_weak(current, next));
}

void Subscription::OnReceived(const ServerMessageInvocation& frame) const {
    // The snapshot holds its receivers for the whole loop. One added during delivery first hears
    // the next frame, and one removed during delivery may still get this one.
    const std::shared_ptr<const List> receivers = _received.load();
    for (const auto& [token, receiver] : *receivers) {
        receiver(frame);
    }
}

// Keeps the plain action as the state of a small caller function, so that Dispose has one form to
// run for both constructors.
DisposableAction::DisposableAction(std::function<void()> action)
    : _action(std::make_shared<const Held>(
          [](const std::shared_ptr<void>& state) { (*std::static_pointer_cast<std::function<void()>>(state))(); })),
      _state(std::make_shared<std::function<void()>>(std::move(action))) {}

DisposableAction::DisposableAction(std::function<void(std::shared_ptr<void>)> action, std::shared_ptr<void> state)
    : _action(std::make_shared<const Held>(std::move(action))), _state(std::move(state)) {}

std::shared_ptr<DisposableAction> DisposableAction::Empty() {
    static const auto empty = std::make_shared<DisposableAction>([] {});
    return empty;
}

void DisposableAction::Dispose(bool disposing) {
    if (!disposing) {
        return;
    }
    static const auto nothing = std::make_shared<const Held>([](const std::shared_ptr<void>&) {});
    // Swapping before the call makes the action run at most once: a second Dispose, even from
    // within the action, finds the one that does nothing.
    const std::shared_ptr<const Held> action = _action.exchange(nothing);
    if (action) {
        (*action)(_state);
    }
}

void WebSocketRequestData::Set(RequestMessageInvocation frame, std::string requestId) {
    Invocation = std::move(frame);
    RequestId = std::move(requestId);
    // The moment from which CheckRetryRequest counts.
    Millisecond = KestroFW::Orvane::Get_TimeStamp();
}

// Each call uses up one interval and then makes one attempt; a failed attempt calls it again. With
// intervals of 1000 and 3000 the first call waits 1 s, the second 3 s, and the third reports
// failure and sets the count back to 0.
void WsReconnecter::Execute() {
    Log::Info("[WsReconnect] start _idx:{}", _idx);
    if (_idx < static_cast<int>(_intervalmsec.size())) {
        const float seconds = static_cast<float>(_intervalmsec[static_cast<size_t>(_idx)]) / 1000;
        Delay(seconds, Bind(this, [this] {
                  Log::Info("[WsReconnect] action _idx:{}", _idx);
                  // Moved on before the attempt, so that a failure coming straight back takes the
                  // next interval and not the same one.
                  ++_idx;
                  _reconnect();
              }));
    } else {
        Log::Info("[WsReconnect] end _idx:{}", _idx);
        _idx = 0;
        _onFailed();
    }
}

// --- What the socket threads share with the main thread ---

struct WsController::Link {
    WsStatus status;

    /// The receive lock: frames that have arrived and are not yet delivered, oldest first.
    std::mutex _messageLockObj;
    std::deque<std::string> _queuedMessages;
    /// The socket that sent a frame that could not be read: whatever else it sends is dropped as it comes. 0 for none.
    uint64_t silencedId = 0;

    /// Guards the sockets and which of them is which.
    std::mutex socketsLock;
    std::unique_ptr<Platform::WebSocketClient> _webSocket;
    std::unique_ptr<Platform::WebSocketClient> _socketTemporary;
    // Sockets that others have replaced. They wait here because destroying one under the sockets'
    // lock could wait for a thread that is itself waiting for that lock.
    std::vector<std::unique_ptr<Platform::WebSocketClient>> retired;
    // Ids start at 1, so a 0 here or in temporaryId matches no socket, and late open, close and
    // failure callbacks are ignored.
    uint64_t liveId = 0;
    uint64_t temporaryId = 0;
    uint64_t nextId = 1;
    // Sockets whose failure has been handled, so that a second failure or the close that follows
    // is not reported again.
    std::set<uint64_t> failed;

    // Set on a socket thread when an attempt succeeds; EachFrame takes it back and tells the
    // reconnection handler once.
    std::atomic<bool> reconnected = false;
    // The live socket closed without a failure and without Disconnect; StepState decides whether
    // the owner has to hear of it.
    std::atomic<bool> closedUnasked = false;
    // True from the opening of a socket until its first message, its close or its failure.
    // KeepWorkHeld and the greeting limit both go by it.
    std::atomic<bool> connecting = false;

    /// Posted to the main thread when a reconnection attempt fails; it does nothing once the controller is gone.
    Action<> attemptFailed;

    /// The socket-level ping goes by the clock on the wall, on a thread of its own: at once, and then every few
    /// seconds while the live socket is open, however slowly the frames come, so that the socket's liveness check,
    /// which also counts on the wall, holds for as long as the server answers. The pong is not waited for.
    std::jthread pinger;

    void StartPinging(std::chrono::milliseconds interval) {
        // A later Connect finds the thread running and leaves it, with its interval, as it is.
        if (pinger.joinable()) {
            return;
        }
        pinger = std::jthread([this, interval](const std::stop_token& stop) {
            std::mutex idle;
            std::condition_variable_any wake;
            std::unique_lock lock(idle);
            while (!stop.stop_requested()) {
                PingLiveSocket();
                // The predicate is constantly false, so the wait ends by the interval or by the
                // stop request, which wakes it at once and spares StopPinging a full interval.
                wake.wait_for(lock, stop, interval, [] { return false; });
            }
        });
    }

    void StopPinging() {
        pinger.request_stop();
        if (pinger.joinable()) {
            pinger.join();
        }
    }

    void PingLiveSocket() {
        if (status.State() != WsState::Connected) {
            return;
        }
        const std::scoped_lock guard(socketsLock);
        if (_webSocket) {
            _webSocket->Ping();
        }
    }

    /// Each frame of the batch, whole, behind those that came before; nothing else happens on the socket's thread.
    void OnMessage(uint64_t id, std::vector<std::string> batch) {
        const std::scoped_lock guard(_messageLockObj);
        if (id == silencedId) {
            return;
        }
        for (std::string& frame : batch) {
            _queuedMessages.push_back(std::move(frame));
        }
        // The server speaks first, so the opening is over with its greeting.
        connecting = false;
    }

    static void OnPinged() { Log::Debug("pinged from server."); }

    void Append(std::string frame) {
        const std::scoped_lock guard(_messageLockObj);
        _queuedMessages.push_back(std::move(frame));
    }

    void OnConnect(uint64_t id) {
        const std::scoped_lock guard(socketsLock);
        // A socket that has been replaced or disconnected may still report success late, and must
        // not mark the connection as up.
        if (id == liveId) {
            Log::Info("ws connected");
            status.Update(WsState::Connected);
        }
    }

    void OnReconnected(uint64_t id) {
        const std::scoped_lock guard(socketsLock);
        if (id != temporaryId) {
            return;
        }
        Log::Info("OnReconnect");
        // The old socket is kept until an attempt succeeds and is then retired, not destroyed,
        // since this runs with the sockets' lock held.
        if (_webSocket) {
            retired.push_back(std::move(_webSocket));
        }
        _webSocket = std::move(_socketTemporary);
        liveId = id;
        temporaryId = 0;
        status.Update(WsState::Connected);
        reconnected = true;
    }

    void OnClosed(uint64_t id, const std::string& reason) {
        Log::Info("webSocket closed:{}", reason);
        const std::scoped_lock guard(socketsLock);
        // A socket that has failed already, or that another has replaced, no longer speaks for the connection.
        if (failed.contains(id) || (id != liveId && id != temporaryId)) {
            return;
        }
        connecting = false;
        // Only the live socket's close counts as unasked. An attempt that closes just takes the
        // status back to None.
        if (id == liveId && status.State() != WsState::None) {
            closedUnasked = true;
        }
        status.Update(WsState::None);
    }

    void OnConnectedError(uint64_t id, const std::string& error) {
        {
            // This lock is released before Append takes the receive lock. Delivery takes the two
            // in the opposite order, so holding both here could deadlock.
            const std::scoped_lock guard(socketsLock);
            if (id != liveId || failed.contains(id)) {
                return;
            }
            failed.insert(id);
            connecting = false;
        }
        Log::Warning("OnConnectError 来たよ: {}", error);
        // The error is queued before the state changes: a frame that finds the connection down delivers it, rather
        // than finding nothing to deliver and going on to reconnect.
        Append(ErrorFrame());
        if (status.State() != WsState::Disconneted) {
            status.Update(WsState::Disconneted);
        }
    }

    void OnReconnectedError(uint64_t id, const std::string& error) {
        {
            const std::scoped_lock guard(socketsLock);
            if (id != temporaryId || failed.contains(id)) {
                return;
            }
            failed.insert(id);
            connecting = false;
        }
        Log::Warning("OnReconnectError: {}", error);
        // The retry uses the controller and its timers, so it is handed to the main thread. The
        // action is copied, which lets the posted task run without Link.
        MainThread::Post([next = attemptFailed] { next(); });
    }
};

// --- The controller ---

WsController::WsController() : _link(std::make_shared<Link>()) {}

WsController::~WsController() {
    // Stopped and joined first, so that no ping goes out while the sockets are being taken down.
    _link->StopPinging();
    // Sockets end before anything their threads might still reach.
    Disconnect();
    ReleaseRetiredSockets();
    std::unique_ptr<Platform::WebSocketClient> _webSocket;
    std::unique_ptr<Platform::WebSocketClient> _socketTemporary;
    {
        // The sockets are moved to the locals above and destroyed after this lock is released, so
        // that a callback waiting for it can finish.
        const std::scoped_lock guard(_link->socketsLock);
        _webSocket = std::move(_link->_webSocket);
        _socketTemporary = std::move(_link->_socketTemporary);
    }
}

WsState WsController::State() const {
    return _link->status.State();
}

void WsController::AwakeObject() {
    _tidyCallback = Bind(this, [] {
        if (const Ref<GameSceneManager> scenes = GameSceneManager::Instance()) {
            scenes->MoveNextScene(SceneID::Home, nullptr, true);
        }
    });
    // Counts unscaled time, because the waits between attempts must go on even while game time
    // stands still.
    _delay = Bind(this, [this](float seconds, std::function<void()> then) {
        AfterUnscaledSeconds(seconds, Bind(this, [then] { then(); })).UntilDestroyed(*this);
    });
    // Schedules the next attempt after a failed one, or reports the timeout when the intervals are
    // used up.
    _link->attemptFailed = Bind(this, [this] {
        if (_reconnecter) {
            _reconnecter->Execute();
        }
    });
    _errorSubscription = AddEvent<Message::ErrorResponse>(
        NetWorkCommandId::Error, [this](const Message::ErrorResponse& error) { OnErrorResponse(error); });
}

void WsController::DestoryObject() {
    _pingSpan = 0;
    OnErrorResponse.Clear();
    Disconnect();
}

void WsController::SetDelay(std::function<void(float, std::function<void()>)> delay) {
    _delay = std::move(delay);
}

void WsController::SetCertificateCheck(Platform::CertificateCheck check) {
    _certificateCheck = std::move(check);
}

void WsController::Connect(Identification identification, ConnectType type) {
    _entryPointUrl = fmt::format("wss://{}/tamsel", identification.QueueHost);
    Log::Info("EntryPointUrl:{}", _entryPointUrl);
    _identification = std::move(identification);
    // Requests of an earlier connection are dropped: they are neither sent again nor waited for.
    _requestList.clear();
    _sync.clear();
    {
        const std::scoped_lock guard(_link->socketsLock);
        // A new id makes the late callbacks of the replaced socket mismatch liveId, so they cannot
        // change the new connection's status.
        const uint64_t id = _link->nextId++;
        if (_link->_webSocket) {
            _link->retired.push_back(std::move(_link->_webSocket));
        }
        _link->liveId = id;
        // Set before the socket opens, because its first message, close or failure clears it and
        // may come at once on another thread.
        _link->connecting = true;
        _link->closedUnasked = false;
        _link->_webSocket = OpenSocket(type, false, id);
    }
    // Running out of attempts just sets a status, through Link and not the controller; StepState
    // gives the connection up in the frames that follow.
    _reconnecter = std::make_unique<WsReconnecter>(Bind(this, [this] { Reconnect(ConnectType::Reconnect); }),
                                                   [link = _link] { link->status.Update(WsState::ReconnectTimeout); });
    // Looks `_delay` up at the time of the call, so a later SetDelay still takes effect.
    _reconnecter->Delay = [this](float seconds, std::function<void()> then) { _delay(seconds, std::move(then)); };
    RunBackgroundWorker();
    _pingSpan = _pinSendSpanSec;
    KeepWorkHeld();
}

// Puts a new reconnecter in place, counting from the first interval. A later Connect replaces it
// with the one that opens sockets.
void WsController::SetReconnectHandler(std::function<void()> reconnect) {
    _reconnecter = std::make_unique<WsReconnecter>(std::move(reconnect),
                                                   [link = _link] { link->status.Update(WsState::ReconnectTimeout); });
    _reconnecter->Delay = [this](float seconds, std::function<void()> then) { _delay(seconds, std::move(then)); };
}

// The socket-level ping: at once, and then every few seconds by the clock for as long as the controller lives.
void WsController::RunBackgroundWorker() {
    _link->StartPinging(std::chrono::milliseconds(static_cast<int>(_pinSendSpanSec * 1000)));
}

// Both callers hold the sockets' lock, so a callback that comes at once waits until the socket is
// stored under its id. The headers are made anew each time, which gives each attempt its own
// session id.
std::unique_ptr<Platform::WebSocketClient> WsController::OpenSocket(ConnectType type, bool isAttempt, uint64_t id) {
    Platform::WebSocketOptions options{
        .url = _entryPointUrl,
        .receiveBufferSize = ReceiveBufferSize,
        .headers = _identification->CreateHeader(_entryPointUrl, type),
        .certificateCheck = _certificateCheck ? _certificateCheck : KestroFW::Orvane::CreateCertificateHandler(),
    };
    // Link owns the sockets, and the sockets own these callbacks; a strong reference would close
    // the circle and keep them all alive.
    const std::weak_ptr<Link> weak = _link;
    Platform::WebSocketEvents events{
        .connected =
            [weak, id, isAttempt] {
                if (const auto link = weak.lock()) {
                    isAttempt ? link->OnReconnected(id) : link->OnConnect(id);
                }
            },
        .messages =
            [weak, id](std::vector<std::string> batch) {
                if (const auto link = weak.lock()) {
                    link->OnMessage(id, std::move(batch));
                }
            },
        .pinged = [] { Link::OnPinged(); },
        .closed =
            [weak, id](const std::string& reason) {
                if (const auto link = weak.lock()) {
                    link->OnClosed(id, reason);
                }
            },
        .failed =
            [weak, id, isAttempt](const std::string& error) {
                if (const auto link = weak.lock()) {
                    isAttempt ? link->OnReconnectedError(id, error) : link->OnConnectedError(id, error);
                }
            },
    };
    return std::make_unique<Platform::WebSocketClient>(std::move(options), std::move(events));
}

void WsController::Reconnect(ConnectType type) {
    if (!_identification) {
        return;
    }
    const std::scoped_lock guard(_link->socketsLock);
    const uint64_t id = _link->nextId++;
    // An attempt still under way gives way to the new one. The live socket is left alone until the
    // new attempt succeeds.
    if (_link->_socketTemporary) {
        _link->retired.push_back(std::move(_link->_socketTemporary));
    }
    _link->temporaryId = id;
    _link->connecting = true;
    _link->_socketTemporary = OpenSocket(type, true, id);
}

void WsController::Disconnect() {
    {
        const std::scoped_lock guard(_link->socketsLock);
        for (const auto* socket : {&_link->_webSocket, &_link->_socketTemporary}) {
            if (*socket) {
                (*socket)->Close();
            }
        }
        // Their closes are this side's own, and report nothing.
        _link->liveId = 0;
        _link->temporaryId = 0;
        _link->connecting = false;
    }
    _link->closedUnasked = false;
    // None and not Disconneted, which would make the next frame start reconnecting.
    _link->status.Update(WsState::None);
    KeepWorkHeld();
}

void WsController::DestroyOwn() {
    Destroy(Owner());
}

// The receiver stays until the returned handle is disposed of. The handle refers to a subscription
// inside the controller, so it first checks that the controller still lives.
std::shared_ptr<DisposableAction> WsController::AddReceiver(NetWorkCommandId commandId,
                                                            Subscription::Receiver receiver) {
    Subscription& subscription = Subscribe(commandId);
    const uint64_t token = subscription.Add(std::move(receiver));
    return std::make_shared<DisposableAction>([&subscription, token, life = GetLife()] {
        if (life.Target()) {
            subscription.Remove(token);
        }
    });
}

Subscription& WsController::Subscribe(NetWorkCommandId commandId) {
    // Held by pointer, so references handed out earlier stay good when the map grows.
    std::unique_ptr<Subscription>& subscription = _subscriptions[commandId];
    if (!subscription) {
        subscription = std::make_unique<Subscription>();
    }
    return *subscription;
}

// A frame with IsRetry goes into two lists: `_requestList` keeps it until a send succeeds, and
// `_sync` keeps its id until Acknowledge. A request can therefore be sent, and out of the first
// list, while its answer is still awaited.
void WsController::SendFrame(RequestMessageInvocation frame, const std::string& requestId, bool IsRetry) {
    // Copied now, because the frame itself may be moved into the kept request before the send.
    const std::string bytes = frame.Message;
    if (IsRetry) {
        WebSocketRequestData kept;
        kept.Set(std::move(frame), requestId);
        _requestList.push_back(std::move(kept));
        // The clock starts with the first awaited request; adding another during the wait does not
        // set it back.
        if (_sync.empty()) {
            _awaitedFor = 0;
        }
        _sync.push_back(requestId);
    }
    if (Send(bytes)) {
        DeleteRequest(requestId);
    }
    KeepWorkHeld();
}

bool WsController::Send(const std::string& bytes) {
    if (_link->status.State() != WsState::Connected) {
        Log::Info("failed to send data, connection is closed.");
        return false;
    }
    const std::scoped_lock guard(_link->socketsLock);
    if (!_link->_webSocket || !_link->_webSocket->Send(bytes)) {
        Log::Warning("a realtime frame could not be sent");
        return false;
    }
    return true;
}

// A frame of the protocol itself, apart from the socket-level ping. It is not kept, so a failed
// send is not repeated.
void WsController::SendPing() {
    Send(RequestMessageInvocation(NetWorkCommandId::Ping, _serializer.Serialize(Message::PingRequest{})).Message);
}

void WsController::DeleteRequest(const std::string& requestId) {
    std::erase_if(_requestList, [&](const WebSocketRequestData& each) { return each.RequestId == requestId; });
}

void WsController::Acknowledge(const std::string& requestId) {
    // The answer may come while the request is still listed for sending, and it must then not be
    // sent again.
    DeleteRequest(requestId);
    if (const auto found = std::ranges::find(_sync, requestId); found != _sync.end()) {
        _sync.erase(found);
        // An answer counts as progress, so the requests that remain get the full limit again. An
        // id that is not awaited leaves the clock running.
        _awaitedFor = 0;
    }
    KeepWorkHeld();
}

// Exceptions from the action end here, so one failing callback does not stop the frames behind it
// from being delivered.
void WsController::ExecuteCallback(NetWorkCommandId commandId, const std::function<void()>& action) {
    try {
        action();
    } catch (const CodecError& error) {
        Log::Warning("Error in client callback : {}, {}", EnumName(commandId), error.what());
    } catch (const std::exception& error) {
        Log::Error("Error in client callback : {}, {}", EnumName(commandId), error.what());
    }
}

// A codec error marks the channel as broken and gives false; other exceptions pass on to the
// caller. Marking is all that happens here, since this may run while DeliverQueued holds the
// receive lock.
bool WsController::ReadBody(NetWorkCommandId commandId, const std::function<void()>& decode) {
    try {
        decode();
        return true;
    } catch (const CodecError& error) {
        NoteUnreadable(fmt::format("the body of a {} frame: {}", EnumName(commandId), error.what()));
        return false;
    }
}

void WsController::NoteUnreadable(std::string what) {
    // The first reason stands until BreakChannel takes it; later ones are dropped.
    if (!_unreadable) {
        Log::Warning("a realtime frame could not be read, so the channel is broken: {}", what);
        _unreadable = std::move(what);
    }
}

// The live socket is closed, so that nothing more of a broken server's is read, and fails as a cut would.
void WsController::BreakChannel() {
    if (!_unreadable) {
        return;
    }
    // Taking the reason also clears the mark, which would otherwise stop delivery after a
    // reconnection too.
    const std::string reason = *std::exchange(_unreadable, std::nullopt);
    uint64_t id = 0;
    {
        const std::scoped_lock guard(_link->socketsLock);
        id = _link->liveId;
        if (_link->_webSocket && !_link->failed.contains(id)) {
            _link->_webSocket->Close();
        }
    }
    // Called after the lock above is released, because it takes the same lock itself.
    _link->OnConnectedError(id, reason);
}

void WsController::GiveUp() {
    // Disconnects before the callback, so that the owner finds the connection already down.
    Disconnect();
    if (_tidyCallback) {
        _tidyCallback();
    }
}

void WsController::InvokeEvent(const ServerMessageInvocation& frame) {
    const auto found = _subscriptions.find(frame.CommandId);
    if (found == _subscriptions.end()) {
        Log::Info("a realtime frame of command {} has no receiver", static_cast<int>(frame.CommandId));
        return;
    }
    found->second->OnReceived(frame);
}

void WsController::CheckRetryRequest() {
    const int64_t now = KestroFW::Orvane::Get_TimeStamp();
    // Walks from the end, so that erasing an entry does not move those still to be visited.
    for (size_t index = _requestList.size(); index-- > 0;) {
        WebSocketRequestData& kept = _requestList[index];
        if (now - kept.Millisecond > RETRY_TIME - 1) {
            // Set before the send, so that a failed try waits the full time again instead of
            // repeating in the next frame.
            kept.Millisecond = now;
            Log::Info("re send");
            if (Send(kept.Invocation->Message)) {
                _requestList.erase(_requestList.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    }
}

// True means that the connection was given up and the owner's callback has run; the caller must
// then leave the controller alone, since the callback may have ended it.
bool WsController::CheckOverdueAnswer() {
    if (_link->status.State() != WsState::Connected) {
        return false;
    }
    // An open connection speaks first, with its greeting, and the opening waits for it as for an answer: one that
    // never comes would hold the opening, and the screen's "Loading...", for good.
    _ungreetedFor = _link->connecting ? _ungreetedFor + Time::UnscaledDelta() : 0;
    if (_ungreetedFor >= AnswerLimitSeconds) {
        Log::Warning("the realtime server did not greet in {} s; the connection is given up", AnswerLimitSeconds);
        _ungreetedFor = 0;
        GiveUp();
        return true;
    }
    if (!WaitSync()) {
        return false;
    }
    // Unscaled, because game time stands still during this very wait.
    _awaitedFor += Time::UnscaledDelta();
    if (_awaitedFor < AnswerLimitSeconds) {
        return false;
    }
    Log::Warning("no answer came to a realtime request in {} s; the connection is given up", AnswerLimitSeconds);
    _awaitedFor = 0;
    GiveUp();
    return true;
}

bool WsController::DeliverQueued() {
    // A receiver may end the controller, so its life is asked about between frames and again
    // before the channel is broken.
    const Life life = GetLife();
    {
        // Receivers run with this lock held, so nothing they call may take it again. That is why
        // an unreadable body is just noted during the loop.
        const std::scoped_lock guard(_link->_messageLockObj);
        while (!_link->_queuedMessages.empty() && life.Target() && !_unreadable) {
            std::string bytes = std::move(_link->_queuedMessages.front());
            _link->_queuedMessages.pop_front();
            // Taken before the move, which leaves the string's contents unspecified, for use in
            // the error text.
            const size_t size = bytes.size();
            std::optional<ServerMessageInvocation> frame;
            try {
                frame.emplace(std::move(bytes));
            } catch (const CodecError& error) {
                NoteUnreadable(fmt::format("a frame of {} bytes: {}", size, error.what()));
                break;
            }
            InvokeEvent(*frame);
        }
        if (!_unreadable) {
            return true;
        }
        // What a broken channel sent after it is not to be trusted either, nor what it may still send before its
        // close takes hold. The sockets' lock is taken inside the receive lock, as a handler's send does.
        _link->_queuedMessages.clear();
        const std::scoped_lock sockets(_link->socketsLock);
        _link->silencedId = _link->liveId;
    }
    if (life.Target()) {
        // Runs after the receive lock is released, because the error frame it queues needs that
        // lock. False then tells StepState not to send requests again.
        BreakChannel();
    }
    return false;
}

// Reports a reconnection before it delivers frames, so the handler runs ahead of what the new
// socket has sent. The status is read once, so that the ping and the step act on the same value
// even if a socket thread changes it meanwhile.
void WsController::EachFrame() {
    ReleaseRetiredSockets();
    if (_link->reconnected.exchange(false) && _onReconnection) {
        _onReconnection();
    }
    const WsState state = _link->status.State();
    CountDownPings(state);
    const Life life = GetLife();
    if (StepState(state, life) && life.Target()) {
        KeepWorkHeld();
    }
}

void WsController::CountDownPings(WsState state) {
    // A span of 0 turns this ping off, as DestoryObject does. While the connection is down the
    // countdown pauses and keeps what is left.
    if (_pingSpan > 0 && state == WsState::Connected) {
        _pingSpan -= Time::UnscaledDelta();
        if (_pingSpan <= 0) {
            SendPing();
            _pingSpan = _pinSendSpanSec;
        }
    }
}

// Takes one step for the given state. Disconneted goes to Reconnecting, and ReconnectTimeout to
// ConnectedError, which a later frame turns into None and the owner's callback. False means that
// an overdue answer ended the connection, and EachFrame then does nothing more.
bool WsController::StepState(WsState state, const Life& life) {
    switch (state) {
    case WsState::Connected:
    case WsState::Runnnig: {
        {
            const std::scoped_lock guard(_link->socketsLock);
            if (_link->_webSocket) {
                _link->_webSocket->KeepAlive(std::chrono::milliseconds(static_cast<int>(LivenessSeconds * 1000)));
            }
        }
        if (DeliverQueued() && life.Target()) {
            CheckRetryRequest();
        }
        if (life.Target() && CheckOverdueAnswer()) {
            return false;
        }
        break;
    }
    case WsState::Disconneted:
        DeliverQueued();
        // Read again, because a receiver of the error just delivered may have disconnected; no
        // reconnection is then started.
        if (life.Target() && _link->status.State() == WsState::Disconneted) {
            // Set before Execute, which moves the status on to ReconnectTimeout at once when no
            // interval is left. The other order would overwrite that, and the connection would
            // stay in Reconnecting.
            _link->status.Update(WsState::Reconnecting);
            if (_reconnecter) {
                _reconnecter->Execute();
            }
        }
        break;
    case WsState::ReconnectTimeout:
        _link->status.Update(WsState::ConnectedError);
        break;
    case WsState::ConnectedError:
        Disconnect();
        if (_tidyCallback) {
            _tidyCallback();
        }
        break;
    case WsState::None:
        // A close that this side did not ask for still hands on what came before it, and an answer that is awaited
        // then never comes: the owner hears of that once.
        if (_link->closedUnasked) {
            DeliverQueued();
            // The flag is tested again because a receiver may have called Disconnect, which clears
            // it. With no answer awaited it stays set, and a request made later still brings the
            // callback.
            if (life.Target() && _link->closedUnasked && WaitSync()) {
                _link->closedUnasked = false;
                if (_tidyCallback) {
                    _tidyCallback();
                }
            }
        }
        break;
    case WsState::Reconnecting:
        break;
    }
    return true;
}

void WsController::ReleaseRetiredSockets() {
    std::vector<std::unique_ptr<Platform::WebSocketClient>> retired;
    {
        const std::scoped_lock guard(_link->socketsLock);
        // Swapped out under the lock, so that a socket thread can retire another one meanwhile
        // without touching this list.
        retired.swap(_link->retired);
    }
    // Destroyed with no lock held, since their threads may be waiting for one.
}

// Game time stands still while the channel opens or an answer is awaited, as it does for other network work.
void WsController::KeepWorkHeld() {
    // A request left unanswered while the connection is down does not hold the work; an opening
    // does. Game time therefore runs during the pauses between attempts.
    const bool waits = _link->connecting || (WaitSync() && _link->status.State() == WsState::Connected);
    if (waits && !_awaiting) {
        _awaiting.emplace(BackgroundWork::Awaits::Peer);
    } else if (!waits && _awaiting) {
        _awaiting.reset();
    }
}

DESCRIBE(WsController) {}

} // namespace Tamsel::Multi
