/*
 * Passes the request layer's calls on to functions that the application supplies, so this layer
 * needs no knowledge of the main manager. Provide has to run before any other call here, since
 * each of them goes through Given.
 */
#include "api/client/ApiServices.h"

#include "engine/core/Provision.h"

namespace Tamsel {
namespace {

Engine::Provision<ApiServices::Getters> given;

const ApiServices::Getters& Given() {
    return given.Get("the application has given no services to the requests");
}

} // namespace

void ApiServices::Provide(const Getters& getters) {
    // The getters are tested together here, so a missing one shows at loading and not at the first
    // request that needs it.
    given.Give(getters, getters.networkManager && getters.runRequest && getters.showMessage && getters.askYesNo,
               "the requests' services lack a getter");
}

const std::shared_ptr<INetworkManager>& ApiServices::NetworkManager() {
    return Given().networkManager();
}

Routine ApiServices::RunRequest(MainRequests::Sender send, Action<> deliver) {
    return Given().runRequest(std::move(send), std::move(deliver));
}

void ApiServices::ShowMessage(const std::string& message) {
    Given().showMessage(message);
}

Routine ApiServices::ShowDialogYN(std::string title, std::string message, Action<bool> result) {
    return Given().askYesNo(std::move(title), std::move(message), std::move(result));
}

} // namespace Tamsel
