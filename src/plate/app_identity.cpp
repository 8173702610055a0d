/*
 * Sets the toolkit's organisation, domain, application, display and desktop-file names from the
 * shared app_info constants.
 */
#include "plate/app_identity.h"

#include "plate/app_info.h"

#include <QGuiApplication>

void set_application_identity()
{
    QCoreApplication::setOrganizationName(app_info::organisation_name);
    QCoreApplication::setOrganizationDomain(app_info::organisation_domain);
    QCoreApplication::setApplicationName(app_info::name);
    QGuiApplication::setApplicationDisplayName(app_info::display_name);
    QGuiApplication::setDesktopFileName(app_info::desktop_id);
}
