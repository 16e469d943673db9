// One whole analysis through the entry point on the largest input the engine
// takes: 500 sublayers, a table row at every node, every design method
// selected, a full cone-resistance table and verification depths.  The input
// files are written by the benchmark itself into a temporary directory.
//
//   cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUARN_BENCHMARK=ON
//   cmake --build build/bench --target quarn_benchmark && build/bench/bin/quarn_benchmark
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "quarn/quarn.h"

namespace {

namespace fs = std::filesystem;

// An open-ended steel pipe, 24 in outside and 22.5 in inside, 245 ft long with
// 5 ft above ground, in 40 alternating sand and clay layers of 6.25 ft down to
// 250 ft: with an increment of 0.5 ft that is 500 sublayers and 481 nodes.
// The water table lies at 12.5 ft, where the unit weights turn buoyant.
std::string InputDataFile() {
    constexpr int kLayers = 40;
    constexpr double kLayerThickness = 6.25;
    std::ostringstream in;
    in << "Benchmark: open-ended pipe pile in layered sand and clay\r\n"
       << "quarn benchmark\r\n"
       << "B-500\r\n";
    in << "1 1 " << 2 * kLayers << " 0\r\n";                     // English, every node, rows, open end
    in << "0 0 24 22.5 29000000 245 5\r\n";                       // perimeter, tip area, OD, ID, E, length, stick-up
    in << "0 0 0\r\n";                                            // no enhanced end section, vertical
    in << "0 0.5 1 0 4 1 0\r\n";                                  // increment 0.5 ft, steel pipe, API transfer, cone data
    in << "1 1 1 1 1 1 1 1 1\r\n";                                // every method selected
    in << "250 51.25\r\n";                                        // deepest soil profile, cross-section area
    for (int k = 1; k <= kLayers; ++k) {
        const bool sand = k % 2 == 1;
        const bool buoyant = k >= 3;
        for (int edge = 0; edge < 2; ++edge) {
            const double depth = (k - 1 + edge) * kLayerThickness;
            if (sand) {
                const double unitWeight = buoyant ? 62.6 : 120.0;
                const double frictionAngle = 30.0 + (k % 4) + edge;
                const double blowCount = 12.0 + k + edge;
                in << depth << " 1 0 " << unitWeight << " " << frictionAngle << " 0\r\n";
                // limits from the program, blow count in column 10, user units in psf, factors 1
                in << "0 0 0 " << blowCount << " 0 0 0 600 40000 1 1 0 0 0\r\n";
            } else {
                const double unitWeight = buoyant ? 52.6 : 115.0;
                const double strength = 900.0 + 60.0 * k + 30.0 * edge;
                in << depth << " 2 0 " << unitWeight << " 0 0\r\n";
                // strength and remolded strength in psf, yield stress ratio 2, plasticity index 25
                in << "0 0 " << strength << " " << 0.4 * strength << " 2 25 0 800 9000 1 1 0 0 0\r\n";
            }
        }
    }
    in << "1\r\n10\r\n";  // verification depths
    for (int i = 1; i <= 10; ++i) in << 20 * i << "\r\n";
    in << "0 1.0\r\n";    // compression
    in << "0 0 0\r\n";    // undrained clay, plug computed, no long-pile option
    in << "0 0\r\n";      // area computed
    in << "0 0\r\n";      // USACE critical depth by friction angle
    in << "0\r\n0\r\n0\r\n";  // no t-z multipliers, default tip movements, no Q-w multipliers
    return in.str();
}

// 1000 cone-resistance points every 0.25 ft, in psf.
std::string ConeResistanceFile() {
    std::ostringstream cone;
    cone << "0 1000\r\n";
    for (int i = 1; i <= 1000; ++i) cone << 0.25 * i << " " << 60000 + 150 * i + 40000 * (i / 25 % 2) << "\r\n";
    return cone.str();
}

class AnalysisFolder {
public:
    AnalysisFolder() {
        std::string pattern = (fs::temp_directory_path() / "quarn-benchmark-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        Write("pile.dat", InputDataFile());
        Write("cone.dat", ConeResistanceFile());
        Write("names.dat", "benchmark\r\nquarn benchmark\r\n\r\n0\r\npile.dat\r\npile.out\r\npile.plt\r\ncone.dat\r\n");
    }
    ~AnalysisFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    AnalysisFolder(const AnalysisFolder&) = delete;
    AnalysisFolder& operator=(const AnalysisFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

    fs::path path_;
};

// The engine's console lines go to /dev/null while it runs, so that only the
// benchmark's own report reaches the terminal.
class QuietConsole {
public:
    QuietConsole() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    ~QuietConsole() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int saved_;
};

void WholeAnalysis(benchmark::State& state) {
    AnalysisFolder folder;
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    {
        QuietConsole quiet;
        for (auto _ : state) {
            const int status = IQUARN(QUARN_INTERFACE_ID, QUARN_INTERFACE_VERSION);
            if (status != 0) {
                state.SkipWithError("the analysis stopped with status 1");
                break;
            }
        }
    }
    fs::current_path(previous);
}

BENCHMARK(WholeAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
