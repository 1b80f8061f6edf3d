#pragma once

#include "Prelude.h"
#include "api/client/Answer.h"

namespace Tamsel {

class INetworkManager;

/// The main manager's request wrapper, for a file that needs nothing else of the manager. `SendRequest` is the
/// manager's own, which the application gives (`ApiServices`), and throws a null reference while there is no manager.
class MainRequests {
public:
    using OnRequestFailure = Action<int /*code*/, const std::string& /*message*/>;

    /// What the wrapper runs: the call, which sets the flag once its answer has come or its failure has been shown.
    using Sender = Action<INetworkManager&, Flag, OnRequestFailure>;

    template <class T>
    static Routine SendRequest(Action<INetworkManager&, OnAnswer<T>> sendFunc, OnAnswer<T> result = {}) {
        return SendRequest<T>(IgnoringFailure<T>(std::move(sendFunc)), std::move(result));
    }

    template <class T>
    static Routine SendRequest(Action<INetworkManager&, OnAnswer<T>, OnRequestFailure> sendFunc,
                               OnAnswer<T> result = {}) {
        auto [send, deliver] = Untyped<T>(std::move(sendFunc), std::move(result));
        return Run(std::move(send), std::move(deliver));
    }

    /// A call that does not report its failure, in the form of one that does; the wrapper shows the failure.
    template <class T>
    static Action<INetworkManager&, OnAnswer<T>, OnRequestFailure>
    IgnoringFailure(Action<INetworkManager&, OnAnswer<T>> sendFunc) {
        return [sendFunc](INetworkManager& api, OnAnswer<T> answer, OnRequestFailure) { sendFunc(api, answer); };
    }

    /// A typed call in the wrapper's form, and what hands its answer to `result` once the indicator is off.
    template <class T>
    static std::pair<Sender, Action<>> Untyped(Action<INetworkManager&, OnAnswer<T>, OnRequestFailure> sendFunc,
                                               OnAnswer<T> result) {
        const Cell<Answer<T>> response;
        Sender send = [sendFunc, response](INetworkManager& api, Flag finished, OnRequestFailure failed) {
            const auto succeeded = [response, finished](Answer<T> answer) {
                response.Set(std::move(answer));
                finished.Set();
            };
            sendFunc(api, succeeded, failed);
        };
        return {std::move(send), [result, response] { result(*response); }};
    }

private:
    static Routine Run(Sender send, Action<> deliver);
};

} // namespace Tamsel
