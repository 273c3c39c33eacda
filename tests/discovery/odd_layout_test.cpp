// Test functions laid out as no reading of the source would expect them:
// the discovery check expects each of them registered, and each checks the
// environment its registered test gave it.
#include <QGuiApplication>
#include <QTest>

class OddLayoutTest : public QObject {
    Q_OBJECT

    // clang-format off
private slots:
    void braceOnItsOwnLine()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    }
    void trailingComment() { // the locale of every GUI test
        QCOMPARE(qEnvironmentVariable("LC_ALL"), QStringLiteral("C.UTF-8"));
    }
    void
    nameOnTheNextLine() {
        QVERIFY(qEnvironmentVariableIsSet("LANGUAGE"));
        QCOMPARE(qEnvironmentVariable("LANGUAGE"), QString());
    }
    void definedOutsideTheClass();
    void with_underscores_data() {
        QTest::addColumn<QString>("variable");
        QTest::newRow("runtime folder") << "XDG_RUNTIME_DIR";
        QTest::newRow("locale") << "LC_ALL";
    }
    void with_underscores() {
        QFETCH(QString, variable);
        QVERIFY(!qEnvironmentVariable(variable.toLatin1().constData()).isEmpty());
    }
    // clang-format on
};

void OddLayoutTest::definedOutsideTheClass() {
    // The registered command names this function alone.
    QCOMPARE(QCoreApplication::arguments().mid(1), QStringList{"definedOutsideTheClass"});
}

QTEST_MAIN(OddLayoutTest)

#include "odd_layout_test.moc"
