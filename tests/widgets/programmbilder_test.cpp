#include "bilder.h"
#include "jpegleser.h"

#include <QDir>
#include <QtTest>

// The program's pictures as the window gets them: the JPEGs decoded ahead on
// a thread of their own while the application starts, every other picture
// when first asked for, and one picture shown twice held once.
class ProgrammbilderTest : public QObject {
    Q_OBJECT

private slots:
    void vorgeladenGleichtDemDirektGelesenen();
};

void ProgrammbilderTest::vorgeladenGleichtDemDirektGelesenen() {
    ProgrammbilderVorladen();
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

QTEST_MAIN(ProgrammbilderTest)
#include "programmbilder_test.moc"
