#pragma once

#include <QtGlobal>

// The spreadsheet's default 56-colour palette. The export names font colours by palette index,
// as spreadsheet automation does; a file format that stores RGB needs the palette's colour.
constexpr int palette_size = 56;

// The 0xRRGGBB colour of palette index 1 to palette_size, or -1 for any other index.
qint64 palette_rgb(int color_index);
