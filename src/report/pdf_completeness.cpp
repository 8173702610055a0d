#include "report/pdf_completeness.h"

#include <QRegularExpression>

bool is_complete_pdf(const QByteArray &pdf)
{
    if (!pdf.startsWith("%PDF-"))
        return false;
    static const QRegularExpression trailer(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    // The trailer is short; looking at the tail only keeps the check cheap.
    const QRegularExpressionMatch match = trailer.match(QString::fromLatin1(pdf.right(64)));
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const qint64 offset = match.captured(1).toLongLong(&ok);
    return ok && offset < pdf.size() && pdf.mid(int(offset), 4) == "xref";
}
