/*
 * Opens, accepts and secures blocking TCP connections, with OpenSSL laid over the descriptor where
 * TLS is wanted. A client goes through Connect and then StartTlsAsClient; a server takes a Socket
 * from LoopbackListener::Accept and may call StartTlsAsServer. From then on Read and Write choose
 * between TLS and the plain descriptor by whether _tls is set. Timeouts on the descriptor bound
 * their waits, and RunTls hands such a timeout back as an error. A stop is noticed by polling
 * during a connect, and by shutting the descriptor down during an accept.
 */
#include "platform/net/Socket.h"

#include "platform/crypto/OpenSsl.h"
#include "platform/net/CertificateCheck.h"

#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

namespace Platform {
namespace {

using namespace OpenSsl;
using namespace std::chrono_literals;

constexpr std::chrono::seconds SilenceLimit = 60s;
constexpr std::chrono::milliseconds StopCheckInterval = 20ms;
// Room for about sixteen full TLS records of 16 KiB, so that one system call can fetch many.
constexpr size_t TlsReadAhead = 256 * 1024;
constexpr std::chrono::milliseconds AcceptRetryDelay = 50ms;

// The option gets the size of Value, so the argument must have the very type that the option
// expects, such as int or timeval.
template <class Value> void SetOption(int descriptor, int level, int option, const Value& value) {
    setsockopt(descriptor, level, option, &value, sizeof value);
}

// True also for an error or a hang-up, which poll reports unasked; the caller's next call on the
// descriptor finds out which.
bool WaitFor(int descriptor, short events, std::chrono::milliseconds limit) {
    pollfd request{descriptor, events, 0};
    return poll(&request, 1, static_cast<int>(limit.count())) > 0;
}

/// A blocking connect cannot be interrupted, so this one polls.
bool TryConnect(int descriptor, const addrinfo& address, const std::stop_token& stop) {
    const int flags = fcntl(descriptor, F_GETFL);
    fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
    if (connect(descriptor, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) {
        return false;
    }
    // Polls in steps of 20 ms, so a stop is noticed about that soon, and an address that stays
    // silent is given up after about a minute.
    for (auto waited = 0ms; !WaitFor(descriptor, POLLOUT, StopCheckInterval); waited += StopCheckInterval) {
        if (stop.stop_requested() || waited > SilenceLimit) {
            return false;
        }
    }
    // Blocking mode must come back, because Read and Write rely on it and on the timeouts that go
    // with it.
    fcntl(descriptor, F_SETFL, flags);
    // A failed connect makes the descriptor writable too; only SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

std::string WithoutBrackets(const std::string& host) {
    // "[::1]" has five characters, of which the middle three, "::1", are kept. The closing bracket
    // must be the last character.
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

/// Runs an OpenSSL call again when a signal cut it short. Gives its error code.
template <class Call> int RunTls(SSL* tls, Call call) {
    while (true) {
        // SSL_get_error also looks at the thread's error queue, where an entry left by an earlier
        // call would distort the result.
        ERR_clear_error();
        errno = 0;
        const int result = call();
        // Taken at once, before another call can change errno.
        const bool interrupted = errno == EINTR;
        const int error = SSL_get_error(tls, result);
        // A timeout of the socket also shows as a wish to read or write, but with another errno.
        // It is returned, not repeated, or a silent peer would hold the caller forever.
        if (!interrupted || (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)) {
            return error;
        }
    }
}

[[noreturn]] void ThrowConnectionLost() {
    throw NetworkError("The connection to the server was lost.");
}

} // namespace

TlsContext::TlsContext() : _context(SSL_CTX_new(TLS_method()), &SSL_CTX_free) {
    // OpenSSL writes with plain write(), which would end the process on a closed connection.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX_set_min_proto_version(_context.get(), TLS1_2_VERSION);
    SSL_CTX_set_read_ahead(_context.get(), 1);
    SSL_CTX_set_default_read_buffer_len(_context.get(), TlsReadAhead);
}

// OpenSSL's default for a client is not to insist on verification, so the handshake succeeds with
// whatever certificate the server shows. The caller has to judge PeerCertificate before it sends
// anything.
TlsContext TlsContext::ForPinningClient() {
    return {};
}

TlsContext TlsContext::ForValidatingClient() {
    TlsContext tls;
    SSL_CTX_set_default_verify_paths(tls._context.get());
    // Makes the handshake itself fail for a chain that the system does not vouch for. The host to
    // match is set for each connection in StartTlsAsClient.
    SSL_CTX_set_verify(tls._context.get(), SSL_VERIFY_PEER, nullptr);
    return tls;
}

TlsContext TlsContext::ForServer(const std::string& certificate, const std::string& privateKey) {
    const auto open = [](const std::string& text) { return Owned<BIO, BIO_free>(BIO_new_mem_buf(text.c_str(), -1)); };
    const Owned<X509, X509_free> x509(PEM_read_bio_X509(open(certificate).get(), nullptr, nullptr, nullptr));
    const Owned<EVP_PKEY, EVP_PKEY_free> key(
        PEM_read_bio_PrivateKey(open(privateKey).get(), nullptr, nullptr, nullptr));
    TlsContext tls;
    // The certificate goes in first, so that OpenSSL refuses a key that does not belong to it. The
    // context holds its own references, and the local ones may go.
    if (!x509 || !key || SSL_CTX_use_certificate(tls._context.get(), x509.get()) != 1 ||
        SSL_CTX_use_PrivateKey(tls._context.get(), key.get()) != 1) {
        throw NetworkError("The server's certificate or its key cannot be used.");
    }
    return tls;
}

std::unique_ptr<Socket> Socket::Connect(const std::string& host, uint16_t port, std::stop_token stop) {
    // No family is named, so both IPv4 and IPv6 addresses may come back; they are tried in the
    // order given.
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(WithoutBrackets(host).c_str(), std::to_string(port).c_str(), &wanted, &first) != 0) {
        throw NetworkError("The server's name could not be resolved.");
    }
    const Owned<addrinfo, freeaddrinfo> addresses(first);
    for (const addrinfo* address = first; address; address = address->ai_next) {
        const int descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (descriptor >= 0) {
            // Owns the descriptor before the attempt, so that a failed one is closed on the way to
            // the next address.
            auto connection = std::make_unique<Socket>(descriptor);
            if (TryConnect(descriptor, *address, stop)) {
                return connection;
            }
        }
    }
    throw NetworkError("The server could not be reached.");
}

Socket::Socket(int descriptor) : _descriptor(descriptor), _tls(nullptr, &SSL_free) {
    const timeval limit{.tv_sec = SilenceLimit.count()};
    SetOption(_descriptor, SOL_SOCKET, SO_RCVTIMEO, limit);
    SetOption(_descriptor, SOL_SOCKET, SO_SNDTIMEO, limit);
    // Sends small writes at once instead of waiting to gather more.
    SetOption(_descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
}

Socket::~Socket() {
    // TLS goes first, while its descriptor is still open. SSL_set_fd leaves the closing to this
    // class.
    _tls.reset();
    close(_descriptor);
}

void Socket::AttachTls(const TlsContext& context) {
    _tls.reset(SSL_new(context._context.get()));
    SSL_set_fd(_tls.get(), _descriptor);
}

void Socket::StartTlsAsClient(const TlsContext& context, const std::string& host) {
    AttachTls(context);
    SSL* tls = _tls.get();
    if (!X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), WithoutBrackets(host).c_str())) {
        SSL_set_tlsext_host_name(tls, host.c_str());
        SSL_set1_host(tls, host.c_str());
    }
    if (RunTls(tls, [&] { return SSL_connect(tls); }) != SSL_ERROR_NONE || !SSL_get0_peer_certificate(tls)) {
        throw NetworkError("A secure connection to the server could not be made.");
    }
    // Qualified, because the member function of the same name would hide it.
    _peerCertificate = Platform::PeerCertificate(tls);
}

bool Socket::ReleaseBuffers() {
    return !_tls || SSL_free_buffers(_tls.get()) == 1;
}

void Socket::StartTlsAsServer(const TlsContext& context) {
    AttachTls(context);
    if (RunTls(_tls.get(), [&] { return SSL_accept(_tls.get()); }) != SSL_ERROR_NONE) {
        throw NetworkError("The client gave up the secure connection.");
    }
}

size_t Socket::Read(std::span<char> buffer) {
    if (!_tls) {
        const ssize_t count = TEMP_FAILURE_RETRY(recv(_descriptor, buffer.data(), buffer.size(), 0));
        if (count < 0) {
            ThrowConnectionLost();
        }
        return count;
    }
    size_t count = 0;
    const int error = RunTls(_tls.get(), [&] { return SSL_read_ex(_tls.get(), buffer.data(), buffer.size(), &count); });
    // A proper TLS close leaves count at 0, like the end of a plain connection. One that breaks
    // off without it throws, so a body that ends with the connection cannot pass as whole when it
    // was cut.
    if (error != SSL_ERROR_NONE && error != SSL_ERROR_ZERO_RETURN) {
        ThrowConnectionLost();
    }
    return count;
}

void Socket::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        size_t count = 0;
        if (_tls) {
            // The error code is not needed: after a failure count is still 0, which is caught
            // below.
            RunTls(_tls.get(), [&] { return SSL_write_ex(_tls.get(), bytes.data(), bytes.size(), &count); });
        } else {
            // MSG_NOSIGNAL turns a closed peer into an error, as a plain socket may exist before
            // any TlsContext has silenced SIGPIPE.
            count = std::max(0L, TEMP_FAILURE_RETRY(send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
        }
        if (count == 0) {
            ThrowConnectionLost();
        }
        // A write may take only part: of 100 bytes with 60 sent, the last 40 go round again.
        bytes.remove_prefix(count);
    }
}

bool Socket::WaitUntilReadable(std::chrono::milliseconds limit) const {
    // Bytes that TLS has already read ahead are no longer in the descriptor, so poll would miss
    // them.
    return (_tls && SSL_has_pending(_tls.get())) || WaitFor(_descriptor, POLLIN, limit);
}

void Socket::Interrupt() {
    // Shuts down without closing, so the descriptor's number cannot pass to another connection
    // while a thread still uses it.
    shutdown(_descriptor, SHUT_RDWR);
}

LoopbackListener::LoopbackListener(uint16_t port) : _descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Lets a restarted server bind its port while old connections from it still linger.
    SetOption(_descriptor, SOL_SOCKET, SO_REUSEADDR, 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_descriptor, generic, size) != 0 || listen(_descriptor, SOMAXCONN) != 0 ||
        getsockname(_descriptor, generic, &size) != 0) {
        // Saved before close can change it. The descriptor is closed by hand, since the destructor
        // does not run when the constructor throws.
        const int cause = errno;
        close(_descriptor);
        throw std::system_error(cause, std::generic_category(), "cannot listen on port " + std::to_string(port));
    }
    // getsockname has filled in the port really bound, which matters when 0 was asked for.
    _port = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    close(_descriptor);
}

std::unique_ptr<Socket> LoopbackListener::Accept(std::stop_token stop) {
    // Wakes a waiting accept4, which then fails, and the loop sees the stop. If the stop came
    // earlier, this runs at once.
    const std::stop_callback wake(stop, [this] { shutdown(_descriptor, SHUT_RDWR); });
    // Failures other than those handled below, such as a client that has already gone, lead
    // straight to the next try.
    while (!stop.stop_requested()) {
        if (const int descriptor = accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC); descriptor >= 0) {
            if (_isRefusing) {
                _isRefusing = false;
                Engine::Log::Warning("port {}: accepting connections again", _port);
            }
            return std::make_unique<Socket>(descriptor);
        }
        // Out of descriptors or memory, the connection waits in the queue; the next try comes a little later, so as
        // not to spin, and the reason is told once until one is accepted again.
        if (const int cause = errno; cause == EMFILE || cause == ENFILE || cause == ENOBUFS || cause == ENOMEM) {
            if (!_isRefusing) {
                _isRefusing = true;
                Engine::Log::Warning("port {}: a connection could not be accepted ({}); trying again", _port,
                                     std::strerror(cause));
            }
            std::this_thread::sleep_for(AcceptRetryDelay);
        }
    }
    return nullptr;
}

} // namespace Platform
