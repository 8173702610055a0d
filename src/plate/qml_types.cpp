/*
 * Registers the plate types in the QML module "Plate" 1.0. QML may use PlateList and PlateModel
 * only as instances handed over from C++, but it may create OdValueValidator objects itself.
 */
#include "plate/qml_types.h"

#include "plate/od_value_validator.h"
#include "plate/plate_list.h"
#include "plate/plate_model.h"

#include <QQmlEngine>

void register_qml_types()
{
    qmlRegisterUncreatableType<PlateList>("Plate", 1, 0, "PlateList",
                                          QStringLiteral("PlateList should not be created in QML"));
    qmlRegisterUncreatableType<PlateModel>(
        "Plate", 1, 0, "PlateModel", QStringLiteral("PlateModel should not be created in QML"));
    qmlRegisterType<OdValueValidator>("Plate", 1, 0, "OdValueValidator");
}
