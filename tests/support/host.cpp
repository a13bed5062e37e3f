/*
 * Gives tests scratch folders, whole files and sh commands on the host, and throws
 * std::runtime_error if a folder or file fails. shell() joins these parts: it sends both output
 * streams to files in a TemporaryFolder and reads them back before the folder is removed.
 */
#include "tests/support/host.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/dos/program.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Read before main starts, so a PATH that a test sets later does not reach shell().
const std::string HostPath = dos::hostVariable("PATH").value_or("/usr/bin:/bin");

std::string inQuotes(const std::string& word) { return "'" + word + "'"; }

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "talo-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make " + pattern);
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

SavedEnvironment::SavedEnvironment() : entries_(dos::hostEnvironment()) {}

SavedEnvironment::~SavedEnvironment() {
    // Cleared first, so that variables added since then go too.
    clearenv();
    for (const std::string& entry : entries_) {
        const std::size_t cut = entry.find('=');
        setenv(entry.substr(0, cut).c_str(), entry.substr(cut + 1).c_str(), 1);
    }
}

std::string readHostText(const fs::path& path) {
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return (std::ostringstream() << stream.rdbuf()).str();
}

base::Bytes readHostFile(const fs::path& path) {
    const std::string text = readHostText(path);
    return {text.begin(), text.end()};
}

void writeHostFile(const fs::path& path, std::string_view text) {
    // Without the flush a write error could surface when the stream closes, too late for this
    // check.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writeHostFile(const fs::path& path, base::ByteView bytes) {
    writeHostFile(path, base::asText(bytes));
}

fs::path binFolder() { return TALO_BIN; }
fs::path templateFolder() { return TALO_TEMPLATE; }

ShellResult shell(const fs::path& folder, const std::string& line) {
    const TemporaryFolder streams;
    // An exec without a command redirects the shell itself, and so all lines after it.
    std::string script = "exec </dev/null >" + inQuotes(streams / "output") + " 2>" +
                         inQuotes(streams / "errors") + "\n";
    script += "unset TALO_MACHINE; export PATH=" + inQuotes(TALO_BIN ":" + HostPath) + "\n";
    script += "cd " + inQuotes(folder) + " || exit\n" + line;
    const int status = std::system(script.c_str());
    // A death by signal gives 128 plus its number, as sh reports it.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            readHostText(streams / "output"), readHostText(streams / "errors")};
}

} // namespace testing_support
