// How the tools open and copy files. Every failure to open gives nothing instead of throwing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/dos/file.h"

namespace tools {

enum class Access : std::uint8_t { Read, Write, ReadWrite };

// "-" stands for standard input or output, and so does no path at all.
constexpr bool namesStandardStream(std::optional<std::string_view> path) {
    return path.value_or("-") == "-";
}

// --- These fail in silence.

// The file has to exist, whatever the access.
std::optional<dos::File> ourOpen(std::string_view path, Access access = Access::Read);
std::optional<dos::File> ourCreat(std::string_view path);

// A path that does not open and does not begin with "/" is tried again in the directory that the
// setting names. An empty setting name means no second try.
std::optional<dos::File> path_open(std::string_view setting, std::string_view path, Access access);

// The same with a mode as fopen takes it: "r", "wb", "a", "r+".
std::optional<dos::File> path_fopen(std::string_view setting, std::string_view path,
                                    std::string_view mode);

// --- These know the standard streams, and report failure through Error.

std::optional<dos::File> openFD(std::string_view setting, std::optional<std::string_view> path,
                                Access access);
std::optional<dos::File> openFP(std::string_view setting, std::optional<std::string_view> path,
                                std::string_view mode);
std::optional<dos::File> creatFD(std::optional<std::string_view> path);

// Gives an exit code: Success, CannotOpen, CannotCreate, ReadFailed or WriteFailed. A file is
// never copied onto itself; a destination written in part stays.
int copyFile(std::string_view source, std::string_view destination);

} // namespace tools
