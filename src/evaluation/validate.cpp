#include "plate/plate_list.h"

#include <QDebug>

void PlateList::validate()
{
    qDebug() << "Validate meta data.";
    set_meta_data_validated(check_meta_data());
    if (!m_meta_data_validated) {
        set_plate_layout_validated(false);
        set_values_validated(false);
        return;
    }

    qDebug() << "Validate plate layout.";
    set_plate_layout_validated(validate_plate_layout());
    if (!m_plate_layout_validated) {
        set_values_validated(false);
        return;
    }
    set_plate_layout_message(QString());

    qDebug() << "Check OD values.";
    if (!check_od_values())
        return;

    qDebug() << "Calculate reference curve.";
    set_values_validated(calculate_reference_curve());
    if (!m_values_validated)
        return;

    emit beginDataChange();
    evaluate_tests();
    emit endDataChange();
    set_values_message(QString());
}

bool PlateList::validate_plate_layout()
{
    return false;
}

bool PlateList::check_od_values()
{
    return false;
}

bool PlateList::calculate_reference_curve()
{
    return false;
}

void PlateList::evaluate_tests() {}
