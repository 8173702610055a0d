#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A JSON value whose objects keep their keys in insertion order, so that the output reads in the
// documented order (QJsonObject sorts its keys).
class JsonValue {
public:
    JsonValue() = default; // null
    JsonValue(bool value);
    JsonValue(double value); // not finite: null
    JsonValue(const QString &value);
    // A string literal would silently become a bool.
    JsonValue(const char *) = delete;

    static JsonValue array();
    static JsonValue object();

    JsonValue &append(JsonValue item);
    JsonValue &insert(const QString &key, JsonValue value);

    // UTF-8, indented by two blanks; a container of scalars stays on one line.
    QByteArray to_json() const;

private:
    enum class Kind : qint32 { Null = 0, Bool = 1, Number = 2, String = 3, Array = 4, Object = 5 };

    bool is_scalar() const { return m_kind != Kind::Array && m_kind != Kind::Object; }
    void write(QByteArray &out, int indent) const;
    void write_scalar(QByteArray &out) const;
    void write_items(QByteArray &out, int indent) const;

    Kind m_kind = Kind::Null;
    bool m_bool = false;
    double m_number = 0.0;
    QString m_string;
    std::vector<QString> m_keys; // objects: one per item
    std::vector<JsonValue> m_items;
};
