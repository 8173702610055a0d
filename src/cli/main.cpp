#include "cli/cli_run.h"
#include "cli/command_line.h"
#include "cli/headless.h"
#include "plate/app_info.h"
#include "plate/resources.h"

#include <QApplication>

#include <cstdio>

static QStringList arguments_of(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int main(int argc, char *argv[])
{
    const ParsedCommandLine command_line =
        parse_command_line(arguments_of(argc, argv), QDate::currentDate());
    switch (command_line.action) {
    case CommandLineAction::ShowHelp:
        std::fputs(help_text().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineAction::ShowVersion:
        std::printf("%s %s\n", qPrintable(app_info::cli_name),
                    qPrintable(app_info::version_number));
        return 0;
    case CommandLineAction::UsageError:
        print_usage_error(command_line.error);
        return int(RunStatus::Failed);
    case CommandLineAction::Run:
        break;
    }

    prepare_headless_toolkit();
    // The arguments are the tool's own: the toolkit gets none, so that a value such as a plate
    // ID "-platform" is never taken as a toolkit option.
    int toolkit_argc = 1;
    // Widgets, not just a GUI application: the chart needs it.
    QApplication application(toolkit_argc, argv);
    use_desktop_font();
    init_resources();
    return int(run_cli(command_line.options));
}
