#pragma once

// Prepares the toolkit for a run without a window, before the application object exists:
// the offscreen platform when there is no display and the platform is not chosen already,
// the software renderer for Qt Quick, and the back end's diagnostic log silenced (the tool
// prints what the user needs; QT_LOGGING_RULES still turns the log on).
void prepare_headless_toolkit();

// The font that the window's chart gets from a desktop without a theme of its own, for the
// report's chart: Qt 5's offscreen platform has no such default and takes a larger one.
void use_desktop_font();
