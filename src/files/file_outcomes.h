#pragma once

#include <QString>

// How the user's file operations end. Callers decide by the status; the message is what the
// user is told, and its wording may change without changing any decision.

enum class LoadStatus : qint32 {
    Loaded = 0,    // the file was read and applied (some lines may have been rejected)
    NotLocal = 1,  // the URL names no local file
    NotOpened = 2, // the file could not be opened
    Rejected = 3,  // not the promised format, or unreadable half-way: nothing was changed
};

struct LoadOutcome {
    LoadStatus status = LoadStatus::Loaded;
    QString message;
};

enum class SaveStatus : qint32 {
    Saved = 0,       // the whole file was written (a report may still have found no viewer)
    NotLocal = 1,    // the URL names no local file
    Refused = 2,     // the plate cannot be written as asked: no file was touched
    NotWritable = 3, // the file could not be opened or replaced: it is as it was
    NotWritten = 4,  // writing failed: a file that was there is as it was
};

struct SaveOutcome {
    SaveStatus status = SaveStatus::Saved;
    QString message;
};
