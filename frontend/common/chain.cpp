/*
 * Starts another program in place of this one and reports why if that fails. The program file is
 * opened and read before the chain, so a missing or too short file is found while this program can
 * still show a message.
 */
#include "frontend/common/chain.h"

#include <array>

#include "frontend/common/kit_calls.h"
#include "frontend/common/number_text.h"
#include "frontend/common/text.h"
#include "frontend/common/waits.h"
#include "platform/console/console.h"
#include "platform/dos/program.h"

namespace frontend {
namespace {

constexpr int MaxPathLength = 63;
constexpr int MaxTailLength = 82;

// Checks that two bytes can be read, not what they are. A file that won't open throws, and
// ChainLoad turns that into its code.
bool HasSignature(std::string_view path) {
    std::array<std::uint8_t, 2> signature{};
    return dos::File::open(path).read(signature) == signature.size();
}

void ReportFailure(const std::string& command, dos::Code code) {
    console::writeLine("Failure to chain: " + command +
                       "  doserror = " + IntToText(static_cast<int>(code)));
    WaitForKey();
}

} // namespace

dos::Code ChainLoad(std::string_view path, std::string_view tail) {
    const std::string program = Cut(path, MaxPathLength);
    try {
        if (!HasSignature(program)) {
            return dos::Code::ReadFault;
        }
        dos::chain(program, Cut(tail, MaxTailLength));
    } catch (const dos::Error& error) {
        return error.code();
    }
}

void ChainTo(std::string_view program) {
    ReportFailure(std::string(program), ChainLoad(program, {}));
}

void ChainToWithArgs(std::string_view program, std::string_view tail) {
    const dos::Code code = ChainLoad(program, tail);
    // Back to text mode before the failure is written to the console; a successful chain never
    // gets here.
    ReportGxError(kit::gxSetMode(kit::GxMode::Text));
    ReportFailure(std::string(program) + ' ' + std::string(tail), code);
}

} // namespace frontend
