/*
 * Converts the elements of a vertex list between fixed point, float and integer. convVertList lets
 * convertData pick the function for the pair of types, and convertElements applies it to the whole
 * list. The data, element size and type change only when the conversion succeeds; otherwise the
 * list stays as it was.
 */
#include "tools/lib/geometry/convert.h"

#include <bit>

#include "tools/lib/support/error.h"

namespace tools {
namespace {

constexpr int FixedFractionBits = 16;

// The low 32 bits of value * 2^fractionBits, truncated toward zero. It works on the float's bits
// because a cast is undefined for a value that does not fit.
std::int32_t truncatedBits(float value, int fractionBits) {
    constexpr int MantissaBits = 23;
    constexpr int ExponentBias = 127;
    constexpr std::uint32_t HiddenBit = 1U << MantissaBits;

    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t mantissa = (bits & (HiddenBit - 1)) | HiddenBit;
    const auto exponent = static_cast<int>(bits >> MantissaBits & 0xFFU);
    // For 1.5 with 16 fraction bits the exponent is 127 and the shift 127 + 23 - 16 - 127 = 7. The
    // mantissa 0xC00000 becomes 0x18000, which is 1.5 * 65536.
    const int shift = ExponentBias + MantissaBits - fractionBits - exponent;
    // A shift above 23 means a result below one, which covers zero and denormals too. At -32 or
    // less no bit is left in the low 32, and C++ does not define such a shift; infinities and NaN
    // end here as well.
    if (shift <= -32 || shift > MantissaBits) {
        return 0;
    }
    const std::uint32_t magnitude = shift < 0 ? mantissa << -shift : mantissa >> shift;
    // The negation is unsigned, so it wraps without overflow.
    return static_cast<std::int32_t>(std::signbit(value) ? 0 - magnitude : magnitude);
}

float fixedToFloat(std::int32_t fixed) {
    return static_cast<float>(fixed) / (1 << FixedFractionBits);
}

float integerToFloat(std::int16_t integer) { return integer; }

std::int16_t floatToInteger(float value) {
    // Only the low 16 bits remain: 65537 gives 1.
    return static_cast<std::int16_t>(truncatedBits(value, 0));
}

std::int16_t fixedToInteger(std::int32_t fixed) {
    // The shift rounds down where floatToInteger cuts toward zero: -1.5 gives -2 here and -1
    // there.
    return static_cast<std::int16_t>(fixed >> FixedFractionBits);
}

template <typename From, typename To> bool convertElements(VertList& list, To (*convert)(From)) {
    if (list.varSize != sizeof(From)) {
        return false;
    }
    // Bytes behind the last whole element are dropped. The result needs its own buffer because
    // elements can grow, as from integer to float.
    Buffer<std::uint8_t> converted(list.data.size() / sizeof(From) * sizeof(To));
    base::ByteReader reader(list.data);
    for (base::ByteSpan rest = converted; !rest.empty(); rest = rest.subspan(sizeof(To))) {
        base::store(rest.first<sizeof(To)>(), convert(reader.read<From>()));
    }
    list.data = std::move(converted);
    list.varSize = sizeof(To);
    return true;
}

bool convertData(VertList& list, DataType type) {
    using enum DataType;
    const auto is = [&](DataType from, DataType to) { return list.dataType == from && type == to; };
    // There is no way from integer to fixed. A pair listed here also fails when varSize does not
    // fit its type, and convVertList reports both cases alike.
    return (is(Fixed, Float) && convertElements(list, fixedToFloat)) ||
           (is(Fixed, Integer) && convertElements(list, fixedToInteger)) ||
           (is(Float, Fixed) && convertElements(list, fastFix)) ||
           (is(Float, Integer) && convertElements(list, floatToInteger)) ||
           (is(Integer, Float) && convertElements(list, integerToFloat));
}

} // namespace

std::int32_t fastFix(float value) { return truncatedBits(value, FixedFractionBits); }

bool convVertList(VertList& list, DataType type) {
    if (list.dataType != type && !convertData(list, type)) {
        Error("convVertList: unknown conversion (%d -> %d)\n", list.dataType, type);
        return false;
    }
    list.dataType = type;
    return true;
}

} // namespace tools
