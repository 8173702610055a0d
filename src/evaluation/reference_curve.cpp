/*
 * Fits a straight least-squares line through the three curve points and judges it by its
 * correlation. moments gives the means, the variances and the covariance, each divided by n. The
 * fit derives slope, intercept and rho from them, and only an accepted fit gets its drawn segment
 * from set_line.
 */
#include "evaluation/reference_curve.h"

#include <algorithm>
#include <cmath>

namespace {

struct Moments {
    double mean_x = 0.0;
    double mean_y = 0.0;
    double var_x = 0.0;
    double var_y = 0.0;
    double cov = 0.0;
};

// Two passes, because the deviations need the means first. With points (0,1), (1,2), (2,3) the
// means are 1 and 2, and var_x = var_y = cov = 2/3.
Moments moments(const QVector<QPointF> &points)
{
    const double n = points.size();
    Moments m;
    for (const QPointF &p : points) {
        m.mean_x += p.x();
        m.mean_y += p.y();
    }
    m.mean_x /= n;
    m.mean_y /= n;
    for (const QPointF &p : points) {
        const double dx = p.x() - m.mean_x;
        const double dy = p.y() - m.mean_y;
        m.var_x += dx * dx;
        m.var_y += dy * dy;
        m.cov += dx * dy;
    }
    m.var_x /= n;
    m.var_y /= n;
    m.cov /= n;
    return m;
}

void set_line(const QVector<QPointF> &points, ReferenceCurveFit &fit)
{
    // The segment runs from the lowest to the highest x, whatever order the points come in.
    const auto [lowest, highest] =
        std::minmax_element(points.begin(), points.end(),
                            [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    const double start = lowest->x() - 0.5;
    const double end = highest->x() + 0.5;
    fit.line_p1 = {start, fit.beta_0 + fit.beta_1 * start};
    fit.line_p2 = {end, fit.beta_0 + fit.beta_1 * end};
}

} // namespace

ReferenceCurveFit fit_reference_curve(const QVector<QPointF> &points, double rho_min)
{
    ReferenceCurveFit fit;
    if (points.size() != 3) {
        fit.message = QStringLiteral("Wrong number of points for reference curve calculation.");
        return fit;
    }
    const Moments m = moments(points);
    // A zero var_x would divide by zero in the slope, and a zero var_y would do so in rho.
    if (m.var_x == 0.0) {
        fit.message = QStringLiteral("Variance x is zero.");
        return fit;
    }
    if (m.var_y == 0.0) {
        fit.message = QStringLiteral("Variance y is zero.");
        return fit;
    }
    fit.fitted = true;
    // For the example in moments: beta_1 = 1, beta_0 = 2 - 1 = 1, and rho = (2/3) / sqrt(4/9) = 1.
    fit.beta_1 = m.cov / m.var_x;
    fit.beta_0 = m.mean_y - m.mean_x * fit.beta_1;
    fit.rho = m.cov / std::sqrt(m.var_x * m.var_y);
    // Written positively so that a NaN rho (a standard with a negative mean OD) is refused.
    if (!(fit.rho > rho_min)) {
        fit.message = QStringLiteral("Coefficient of determination is only ") +
                      QString::number(fit.rho, 'f', 2) + QStringLiteral(". Must be > ") +
                      QString::number(rho_min, 'f', 2) + QStringLiteral(".");
        return fit;
    }
    set_line(points, fit);
    fit.ok = true;
    return fit;
}
