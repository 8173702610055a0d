#pragma once

#include <QDoubleValidator>

// The OD fields' validator: a double validator in English notation that leaves text it does not
// accept as it was typed. Qt 6's QDoubleValidator::fixup() drops group separators, so a field
// left with a decimal comma ("0,5") would have stored 5; Qt 5's fixes nothing.
class OdValueValidator : public QDoubleValidator {
    Q_OBJECT

public:
    explicit OdValueValidator(QObject *parent = nullptr);

    void fixup(QString &input) const override;
};
