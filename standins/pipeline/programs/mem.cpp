// mem: reports the free memory. Every program has an address space of its own, so there is only
// the extended memory to report.

#include "platform/devices/xms.h"
#include "platform/dos/file.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int mem(const dos::Arguments& arguments) {
    operands(arguments, 0);
    std::uint16_t totalKb = 0;
    std::uint16_t largestKb = 0;
    if (xms::queryFree(totalKb, largestKb) == xms::Status::Ok) {
        dos::print(tools::formatted("%6d KB of extended memory free\n", totalKb));
        dos::print(tools::formatted("%6d KB in the largest block\n", largestKb));
    } else {
        dos::print("No extended memory\n");
    }
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "mem", "", standins::mem);
}
