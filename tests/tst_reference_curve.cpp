/*
 * Tests fit_reference_curve, which fits a line through the standards' points and reports its
 * coefficients, rho, an acceptance message and the line's end points. The fit rows compare the
 * message, ok, fitted and, when fitted, beta_0, beta_1 and rho within 1e-9, with NaN matching only
 * NaN. The last test checks that the drawn line runs 0.5 beyond the outermost x on both sides.
 */
#include "evaluation/reference_curve.h"

#include <QtTest>

#include <cmath>

class TestReferenceCurve : public QObject {
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
    void accepted_curve_draws_line_beyond_outer_points();
};

namespace {

// S1, S2 and S3 sit at x = ln4, 0 and -ln4.
const double ln4 = std::log(4.0);
const double not_a_number = std::nan("");

// The standards' points from the mean ODs of S1, S2 and S3.
QVector<QPointF> points(double s1, double s2, double s3)
{
    // y is the natural log of the mean OD; a negative mean gives NaN through std::log.
    return {{ln4, std::log(s1)}, {0.0, std::log(s2)}, {-ln4, std::log(s3)}};
}

bool same(double actual, double expected)
{
    // NaN never equals itself, so NaN expectations are checked with isnan.
    if (std::isnan(expected))
        return std::isnan(actual);
    return qAbs(actual - expected) < 1e-9;
}

} // namespace

void TestReferenceCurve::fit_data()
{
    QTest::addColumn<QVector<QPointF>>("curve_points");
    QTest::addColumn<double>("rho_min");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<double>("beta_0");
    QTest::addColumn<double>("beta_1");
    QTest::addColumn<double>("rho");

    // ODs of 2, 0.5 and 0.125 give y = ln2, -ln2 and -3ln2 against x = 2ln2, 0 and -2ln2; the
    // slope is 4ln2 / 4ln2 = 1, the intercept is log 0.5 and rho is 1.
    QTest::newRow("on a line of slope 1")
        << points(2.0, 0.5, 0.125) << 0.98 << "" << true << std::log(0.5) << 1.0 << 1.0;
    QTest::newRow("rho 0.92") << points(1.0, 0.5, 0.45) << 0.98
                              << "Coefficient of determination is only 0.92. Must be > 0.98."
                              << true << -0.49721829225923897 << 0.2880007733612625
                              << 0.9203338151330621;
    // Slope and rho are both -1, which fails the minimum, yet the fit itself is still reported.
    QTest::newRow("falling curve") << points(0.125, 0.5, 2.0) << 0.98
                                   << "Coefficient of determination is only -1.00. Must be > 0.98."
                                   << true << std::log(0.5) << -1.0 << -1.0;
    // rho comes out exactly 1 here, so it meets the minimum without exceeding it.
    QTest::newRow("rho equal to the minimum")
        << QVector<QPointF>{{1, 2}, {0, 0}, {-1, -2}} << 1.0
        << "Coefficient of determination is only 1.00. Must be > 1.00." << true << 0.0 << 2.0
        << 1.0;
    // NaN spreads into all three values; fitted stays true and the message prints nan.
    QTest::newRow("negative mean OD gives nan rho")
        << points(2.0, 0.5, -0.01) << 0.98
        << "Coefficient of determination is only nan. Must be > 0.98." << true << not_a_number
        << not_a_number << not_a_number;
    // A fit is refused when all y values or all x values are equal.
    QTest::newRow("equal means") << points(0.7, 0.7, 0.7) << 0.98 << "Variance y is zero." << false
                                 << 0.0 << 0.0 << 0.0;
    QTest::newRow("equal x") << QVector<QPointF>{{1, 1}, {1, 2}, {1, 3}} << 0.98
                             << "Variance x is zero." << false << 0.0 << 0.0 << 0.0;
    // Exactly three points are required; mid(0, 2) keeps two.
    QTest::newRow("two points") << points(2.0, 0.5, 0.125).mid(0, 2) << 0.98
                                << "Wrong number of points for reference curve calculation."
                                << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("four points") << points(2.0, 0.5, 0.125) + QVector<QPointF>{{1, 1}} << 0.98
                                 << "Wrong number of points for reference curve calculation."
                                 << false << 0.0 << 0.0 << 0.0;
}

void TestReferenceCurve::fit()
{
    QFETCH(QVector<QPointF>, curve_points);
    QFETCH(double, rho_min);
    QFETCH(QString, message);
    QFETCH(bool, fitted);
    QFETCH(double, beta_0);
    QFETCH(double, beta_1);
    QFETCH(double, rho);
    const ReferenceCurveFit result = fit_reference_curve(curve_points, rho_min);
    QCOMPARE(result.message, message);
    // ok holds exactly when the message is empty.
    QCOMPARE(result.ok, message.isEmpty());
    QCOMPARE(result.fitted, fitted);
    // Rows that are not fitted carry zeros that are never compared.
    if (!fitted)
        return;
    // On failure, the actual value is printed with 17 significant digits, enough to copy into the
    // table.
    QVERIFY2(same(result.beta_0, beta_0), qPrintable(QString::number(result.beta_0, 'g', 17)));
    QVERIFY2(same(result.beta_1, beta_1), qPrintable(QString::number(result.beta_1, 'g', 17)));
    QVERIFY2(same(result.rho, rho), qPrintable(QString::number(result.rho, 'g', 17)));
}

void TestReferenceCurve::accepted_curve_draws_line_beyond_outer_points()
{
    // S1 has the largest x: the line must not take the first point as its start.
    const ReferenceCurveFit result = fit_reference_curve(points(2.0, 0.5, 0.125), 0.98);
    QVERIFY(result.ok);
    // The line y = log 0.5 + x runs from the smallest x minus 0.5 to the largest plus 0.5.
    const double start = -ln4 - 0.5;
    const double end = ln4 + 0.5;
    QVERIFY(same(result.line_p1.x(), start));
    QVERIFY(same(result.line_p1.y(), std::log(0.5) + start));
    QVERIFY(same(result.line_p2.x(), end));
    QVERIFY(same(result.line_p2.y(), std::log(0.5) + end));
}

QTEST_GUILESS_MAIN(TestReferenceCurve)
#include "tst_reference_curve.moc"
