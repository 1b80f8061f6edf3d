#include "framework/auth/QuillManagerForEditor.h"

#include "engine/format/Parse.h"
#include "framework/Orvane.h"
#include "framework/settings/AuthSettings.h"
#include "platform/crypto/Crypto.h"

namespace KestroFW {

using namespace AuthSettings;

QuillManagerForEditor& QuillManagerForEditor::Instance() {
    static PerRun<QuillManagerForEditor> instance;
    return *instance;
}

int64_t QuillManagerForEditor::GenerateNewVhsn() {
    constexpr size_t GuidSize = 16;
    const std::string digest = Platform::Crypto::Md5(Platform::Crypto::RandomBytes(GuidSize));
    return static_cast<uint8_t>(digest[0]) | static_cast<uint8_t>(digest[1]) << 8;
}

Routine QuillManagerForEditor::GetState(Action<const ResultSet&> callback) {
    co_await NextFrame();
    if (Orvane::Persist_FileNamesInDomain(AUTH_STORED_FRAMEWORK_DOMAIN).empty()) {
        Orvane::Persist_Update(AUTH_STORED_FRAMEWORK_DOMAIN, AUTH_STORED_ID_FILENAME,
                               std::to_string(GenerateNewVhsn()));
    }
    const auto vhsn = Parse<int64_t>(Orvane::Persist_Load(AUTH_STORED_FRAMEWORK_DOMAIN, AUTH_STORED_ID_FILENAME));
    callback({.vhsn = vhsn, .vhToken = "editor-token", .vhaCode = "editor-code", .vhsnString = std::to_string(vhsn)});
}

} // namespace KestroFW
