#pragma once

// Makes assistive technology hear which controls are disabled. Qt 5.15 reports every Qt Quick item
// as enabled over the accessibility bus (Qt 6 reports the state itself); installed before the QML
// engine loads anything, this reports a disabled item as disabled and announces every change of
// its enabled state.
void install_accessible_enabled_state();
