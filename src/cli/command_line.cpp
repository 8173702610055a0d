/*
 * Turns the argument list into run options, a help or version request, or a usage error. Options
 * are declared from tables: meta data and file options map option names to QString members through
 * member pointers, and reader options map names to a format. Parsing checks, in order, the
 * parser's own errors, --help, --version, stray positional arguments, the value options, and the
 * reader options; the first error found is returned alone. A missing run date is filled with
 * today's date in the same form the check accepts.
 */
#include "cli/command_line.h"

#include "plate/app_info.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>

namespace {

const QString &program = app_info::cli_name;

// field points at the QString member of Options that receives the option's value; required makes a
// missing option a usage error.
template <typename Options> struct ValueOption {
    const char *name;
    QString Options::*field;
    bool required;
};

// The four text fields are required; a missing run date is filled in later from today.
const ValueOption<MetaData> meta_data_options[] = {
    {"user", &MetaData::user_name, true},
    {"plate-id", &MetaData::plate_id, true},
    {"elisa-lot", &MetaData::elisa_lot_number, true},
    {"tube-lot", &MetaData::tube_lot_number, true},
    {"run-date", &MetaData::run_date, false},
};

const ValueOption<CliOptions> file_options[] = {
    {"layout", &CliOptions::layout_file, false},
    {"json", &CliOptions::json_file, false},
    {"pdf", &CliOptions::pdf_file, false},
    {"xlsx", &CliOptions::xlsx_file, false},
    {"save-layout", &CliOptions::save_layout_file, false},
};

struct ReaderOption {
    const char *name;
    // At most one of these may be given.
    ReaderFormat format; // None: detect the format
};

const ReaderOption reader_options[] = {
    {"ds2", ReaderFormat::Ds2},
    {"revel", ReaderFormat::Revel},
    {"erba", ReaderFormat::Erba},
    {"od", ReaderFormat::None},
};

// Turns "user" into "--user" for messages.
QString dashed(const char *name)
{
    return QStringLiteral("--") + QLatin1String(name);
}

void add_options(QCommandLineParser &parser)
{
    // Every option takes a value except --help and --version.
    for (const auto &option : meta_data_options)
        parser.addOption({QLatin1String(option.name), QString(), QStringLiteral("value")});
    for (const auto &option : file_options)
        parser.addOption({QLatin1String(option.name), QString(), QStringLiteral("value")});
    for (const ReaderOption &option : reader_options)
        parser.addOption({QLatin1String(option.name), QString(), QStringLiteral("file")});
    parser.addOption({QStringLiteral("help"), QString()});
    parser.addOption({QStringLiteral("version"), QString()});
}

// What the run date field of the user interface accepts: its shape, and a day of the calendar.
bool is_run_date(const QString &text)
{
    // The shape demands two-digit day and month and a four-digit year from 1000; QDate then
    // rejects shapes that are no real day, such as day 31 in month 02.
    static const QRegularExpression shape(QStringLiteral("^\\d\\d\\.\\d\\d\\.[1-9]\\d\\d\\d$"));
    return shape.match(text).hasMatch() &&
           QDate::fromString(text, QStringLiteral("dd.MM.yyyy")).isValid();
}

// An empty meta data text would fail the evaluation without a message; an empty file name
// names no file.
QString check_value(const QCommandLineParser &parser, const char *name, bool required)
{
    // Example: "--user=" yields one empty value and the error "--user needs a value"; "--user a
    // --user b" yields two values and the repeat error.
    const QStringList values = parser.values(QLatin1String(name));
    if (values.size() > 1)
        return dashed(name) + QStringLiteral(" is given more than once");
    if (values.isEmpty())
        return required ? QStringLiteral("missing ") + dashed(name) : QString();
    if (values.first().isEmpty())
        return dashed(name) + QStringLiteral(" needs a value");
    return QString();
}

// The array size is deduced, so one template handles both tables.
template <typename Options, std::size_t count>
QString read_values(const QCommandLineParser &parser, const ValueOption<Options> (&table)[count],
                    Options &options)
{
    for (const ValueOption<Options> &option : table) {
        const QString error = check_value(parser, option.name, option.required);
        if (!error.isEmpty())
            return error;
        // Unset options leave the field as it was.
        if (parser.isSet(QLatin1String(option.name)))
            options.*option.field = parser.value(QLatin1String(option.name));
    }
    return QString();
}

QString read_value_options(const QCommandLineParser &parser, CliOptions &options)
{
    // The file options are read only when the meta data had no error, so one message is reported.
    QString error = read_values(parser, meta_data_options, options.meta_data);
    if (error.isEmpty())
        error = read_values(parser, file_options, options);
    if (!error.isEmpty())
        return error;
    const QString &run_date = options.meta_data.run_date;
    // The date is checked only when given; parse_command_line fills an empty one.
    if (!run_date.isEmpty() && !is_run_date(run_date))
        return QStringLiteral("--run-date needs a date of the form dd.MM.yyyy, not \"%1\"")
            .arg(run_date);
    return QString();
}

QString read_reader_option(const QCommandLineParser &parser, CliOptions &options)
{
    const ReaderOption *chosen = nullptr;
    for (const ReaderOption &option : reader_options) {
        if (!parser.isSet(QLatin1String(option.name)))
            continue;
        // A second reader option set is an error, whichever came first on the command line.
        if (chosen)
            return QStringLiteral("only one of --ds2, --revel, --erba and --od may be given");
        const QString error = check_value(parser, option.name, false);
        if (!error.isEmpty())
            return error;
        chosen = &option;
    }
    // With no reader option the options keep their reader fields as they were.
    if (chosen) {
        options.reader = chosen->format;
        options.detect_reader = chosen->format == ReaderFormat::None;
        options.reader_file = parser.value(QLatin1String(chosen->name));
    }
    return QString();
}

// Only error is set; the caller's result carries the message for printing.
ParsedCommandLine usage_error(const QString &error)
{
    ParsedCommandLine result;
    result.error = error;
    return result;
}

} // namespace

ParsedCommandLine parse_command_line(const QStringList &arguments, const QDate &today)
{
    QCommandLineParser parser;
    add_options(parser);
    // Unknown options and missing values are reported with the parser's own text.
    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    ParsedCommandLine result;
    // --help and --version win over every later check, so "--help" alone works without the
    // required options.
    if (parser.isSet(QStringLiteral("help"))) {
        result.action = CommandLineAction::ShowHelp;
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.action = CommandLineAction::ShowVersion;
        return result;
    }
    // Positional arguments are rejected; only the first is named.
    if (!parser.positionalArguments().isEmpty())
        return usage_error(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    QString error = read_value_options(parser, result.options);
    if (error.isEmpty())
        error = read_reader_option(parser, result.options);
    if (!error.isEmpty())
        return usage_error(error);
    // Defaulting after the checks means today's date is never run through is_run_date.
    if (result.options.meta_data.run_date.isEmpty())
        result.options.meta_data.run_date = today.toString(QStringLiteral("dd.MM.yyyy"));
    result.action = CommandLineAction::Run;
    return result;
}

static QString usage_synopsis()
{
    // "Usage: " plus the program name plus one space is program.size() + 8 characters, so
    // continuation lines line up under the first option.
    const QString indent(program.size() + 8, QLatin1Char(' '));
    return QStringLiteral("Usage: ") + program +
           QStringLiteral(" --user TEXT --plate-id TEXT --elisa-lot TEXT --tube-lot TEXT"
                          " [--run-date dd.MM.yyyy]\n") +
           indent +
           QStringLiteral(
               "[--layout FILE] [--ds2 FILE | --revel FILE | --erba FILE | --od FILE]\n") +
           indent +
           QStringLiteral("[--json FILE|-] [--pdf FILE] [--xlsx FILE] [--save-layout FILE]\n") +
           indent + QStringLiteral("[--help] [--version]\n");
}

void print_usage_error(const QString &error)
{
    // The message, then the synopsis, go to standard error in the local 8-bit encoding.
    const QString text =
        program + QStringLiteral(": ") + error + QLatin1Char('\n') + usage_synopsis();
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

QString help_text()
{
    // The raw string starts with a line break, leaving a blank line after the synopsis.
    return usage_synopsis() + QStringLiteral(R"(
Evaluates one plate without a window, with the same loads, checks and reports as the program.
Order of work: the meta data start the run, then the layout file is loaded, then the reader
export, then the outputs are written.

  --user, --plate-id,   the run's meta data; none may be empty
  --elisa-lot, --tube-lot
  --run-date            the run date, dd.MM.yyyy, a day of the calendar; today when not
                        given
  --layout FILE         plate layout file (names, roles and OD values of the wells)
  --ds2, --revel, --erba FILE
                        OD values from a plate reader export of that format
  --od FILE             OD values from a reader export whose format is recognised by its
                        section header
  --json FILE|-         the run as JSON, to a file or to standard output (-)
  --pdf FILE            the PDF result report (only when the values validated)
  --xlsx FILE           the workbook (only when the values validated)
  --save-layout FILE    the plate layout file
  --help, --version     this text; the version

Messages of the loads and outputs go to standard error.

Exit status: 0 when the values validated; 1 when the run was processed but did not validate;
2 for a usage error, an input file that could not be opened or read or is not of its format,
or an output that could not be written.
)");
}
