#pragma once

#include <QByteArray>

// True when the bytes end in a PDF trailer whose cross-reference offset points at the
// cross-reference table. The PDF printer ignores write errors, so a file cut short or with a
// lost block (full disk) fails this check.
bool is_complete_pdf(const QByteArray &pdf);
