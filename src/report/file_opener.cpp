/*
 * Opens URLs through an opener kept in one function-local static: the installed function when one
 * is set, otherwise the desktop services.
 */
#include "report/file_opener.h"

#include <QDesktopServices>

static FileOpener &current_opener()
{
    static FileOpener opener;
    return opener;
}

bool open_in_desktop(const QUrl &url)
{
    const FileOpener &opener = current_opener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void set_file_opener(FileOpener opener)
{
    current_opener() = std::move(opener);
}
