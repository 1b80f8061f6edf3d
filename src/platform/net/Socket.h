#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>

struct ssl_st;
struct ssl_ctx_st;

namespace Platform {

/// No usable answer: the name, the connection, TLS or the message's form failed. Its text may be shown to a player.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The TLS settings that many connections share.
class TlsContext {
public:
    /// For a client that judges the certificate itself, by Socket::PeerCertificate.
    static TlsContext ForPinningClient();

    /// For a client that accepts what the system's authorities vouch for.
    static TlsContext ForValidatingClient();

    /// For a server, from its certificate and private key in PEM form.
    static TlsContext ForServer(const std::string& certificate, const std::string& privateKey);

private:
    friend class Socket;
    TlsContext();

    std::shared_ptr<ssl_ctx_st> _context;
};

/// A blocking TCP connection, with TLS once that is started. One thread uses it; any thread may Interrupt it.
/// Failures throw NetworkError, and so does a peer that stays silent for a minute.
class Socket {
public:
    static std::unique_ptr<Socket> Connect(const std::string& host, uint16_t port, std::stop_token stop);

    /// Takes over a connected descriptor.
    explicit Socket(int descriptor);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void StartTlsAsClient(const TlsContext& context, const std::string& host);
    void StartTlsAsServer(const TlsContext& context);

    /// The peer's certificate in DER form; empty without TLS.
    const std::string& PeerCertificate() const { return _peerCertificate; }

    /// Waits for at least one byte. 0 when the peer has closed in good order.
    size_t Read(std::span<char> buffer);
    void Write(std::string_view bytes);

    /// Whether data, or the end of the connection, arrives within `limit`.
    bool WaitUntilReadable(std::chrono::milliseconds limit) const;

    /// Cuts the connection, so that a call that waits on it ends at once.
    void Interrupt();

    /// Gives back the memory that TLS reads ahead and writes into, to be taken again by the next read or write, as a
    /// connection kept idle needs none. False, and nothing is given back, while bytes read ahead wait in it.
    bool ReleaseBuffers();

private:
    void AttachTls(const TlsContext& context);

    int _descriptor;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> _tls;
    std::string _peerCertificate;
};

/// Accepts connections on the loopback interface only.
class LoopbackListener {
public:
    /// Port 0 takes a free one. Throws std::system_error.
    explicit LoopbackListener(uint16_t port);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    uint16_t Port() const { return _port; }

    /// Waits for the next connection; null once `stop` is requested.
    std::unique_ptr<Socket> Accept(std::stop_token stop);

private:
    int _descriptor;
    uint16_t _port = 0;
    bool _isRefusing = false;
};

} // namespace Platform
