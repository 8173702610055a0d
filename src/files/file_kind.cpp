/*
 * Names each file kind for messages; Layout and any value outside the enum fall through to "plate
 * layout".
 */
#include "files/file_kind.h"

QString file_format_name(FileKind kind)
{
    switch (kind) {
    case FileKind::Ds2:
        return QStringLiteral("DS2");
    case FileKind::Revel:
        return QStringLiteral("Revel");
    case FileKind::Erba:
        return QStringLiteral("Erba");
    case FileKind::Layout:
        break;
    }
    return QStringLiteral("plate layout");
}
