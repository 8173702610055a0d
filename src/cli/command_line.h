#pragma once

#include "cli/reader_format.h"
#include "plate/meta_data.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What one run of the tool is asked to do. Empty file names mean "not asked for".
struct CliOptions {
    MetaData meta_data;
    QString layout_file;
    // Ds2, Revel or Erba as named by the option; None with detect_reader for --od.
    ReaderFormat reader = ReaderFormat::None;
    bool detect_reader = false;
    QString reader_file;
    QString json_file; // "-" is standard output
    QString pdf_file;
    QString xlsx_file;
    QString save_layout_file;
};

enum class CommandLineAction : qint32 { Run = 0, ShowHelp = 1, ShowVersion = 2, UsageError = 3 };

struct ParsedCommandLine {
    CommandLineAction action = CommandLineAction::UsageError;
    CliOptions options;
    QString error; // set for UsageError
};

// Parses the arguments (the program name first). The run date defaults to today.
ParsedCommandLine parse_command_line(const QStringList &arguments, const QDate &today);

// Prints the error and the synopsis to standard error.
void print_usage_error(const QString &error);
// The synopsis with the options and exit statuses explained, for --help.
QString help_text();
