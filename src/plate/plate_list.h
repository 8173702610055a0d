#pragma once

#include "evaluation/qc_summary.h"
#include "evaluation/standard_levels.h"
#include "evaluation/statistics.h"
#include "evaluation/test_record.h"
#include "files/file_kind.h"
#include "files/file_outcomes.h"
#include "files/parsed_file.h"
#include "plate/meta_data.h"
#include "plate/provenance.h"
#include "plate/well.h"
#include "report/report_data.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTextStream>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <functional>

// The one back-end object: the plate's state and everything a user can do with it.
// The QML interface below (properties, signals, slots and their order) is a contract with the
// user interface; the method indexes follow the declaration order.
class PlateList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(int rows READ rows CONSTANT)
    Q_PROPERTY(QString user_name READ user_name NOTIFY meta_data_changed)
    Q_PROPERTY(QString plate_id READ plate_id NOTIFY meta_data_changed)
    Q_PROPERTY(QString elisa_lot_number READ elisa_lot_number NOTIFY meta_data_changed)
    Q_PROPERTY(QString tube_lot_number READ tube_lot_number NOTIFY meta_data_changed)
    Q_PROPERTY(QString run_date READ run_date NOTIFY meta_data_changed)
    Q_PROPERTY(bool meta_data_validated READ meta_data_validated NOTIFY meta_data_validated_changed)
    Q_PROPERTY(bool plate_layout_validated READ plate_layout_validated NOTIFY
                   plate_layout_validated_changed)
    Q_PROPERTY(bool values_validated READ values_validated NOTIFY values_validated_changed)
    Q_PROPERTY(
        QString plate_layout_message READ plate_layout_message NOTIFY plate_layout_message_changed)
    Q_PROPERTY(QString values_message READ values_message NOTIFY values_message_changed)
    Q_PROPERTY(
        double reference_curve_p1_x READ reference_curve_p1_x NOTIFY values_validated_changed)
    Q_PROPERTY(
        double reference_curve_p1_y READ reference_curve_p1_y NOTIFY values_validated_changed)
    Q_PROPERTY(
        double reference_curve_p2_x READ reference_curve_p2_x NOTIFY values_validated_changed)
    Q_PROPERTY(
        double reference_curve_p2_y READ reference_curve_p2_y NOTIFY values_validated_changed)
    Q_PROPERTY(
        double reference_curve_p3_x READ reference_curve_p3_x NOTIFY values_validated_changed)
    Q_PROPERTY(
        double reference_curve_p3_y READ reference_curve_p3_y NOTIFY values_validated_changed)
    Q_PROPERTY(double reference_line_p1_x READ reference_line_p1_x NOTIFY values_validated_changed)
    Q_PROPERTY(double reference_line_p1_y READ reference_line_p1_y NOTIFY values_validated_changed)
    Q_PROPERTY(double reference_line_p2_x READ reference_line_p2_x NOTIFY values_validated_changed)
    Q_PROPERTY(double reference_line_p2_y READ reference_line_p2_y NOTIFY values_validated_changed)
    Q_PROPERTY(
        double reference_curve_beta_0 READ reference_curve_beta_0 NOTIFY values_validated_changed)
    Q_PROPERTY(
        double reference_curve_beta_1 READ reference_curve_beta_1 NOTIFY values_validated_changed)
    Q_PROPERTY(double reference_curve_rho READ reference_curve_rho NOTIFY values_validated_changed)
    Q_PROPERTY(QColor test_result_color_not_evaluated READ test_result_color_not_evaluated CONSTANT)
    Q_PROPERTY(QColor test_result_color_indeterminate READ test_result_color_indeterminate CONSTANT)
    Q_PROPERTY(QColor test_result_color_negative READ test_result_color_negative CONSTANT)
    Q_PROPERTY(QColor test_result_color_positive READ test_result_color_positive CONSTANT)

public:
    explicit PlateList(QObject *parent = nullptr);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    QString user_name() const { return m_meta_data.user_name; }
    QString plate_id() const { return m_meta_data.plate_id; }
    QString elisa_lot_number() const { return m_meta_data.elisa_lot_number; }
    QString tube_lot_number() const { return m_meta_data.tube_lot_number; }
    QString run_date() const { return m_meta_data.run_date; }
    bool meta_data_validated() const { return m_meta_data_validated; }
    bool plate_layout_validated() const { return m_plate_layout_validated; }
    bool values_validated() const { return m_values_validated; }
    QString plate_layout_message() const { return m_plate_layout_message; }
    QString values_message() const { return m_values_message; }
    double reference_curve_p1_x() const { return curve_point(0).x(); }
    double reference_curve_p1_y() const { return curve_point(0).y(); }
    double reference_curve_p2_x() const { return curve_point(1).x(); }
    double reference_curve_p2_y() const { return curve_point(1).y(); }
    double reference_curve_p3_x() const { return curve_point(2).x(); }
    double reference_curve_p3_y() const { return curve_point(2).y(); }
    double reference_line_p1_x() const { return m_reference_line_p1_x; }
    double reference_line_p1_y() const { return m_reference_line_p1_y; }
    double reference_line_p2_x() const { return m_reference_line_p2_x; }
    double reference_line_p2_y() const { return m_reference_line_p2_y; }
    double reference_curve_beta_0() const { return m_reference_curve_beta_0; }
    double reference_curve_beta_1() const { return m_reference_curve_beta_1; }
    double reference_curve_rho() const { return m_reference_curve_rho; }
    double reference_curve_rho_min() const { return m_reference_curve_rho_min; }
    QColor test_result_color_not_evaluated() const { return test_result_color(0); }
    QColor test_result_color_indeterminate() const { return test_result_color(1); }
    QColor test_result_color_negative() const { return test_result_color(2); }
    QColor test_result_color_positive() const { return test_result_color(3); }
    // True while a well without a role holds an OD other than 0, which the layout check refuses.
    // Appended to the interface, as is set_empty_wells_to_zero(), so that its indexes stay.
    // Views ask again when the model announces a change of wells.
    Q_INVOKABLE bool empty_wells_hold_od_values() const;

    // An implicitly shared copy: cheap to take, detaches only when the plate is written.
    QVector<Well> wells() const { return m_wells; }
    // A write of one well is a person's entry: an OD it changes counts as typed, unless the
    // caller says it was pasted.
    bool set_well(int index, const Well &well) { return set_well(index, well, OdSource::Typed); }
    bool set_well(int index, const Well &well, OdSource how);
    void clear_wells();
    void clear_od_values();
    bool check_meta_data() const;
    const MetaData &meta_data() const { return m_meta_data; }
    // What the reset slot with the five texts does.
    void reset(const MetaData &meta_data);

    // Results of the last validation; meaningful only while the matching flag is set.
    const QVector<TestRecord> &tests() const { return m_tests; }
    const PerLevel<QVector<int>> &standard_wells() const { return m_standard_wells; }
    const PerLevel<Statistics> &standard_statistics() const { return m_standard_statistics; }
    const PerLevel<QVector<Criterion>> &standard_criteria() const { return m_standard_criteria; }
    const QVector<QPointF> &reference_curve_points() const { return m_reference_curve_points; }
    QVector<QcSummaryRow> quality_control_summary() const;
    ReportData report_data() const;

    // Where the layout and every OD value came from; follows each change of the wells.
    const Provenance &provenance() const { return m_provenance; }
    // When validate() last ran, by the clock.
    QDateTime evaluated_at() const { return m_evaluated_at; }
    using Clock = std::function<QDateTime()>;
    // The system's local time unless a test pins it.
    void set_clock(Clock clock) { m_clock = std::move(clock); }

    // What the load slots do, for callers that need the outcome: the popup, then the
    // validation unless nothing was loaded.
    LoadOutcome load(FileKind kind, const QUrl &file_url);
    // What save_to_file and save_pdf_report do, for callers that need the outcome: the popup.
    SaveOutcome save_layout(const QUrl &file_url);
    SaveOutcome save_pdf(const QUrl &file_url, const QVariant &standard_curve_image);

    void set_plate_layout_message(const QString &text);
    void set_values_message(const QString &text);

signals:
    void meta_data_validated_changed();
    void plate_layout_validated_changed();
    void values_validated_changed();
    void plate_layout_message_changed();
    void values_message_changed();
    void beginDataChange();
    void endDataChange();
    void meta_data_changed();
    void popup_message(const QVariant &message);

public slots:
    void validate();
    void reset(const QString &new_user_name, const QString &new_plate_id,
               const QString &new_elisa_lot_number, const QString &new_tube_lot_number,
               const QString &new_run_date);
    void reset();
    void load_from_file(const QUrl &file_url);
    void save_to_file(const QUrl &file_url);
    void load_ds2_file(const QUrl &file_url);
    void load_revel_file(const QUrl &file_url);
    void load_erba_file(const QUrl &file_url);
    void save_pdf_report(const QUrl &file_url, const QVariant &standard_curve_image);
    void export_excel();
    // A full-plate reader export also measures the unused wells: their ODs go back to 0.
    void set_empty_wells_to_zero();

private:
    QPointF curve_point(int index) const;
    void set_plate_layout_validated(bool value);
    void set_values_validated(bool value);
    void set_meta_data_validated(bool value);

    // Stages of validate(); each stores what its pure rule returns.
    bool validate_plate_layout();
    bool check_od_values();
    bool calculate_reference_curve();
    void evaluate_tests();

    LoadOutcome read_into_plate(FileKind kind, const QUrl &file_url);
    SaveOutcome write_layout(const QUrl &file_url) const;
    SaveOutcome write_pdf(const QUrl &file_url, const QVariant &standard_curve_image) const;
    void apply_entries(const QVector<ParsedEntry> &entries, const SourceFile &file);

    const int m_columns = 12;
    const int m_rows = 8;
    MetaData m_meta_data;
    QVector<Well> m_wells;
    QVector<TestRecord> m_tests;
    PerLevel<QVector<int>> m_standard_wells;
    PerLevel<Statistics> m_standard_statistics;
    PerLevel<QVector<Criterion>> m_standard_criteria;
    QVector<QPointF> m_reference_curve_points;
    double m_reference_curve_beta_0 = 0.0;
    double m_reference_curve_beta_1 = 0.0;
    double m_reference_curve_rho = 0.0;
    const double m_reference_curve_rho_min = 0.98;
    double m_reference_line_p1_x = 0.0;
    double m_reference_line_p1_y = 0.0;
    double m_reference_line_p2_x = 0.0;
    double m_reference_line_p2_y = 0.0;
    bool m_meta_data_validated = false;
    bool m_plate_layout_validated = false;
    bool m_values_validated = false;
    QString m_plate_layout_message;
    QString m_values_message;
    Provenance m_provenance{m_rows * m_columns};
    QDateTime m_evaluated_at;
    Clock m_clock = [] { return QDateTime::currentDateTime(); };
};
