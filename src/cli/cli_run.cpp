/*
 * Runs one plate without a window: loads the layout file and the reader export into a PlateList,
 * checks validation, and writes the requested PDF, workbook, layout and JSON outputs. Messages
 * collects the run's notes and the plate's popup messages; run_status turns the recorded load and
 * output outcomes, plus the validation flag, into the exit status. Loads stop at the first file
 * that fails, and a failed load ends the run before any output. The JSON output is written last
 * because it includes the popups gathered until then.
 */
#include "cli/cli_run.h"

#include "cli/chart_image.h"
#include "cli/json_report.h"
#include "cli/messages.h"
#include "files/file_writer.h"
#include "files/regular_file.h"
#include "plate/plate_list.h"
#include "report/excel_export.h"
#include "report/file_opener.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

namespace {

const QSize chart_size(500, 500);

QUrl file_url(const QString &path)
{
    // Relative paths are resolved against the working directory before being turned into a file
    // URL, which is what the plate's load and save calls take.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

// The load's popup has said why a file was not loaded.
LoadOutcome load(PlateList &plate, Messages &messages, FileKind kind, const QString &path)
{
    const LoadOutcome outcome = plate.load(kind, file_url(path));
    if (outcome.status != LoadStatus::Loaded)
        messages.note(QStringLiteral("%1 was not loaded").arg(path));
    return outcome;
}

// Ds2 and None both map to Ds2; load_files calls this only when a reader format is set.
FileKind file_kind_of(ReaderFormat format)
{
    switch (format) {
    case ReaderFormat::Revel:
        return FileKind::Revel;
    case ReaderFormat::Erba:
        return FileKind::Erba;
    case ReaderFormat::Ds2:
    case ReaderFormat::None:
        break;
    }
    return FileKind::Ds2;
}

// Returns false with a message in error when the file cannot be opened or a read error occurs
// during detection; otherwise format holds the detected format, None when it is not recognised.
bool detect_format(const QString &path, ReaderFormat &format, QString &error)
{
    QFile file(path);
    if (!open_regular_file(file, QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    format = detect_reader_format(in);
    // A read error during detection is reported separately, so that it does not look like an
    // unrecognised file.
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// The format of an export given with --od, told on standard error; false when the file cannot be
// read or is no reader export (a usage error).
bool resolve_reader(const QString &path, ReaderFormat &format, Messages &messages)
{
    QString error;
    if (!detect_format(path, format, error)) {
        messages.note(error);
        return false;
    }
    // An unreadable file goes to the messages, an unrecognised one is printed as a usage error
    // with the synopsis; both return false.
    if (format == ReaderFormat::None) {
        print_usage_error(QStringLiteral("%1 is no DS2, Revel or Erba export").arg(path));
        return false;
    }
    messages.note(
        QStringLiteral("reading %1 in the %2 format").arg(path, reader_format_name(format)));
    return true;
}

// Names the first failed check in order: meta data, plate layout, values.
QString failure_of(const PlateList &plate)
{
    if (!plate.meta_data_validated())
        return QStringLiteral("the meta data are incomplete");
    if (!plate.plate_layout_validated())
        return QStringLiteral("the plate layout did not validate: ") + plate.plate_layout_message();
    return QStringLiteral("the values did not validate: ") + plate.values_message();
}

// Notes the reason and returns it as a NotWritten outcome, so it is both printed and counted.
SaveOutcome not_written(Messages &messages, const QString &why)
{
    messages.note(why);
    return {SaveStatus::NotWritten, why};
}

// The chart is rendered at 500 by 500 first; when that fails save_pdf is not called.
SaveOutcome write_pdf(PlateList &plate, const QString &path, Messages &messages)
{
    QString error;
    const QImage chart = render_standard_curve(plate, chart_size, error);
    if (chart.isNull())
        return not_written(messages, QStringLiteral("PDF report not written: the standard curve "
                                                    "chart could not be rendered: ") +
                                         error);
    return plate.save_pdf(file_url(path), chart);
}

SaveOutcome write_workbook(const PlateList &plate, const QString &path, Messages &messages)
{
    QString error;
    if (!write_excel_workbook(plate.report_data(), path, error))
        return not_written(messages, QStringLiteral("workbook not written: ") + error);
    const QString written = QStringLiteral("workbook written to ") + path;
    messages.note(written);
    return {SaveStatus::Saved, written};
}

SaveOutcome write_json(const PlateList &plate, const QString &target, Messages &messages)
{
    // The popups are taken when this runs, so only those raised before it appear in the JSON.
    const QByteArray json = json_report(plate, messages.popups()).to_json();
    if (target == QLatin1String("-")) {
        // Both a short write and a failed flush count as failure.
        const bool written = std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout) ==
                                 std::size_t(json.size()) &&
                             std::fflush(stdout) == 0;
        if (!written)
            return not_written(messages, QStringLiteral("JSON not written to standard output"));
        // Successful JSON writes carry no message, keeping standard output free of notes.
        return {SaveStatus::Saved, QString()};
    }
    QString error;
    if (!write_file(target, json, error))
        return not_written(messages,
                           QStringLiteral("JSON not written to %1: %2").arg(target, error));
    return {SaveStatus::Saved, QString()};
}

// The files the options name, in order, up to the first that was not loaded.
QVector<LoadOutcome> load_files(PlateList &plate, const CliOptions &options, ReaderFormat reader,
                                Messages &messages)
{
    QVector<LoadOutcome> loads;
    if (!options.layout_file.isEmpty())
        loads.append(load(plate, messages, FileKind::Layout, options.layout_file));
    // The reader export is loaded only when no layout was given or the layout loaded; a failed
    // layout leaves a vector of one failed outcome.
    if (reader != ReaderFormat::None &&
        (loads.isEmpty() || loads.last().status == LoadStatus::Loaded))
        loads.append(load(plate, messages, file_kind_of(reader), options.reader_file));
    return loads;
}

// The reports show results: like the program, the tool offers them only for validated values.
QVector<SaveOutcome> write_outputs(PlateList &plate, const CliOptions &options, Messages &messages)
{
    QVector<SaveOutcome> outputs;
    const bool validated = plate.values_validated();
    // Skipped PDF and workbook outputs are only noted, not appended, so they do not count as
    // unwritten outputs.
    if (!options.pdf_file.isEmpty()) {
        if (validated)
            outputs.append(write_pdf(plate, options.pdf_file, messages));
        else
            messages.note(QStringLiteral("PDF report not written: the values did not validate"));
    }
    if (!options.xlsx_file.isEmpty()) {
        if (validated)
            outputs.append(write_workbook(plate, options.xlsx_file, messages));
        else
            messages.note(QStringLiteral("workbook not written: the values did not validate"));
    }
    // The layout file and the JSON are written whether or not the values validated.
    if (!options.save_layout_file.isEmpty())
        outputs.append(plate.save_layout(file_url(options.save_layout_file)));
    // Last, so that it lists the messages of the other outputs too.
    if (!options.json_file.isEmpty())
        outputs.append(write_json(plate, options.json_file, messages));
    return outputs;
}

} // namespace

RunStatus run_cli(const CliOptions &options)
{
    Messages messages;
    ReaderFormat reader = options.reader;
    // Detection runs only for --od; the other reader options already fix the format.
    if (options.detect_reader && !resolve_reader(options.reader_file, reader, messages))
        return RunStatus::Failed;

    // Never start a viewer for the written report.
    set_file_opener([](const QUrl &) { return true; });
    PlateList plate;
    // Connected before reset and loads, so popups raised by them reach the messages.
    QObject::connect(&plate, &PlateList::popup_message,
                     [&messages](const QVariant &message) { messages.popup(message.toString()); });
    // The meta data start the run before any file is loaded.
    plate.reset(options.meta_data);
    RunOutcomes run;
    run.loads = load_files(plate, options, reader, messages);
    // A run whose files did not load writes nothing.
    if (run_status(run) == RunStatus::Failed)
        return RunStatus::Failed;

    // The validation result is recorded in the outcomes even when outputs are written.
    run.values_validated = plate.values_validated();
    if (!run.values_validated)
        messages.note(failure_of(plate));
    run.outputs = write_outputs(plate, options, messages);
    return run_status(run);
}
