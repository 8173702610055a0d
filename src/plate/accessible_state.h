#pragma once

// Makes assistive technology hear which controls are disabled, and what a popup is called. Qt Quick (5.15, and 6.4 still)
// reports every item as enabled over the accessibility bus; installed before the QML engine loads
// anything, this reports a disabled item as disabled and announces every change of its enabled
// state.
void install_accessible_enabled_state();
