// Starts the program with a main QML file that does not compile and expects the exit code -1.
#include "app/application.h"

#include <QTemporaryDir>

#include <cstdio>
#include <fstream>

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.qml"));
    std::ofstream(path.toStdString()) << "import QtQuick 2.15\nItem { this is not QML }\n";
    const int exit_code = run_application(argc, argv, QUrl::fromLocalFile(path));
    if (exit_code != -1) {
        std::fprintf(stderr, "FAIL: exit code %d, expected -1\n", exit_code);
        return 1;
    }
    std::printf("PASS: a main QML file that does not load ends the program with -1\n");
    return 0;
}
