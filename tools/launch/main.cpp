// tavelin-launch: starts Tavelin from the applications menu. The program works on
// the person list in its working directory and never makes one, so each user gets
// a folder of their own, with a list of two sample persons on first start.

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "PersonStore.h"
#include "SamplePersons.h"

namespace {

using namespace tavelin;
namespace fs = std::filesystem;

// $XDG_DATA_HOME, or its default when it is unset or not absolute.
fs::path dataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/')
        return fs::path(dataHome) / "org.example.tavelin.Tavelin";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : "") / ".local/share/org.example.tavelin.Tavelin";
}

[[noreturn]] void cannotStart(const std::string& reason) { throw std::runtime_error(reason); }

// The folder and the list are readable by their owner only: the list holds the
// persons' measurements, and SQLite gives the files it writes beside it the
// list's own mode.
void prepareList(const fs::path& folder) {
    const mode_t userMask = ::umask(077);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        cannotStart("Не удалось создать папку для списка людей " + folder.string() + ": " +
                    error.message() + ".");
    }
    if (::chdir(folder.c_str()) != 0) {
        cannotStart("Нет доступа к папке списка людей " + folder.string() + ": " +
                    std::strerror(errno) + ".");
    }
    const fs::path list{std::string(kPersonFileName)};
    if (!fs::exists(list, error)) {
        try {
            PersonStore::create(list);
            try {
                PersonStore::open(list).importPersons(samplePersons());
            } catch (...) {
                fs::remove(list, error);  // an empty list would stay empty at the next start
                throw;
            }
        } catch (const StoreError& refusal) {
            cannotStart("Не удалось создать список людей " + (folder / list).string() + ": " +
                        refusal.what() + ".");
        }
    }
    ::umask(userMask);  // what the program saves for the user keeps the user's mask
}

// Started from a menu there is no terminal: the reason shows in a message box too.
int showReason(int argc, char** argv, const std::string& reason) {
    const std::string message = "Тавелин не может начать работу. " + reason;
    std::cerr << "tavelin-launch: " << message << "\n";
    const bool desktop = std::getenv("DISPLAY") != nullptr ||
                         std::getenv("WAYLAND_DISPLAY") != nullptr ||
                         std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (desktop) {
        QApplication application(argc, argv);
        QMessageBox::critical(nullptr, QStringLiteral("Тавелин"), QString::fromStdString(message));
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        prepareList(dataFolder());
        // The program lies beside this one, wherever the package was installed.
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "tavelin";
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        cannotStart("Не удалось запустить " + program.string() + ": " + std::strerror(errno) + ".");
    } catch (const std::exception& error) {
        return showReason(argc, argv, error.what());
    }
}
