#include "jpegleser.h"
#include "programmbilder.h"

#include <QDir>
#include <QtTest>

// The program's pictures as the window gets them: each decoded when first
// asked for, the same as read directly, and one picture shown twice held once.
class ProgrammbilderTest : public QObject {
    Q_OBJECT

private slots:
    void gleichtDemDirektGelesenen();
    void doppelbilderAusEigenerDatei();
};

void ProgrammbilderTest::gleichtDemDirektGelesenen() {
    const QStringList namen = QDir(QStringLiteral(":/bilder/"))
                                  .entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp")});
    QVERIFY(namen.contains(QStringLiteral("trennung.jpg")));
    QVERIFY(namen.contains(QStringLiteral("cent1.bmp")));
    for (const QString& name : namen) {
        const QImage direkt = LadeBild(QStringLiteral(":/bilder/") + name);
        const Bildsatz satz = LadeProgrammbild(name);
        QVERIFY2(!direkt.isNull(), qPrintable(name));
        QVERIFY2(satz.Einfach() == direkt, qPrintable(name));
        // Asked for again, the same pixels, not a second decoding.
        QCOMPARE(LadeProgrammbild(name).Einfach().constBits(), satz.Einfach().constBits());
        QVERIFY(satz.HatDoppelt());
    }
}

// The twice-size pictures are not embedded: they come with their resource file,
// which is registered once and then stays the one.
void ProgrammbilderTest::doppelbilderAusEigenerDatei() {
    const QString cent1 = QStringLiteral(":/bilder/cent1@2x.png");
    QVERIFY(!QFile::exists(cent1));
    // No file in this test's data folder: a dense screen gets no twice-size picture.
    QVERIFY(LadeProgrammbild(QStringLiteral("cent1.bmp")).Doppelt().isNull());
    QVERIFY(!DoppelbilderAnmelden(QStringLiteral("/gibt/es/nicht/bilder2x.rcc")));
    QVERIFY(!QFile::exists(cent1));

    QVERIFY(DoppelbilderAnmelden(QStringLiteral(TAMBLO_BILDER2X_DATEI)));
    QVERIFY(DoppelbilderAnmelden(QStringLiteral(TAMBLO_BILDER2X_DATEI)));
    QVERIFY(!DoppelbilderAnmelden(QStringLiteral(TAMBLO_BILDER2X_DATEI ".kopie")));
    const QImage doppelt = LadeProgrammbild(QStringLiteral("euro5.jpg")).Doppelt();
    QCOMPARE(doppelt.size(), LadeBild(QStringLiteral(":/bilder/euro5.jpg")).size() * 2);
    QCOMPARE(doppelt.devicePixelRatio(), 2.0);
}

QTEST_MAIN(ProgrammbilderTest)
#include "programmbilder_test.moc"
