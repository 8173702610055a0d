#pragma once

#include <QString>
#include <QStringList>

// Words that the PDF report and the workbook both show, so that they say the same.
namespace report_texts {
// The sample table, one block of four wells per sample.
inline const QStringList sample_table_header = {
    QStringLiteral("SampleID"),   QStringLiteral("Well"),      QStringLiteral("IU/ml"),
    QStringLiteral("IU/ml - NC"), QStringLiteral("25% of NC"), QStringLiteral("Standard"),
    QStringLiteral("Result")};

// The last column of the standards' quality control.
inline QString criterion_result(bool passed)
{
    return passed ? QStringLiteral("ok") : QStringLiteral("failed");
}
} // namespace report_texts
