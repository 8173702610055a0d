#include "plate/app_identity.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The toolkit builds folders from the organisation and application names. A "/" in the
// application name once made every temporary folder of the program fail, and with it the report.
class TestAppIdentity : public QObject {
    Q_OBJECT
private slots:
    void names_make_valid_folders();
};

void TestAppIdentity::names_make_valid_folders()
{
    QTemporaryDir cache_home;
    qputenv("XDG_CACHE_HOME", cache_home.path().toLocal8Bit());
    set_application_identity();

    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    for (const QString &name :
         {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        QVERIFY2(!name.isEmpty() && !name.contains(unsafe), qPrintable(name));
    }
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
             cache_home.path() + QStringLiteral("/Corvan GmbH/Quintara"));
    QVERIFY(QTemporaryDir().isValid());
    QCOMPARE(QGuiApplication::applicationDisplayName(),
             QStringLiteral("Quintara®TB/LTBI Analysis Software"));
}

QTEST_MAIN(TestAppIdentity)
#include "tst_app_identity.moc"
