#pragma once

// Makes PlateList and PlateModel known to QML (module "Plate" 1.0) without letting QML create
// them: the one instance of each comes from start-up.
void register_qml_types();
