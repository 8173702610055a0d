/*
 * Checks that run_status turns a run's load outcomes, save outcomes and validation flag into one
 * RunStatus, and that the outcome messages play no part in it. A data table lists runs and their
 * expected status. The test slot computes the status three times for each run: as built, after
 * every message is replaced by one fixed text, and after successes and failures swap their
 * wordings. It expects the same status each time.
 */
#include "cli/run_status.h"

#include <QtTest>

// quintara-cli's exit status follows from the statuses of the run's outcomes. The messages are
// for the user: worded otherwise, even worded like the opposite outcome, they change nothing.

Q_DECLARE_METATYPE(RunOutcomes)
Q_DECLARE_METATYPE(RunStatus)

namespace {

const QString loaded = "Please check the data loaded from file.";
const QString saved = "PDF report saved.";

// Pairs a load status with the message a real run would show: the success text only for Loaded,
// and one failure text for every other status.
LoadOutcome load(LoadStatus status)
{
    return {status, status == LoadStatus::Loaded ? loaded : "Failed to open file!"};
}

SaveOutcome output(SaveStatus status)
{
    return {status, status == SaveStatus::Saved ? saved : "Failed to write file!"};
}

// The braced order is loads, then outputs, then the validated flag.
RunOutcomes run(const QVector<LoadOutcome> &loads, const QVector<SaveOutcome> &outputs,
                bool validated)
{
    return {loads, outputs, validated};
}

// The same run with every message replaced.
RunOutcomes reworded(RunOutcomes outcomes, const QString &(*wording)(bool succeeded))
{
    // Each new message depends only on whether its own status counts as success, so a wording
    // function can flatten or invert the texts while every status stays as it was.
    for (LoadOutcome &outcome : outcomes.loads)
        outcome.message = wording(outcome.status == LoadStatus::Loaded);
    for (SaveOutcome &outcome : outcomes.outputs)
        outcome.message = wording(outcome.status == SaveStatus::Saved);
    return outcomes;
}

} // namespace

class TestRunStatus : public QObject {
    Q_OBJECT
private slots:
    void decided_by_statuses_data();
    void decided_by_statuses();
};

void TestRunStatus::decided_by_statuses_data()
{
    QTest::addColumn<RunOutcomes>("outcomes");
    QTest::addColumn<RunStatus>("expected");

    const LoadOutcome layout = load(LoadStatus::Loaded);
    const SaveOutcome pdf = output(SaveStatus::Saved);
    // The rule the rows set out: any load other than Loaded, or any output other than Saved, gives
    // Failed whatever the flag. Otherwise the flag picks Validated or NotValidated, even when no
    // loads or outputs were asked for.
    QTest::newRow("validated") << run({layout, layout}, {pdf, pdf}, true) << RunStatus::Validated;
    QTest::newRow("nothing asked, validated") << run({}, {}, true) << RunStatus::Validated;
    QTest::newRow("not validated") << run({layout}, {pdf}, false) << RunStatus::NotValidated;
    QTest::newRow("reader export not opened")
        << run({layout, load(LoadStatus::NotOpened)}, {}, false) << RunStatus::Failed;
    QTest::newRow("layout rejected")
        << run({load(LoadStatus::Rejected)}, {}, false) << RunStatus::Failed;
    QTest::newRow("not local") << run({load(LoadStatus::NotLocal)}, {}, true) << RunStatus::Failed;
    // One unwritten output between two saved ones is enough to fail the run, even with the flag
    // set.
    QTest::newRow("one output not written, validated")
        << run({layout}, {pdf, output(SaveStatus::NotWritten), pdf}, true) << RunStatus::Failed;
    QTest::newRow("output not writable, not validated")
        << run({layout}, {output(SaveStatus::NotWritable)}, false) << RunStatus::Failed;
    QTest::newRow("layout save refused")
        << run({layout}, {output(SaveStatus::Refused)}, true) << RunStatus::Failed;
}

void TestRunStatus::decided_by_statuses()
{
    QFETCH(RunOutcomes, outcomes);
    QFETCH(RunStatus, expected);

    QCOMPARE(run_status(outcomes), expected);
    // The lambda returns a reference to a function-local static, so the reference stays valid
    // after the lambda returns.
    QCOMPARE(run_status(reworded(outcomes,
                                 [](bool) -> const QString & {
                                     static const QString other = "Worded otherwise.";
                                     return other;
                                 })),
             expected);
    // Every success told as a failure and every failure as a success.
    QCOMPARE(run_status(reworded(outcomes,
                                 [](bool succeeded) -> const QString & {
                                     static const QString failure = "Failed to open file!";
                                     return succeeded ? failure : saved;
                                 })),
             expected);
}

QTEST_GUILESS_MAIN(TestRunStatus)
#include "tst_run_status.moc"
