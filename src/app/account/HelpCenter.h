#pragma once

#include <memory>

namespace Tamsel {

class IHelpCenterFlow {
public:
    virtual ~IHelpCenterFlow() = default;
    virtual void Start() = 0;
};

/// The SDK's help centre; before the login, the publisher's inquiry page for guests, in the browser.
class QuillHelpCenter final : public IHelpCenterFlow {
public:
    void Start() override;
};

/// The player's way to customer service.
class HelpCenter {
public:
    void Start() const { _flow->Start(); }

private:
    std::shared_ptr<IHelpCenterFlow> _flow = std::make_shared<QuillHelpCenter>();
};

} // namespace Tamsel
