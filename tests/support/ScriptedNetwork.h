#pragma once

#include "api/client/INetworkManager.h"

#include <map>
#include <set>

namespace Testing {

/// An API client that sends nothing: it notes each typed request and answers it, a frame later, from a table.
class ScriptedNetwork : public Tamsel::INetworkManager {
public:
    /// Bodies by path and query. A request without one is never answered.
    std::map<std::string, std::string> answers;

    /// Paths whose next request fails, each entry once: a call that takes a failure callback hears a 500 there, and a
    /// typed one, whose failure the request layer shows, gets the empty answer that its caller reads as none.
    std::multiset<std::string> failing;

    /// "GET path" or "POST path body", in order.
    std::vector<std::string> sent;

    std::string ConstructUrl(std::string_view api) const override { return std::string(api); }
    Headers CreateHttpRequestHeader(Headers headers) const override { return headers; }
    std::string Get(const std::string& api, const std::string& query, OnBody onSucceeded, OnFailure,
                    const std::string& requestId, float) override;
    std::string GetReturnBytes(const std::string& api, const std::string& query, OnBody onSucceeded, OnFailure,
                               const std::string& requestId, float) override;
    std::string Post(const std::string& api, const std::string& json, OnBody onSucceeded, OnFailure,
                     const std::string& requestId, float) override;
    std::string PostReturnBytes(const std::string& api, const std::string& json, OnBody onSucceeded, OnFailure,
                                float) override;
    bool IsLogined() const override { return true; }
    void DisConnect(Engine::Action<> onResult) override { onResult(); }
    void DispReturnTitle(const std::string& message) override { sent.push_back("RETURN " + message); }
    void GetMasterData(OnBody onSucceeded) override;

private:
    void ExGetting(const std::string& api, Tamsel::AnswerReader reader) override;
    void ExPosting(const std::string& api, const std::string& json, Tamsel::AnswerReader reader) override;
    void ExPostingServerMessage(const std::string& api, const std::string& json, Tamsel::AnswerReader reader) override;

    std::string Exchange(std::string request, const std::string& path, OnBody onSucceeded, OnFailure onFailed);
};

} // namespace Testing
