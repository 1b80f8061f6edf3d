#pragma once

#include "Prelude.h"
#include "api/client/MainRequests.h"

namespace Tamsel {

class INetworkManager;

/// What the main manager holds and shows that the requests' layer calls: the client, its request wrapper, the message
/// line and a yes-or-no dialog. The application gives them when it loads; each then behaves as the main manager's own
/// does, and throws while there is no manager.
class ApiServices {
public:
    struct Getters {
        const std::shared_ptr<INetworkManager>& (*networkManager)() = nullptr;
        Routine (*runRequest)(MainRequests::Sender send, Action<> deliver) = nullptr;
        void (*showMessage)(const std::string& message) = nullptr;
        Routine (*askYesNo)(std::string title, std::string message, Action<bool> result) = nullptr;
    };

    /// Every getter must be given.
    static void Provide(const Getters& getters);

    static const std::shared_ptr<INetworkManager>& NetworkManager();
    /// The busy indicator while `send` runs, its failure shown, and `deliver` once the indicator is off.
    static Routine RunRequest(MainRequests::Sender send, Action<> deliver);
    static void ShowMessage(const std::string& message);
    static Routine ShowDialogYN(std::string title, std::string message, Action<bool> result);
};

} // namespace Tamsel
