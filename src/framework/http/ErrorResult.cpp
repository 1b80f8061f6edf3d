/*
 * Finds error codes in the game server's refusals. Text that cannot be decoded counts as a record
 * without errors, so callers get their default reason or false.
 */
#include "framework/http/ErrorResult.h"

#include "engine/codec/Json.h"

namespace KestroFW {
namespace {

ErrorResult ReadLeniently(std::string_view json) {
    try {
        return Engine::Json::Read<ErrorResult>(json, Engine::Json::Dialect::Plain);
    } catch (const Engine::CodecError&) {
        // Exceptions other than CodecError still reach the caller.
        return {};
    }
}

} // namespace

std::string ErrorResult::GetErrorReason(const Platform::HttpHeaders& responseHeaders, std::string defaultReason) {
    const ErrorResult result = ReadLeniently(Platform::HeaderValue(responseHeaders, "errors"));
    // The list alone decides, here and in Contains: hasError is not consulted.
    return result.errors.empty() ? defaultReason : std::to_string(result.errors.front().code);
}

bool ErrorResult::HasError(std::string_view errorJson, int code) {
    return ReadLeniently(errorJson).Contains(code);
}

bool ErrorResult::Contains(int code) const {
    return std::ranges::find(errors, code, &ErrorDetail::code) != errors.end();
}

} // namespace KestroFW
