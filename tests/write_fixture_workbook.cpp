// Writes the workbook of a full 22-sample plate with its data sources to the path given, for the
// round trip through an independent reader.
#include "report/excel_export.h"

#include "report_fixture.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fixture_workbook FILE.xlsx\n");
        return 2;
    }
    QString error;
    ReportData data = plate_report(22);
    data.sources = plate_sources();
    if (!write_excel_workbook(data, QString::fromLocal8Bit(argv[1]), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
