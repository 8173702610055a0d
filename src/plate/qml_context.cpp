#include "plate/qml_context.h"

#include "plate/app_info.h"
#include "plate/plate_list.h"
#include "plate/plate_model.h"

#include "report/readable_color.h"

#include <QQmlContext>
#include <QVariantMap>

// Colours of text that the window draws itself, each the specified colour or, where that is too
// light to read, the lightest darker shade of its hue that reads on the window's panes (the
// Material light theme's #FAFAFA and white).
static QVariantMap text_colors()
{
    const QColor pane(0xFA, 0xFA, 0xFA);
    // The darkest well a sample's name field lies on.
    const QColor light_grey_well(0xD3, 0xD3, 0xD3);
    return {
        {QStringLiteral("error"), readable_text_color(QColor(0xFF, 0x00, 0x00), pane)},
        {QStringLiteral("placeholder"),
         readable_text_color(QColor(0x9E, 0x9E, 0x9E), light_grey_well)},
        // The accent of the style's configuration, Material's Blue, as text and links.
        {QStringLiteral("accent"), readable_text_color(QColor(0x21, 0x96, 0xF3), pane)},
    };
}

void set_context_properties(QQmlContext *context, PlateList *list, PlateModel *model)
{
    context->setContextProperty(QStringLiteral("plate_list"), list);
    context->setContextProperty(QStringLiteral("plate_model"), model);
    context->setContextProperty(QStringLiteral("APPLICATION_NAME"), app_info::name);
    context->setContextProperty(QStringLiteral("APPLICATION_NAME_TM"), app_info::name_tm);
    context->setContextProperty(QStringLiteral("VERSION_NUMBER"), app_info::version_number);
    context->setContextProperty(QStringLiteral("VERSION_STRING"), app_info::version_string);
    context->setContextProperty(QStringLiteral("COMPANY_NAME"), app_info::company_name);
    context->setContextProperty(QStringLiteral("TEXT_COLORS"), text_colors());
}
