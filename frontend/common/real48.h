// The front ends' 6-byte real. Expressions over it are worked out in long double, and every store
// rounds to its 40 significant bits.
#pragma once

#include <cstddef>

#include "platform/base/bytes.h"

namespace frontend {

class Real48 {
public:
    static constexpr std::size_t Size = 6;

    Real48() = default;

    // Halves go to even, and what is too small becomes 0. What is too large, or no number, is a
    // run-time error.
    Real48(long double value);

    operator long double() const { return value_; }

    // An exponent byte biased by 129 (0 stands for zero), 39 bits of fraction, and the sign.
    static Real48 Read(base::ByteReader& reader);
    void Write(base::ByteWriter& writer) const;

private:
    double value_ = 0; // holds every 6-byte real exactly
};

// To the nearest integer, halves to even. A run-time error when it does not fit.
int Round(long double value);

} // namespace frontend
