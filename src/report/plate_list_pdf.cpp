#include "plate/plate_list.h"
#include "report/file_opener.h"
#include "report/pdf_report.h"

#include <QDebug>
#include <QDir>
#include <QImage>

// The chart view hands over whatever its grab produced; anything that is no image shows nothing.
static QImage standard_curve_from(const QVariant &value)
{
    const QImage image = value.value<QImage>();
    qDebug() << "Standard curve image height:" << image.height() << "width:" << image.width();
    return image;
}

void PlateList::save_pdf_report(const QUrl &file_url, const QVariant &standard_curve_image)
{
    qDebug() << "Save PDF report:" << file_url;
    if (!file_url.isLocalFile()) {
        emit popup_message(QStringLiteral("The selected url has to be a local file!"));
        return;
    }
    const QString path = file_url.toLocalFile();
    const PdfReportOutcome outcome =
        write_pdf_report(report_data(), standard_curve_from(standard_curve_image), path);
    if (outcome == PdfReportOutcome::Saved && !open_in_desktop(file_url)) {
        qWarning() << "No viewer opened the PDF report:" << file_url;
        emit popup_message(QStringLiteral("The PDF report was saved to %1, but no application "
                                          "could be started to show it.")
                               .arg(QDir::toNativeSeparators(path)));
        return;
    }
    emit popup_message(pdf_report_message(outcome));
}
