// Runs every benchmark and ends with a summary: the median of each, its target and the ratio.
#include "targets.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <vector>

namespace {

struct Median {
    std::string name;
    double real_us;
};

// The console table of the medians, which the summary repeats with the targets.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> medians;
        for (const Run &run : runs) {
            if (run.aggregate_name != "median")
                continue;
            medians.push_back(run);
            m_medians.push_back({run.run_name.function_name,
                                 run.GetAdjustedRealTime() * unit_in_us(run.time_unit)});
        }
        ConsoleReporter::ReportRuns(medians);
    }

    void print_summary() const
    {
        std::printf("\n%-34s %14s %14s %8s\n", "benchmark (median of 7, wall time)", "median",
                    "target", "ratio");
        int missed = 0;
        for (const Median &median : m_medians) {
            const auto target = targets().find(median.name);
            if (target == targets().end()) {
                std::printf("%-34s %14s %14s %8s\n", median.name.c_str(),
                            duration(median.real_us).c_str(), "(part)", "");
                continue;
            }
            const double ratio = median.real_us / target->second;
            missed += ratio >= 1.0;
            std::printf("%-34s %14s %14s %8.3f %s\n", median.name.c_str(),
                        duration(median.real_us).c_str(), duration(target->second).c_str(), ratio,
                        ratio < 1.0 ? "met" : "MISSED");
        }
        std::printf("%s\n", missed == 0 ? "All targets met." : "Some targets missed.");
    }

private:
    static double unit_in_us(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-3;
        case benchmark::kMicrosecond:
            return 1.0;
        case benchmark::kMillisecond:
            return 1e3;
        case benchmark::kSecond:
            return 1e6;
        }
        return 1.0;
    }

    static std::string duration(double us)
    {
        char text[32];
        if (us >= 1000.0)
            std::snprintf(text, sizeof text, "%.2f ms", us / 1000.0);
        else
            std::snprintf(text, sizeof text, "%.2f us", us);
        return text;
    }

    std::vector<Median> m_medians;
};

// The program logs every line it reads and every stage it runs. Formatting the messages is part
// of the work measured; printing them to a terminal is not.
void drop_message(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char **argv)
{
    // Fonts and the PDF printer need a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(drop_message);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    register_evaluation_benchmarks();
    register_load_benchmarks();
    register_report_benchmarks();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.print_summary();
    return 0;
}
