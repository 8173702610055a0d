/*
 * Holds the plate's wells, meta data, validation flags and provenance, and edits them so that
 * provenance follows each change and the validation flags drop whenever what they were checked
 * against changes. Bulk edits are bracketed by beginDataChange and endDataChange, so an attached
 * model resets around them. A reset clears the wells, stores new meta data and runs validate()
 * again. Reports and summaries read the stored results of the last validation.
 */
#include "plate/plate_list.h"

#include <QDate>
#include <QDebug>

#include <algorithm>

PlateList::PlateList(QObject *parent) : QObject(parent)
{
    // One well per row and column: 8 × 12 gives 96, the same count the provenance member is built
    // with.
    m_wells.resize(m_rows * m_columns);

    using S = StatisticsType;
    using C = CompareType;
    // The constructor fills the criteria of standard levels 0 to 3; level 0 alone carries two
    // criteria.
    m_standard_criteria[0] = {{S::Mean, C::Greater, 0.6},
                              {S::CoefficientOfVariation, C::Less, 0.15}};
    m_standard_criteria[1] = {{S::CoefficientOfVariation, C::Less, 0.15}};
    m_standard_criteria[2] = {{S::MaximumDeviationFromMean, C::Less, 0.04}};
    m_standard_criteria[3] = {{S::MaximumDeviationFromMean, C::Less, 0.04}};

    // Starts with today's run date and a validation of the empty plate.
    reset();
}

bool PlateList::set_well(int index, const Well &well, OdSource how)
{
    // Out-of-range and unchanged writes return false before any flag, provenance entry or signal.
    if (index < 0 || index >= m_wells.size())
        return false;
    const Well &stored = m_wells.at(index);
    if (stored == well)
        return false;
    // Every real change drops both flags, even a change of name alone.
    set_plate_layout_validated(false);
    set_values_validated(false);
    // NaN never equals itself: a NaN written over NaN is an entry too.
    if (!(stored.od_value == well.od_value))
        m_provenance.record_hand_entry(index, how, stored.od_value);
    if (stored.name != well.name || stored.type != well.type)
        m_provenance.record_layout_change(index);
    m_wells[index] = well;
    return true;
}

void PlateList::clear_wells()
{
    set_plate_layout_validated(false);
    set_values_validated(false);
    // The flag signals go out first; the bracketed signals let the model reset once around the
    // whole fill.
    emit beginDataChange();
    m_wells.fill(Well());
    m_provenance.clear();
    emit endDataChange();
}

void PlateList::clear_od_values()
{
    // The layout flag stays, since names and types are untouched.
    set_values_validated(false);
    emit beginDataChange();
    for (Well &well : m_wells)
        well.od_value = 0.0;
    m_provenance.clear_od_sources();
    emit endDataChange();
}

void PlateList::reset(const QString &new_user_name, const QString &new_plate_id,
                      const QString &new_elisa_lot_number, const QString &new_tube_lot_number,
                      const QString &new_run_date)
{
    reset(MetaData{new_user_name, new_plate_id, new_elisa_lot_number, new_tube_lot_number,
                   new_run_date});
}

void PlateList::reset(const MetaData &meta_data)
{
    // Clears the wells and their provenance first, so validate() sees the new meta data on an
    // empty plate.
    clear_wells();
    m_meta_data = meta_data;
    emit meta_data_changed();
    validate();
}

void PlateList::reset()
{
    MetaData meta_data;
    // Only the date is filled, so complete() stays false until the user enters the other four
    // fields.
    meta_data.run_date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    reset(meta_data);
}

bool PlateList::empty_wells_hold_od_values() const
{
    return std::any_of(m_wells.cbegin(), m_wells.cend(), [](const Well &well) {
        return well.type == WellType::Empty && well.od_value != 0.0;
    });
}

void PlateList::set_empty_wells_to_zero()
{
    // When nothing is to change, the flags and the model keep their state.
    if (!empty_wells_hold_od_values())
        return;
    set_plate_layout_validated(false);
    set_values_validated(false);
    emit beginDataChange();
    for (int index = 0; index < m_wells.size(); ++index) {
        if (m_wells.at(index).type != WellType::Empty)
            continue;
        // A zero put in by the program measures nothing.
        m_wells[index].od_value = 0.0;
        // forget_od also drops any replaced import, since the zero is not a measurement.
        m_provenance.forget_od(index);
    }
    emit endDataChange();
}

bool PlateList::check_meta_data() const
{
    // Logs each field's value on one debug line, in meta_data_fields order, before answering.
    QDebug line = qDebug();
    for (const MetaDataField &field : meta_data_fields)
        line << m_meta_data.*field.value;
    return m_meta_data.complete();
}

QVector<QcSummaryRow> PlateList::quality_control_summary() const
{
    // The leading :: reaches the free function rather than this member of the same name.
    return ::quality_control_summary(m_standard_criteria, m_reference_curve_rho,
                                     m_reference_curve_rho_min);
}

ReportData PlateList::report_data() const
{
    return {m_meta_data,
            m_tests,
            m_standard_criteria,
            m_reference_curve_rho,
            m_reference_curve_rho_min,
            m_reference_curve_points,
            {m_reference_line_p1_x, m_reference_line_p1_y},
            {m_reference_line_p2_x, m_reference_line_p2_y},
            summarize_sources(m_provenance, m_wells, m_columns, m_evaluated_at)};
}

void PlateList::set_plate_layout_message(const QString &text)
{
    qWarning() << text;
    m_plate_layout_message = text;
    emit plate_layout_message_changed();
}

void PlateList::set_values_message(const QString &text)
{
    qWarning() << text;
    m_values_message = text;
    emit values_message_changed();
}

QPointF PlateList::curve_point(int index) const
{
    // Before a fit has stored points, or past its last point, the curve getters read 0,0.
    return index < m_reference_curve_points.size() ? m_reference_curve_points.at(index)
                                                   : QPointF(0.0, 0.0);
}

// The flag signals go out on every write, changed or not: the views rely on it.
void PlateList::set_meta_data_validated(bool value)
{
    m_meta_data_validated = value;
    emit meta_data_validated_changed();
}

void PlateList::set_plate_layout_validated(bool value)
{
    m_plate_layout_validated = value;
    emit plate_layout_validated_changed();
}

void PlateList::set_values_validated(bool value)
{
    m_values_validated = value;
    emit values_validated_changed();
}
