/*
 * Shows the PlateList's wells to QML as a flat list model with one row per well. Reads copy the
 * list's implicitly shared wells and answer one role. Writes copy one well, change it through
 * write_role, and hand it to PlateList::set_well, then announce the written role and the roles
 * derived from it. The list's bracketing signals become a full model reset, and a clipboard paste
 * goes through the same write path marked as pasted.
 */
#include "plate/plate_model.h"

#include "plate/clipboard_paste.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>

using Role = PlateModel::Role;

// Applies a write of one role to a well; false when the role is not writable or the value
// names no well type.
static bool write_role(Well &well, const QVariant &value, int role)
{
    switch (Role(role)) {
    case Role::WellName:
        well.name = value.toString();
        return true;
    case Role::WellODValue:
        well.od_value = value.toDouble();
        return true;
    case Role::WellType: {
        // Unknown names give a negative code, so the write fails and the well stays as it was.
        const int code = well_type_from_name(value.toString());
        if (code < 0)
            return false;
        well.type = WellType(code);
        return true;
    }
    default:
        return false;
    }
}

PlateModel::PlateModel(QObject *parent) : QAbstractListModel(parent) {}

void PlateModel::setList(PlateList *list)
{
    // The reset wraps the swap so that views never mix rows of the old list with the new;
    // disconnect(this) drops every connection from the old list to this model.
    beginResetModel();
    if (m_list)
        m_list->disconnect(this);
    m_list = list;
    if (m_list) {
        connect(m_list, &PlateList::beginDataChange, this, &PlateModel::beginBackendDataChange);
        connect(m_list, &PlateList::endDataChange, this, &PlateModel::endBackendDataChange);
    }
    endResetModel();
}

void PlateModel::beginBackendDataChange()
{
    beginResetModel();
}

void PlateModel::endBackendDataChange()
{
    endResetModel();
}

void PlateModel::pasteODValuesFromClipboard()
{
    if (!m_list)
        return;
    const QString text = QGuiApplication::clipboard()->text();
    // The row count, which is the number of wells, bounds item_count, and the list's columns make
    // line * columns + cell match the model's flat numbering.
    const QVector<PastedCell> cells = place_pasted_od_values(text, m_list->columns(), rowCount());
    for (const PastedCell &cell : cells) {
        switch (cell.outcome) {
        case PastedCell::Outcome::Write:
            // Each cell is its own set_well, so each one drops the flags and emits dataChanged; a
            // cell equal to the stored value returns false and is passed over without a warning.
            write(index(cell.item), cell.value, int(Role::WellODValue), OdSource::Pasted);
            break;
        case PastedCell::Outcome::NotANumber:
            qWarning() << "Failed to convert" << cell.text << "to number.";
            break;
        case PastedCell::Outcome::OutsidePlate:
            qWarning() << "Invalid index of pasted data. Row:" << cell.line
                       << ", Col:" << cell.cell;
            break;
        }
    }
}

int PlateModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no children.
    if (parent.isValid() || !m_list)
        return 0;
    return m_list->wells().size();
}

QVariant PlateModel::data(const QModelIndex &index, int role) const
{
    if (!m_list || !index.isValid())
        return QVariant();
    // Rows beyond the current wells answer with an empty QVariant, as do unknown roles.
    const QVector<Well> wells = m_list->wells();
    if (index.row() >= wells.size())
        return QVariant();
    const Well &well = wells.at(index.row());
    switch (Role(role)) {
    case Role::WellName:
        return well.name;
    case Role::WellODValue:
        return well.od_value;
    case Role::WellType:
        return well_type_name(well.type);
    case Role::WellColor:
        return well_type_color(well.type);
    case Role::WellTestResultColor:
        return test_result_color(well.test_result);
    case Role::WellODSource:
        // The provenance holds one entry per well, in the same order, so the row indexes it
        // directly.
        return od_source_key(m_list->provenance().wells().at(index.row()).od);
    case Role::WellTestResult:
        return test_result_string(well.test_result);
    default:
        return QVariant();
    }
}

bool PlateModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Edits from the views count as typed entries.
    return write(index, value, role, OdSource::Typed);
}

bool PlateModel::write(const QModelIndex &index, const QVariant &value, int role, OdSource how)
{
    if (!m_list || !index.isValid())
        return false;
    Well well;
    {
        // Drop this copy of the vector before set_well writes, or the list would have to detach.
        const QVector<Well> wells = m_list->wells();
        if (index.row() >= wells.size())
            return false;
        well = wells.at(index.row());
    }
    // A refused role or an unchanged value returns false here, before any dataChanged is sent.
    if (!write_role(well, value, role) || !m_list->set_well(index.row(), well, how))
        return false;
    emit dataChanged(index, index, {role});
    // What follows from the written role is announced after it.
    if (Role(role) == Role::WellType)
        emit dataChanged(index, index, {int(Role::WellColor)});
    // A changed OD also changes its recorded source.
    if (Role(role) == Role::WellODValue)
        emit dataChanged(index, index, {int(Role::WellODSource)});
    return true;
}

Qt::ItemFlags PlateModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only the editable flag is returned; no selectable or enabled flags are added.
    return Qt::ItemIsEditable;
}

QHash<int, QByteArray> PlateModel::roleNames() const
{
    // The names QML delegates bind to; the roles count up from Qt::UserRole.
    static const QHash<int, QByteArray> names = {
        {int(Role::WellName), "wellName"},
        {int(Role::WellODValue), "wellODValue"},
        {int(Role::WellType), "wellType"},
        {int(Role::WellColor), "wellColor"},
        {int(Role::WellTestResultColor), "wellTestResultColor"},
        {int(Role::WellODSource), "wellODSource"},
        {int(Role::WellTestResult), "wellTestResult"},
    };
    return names;
}
