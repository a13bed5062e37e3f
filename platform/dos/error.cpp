/*
 * Turns failures of host calls into exceptions with DOS codes. hostError() folds the host's many
 * causes into a few codes, and the Error it builds takes its words from describe() but keeps the
 * code as well. A handler can so test the code, while what() reads like "File not found - A.TXT".
 */
#include "platform/dos/error.h"

#include <cerrno>
#include <string>

#include "platform/dos/descriptor.h"

namespace dos {

std::string_view describe(Code code) {
    switch (code) {
    case Code::FileNotFound: return "File not found";
    case Code::PathNotFound: return "Path not found";
    case Code::TooManyOpenFiles: return "Too many open files";
    case Code::AccessDenied: return "Access denied";
    case Code::NotEnoughMemory: return "Insufficient memory";
    case Code::BadFormat: return "Invalid format";
    case Code::InvalidDrive: return "Invalid drive";
    case Code::NotSameDevice: return "Not the same device";
    case Code::NotReady: return "Not ready";
    case Code::SeekFailed: return "Seek error";
    case Code::WriteFault: return "Write fault";
    case Code::ReadFault: return "Read fault";
    case Code::DiskFull: return "Insufficient disk space";
    }
    return "General failure";
}

Error::Error(Code code, std::string_view subject)
    : std::runtime_error(std::string(describe(code)) + " - " + std::string(subject)), code_(code) {}

// Call this straight after the failed host call, since another call in between may overwrite
// errno. A cause without a case of its own becomes `otherwise`.
Error hostError(std::string_view subject, Code otherwise) {
    switch (errno) {
    case ENOENT: return {Code::FileNotFound, subject};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return {Code::PathNotFound, subject};
    case EMFILE:
    case ENFILE: return {Code::TooManyOpenFiles, subject};
    case ENOMEM: return {Code::NotEnoughMemory, subject};
    case EXDEV: return {Code::NotSameDevice, subject};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {Code::DiskFull, subject};
    default: return {otherwise, subject};
    }
}

} // namespace dos
