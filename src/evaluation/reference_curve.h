#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

// Least-squares line ln(mean OD) = beta_0 + beta_1 * ln(IU/ml) through the standards' points.
struct ReferenceCurveFit {
    bool ok = false;
    QString message;
    // The fit is stored whenever it was computed, even when the correlation is too low.
    bool fitted = false;
    double beta_0 = 0.0;
    double beta_1 = 0.0;
    double rho = 0.0;
    // End points of the drawn line, half a unit beyond the outer points; set only when ok.
    QPointF line_p1;
    QPointF line_p2;
};

// Fits the three points (population forms) and accepts the line only when rho > rho_min.
ReferenceCurveFit fit_reference_curve(const QVector<QPointF> &points, double rho_min);
