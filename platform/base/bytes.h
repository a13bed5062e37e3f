// The one little-endian reader and writer through which every binary format goes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace base {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

static_assert(std::endian::native == std::endian::little, "load and store do not swap");

// For inner loops that have checked their bounds once. T is an integer, an enum or a float.
template <typename T> T load(std::span<const std::uint8_t, sizeof(T)> bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

template <typename T> void store(std::span<std::uint8_t, sizeof(T)> bytes, T value) {
    std::memcpy(bytes.data(), &value, sizeof(T));
}

// Thrown when a reader is asked for more than its bytes hold.
struct OutOfBytes : std::runtime_error {
    OutOfBytes() : std::runtime_error("unexpected end of data") {}
};

class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    template <typename T> T read() { return load<T>(take(sizeof(T)).template first<sizeof(T)>()); }

    std::uint8_t u8() { return read<std::uint8_t>(); }
    std::uint16_t u16() { return read<std::uint16_t>(); }
    std::uint32_t u32() { return read<std::uint32_t>(); }
    std::int16_t i16() { return read<std::int16_t>(); }
    std::int32_t i32() { return read<std::int32_t>(); }
    float f32() { return read<float>(); }
    double f64() { return read<double>(); }

    ByteView take(std::size_t count) {
        if (count > remaining()) {
            throw OutOfBytes();
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    // A field of `width` bytes whose text ends at its first NUL, or with the field.
    std::string text(std::size_t width) {
        const std::string_view field = asText(take(width));
        return std::string(field.substr(0, field.find('\0')));
    }

    void skip(std::size_t count) { take(count); }

    ByteReader& seek(std::size_t position) {
        position_ = 0;
        skip(position);
        return *this;
    }

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    ByteView bytes_;
    std::size_t position_ = 0;
};

// Grows as it is written to. Bytes that a seek passes over are zero.
class ByteWriter {
public:
    template <typename T> ByteWriter& write(T value) {
        store(claim(sizeof(T)).template first<sizeof(T)>(), value);
        return *this;
    }

    ByteWriter& u8(std::uint8_t value) { return write(value); }
    ByteWriter& u16(std::uint16_t value) { return write(value); }
    ByteWriter& u32(std::uint32_t value) { return write(value); }
    ByteWriter& i16(std::int16_t value) { return write(value); }
    ByteWriter& i32(std::int32_t value) { return write(value); }
    ByteWriter& f32(float value) { return write(value); }
    ByteWriter& f64(double value) { return write(value); }

    ByteWriter& put(ByteView bytes) {
        std::ranges::copy(bytes, claim(bytes.size()).begin());
        return *this;
    }

    ByteWriter& zeros(std::size_t count) {
        std::ranges::fill(claim(count), 0);
        return *this;
    }

    // A field of `width` bytes: the text, cut if need be, and then NULs.
    ByteWriter& text(std::string_view text, std::size_t width) {
        text = text.substr(0, width);
        return put(asBytes(text)).zeros(width - text.size());
    }

    ByteWriter& seek(std::size_t position) {
        position_ = position;
        claim(0);
        return *this;
    }

    std::size_t position() const { return position_; }
    const Bytes& bytes() const { return bytes_; }

private:
    ByteSpan claim(std::size_t count) {
        position_ += count;
        if (position_ > bytes_.size()) {
            bytes_.resize(position_);
        }
        return ByteSpan(bytes_).subspan(position_ - count, count);
    }

    Bytes bytes_;
    std::size_t position_ = 0;
};

} // namespace base
