#include "plate/qml_context.h"

#include "plate/app_info.h"
#include "plate/plate_list.h"
#include "plate/plate_model.h"

#include <QQmlContext>

void set_context_properties(QQmlContext *context, PlateList *list, PlateModel *model)
{
    context->setContextProperty(QStringLiteral("plate_list"), list);
    context->setContextProperty(QStringLiteral("plate_model"), model);
    context->setContextProperty(QStringLiteral("APPLICATION_NAME"), app_info::name);
    context->setContextProperty(QStringLiteral("APPLICATION_NAME_TM"), app_info::name_tm);
    context->setContextProperty(QStringLiteral("VERSION_NUMBER"), app_info::version_number);
    context->setContextProperty(QStringLiteral("VERSION_STRING"), app_info::version_string);
}
