#include "api/client/ApiServices.h"

#include <stdexcept>

namespace Tamsel {
namespace {

ApiServices::Getters given;

const ApiServices::Getters& Given() {
    if (!given.networkManager) {
        throw std::logic_error("the application has given no services to the requests");
    }
    return given;
}

} // namespace

void ApiServices::Provide(const Getters& getters) {
    if (!getters.networkManager || !getters.showMessage || !getters.askYesNo) {
        throw std::invalid_argument("the requests' services lack a getter");
    }
    given = getters;
}

const std::shared_ptr<INetworkManager>& ApiServices::NetworkManager() {
    return Given().networkManager();
}

void ApiServices::ShowMessage(const std::string& message) {
    Given().showMessage(message);
}

Routine ApiServices::ShowDialogYN(std::string title, std::string message, Action<bool> result) {
    return Given().askYesNo(std::move(title), std::move(message), std::move(result));
}

} // namespace Tamsel
