#include "framework/settings/Deployment.h"

#include "Prelude.h"
#include "engine/codec/Json.h"
#include "platform/files/Files.h"

namespace KestroFW {
namespace {

PerRun<Deployment> current;

} // namespace

Deployment& Deployment::Current() {
    return *current;
}

Deployment Deployment::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::Files::Read(file);
    if (!text) {
        throw std::runtime_error("The deployment settings " + file.string() + " cannot be read.");
    }
    return Json::Read<Deployment>(*text);
}

void Deployment::Save(const std::filesystem::path& file) const {
    Platform::Files::WritePrivate(file, Json::Write(*this));
}

} // namespace KestroFW
