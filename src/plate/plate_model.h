#pragma once

#include "plate/plate_list.h"

#include <QAbstractListModel>
#include <QHash>

// The wells of a PlateList as a flat list (item = row * columns + column) for the plate grids.
// It holds no data of its own: reads fetch the list's wells, writes go through set_well.
class PlateModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(PlateList *list READ list WRITE setList)

public:
    enum class Role : qint32 {
        WellName = Qt::UserRole,
        WellODValue,
        WellType,
        WellColor,
        WellTestResultColor,
        // Appended: the roles above keep their numbers.
        WellODSource,
        // The result of the well's sample in words, for those who cannot tell it by colour.
        WellTestResult,
    };

    explicit PlateModel(QObject *parent = nullptr);

    PlateList *list() const { return m_list; }
    void setList(PlateList *list);

public slots:
    void beginBackendDataChange();
    void endBackendDataChange();
    void pasteODValuesFromClipboard();

public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    bool write(const QModelIndex &index, const QVariant &value, int role, OdSource how);

    PlateList *m_list = nullptr; // not owned; outlives the model
};
