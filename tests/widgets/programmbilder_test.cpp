#include "jpegleser.h"
#include "programmbilder.h"
#include "speicherseiten.h"

#include <QDir>
#include <QtTest>

// The program's pictures as the window gets them: each decoded when first
// asked for, the same as read directly, and one picture shown twice held once.
class ProgrammbilderTest : public QObject {
    Q_OBJECT

private slots:
    void vorgeladenWieDirektGelesen();
    void gleichtDemDirektGelesenen();
    void doppelbilderAusEigenerDatei();
    void jpegCodeGehtUndKommtWieder();
};

namespace {

// The resident kilobytes of this process's mappings of the JPEG library's code and constants.
long jpegCodeResidentKb() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    long kb = 0;
    bool drin = false;
    for (const QByteArray& zeile : smaps.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.simplified().split(' ');
        if (teile.size() >= 5 && teile[0].contains('-') && !teile[0].endsWith(':'))
            drin = zeile.contains("libjpeg") && !teile[1].contains('w');
        else if (drin && zeile.startsWith("Rss:"))
            kb += teile.value(1).toLong();
    }
    return kb;
}

} // namespace

// Pictures decoded at start on a thread of their own come out as read directly, whether the
// window asks for them while the thread is still at work or after; a name asked for twice is
// decoded once.
void ProgrammbilderTest::vorgeladenWieDirektGelesen() {
    const QStringList namen{QStringLiteral("meineseite.jpg"), QStringLiteral("cent2.bmp"),
                            QStringLiteral("euro10.jpg"), QStringLiteral("cent2.bmp"),
                            QStringLiteral("trennung.jpg")};
    ProgrammbilderVorladen(namen);
    for (const QString& name : namen) {
        const QImage bild = LadeProgrammbild(name).Einfach();
        QVERIFY2(!bild.isNull(), qPrintable(name));
        QCOMPARE(bild, LadeBild(QStringLiteral(":/bilder/") + name));
    }
    ProgrammbilderLoslassen();
    QCOMPARE(LadeProgrammbild(QStringLiteral("euro10.jpg")).Einfach(),
             LadeBild(QStringLiteral(":/bilder/euro10.jpg")));
}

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

// After the start's pictures, the JPEG library's code leaves the resident memory; the next
// picture decoded brings it back and comes out the same as before.
void ProgrammbilderTest::jpegCodeGehtUndKommtWieder() {
    const QString logo = QStringLiteral(":/bilder/logo.jpg");
    const QImage vorher = LadeBild(logo);
    QVERIFY(!vorher.isNull());
    QVERIFY(!NurGeleseneTeile(JpegBibliotheksCode()).empty());
    const long resident = jpegCodeResidentKb();
    QVERIFY2(resident >= 64, qPrintable(QString::number(resident)));

    ProgrammbilderLoslassen();
    const long danach = jpegCodeResidentKb();
    QVERIFY2(danach <= resident / 4,
             qPrintable(QStringLiteral("%1 -> %2").arg(resident).arg(danach)));
    QCOMPARE(LadeBild(logo), vorher);
    QCOMPARE(LadeBild(QStringLiteral(":/bilder/euro500.jpg")),
             LadeProgrammbild(QStringLiteral("euro500.jpg")).Einfach());
}

QTEST_MAIN(ProgrammbilderTest)
#include "programmbilder_test.moc"
