#pragma once

#include <QUrl>

// Starts the program with the given main QML file and runs it; returns the exit code, -1 when
// the main QML file cannot be loaded.
int run_application(int &argc, char **argv, const QUrl &main_url);
