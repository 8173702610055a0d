#pragma once

class PlateList;
class PlateModel;
class QQmlContext;

// Publishes the back end and the application's identity to the QML user interface, in the order
// the user interface expects them.
void set_context_properties(QQmlContext *context, PlateList *list, PlateModel *model);
