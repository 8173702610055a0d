#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The time each user-facing operation must stay under, in microseconds, by benchmark name.
// Benchmarks of a part of an operation have no target of their own.
inline std::map<std::string, double> &targets()
{
    static std::map<std::string, double> map;
    return map;
}

// Registers a benchmark with the settings all of them share: wall-clock time, so waiting for
// the file system counts, and repetitions whose median the summary reports.
template <class Function>
benchmark::internal::Benchmark *add_benchmark(const std::string &name, Function function,
                                              double target_us = 0.0)
{
    if (target_us > 0.0)
        targets()[name] = target_us;
    return benchmark::RegisterBenchmark(name.c_str(), function)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
}

void register_evaluation_benchmarks();
void register_load_benchmarks();
void register_report_benchmarks();
