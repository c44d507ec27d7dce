#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Prints the usual table, then "ratio: <ours>/<baseline> = x (goal <= g)" for each named pair.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    struct Pair {
        std::string ours;
        std::string baseline;
        double goal;
        bool atMost;  // the ratio should stay at or below the goal (else at or above)
        // Subtracted from `ours` first: a fixed cost that is not part of the figure (e.g. an empty frame).
        std::string oursFixed = {};
        // Compare wall time, for work that runs outside this thread (another process, a server).
        bool wallTime = false;
        // A fixed floor in the run's time unit (one frame, say), used when `baseline` is no run.
        double baselineTime = 0.0;
    };
    explicit RatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                times_[r.benchmark_name()] = r.GetAdjustedCPUTime();
                wallTimes_[r.benchmark_name()] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Returns the number of ratios that missed their goal.
    int printRatios() const;

  private:
    std::vector<Pair> pairs_;
    std::map<std::string, double> times_;
    std::map<std::string, double> wallTimes_;
};

// Runs the registered benchmarks with the reporter and prints the ratios.
int runWithRatios(int argc, char** argv, std::vector<RatioReporter::Pair> pairs);

}  // namespace bench
