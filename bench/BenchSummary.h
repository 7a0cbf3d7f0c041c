// Ratios between benchmark runs, printed by the benchmark program itself after all runs.
//
// A benchmark that is about growth (cost at 4 times the work) or about a reference (the engine against
// a plain implementation) names the pairs of runs it compares; Main runs the benchmarks with the usual
// console output, keeps the CPU time per iteration of every run (the lowest over repetitions, which is
// the least disturbed by a busy machine; repetitions are interleaved at random) and ends with one
// summary line per ratio and its limit.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchsummary {

struct Ratio {
    std::string label;
    std::string numerator;  // run name up to its arguments, such as "BM_Churn/1000"
    std::string denominator;
    double limit;  // the ratio should be at most this
};

class Recorder : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal, so that saved output stays plain text.
    Recorder() : benchmark::ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            const double cpu = run.GetAdjustedCPUTime();
            auto [it, fresh] = best_.emplace(run.benchmark_name(), cpu);
            if (!fresh) it->second = std::min(it->second, cpu);
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    // The lowest time of the runs named `name` or `name/...`; negative when none ran.
    double Best(const std::string& name) const {
        double best = -1;
        for (const auto& [run, cpu] : best_)
            if (run == name || run.rfind(name + "/", 0) == 0) best = best < 0 ? cpu : std::min(best, cpu);
        return best;
    }

  private:
    std::map<std::string, double> best_;
};

inline int Main(int argc, char** argv, const std::vector<Ratio>& ratios) {
    // Repetitions of the compared runs are interleaved (unless asked otherwise), so that a machine
    // busy for a while slows both sides of a ratio alike.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (char* a : args)
        given = given || std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    if (!given) args.push_back(interleave.data());
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    bool printed = false;
    for (const Ratio& r : ratios) {
        const double num = recorder.Best(r.numerator), den = recorder.Best(r.denominator);
        if (num < 0 || den <= 0) continue;
        if (!printed) std::printf("---- summary (CPU time per iteration, best of the repetitions) ----\n");
        printed = true;
        const double value = num / den;
        std::printf("%-34s %s / %s = %.2f (at most %.2f: %s)\n", r.label.c_str(), r.numerator.c_str(),
                    r.denominator.c_str(), value, r.limit, value <= r.limit ? "ok" : "OVER");
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace benchsummary
