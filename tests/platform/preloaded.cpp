// A host library that marks each process that loads it: it makes the file that PRELOAD_MARK names.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

[[gnu::constructor]] void markTheProcess() {
    if (const char* mark = std::getenv("PRELOAD_MARK")) {
        close(open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    }
}

} // namespace
