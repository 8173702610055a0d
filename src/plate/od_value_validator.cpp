#include "plate/od_value_validator.h"

#include <QLocale>

OdValueValidator::OdValueValidator(QObject *parent) : QDoubleValidator(parent)
{
    // The decimal separator is a point whatever the system's locale.
    setLocale(QLocale(QStringLiteral("en")));
}

void OdValueValidator::fixup(QString &) const {}
