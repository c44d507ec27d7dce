/*
 * Turns benchmark times into ratios against a floor and prints them below the usual table.
 * runWithRatios hands a RatioReporter to the benchmark library, whose reports fill the two time
 * maps, and prints only after the run, when both sides of a pair can be looked up. A pair lacking
 * a time is printed as not measured and does not count as missed.
 */
#include "bench/common/ratio_reporter.h"

#include <cstdio>
#include <string>

namespace bench {

int RatioReporter::printRatios() const {
    int missed = 0;
    for (const Pair& p : pairs_) {
        const auto& times = p.wallTime ? wallTimes_ : times_;
        auto a = times.find(p.ours);
        auto b = times.find(p.baseline);
        // A fixed time takes precedence over a run; 0 stands for no floor and is turned away
        // before the division.
        const double floor = p.baselineTime > 0.0 ? p.baselineTime : b != times.end() ? b->second : 0.0;
        if (a == times.end() || floor <= 0.0) {
            std::printf("ratio: %s / %s: not measured\n", p.ours.c_str(), p.baseline.c_str());
            continue;
        }
        double ours = a->second;
        if (!p.oursFixed.empty()) {
            auto f = times.find(p.oursFixed);
            if (f == times.end()) {
                std::printf("ratio: %s: fixed part %s not measured\n", p.ours.c_str(), p.oursFixed.c_str());
                continue;
            }
            // With ours 5, fixed part 2 and floor 2, the ratio is (5 - 2) / 2 = 1.50.
            ours -= f->second;
        }
        double ratio = ours / floor;
        bool ok = p.atMost ? ratio <= p.goal : ratio >= p.goal;
        missed += ok ? 0 : 1;
        std::string name = p.oursFixed.empty() ? p.ours : "(" + p.ours + " - " + p.oursFixed + ")";
        std::printf("ratio: %s / %s = %.2f (goal %s %.2f%s) %s\n", name.c_str(), p.baseline.c_str(), ratio,
                    p.atMost ? "<=" : ">=", p.goal, p.wallTime ? ", wall time" : "", ok ? "met" : "MISSED");
    }
    return missed;
}

int runWithRatios(int argc, char** argv, std::vector<RatioReporter::Pair> pairs) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
