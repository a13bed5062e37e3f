/*
 * Opens the printer as a host file, created if missing and written at its end, so that earlier
 * output is kept.
 */
#include "platform/devices/printer.h"

#include <fcntl.h>

#include "platform/dos/channel.h"
#include "platform/dos/program.h"
#include "platform/machine/machine.h"

namespace printer {

dos::File open() {
    const std::string spool = std::string(machine::current().drives.home.view()) + "/lpt1.txt";
    return dos::openOnHost(dos::hostVariable("TALO_LPT1").value_or(spool),
                           O_WRONLY | O_CREAT | O_APPEND, "LPT1");
}

} // namespace printer
