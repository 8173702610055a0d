#pragma once

#include <QUrl>

#include <functional>

// Opens a written file in the desktop's default application. Replaceable so that tests and the
// command-line tool never start a viewer.
using FileOpener = std::function<bool(const QUrl &)>;

bool open_in_desktop(const QUrl &url);
// Installs an opener; an empty function restores the desktop's.
void set_file_opener(FileOpener opener);
