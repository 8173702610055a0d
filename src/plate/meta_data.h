#pragma once

#include <QString>

// The run's meta data, as the user enters them on the Start form.
struct MetaData {
    QString user_name;
    QString plate_id;
    QString elisa_lot_number;
    QString tube_lot_number;
    QString run_date; // dd.MM.yyyy

    // Every field filled: the evaluation asks for nothing less.
    bool complete() const;
};

// Each field with the words for it, in the order the reports list them.
struct MetaDataField {
    QString MetaData::*value;
    const char *key;         // the property and JSON name
    const char *label;       // "User Name"
    const char *short_label; // the report's footer: "ELISA Kit" for the lot number
};

inline constexpr MetaDataField meta_data_fields[] = {
    {&MetaData::user_name, "user_name", "User Name", "User Name"},
    {&MetaData::plate_id, "plate_id", "Plate ID", "Plate ID"},
    {&MetaData::elisa_lot_number, "elisa_lot_number", "ELISA Kit Lot Number", "ELISA Kit"},
    {&MetaData::tube_lot_number, "tube_lot_number", "Tube Kit Lot Number", "Tube Kit"},
    {&MetaData::run_date, "run_date", "Run Date", "Run Date"},
};
