/*
 * Works out whole numbers by recursive descent over a view that shrinks from the front as
 * characters are read. Sum asks Product, Product asks Factor, and Factor returns to Sum inside
 * brackets, so "=50*(7-1)" multiplies 50 by 6 and gives 300. Text without a leading "=" bypasses
 * all this.
 */
#include "pack/tables/Formula.h"

#include <charconv>

namespace Pack {
namespace {

class Formula {
public:
    explicit Formula(const Doc& doc) : _doc(doc), _rest(std::string_view(doc.Text()).substr(1)) {}

    int64_t Evaluate() {
        const int64_t value = Sum();
        SkipSpaces();
        // Leftover text, as in "=2 3", is refused.
        Require(_rest.empty());
        return value;
    }

private:
    int64_t Sum() {
        int64_t value = Product();
        while (const char sign = Take("+-")) {
            value += sign == '+' ? Product() : -Product();
        }
        return value;
    }

    int64_t Product() {
        int64_t value = Factor();
        while (const char sign = Take("*/")) {
            const int64_t factor = Factor();
            // Divisors must be positive; zero and negative ones are refused.
            Require(sign == '*' || factor > 0);
            value = sign == '*' ? value * factor : value / factor;
        }
        return value;
    }

    int64_t Factor() {
        if (Take("(")) {
            const int64_t value = Sum();
            Require(Take(")"));
            return value;
        }
        int64_t value = 0;
        // from_chars skips no spaces, but Take has done so already. It accepts a minus: "=2*-3"
        // gives -6.
        const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), value);
        Require(error == std::errc());
        _rest = {end, _rest.end()};
        return value;
    }

    /// The next character, if it is one of these; otherwise 0.
    char Take(std::string_view choices) {
        SkipSpaces();
        if (_rest.empty() || choices.find(_rest.front()) == choices.npos) {
            return 0;
        }
        const char taken = _rest.front();
        _rest.remove_prefix(1);
        return taken;
    }

    // With nothing but spaces left the search yields npos, which min turns into the whole length.
    void SkipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }

    void Require(bool condition) const {
        if (!condition) {
            _doc.Refuse("'{}' cannot be worked out", _doc.Text());
        }
    }

    const Doc& _doc;
    std::string_view _rest;
};

} // namespace

int64_t EvaluateInteger(const Doc& doc) {
    return doc.Text().starts_with('=') ? Formula(doc).Evaluate() : doc.Integer();
}

} // namespace Pack
