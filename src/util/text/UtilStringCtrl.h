#pragma once

#include "Prelude.h"

namespace Tamsel {

/// A string builder that keeps its memory from one use to the next.
class UtilStringCtrl {
public:
    explicit UtilStringCtrl(size_t capacity) { _srtringBuffer.reserve(capacity); }

    /// The main thread's builder for short display texts. Clear it first, and read it before anyone else may use it.
    static UtilStringCtrl& Shared();

    bool Empty() const { return _srtringBuffer.empty(); }
    std::string& Buffer() { return _srtringBuffer; }
    const std::string& ToString() const { return _srtringBuffer; }
    void Clear() { _srtringBuffer.clear(); }

    void Append(std::string_view text) { _srtringBuffer += text; }

    /// The argument stands for "{0}".
    void Append(std::string_view format, std::string_view argument);
    void Append(std::string_view format, int32_t argument);

private:
    std::string _srtringBuffer;
};

} // namespace Tamsel
