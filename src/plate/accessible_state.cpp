#include "plate/accessible_state.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

class EnabledAwareItem : public QAccessibleQuickItem {
public:
    explicit EnabledAwareItem(QQuickItem *item) : QAccessibleQuickItem(item)
    {
        QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled())
            state.disabled = true;
        return state;
    }

    // QML's Accessible properties attach to items only, and a popup is no item: it names itself
    // with a property "accessibleName", which its item (the dialog's node) takes on.
    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleQuickItem::text(kind);
        if (kind != QAccessible::Name || !text.isEmpty() || !item()->inherits("QQuickPopupItem"))
            return text;
        const QObject *popup = item()->parent();
        return popup ? popup->property("accessibleName").toString() : text;
    }
};

// Asked before Qt Quick's own factory; answers for exactly the items that one would.
QAccessibleInterface *enabled_aware_factory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new EnabledAwareItem(item);
}

} // namespace

void install_accessible_enabled_state()
{
    QAccessible::installFactory(enabled_aware_factory);
}
