/*
 * Writes JsonValue trees as indented UTF-8 JSON text. to_json starts write at indent 0. write
 * prints a scalar directly, or wraps a container's brackets around write_items, which recurses
 * with two more blanks per level. Objects keep their keys and items in two parallel vectors that
 * insert fills together.
 */
#include "cli/json_value.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

JsonValue::JsonValue(bool value) : m_kind(Kind::Bool), m_bool(value) {}

// NaN and infinities have no JSON form, so they become null; the number is stored but never
// written.
JsonValue::JsonValue(double value)
    : m_kind(std::isfinite(value) ? Kind::Number : Kind::Null), m_number(value)
{
}

JsonValue::JsonValue(const QString &value) : m_kind(Kind::String), m_string(value) {}

JsonValue JsonValue::array()
{
    JsonValue value;
    value.m_kind = Kind::Array;
    return value;
}

JsonValue JsonValue::object()
{
    JsonValue value;
    value.m_kind = Kind::Object;
    return value;
}

// Meant for arrays: write_items reads m_keys[i] for every item of an object, so an object's items
// come only through insert.
JsonValue &JsonValue::append(JsonValue item)
{
    m_items.push_back(std::move(item));
    return *this;
}

JsonValue &JsonValue::insert(const QString &key, JsonValue value)
{
    m_keys.push_back(key);
    m_items.push_back(std::move(value));
    return *this;
}

QByteArray JsonValue::to_json() const
{
    QByteArray out;
    write(out, 0);
    out += '\n';
    return out;
}

static QByteArray quoted(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            escaped += QStringLiteral("\\\"");
            break;
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\b':
            escaped += QStringLiteral("\\b");
            break;
        case '\f':
            escaped += QStringLiteral("\\f");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    escaped += QLatin1Char('"');
    return escaped.toUtf8();
}

void JsonValue::write_scalar(QByteArray &out) const
{
    switch (m_kind) {
    case Kind::Bool:
        out += m_bool ? "true" : "false";
        break;
    // The shortest text that reads back as the same double.
    case Kind::Number:
        out += QByteArray::number(m_number, 'g', QLocale::FloatingPointShortest);
        break;
    case Kind::String:
        out += quoted(m_string);
        break;
    default:
        out += "null";
    }
}

void JsonValue::write(QByteArray &out, int indent) const
{
    if (is_scalar()) {
        write_scalar(out);
        return;
    }
    const bool is_object = m_kind == Kind::Object;
    out += is_object ? '{' : '[';
    write_items(out, indent);
    out += is_object ? '}' : ']';
}

void JsonValue::write_items(QByteArray &out, int indent) const
{
    const bool one_line = std::all_of(m_items.begin(), m_items.end(),
                                      [](const JsonValue &item) { return item.is_scalar(); });
    // With all-scalar items, e.g. [1, 2], there is no line break; otherwise each item starts a new
    // line indented two blanks past its container.
    const QByteArray item_indent = one_line ? QByteArray() : '\n' + QByteArray(indent + 2, ' ');
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (i > 0)
            out += one_line ? ", " : ",";
        out += item_indent;
        if (m_kind == Kind::Object)
            out += quoted(m_keys[i]) + ": ";
        m_items[i].write(out, indent + 2);
    }
    // An empty container makes all_of true, so it prints as [] or {} on one line.
    if (!one_line && !m_items.empty())
        out += '\n' + QByteArray(indent, ' ');
}
