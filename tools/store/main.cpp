// tavelin-store: makes the person list the program opens, and moves persons in and
// out of it as CSV. It works on spisok.mdb in the current folder.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "PersonCsv.h"
#include "PersonStore.h"
#include "SamplePersons.h"

namespace {

using namespace tavelin;
namespace fs = std::filesystem;

constexpr const char* kDescription =
    "Works on the person list spisok.mdb in the current folder.\n"
    "\n"
    "Commands:\n"
    "  create [--sample]  make spisok.mdb with an empty person table; --sample adds\n"
    "                     two sample persons. An existing file is left alone.\n"
    "  list               print every person with ID, name and measurements\n"
    "  export [FILE]      write the persons as UTF-8 CSV to FILE or to the output;\n"
    "                     FILE is replaced only once the whole CSV is written\n"
    "  import FILE        add the persons of a CSV file (header row with column\n"
    "                     names, e.g. from mdb-export or an office suite; UTF-8 or\n"
    "                     Windows-1251, commas or semicolons); a bad row imports\n"
    "                     nothing\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written or an import had\n"
    "bad rows, 2 unknown command, option or arguments.";

// A relative path, so it means the folder that is current when the file is used.
const fs::path storeFile{std::string(kPersonFileName)};

std::string named(const fs::path& file) { return "'" + file.string() + "'"; }

// The samples go in through a second opening of the finished file, so a failure there comes after
// the list has already been created.
void create(bool withSamples) {
    PersonStore::create(storeFile);
    if (withSamples) PersonStore::open(storeFile).importPersons(samplePersons());
    std::cout << "Created " << storeFile.string() << (withSamples ? " with sample persons" : "")
              << "\n";
}

// One person a line, its values separated by tabs: tabs, line breaks and
// backslashes inside a value are written as \t, \n, \r and \\.
std::string escaped(std::string_view text) {
    std::string line;
    for (const char c : text) {
        switch (c) {
            case '\t':
                line += "\\t";
                break;
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            case '\\':
                line += "\\\\";
                break;
            default:
                line += c;
        }
    }
    return line;
}

// Absent measurements are left out and an empty text is printed as "A=", so a reader of this
// output must go by the letter and not by the position. A person without id shows "-", one without
// name an empty field.
void list() {
    for (const PersonRecord& person : PersonStore::open(storeFile).readAll()) {
        std::cout << (person.id ? std::to_string(*person.id) : std::string("-")) << '\t'
                  << escaped(person.texts[kNameColumn].value_or(""));
        for (const MeasurementRow& row : measurementRows) {
            const FieldText& text = person.texts[measurementColumn(row)];
            if (text) std::cout << '\t' << row.letter << '=' << escaped(*text);
        }
        std::cout << '\n';
    }
}

// Compares 16 bytes: the 15 visible characters and the terminating zero, which is part of SQLite's
// file header too. A file that is missing, unreadable or shorter gives false.
bool isSqliteFile(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    char header[16] = {};
    return input.read(header, sizeof header) &&
           std::memcmp(header, "SQLite format 3", sizeof header) == 0;
}

// The error number comes in as an argument because building the message could overwrite errno. The
// flag replacing says that an older file exists and is still untouched.
[[noreturn]] void writeFailed(const fs::path& target, int reason, bool replacing) {
    throw std::runtime_error("cannot write " + named(target) + ": " + std::strerror(reason) +
                             (replacing ? "; the file was left as it was" : ""));
}

// A single write may take only part of the text: of 10 bytes it may accept 4, and the loop goes on
// with the other 6. A call interrupted by a signal is repeated.
void writeAll(int descriptor, std::string_view text, const fs::path& target, bool replacing) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of 0 bytes is treated as a full disk; retrying it could loop forever.
        if (written <= 0) writeFailed(target, written < 0 ? errno : ENOSPC, replacing);
        text.remove_prefix(std::size_t(written));
    }
}

// A regular file is replaced whole or not at all: the text goes into a new file
// beside it, which takes the old one's mode and is renamed over it once complete.
void replaceFile(const fs::path& target, std::string_view text) {
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {  // a device or a pipe is written as it is
        const int descriptor = ::open(target.c_str(), O_WRONLY | O_TRUNC);
        if (descriptor < 0) writeFailed(target, errno, false);
        writeAll(descriptor, text, target, false);
        ::close(descriptor);
        return;
    }
    // Follows symbolic links, so that the file a link points to is replaced and the link itself
    // remains. Renaming over the link would turn it into a plain file.
    const fs::path real = exists ? fs::canonical(target) : target;
    // The new file must be in the same folder because rename cannot cross file systems. For a new
    // out.csv in the current folder the pattern is .out.csv.XXXXXX, whose last six characters
    // mkstemp overwrites in place.
    std::string temporary =
        (real.parent_path() / ("." + real.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) writeFailed(target, errno, exists);
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
        // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a
        // new file gets 0666 & ~022 = 0644, as ordinary creation would give it.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    try {
        writeAll(descriptor, text, target, exists);
        // mkstemp creates the file for its owner alone, hence the explicit mode. The fsync comes
        // before the rename so that after a crash the target's name does not stand for data that
        // never reached the disk.
        if (::fchmod(descriptor, mode) != 0 || ::fsync(descriptor) != 0)
            writeFailed(target, errno, exists);
        if (::close(descriptor) != 0) {
            ::unlink(temporary.c_str());
            writeFailed(target, errno, exists);
        }
    } catch (...) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), real.c_str()) != 0) {
        // Saved first, because unlink may change errno.
        const int reason = errno;
        ::unlink(temporary.c_str());
        writeFailed(target, reason, exists);
    }
}

// With no argument the CSV goes to standard output; otherwise arguments[0] is the target, which is
// checked against the person list before anything is written.
void exportPersons(const std::vector<std::string>& arguments) {
    // The whole text is built before the target is touched, so a list that cannot be read leaves
    // the target as it is.
    const std::string csv = personsToCsv(PersonStore::open(storeFile).readAll());
    if (arguments.empty()) {
        std::cout << csv;
        return;
    }
    const fs::path target = arguments[0];
    std::error_code error;
    const fs::path where = fs::weakly_canonical(target, error);
    // Covers the list and the side files SQLite keeps next to it.
    for (const char* part : {"", "-wal", "-shm", "-journal"}) {
        const fs::path file = storeFile.string() + part;
        // Two tests, as each misses something: equivalent recognises hard links but needs existing
        // files, while comparing the resolved paths also catches a side file that does not exist
        // at the moment.
        if (fs::equivalent(target, file, error) || where == fs::weakly_canonical(file, error)) {
            throw std::runtime_error(named(target) + " is the person list itself" +
                                     (*part != '\0' ? " or one of its files" : "") +
                                     "; nothing was written over it");
        }
    }
    if (isSqliteFile(target)) {
        throw std::runtime_error(named(target) +
                                 " is an SQLite database; nothing was written over it");
    }
    replaceFile(target, csv);
}

void importPersons(const std::string& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw std::runtime_error("cannot read " + file);
    // The header is checked here, before the store is opened, so a file with a bad header never
    // gets that far.
    PersonCsvReader reader(input);
    for (const std::string& note : reader.notes()) std::cout << file << ": " << note << "\n";
    // Rows are pulled from the reader one by one instead of being loaded first. The CsvError for
    // bad rows comes out of the callback only after the last row, when the good ones have already
    // been handed over.
    const std::size_t count = PersonStore::open(storeFile).importPersons(
        [&](PersonRecord& person) { return reader.next(person); });
    std::cout << "Imported " << counted(count, "person", "persons") << " into "
              << storeFile.string() << "\n";
}

// Returns the exit status for main to pass on, so a call can stand directly in a return statement.
int usageError(const QCommandLineParser& parser, const std::string& message) {
    std::cerr << "tavelin-store: " << message << "\n\n" << parser.helpText().toStdString();
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavelin-store"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVELIN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption sample(QStringLiteral("sample"),
                                    QStringLiteral("With create: add two sample persons."));
    parser.addOption(sample);
    parser.addPositionalArgument(QStringLiteral("COMMAND"),
                                 QStringLiteral("create, list, export or import."),
                                 QStringLiteral("COMMAND [FILE]"));
    // Uses parse and not process, because process would end the program itself on an error, with
    // status 1 instead of the 2 promised in the help text.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText().toStdString());
    // Help and version are answered before the command is looked at, so they work without one.
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "tavelin-store " << TAVELIN_VERSION << "\n";
        return 0;
    }

    std::vector<std::string> arguments;
    for (const QString& argument : parser.positionalArguments())
        arguments.push_back(argument.toStdString());
    if (arguments.empty()) return usageError(parser, "no command given");
    const std::string& command = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (parser.isSet(sample) && command != "create")
        return usageError(parser, "--sample goes with create only");
    // Each branch also checks the number of arguments, so a known command with the wrong number,
    // such as import without a file, ends in the usage error as well.
    try {
        if (command == "create" && rest.empty()) {
            create(parser.isSet(sample));
        } else if (command == "list" && rest.empty()) {
            list();
        } else if (command == "export" && rest.size() <= 1) {
            exportPersons(rest);
        } else if (command == "import" && rest.size() == 1) {
            importPersons(rest[0]);
        } else {
            return usageError(parser, "unknown command or arguments: " + command);
        }
    } catch (const std::exception& error) {
        // CsvError and the runtime errors thrown above all derive from std::exception and end here
        // with status 1.
        std::cerr << "tavelin-store: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
