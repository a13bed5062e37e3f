// Why a batch is abandoned. Whatever reads or computes throws one of these; the screens show it.
#pragma once

#include <stdexcept>
#include <string>

namespace sequor {

// Two lines for the user. The first names the entry or the file.
struct Refusal : std::runtime_error {
    Refusal(const std::string& subject, const std::string& reason)
        : std::runtime_error(subject + reason), Subject(subject), Reason(reason) {}

    std::string Subject;
    std::string Reason;
};

inline std::string Quoted(const std::string& name) { return '"' + name + '"'; }

inline Refusal NotInCurrentFormat(const std::string& file) {
    return {file + " ", " is not in current format"};
}

inline Refusal BeyondLimit(const std::string& subject, int limit, const std::string& things) {
    return {subject + " ", " has more than " + std::to_string(limit) + " " + things};
}

// what() is the file's name.
struct FileNotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace sequor
