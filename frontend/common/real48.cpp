#include "frontend/common/real48.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "frontend/common/runtime_error.h"
#include "platform/base/rounding.h"

namespace frontend {
namespace {

constexpr int SignificantBits = 40;

// The leading 1 is not stored, and the sign takes its place.
constexpr std::uint64_t LeadingBit = std::uint64_t{1} << (SignificantBits - 1);

// For a significand from 0.5 up to 1, as frexp gives it.
constexpr int ExponentBias = 128;
constexpr long double Smallest = 0x1p-128L;
constexpr long double TooLarge = 0x1p127L;

constexpr long double TwoToThe(int power) { return power == 0 ? 1 : 2 * TwoToThe(power - 1); }

// Veltkamp's splitting: the product has no room for the low bits, so the processor's own rounding,
// halves to even, removes them. sequor's splines do this millions of times.
long double RoundToSignificantBits(long double value) {
    constexpr int SpareBits = std::numeric_limits<long double>::digits - SignificantBits;
    constexpr long double Splitter = TwoToThe(SpareBits) + 1;
    const long double product = value * Splitter;
    return product - (product - value);
}

} // namespace

Real48::Real48(long double value) {
    if (std::isnan(value)) {
        throw RuntimeError(ErrorNumber::InvalidFloatingPoint);
    }
    const long double rounded = RoundToSignificantBits(std::clamp(value, -TooLarge, TooLarge));
    if (std::abs(rounded) >= TooLarge) {
        throw RuntimeError(ErrorNumber::FloatingPointOverflow);
    }
    value_ = std::abs(rounded) < Smallest ? 0 : static_cast<double>(rounded);
}

Real48 Real48::Read(base::ByteReader& reader) {
    const int exponent = reader.u8();
    const std::uint64_t low = reader.u32();
    const std::uint64_t bits = std::uint64_t{reader.u8()} << 32U | low;
    if (exponent == 0) {
        return {};
    }
    const long double magnitude = std::ldexp(static_cast<long double>(bits | LeadingBit),
                                             exponent - ExponentBias - SignificantBits);
    return (bits & LeadingBit) != 0 ? -magnitude : magnitude;
}

void Real48::Write(base::ByteWriter& writer) const {
    if (value_ == 0) {
        writer.zeros(Size);
        return;
    }
    int exponent = 0;
    const auto significand = static_cast<std::uint64_t>(
        std::ldexp(std::frexp(std::abs(value_), &exponent), SignificantBits));
    const std::uint64_t bits = value_ < 0 ? significand : significand - LeadingBit;
    writer.u8(exponent + ExponentBias).u32(bits).u8(bits >> 32U);
}

int Round(long double value) {
    if (std::isnan(value) || std::abs(value) > std::numeric_limits<int>::max()) {
        throw RuntimeError(ErrorNumber::InvalidFloatingPoint);
    }
    return base::roundHalfEven(value);
}

} // namespace frontend
