#pragma once

// Makes PlateList and PlateModel known to QML (module "Plate" 1.0) without letting QML create
// them: the one instance of each comes from start-up. The OD fields' validator comes with them.
void register_qml_types();
