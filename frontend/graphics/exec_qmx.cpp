/*
 * Runs a command and reduces its exit status to success or failure, waiting for a key after an
 * unexpected one.
 */
#include "frontend/graphics/exec_qmx.h"

#include "frontend/common/exec.h"
#include "frontend/common/number_text.h"
#include "frontend/common/waits.h"
#include "platform/console/console.h"

namespace frontend {

bool ExecQmx(std::string_view command) {
    constexpr int StoppedByUser = 9;
    const std::optional<dos::ExitStatus> status = ExecDosForStatus(command);
    // Without a status there is no code to show, so this gives false with no message here.
    if (!status) {
        return false;
    }
    const int word = status->word();
    if (word != 0 && word != StoppedByUser) {
        console::writeLine("Failure to execqmx, dos_exit_code=" + IntToText(word));
        WaitForKey();
    }
    return word == 0;
}

} // namespace frontend
