/*
 * Gathers the versions and categories of the app and the device into one header value. They are
 * fetched anew at each call, so the shared instance holds no state.
 */
#include "framework/http/DefaultHeader.h"

#include "framework/encryption/ConvertUtil.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/DeviceInfo.h"

#include <fmt/core.h>

namespace KestroFW {

std::string IHeader::Encode(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    std::string text;
    for (const auto& [name, value] : members) {
        // Text written so far means that a separator is due: a=1 and b=2 give "a":"1", "b":"2".
        // Values go in as they are, so a quotation mark in one would end it early.
        text += fmt::format(R"({}"{}":"{}")", text.empty() ? "" : ", ", name, value);
    }
    return ConvertUtil::ToUrlSafeBase64String("{ " + text + " }");
}

const DefaultHeader& DefaultHeader::GetInstance() {
    // Made at the first call; the language ensures that this happens once, even when threads race.
    static const DefaultHeader Instance;
    return Instance;
}

std::string DefaultHeader::AppVersion() const {
    return AuthSettings::AUTH_APP_VERSION;
}

std::string DefaultHeader::ResourceVersion() const {
    return AuthSettings::AUTH_RESOURCE_VERSION;
}

std::string DefaultHeader::DeviceVersion() const {
    return DeviceInfo::OsVersion();
}

std::string DefaultHeader::DeviceCategory() const {
    return DeviceInfo::DeviceCategory;
}

std::string DefaultHeader::StoreCategory() const {
    return AuthSettings::AUTH_STORE_CATEGORY;
}

std::string DefaultHeader::Serialize() const {
    // Members are written in this order, so moving one changes the encoded text.
    return Encode({{"apv", AppVersion()},
                   {"rsv", ResourceVersion()},
                   {"dvv", DeviceVersion()},
                   {"dca", DeviceCategory()},
                   {"sca", StoreCategory()}});
}

} // namespace KestroFW
