#include "host/installation.h"

#include <unistd.h>

#include <stdexcept>

#include "platform/dos/program.h"

namespace host {
namespace {

namespace fs = std::filesystem;

bool isProgram(const fs::directory_entry& entry) {
    return (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
}

// A copy carries its template's time, so one that is older comes from an earlier build, and a
// newer one is a program that the user has put in its place.
bool isStale(const fs::path& copy, const fs::directory_entry& source) {
    return !fs::exists(copy) || fs::last_write_time(copy) < source.last_write_time();
}

// By renaming, since another talo may be running the old file.
void copyInto(const fs::path& target, const fs::directory_entry& source) {
    const fs::path draft = target.parent_path() / (".install+" + std::to_string(getpid()));
    fs::copy_file(source, draft, fs::copy_options::overwrite_existing);
    fs::last_write_time(draft, source.last_write_time());
    fs::rename(draft, target);
}

} // namespace

fs::path installationHome() {
    const auto setting = [](std::string_view name) {
        return fs::path(dos::hostVariable(name).value_or(""));
    };
    if (!setting("TALO_HOME").empty()) {
        return setting("TALO_HOME");
    }
    if (!setting("XDG_DATA_HOME").empty()) {
        return setting("XDG_DATA_HOME") / "talo";
    }
    if (!setting("HOME").empty()) {
        return setting("HOME") / ".local/share/talo";
    }
    throw std::runtime_error("set TALO_HOME to the folder for the installation");
}

void install(const fs::path& templateFolder, const fs::path& home) {
    fs::create_directories(home);
    const fs::path unfinished = home / ".unfinished"; // lets the next start complete the folder
    const bool isNew = fs::is_empty(home) || fs::exists(unfinished);
    if (isNew) {
        fs::create_directory(unfinished);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(templateFolder)) {
        const fs::path target = home / entry.path().filename();
        if (entry.is_directory()) {
            install(entry, target);
        } else if (isProgram(entry) ? isStale(target, entry) : isNew && !fs::exists(target)) {
            copyInto(target, entry);
        }
    }
    if (isNew) {
        fs::remove(unfinished);
    }
}

void setSuiteEnvironment() {
    dos::clearEnvironment();
    for (const std::string_view name : SuiteSettings) {
        if (const auto value = dos::hostVariable(name)) {
            dos::setEnvironment(name, *value);
        }
    }
    if (!dos::environment("DISPLAYCFG")) {
        dos::setEnvironment("DISPLAYCFG", "SVGA");
    }
    dos::setEnvironment("COMSPEC", "C:\\COMMAND.COM");
    dos::setEnvironment("PATH", std::string(StartDirectory) + ";C:\\");
}

} // namespace host
