#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace KestroFW {

/// The device header, which is the first part of an "Authorization" value.
class IHeader {
public:
    virtual ~IHeader() = default;
    virtual std::string Serialize() const = 0;

protected:
    /// `{ "name":"value", ... }` without escaping, in URL-safe Base64.
    static std::string Encode(std::initializer_list<std::pair<std::string_view, std::string_view>> members);
};

/// The framework's own device header.
class DefaultHeader final : public IHeader {
public:
    static const DefaultHeader& GetInstance();

    std::string AppVersion() const;
    std::string ResourceVersion() const;
    std::string DeviceVersion() const;
    std::string DeviceCategory() const;
    std::string StoreCategory() const;

    std::string Serialize() const override;
};

} // namespace KestroFW
