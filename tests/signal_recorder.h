#pragma once

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Records the names of all signals an object's own class declares, in the order of emission.
// (QSignalSpy keeps one list per signal and so loses the order between signals.)
class SignalRecorder : public QObject {
public:
    explicit SignalRecorder(QObject *source)
    {
        const QMetaObject *meta = source->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            m_names.append(QString::fromLatin1(method.name()));
            QMetaObject::connect(source, i, this,
                                 QObject::staticMetaObject.methodCount() + m_names.size() - 1,
                                 Qt::DirectConnection);
        }
    }

    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < m_names.size())
            recorded.append(m_names.at(id));
        return -1;
    }

    QStringList recorded;

private:
    QStringList m_names;
};
