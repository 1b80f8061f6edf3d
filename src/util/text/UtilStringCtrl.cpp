/*
 * Keeps one reusable text builder and lets a builder take a format with one argument: the text is
 * formatted first and then handed to the plain Append.
 */
#include "util/text/UtilStringCtrl.h"

#include "engine/format/Format.h"

namespace Tamsel {
namespace {

constexpr size_t SharedCapacity = 100;

struct SharedBuilder {
    UtilStringCtrl builder{SharedCapacity};
};

PerRun<SharedBuilder> shared;

} // namespace

UtilStringCtrl& UtilStringCtrl::Shared() {
    return shared->builder;
}

void UtilStringCtrl::Append(std::string_view format, std::string_view argument) {
    Append(Format(format, argument));
}

void UtilStringCtrl::Append(std::string_view format, int32_t argument) {
    Append(Format(format, argument));
}

} // namespace Tamsel
