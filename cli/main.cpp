// quarn: the command-line host of the pile analysis engine.  It prepares what
// a host application would (the working directory and names.dat) and calls the
// library's entry point; no analysis logic lives here.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "quarn/quarn.h"
#include "textio/platform.h"

namespace fs = std::filesystem;

namespace {

// Printed after the help text on --help, and referred to by every usage error message.
constexpr const char* kUsage =
    "usage: quarn [DIR]\n"
    "       quarn --input FILE [--cone FILE] [--report FILE] [--plot FILE]\n"
    "       quarn --help | --version\n";

constexpr const char* kHelp =
    "Axial capacity and short-term settlement of a driven pile.\n"
    "\n"
    "quarn [DIR]\n"
    "    Runs the analysis that DIR/names.dat describes (default: the current\n"
    "    directory), with DIR as the working directory.\n"
    "\n"
    "quarn --input FILE [--cone FILE] [--report FILE] [--plot FILE]\n"
    "    Runs one input data file.  The report and the plot data file default\n"
    "    to FILE with the extensions .out and .plt; without --cone an empty\n"
    "    cone-resistance table is used.\n"
    "\n"
    "Exit status: 0 the run finished, 1 a check or an input, output or\n"
    "computation error stopped it, 2 a usage error.\n";

// Names in names.dat are read in 255 columns.
constexpr std::size_t kMaxNameLength = 255;

// Returns 2, the exit status the help text gives for a usage error, so callers can return its
// result straight from main.
int UsageError(const std::string& what) {
    std::fprintf(stderr, "quarn: %s (see quarn --help)\n", what.c_str());
    return 2;
}

// IQUARN reads names.dat from the current working directory, so the run has to change into dir
// first. The status is IQUARN's own, or 1 when the change fails.
int RunInDirectory(const fs::path& dir) {
    std::error_code ec;
    const fs::path previous = fs::current_path(ec);
    fs::current_path(dir, ec);
    if (ec) {
        std::fprintf(stderr, "quarn: cannot change to %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    const int status = IQUARN(QUARN_INTERFACE_ID, QUARN_INTERFACE_VERSION);
    // The previous directory is empty when it could not be read, and then no return is tried. An
    // error while changing back is ignored.
    if (!previous.empty()) fs::current_path(previous, ec);
    return status;
}

// An empty input means --input was not given. Each unset optional takes a default in
// RunSingleInput.
struct SingleRun {
    fs::path input;
    std::optional<fs::path> cone;
    std::optional<fs::path> report;
    std::optional<fs::path> plot;
};

// A private directory for names.dat, removed with everything in it.
class TemporaryDirectory {
public:
    // path_ stays empty when no temporary directory is found, and RunSingleInput treats an empty
    // path as a failure.
    TemporaryDirectory() {
        std::error_code ec;
        const fs::path parent = fs::temp_directory_path(ec);
        if (!ec) path_ = quarn::CreatePrivateDirectory(parent, "quarn-");
    }
    // Removes names.dat and the empty cone table with the directory. The report and plot files are
    // absolute paths elsewhere, so they survive.
    ~TemporaryDirectory() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

int RunSingleInput(const SingleRun& run) {
    // Made absolute because the run happens inside the temporary directory. A relative name such
    // as runs/a.dat would otherwise resolve there and not where the user typed it.
    const fs::path input = fs::absolute(run.input);
    // The extension is replaced on a copy of the input: pile.dat gives pile.out, and a name with
    // no extension, such as pile, also gives pile.out.
    const fs::path report = fs::absolute(run.report.value_or(fs::path(input).replace_extension(".out")));
    const fs::path plot = fs::absolute(run.plot.value_or(fs::path(input).replace_extension(".plt")));

    TemporaryDirectory temp;
    if (temp.path().empty()) {
        std::fprintf(stderr, "quarn: cannot create a temporary directory\n");
        return 1;
    }
    fs::path cone;
    if (run.cone) {
        cone = fs::absolute(*run.cone);
    } else {
        // Without --cone, a cone table whose only record is "0 0" is written here.
        cone = temp.path() / "no-cone-data.dat";
        std::ofstream(cone) << "0 0\n";
    }
    // Checked after the names are made absolute, so the full path is what must fit in 255 columns.
    // An early return still removes the temporary directory.
    for (const fs::path* p : std::initializer_list<const fs::path*>{&input, &report, &plot, &cone}) {
        if (p->string().size() > kMaxNameLength) {
            return UsageError("file name longer than 255 characters: " + p->string());
        }
    }
    // Records are written with CRLF endings in this order: version, title, blank line, 0, then
    // input, report, plot and cone file names.
    std::ofstream names(temp.path() / "names.dat", std::ios::binary);
    names << QUARN_VERSION << "\r\n"
          << "quarn command-line host\r\n"
          << "\r\n"
          << "0\r\n"
          << input.string() << "\r\n"
          << report.string() << "\r\n"
          << plot.string() << "\r\n"
          << cone.string() << "\r\n";
    // Closed before the check so that a failure while flushing the buffer shows in the stream
    // state.
    names.close();
    if (!names) {
        std::fprintf(stderr, "quarn: cannot write names.dat in %s\n", temp.path().string().c_str());
        return 1;
    }
    return RunInDirectory(temp.path());
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<fs::path> dir;
    SingleRun single;
    bool singleMode = false;
    // --help and --version end the run wherever they appear. A repeated option keeps its last
    // value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            std::fputs("\n", stdout);
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("quarn %s\n", QUARN_VERSION);
            return 0;
        }
        if (arg == "--input" || arg == "--cone" || arg == "--report" || arg == "--plot") {
            if (i + 1 >= argc) return UsageError(std::string(arg) + " needs a file name");
            const fs::path value = argv[++i];
            singleMode = true;
            if (arg == "--input") single.input = value;
            if (arg == "--cone") single.cone = value;
            if (arg == "--report") single.report = value;
            if (arg == "--plot") single.plot = value;
            continue;
        }
        // Any other argument starting with "-", including "-" alone, is an unknown option.
        if (arg.starts_with("-")) return UsageError("unknown option " + std::string(arg));
        if (dir) return UsageError("more than one directory given");
        dir = fs::path(arg);
    }
    // The combinations are checked only after every argument is read, so the order of the options
    // does not matter.
    if (singleMode) {
        if (dir) return UsageError("a directory cannot be combined with --input");
        if (single.input.empty()) return UsageError("--input FILE is required with --cone, --report or --plot");
        return RunSingleInput(single);
    }
    // With no arguments, the run uses the current directory.
    return RunInDirectory(dir.value_or(fs::path(".")));
}
