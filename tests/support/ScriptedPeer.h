#pragma once

#include "platform/net/HttpReader.h"
#include "platform/net/Socket.h"

#include <thread>

namespace Testing {

/// Accepts one connection without TLS, answers each request on it with the next of these bytes, and closes it.
class ScriptedPeer {
public:
    explicit ScriptedPeer(std::vector<std::string> answers)
        : _thread([this, answers](std::stop_token stop) { Serve(answers, stop); }) {}

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_listener.Port()) + "/"; }

private:
    void Serve(const std::vector<std::string>& answers, const std::stop_token& stop) try {
        if (const auto socket = _listener.Accept(stop)) {
            Platform::HttpReader reader(*socket);
            for (const std::string& answer : answers) {
                reader.ReadRequestHead();
                socket->Write(answer);
            }
        }
    } catch (const Platform::NetworkError&) {
        // The client may hang up on a bad answer.
    }

    Platform::LoopbackListener _listener{0};
    std::jthread _thread;
};

} // namespace Testing
