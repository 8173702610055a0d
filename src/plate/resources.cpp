/*
 * Registers the resource tree on the first call only; later calls do nothing.
 */
#include "plate/resources.h"

#include <QtGlobal>

static void register_resource_tree()
{
    Q_INIT_RESOURCE(resources);
}

void init_resources()
{
    static const bool registered = (register_resource_tree(), true);
    Q_UNUSED(registered);
}
