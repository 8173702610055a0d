#pragma once

// Registers the compiled-in resource tree (QML, images, icons, style). The tree lives in the
// static core library, whose unreferenced objects the linker would otherwise drop. Idempotent.
void init_resources();
