#pragma once

#include "full_plate.h"

#include "files/layout_file_writer.h"
#include "plate/well_identifier.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

// The full plate as the four files a user loads: the plate layout file and one export of each
// plate reader, written once into a scratch folder.
namespace full_plate {

inline QString position(int index)
{
    return well_identifier(index / 12, index % 12);
}

inline QString od_text(double od)
{
    return QString::number(od, 'g', 6);
}

inline QString layout_text()
{
    QString text;
    QTextStream out(&text);
    write_layout_file(out, wells(), 12);
    out.flush();
    return text;
}

inline QString ds2_text()
{
    QString text = QStringLiteral("DS2 Export;;\nProtocol;IGRA;\n\n"
                                  "Well Positions;Sample Id;Final Results;\n");
    const QVector<Well> all = wells();
    for (int index = 0; index < all.size(); ++index)
        text += position(index) + ';' + all.at(index).name + ';' + od_text(all.at(index).od_value) +
                '\n';
    return text;
}

inline QString quoted_line(const QString &label, const QStringList &fields)
{
    return '"' + label + QStringLiteral("\",\"") + fields.join(QStringLiteral("\",\"")) +
           QStringLiteral("\"\n");
}

// One plate row per "Sample ID", "Position" and "OD Results" line.
inline QString revel_text()
{
    QString text = QStringLiteral("[Header]\n\"Instrument\",\"Revel\"\n\n[Results]\n");
    const QVector<Well> all = wells();
    for (int row = 0; row < 8; ++row) {
        QStringList names, positions, ods;
        for (int index = row * 12; index < row * 12 + 12; ++index) {
            names << all.at(index).name;
            positions << position(index);
            ods << od_text(all.at(index).od_value);
        }
        text += quoted_line(QStringLiteral("Sample ID"), names) +
                quoted_line(QStringLiteral("Position"), positions) +
                QStringLiteral("\"OD Results\",") + ods.join(',') + '\n';
    }
    return text;
}

inline QString erba_text()
{
    QString text = QStringLiteral("Erba reader;;;;;;;;;;;;\n"
                                  "ABSORBANCE MODE PRIMARY WAVELENGTH OUTPUT;;;;;;;;;;;;\n"
                                  ";1;2;3;4;5;6;7;8;9;10;11;12\n");
    const QVector<Well> all = wells();
    for (int row = 0; row < 8; ++row) {
        text += QChar('A' + row);
        for (int index = row * 12; index < row * 12 + 12; ++index)
            text += ';' + od_text(all.at(index).od_value);
        text += '\n';
    }
    return text;
}

// The folder and its files live as long as the object.
class Files {
    // First, so that the folder exists before the files below are written into it.
    QTemporaryDir m_dir;

    QUrl write(const QString &name, const QString &text)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write(text.toUtf8());
        return QUrl::fromLocalFile(file.fileName());
    }

public:
    const QUrl layout = write(QStringLiteral("layout.txt"), layout_text());
    const QUrl ds2 = write(QStringLiteral("ds2.csv"), ds2_text());
    const QUrl revel = write(QStringLiteral("revel.csv"), revel_text());
    const QUrl erba = write(QStringLiteral("erba.csv"), erba_text());
};

} // namespace full_plate
