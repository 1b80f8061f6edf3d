/*
 * Records each request in sent and answers it from the failing and answers tables, without a
 * connection. Typed and raw calls alike pass through Get or Post to Exchange, which posts the
 * callback to the main thread, so the caller has its id before the answer comes. A path found in
 * neither table is recorded and gets no callback.
 */
#include "support/ScriptedNetwork.h"

#include "engine/core/MainThread.h"
#include "framework/OrvaneStatus.h"
#include "masterdata/EndPoint.h"

namespace Testing {
namespace {

using Tamsel::AnswerReader;

ScriptedNetwork::OnBody Through(const AnswerReader& reader) {
    // An empty body selects the reader's default and any other is read; both give a callable,
    // which is run at once.
    return [reader](const std::string&, const std::string& body) {
        (body.empty() ? reader.Default() : reader.Read(body))();
    };
}

} // namespace

std::string ScriptedNetwork::Exchange(std::string request, const std::string& path, OnBody onSucceeded,
                                      OnFailure onFailed) {
    sent.push_back(std::move(request));
    // The id is the length of sent after the push, so ids start again at 1 once a test clears it.
    const std::string id = std::to_string(sent.size());
    if (const auto failure = failing.find(path); failure != failing.end()) {
        // Erasing by iterator removes one entry, so a path listed twice fails twice before its
        // answer is used.
        failing.erase(failure);
        Engine::MainThread::Post([onSucceeded, onFailed, id] {
            if (onFailed) {
                onFailed(id, 500, "the script fails this request", KestroFW::OrvaneStatus{});
            } else {
                onSucceeded(id, {});
            }
        });
    } else if (const auto answer = answers.find(path); answer != answers.end()) {
        // The body is copied now, so changing the table before the callback runs does not alter
        // this answer.
        Engine::MainThread::Post([onSucceeded, id, body = answer->second] { onSucceeded(id, body); });
    }
    return id;
}

std::string ScriptedNetwork::Get(const std::string& api, const std::string& query, OnBody onSucceeded,
                                 OnFailure onFailed, const std::string&, float) {
    // The lookup key includes the query, while Post looks up the path alone: a request noted as
    // "POST api/a {}" is answered by "api/a".
    return Exchange("GET " + api + query, api + query, onSucceeded, onFailed);
}

std::string ScriptedNetwork::GetReturnBytes(const std::string& api, const std::string& query, OnBody onSucceeded,
                                            OnFailure onFailed, const std::string&, float) {
    return Get(api, query, onSucceeded, onFailed, {}, 0);
}

std::string ScriptedNetwork::Post(const std::string& api, const std::string& json, OnBody onSucceeded,
                                  OnFailure onFailed, const std::string&, float) {
    return Exchange("POST " + api + " " + json, api, onSucceeded, onFailed);
}

std::string ScriptedNetwork::PostReturnBytes(const std::string& api, const std::string& json, OnBody onSucceeded,
                                             OnFailure onFailed, float) {
    return Post(api, json, onSucceeded, onFailed, {}, 0);
}

void ScriptedNetwork::GetMasterData(OnBody onSucceeded) {
    Get(Tamsel::EndPoint::DefinitionFiles, {}, onSucceeded, {}, {}, 0);
}

void ScriptedNetwork::ExGetting(const std::string& api, AnswerReader reader) {
    Get(api, {}, Through(reader), {}, {}, 0);
}

void ScriptedNetwork::ExPosting(const std::string& api, const std::string& json, AnswerReader reader) {
    Post(api, json, Through(reader), {}, {}, 0);
}

void ScriptedNetwork::ExPostingServerMessage(const std::string& api, const std::string& json, AnswerReader reader) {
    ExPosting(api, json, reader);
}

} // namespace Testing
