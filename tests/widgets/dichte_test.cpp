#include "bild.h"
#include "bildsatz.h"
#include "jpegleser.h"
#include "programmbilder.h"
#include "testfenster.h"

#include <QCursor>
#include <QPushButton>

// The pictures on screens of different density. The program runs under QT_SCALE_FACTOR 1, 1.25,
// 1.5 and 2 (see CMakeLists.txt); each case runs where its ratio applies:
// - at 100 % no twice-size picture is ever decoded or made, and the picture controls paint the
//   1:1 pictures pixel for pixel;
// - at 200 % a tray picture, the proxy, a placed coin, a turned payout note and a button glyph
//   are painted as their twice-size pictures, pixel for pixel, the see-through colour left out;
// - at 125 % and 150 % the twice-size picture is scaled down, not the 1:1 picture up;
// - at every scale the cursor and the window's place read back in the logical pixels they were
//   set to.
class DichteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hundertProzentMachtKeinDoppelbild();
    void maltPixelGenauInDerDichteDesBildschirms();
    void zwischenstufenVerkleinernDasDoppelbild();
    void zeigerUndFensterInLogischenPixeln();

private:
    qreal dichte() const { return t->Haupt->devicePixelRatioF(); }
    // What the window shows in a client rectangle, in device pixels.
    QImage fensterBild(const QRect& r) const {
        return t->Haupt->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A take of the tray picture with a press and a release where it lies.
    TBild* nehmen(int index);
    void auszahlen(double betrag);

    std::unique_ptr<Testfenster> t;
};

namespace {

QImage programmbild(const char* name) {
    return LadeBild(QStringLiteral(":/bilder/") + QLatin1String(name))
        .convertToFormat(QImage::Format_RGB32);
}

double mittlererUnterschied(const QImage& a, const QImage& b) {
    double summe = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            summe +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return summe / (3.0 * a.width() * a.height());
}

} // namespace

void DichteTest::initTestCase() {
    QVERIFY(DoppelbilderAnmelden(QStringLiteral(TAMBLO_BILDER2X_DATEI)));
}

void DichteTest::init() {
    t = std::make_unique<Testfenster>();
    t->ZeigenOhneZahlung();
}

void DichteTest::cleanup() {
    t.reset();
}

TBild* DichteTest::nehmen(int index) {
    TBild* tablett = t->Tisch()->Tablett()[index];
    QCursor::setPos(t->Haupt->mapToGlobal(tablett->geometry().center()));
    t->Tisch()->Traeger()->TablettMouseDown(index, Qt::LeftButton);
    t->Tisch()->Traeger()->GeldschieberMouseUp(t->Tisch()->Traeger()->Geldschieber(),
                                               Qt::LeftButton);
    t->AblageAbwarten();
    return t->LetztesStueck();
}

void DichteTest::auszahlen(double betrag) {
    t->Uebung().KundeGibtBetrag = betrag;
    t->Uebung().AuszahlungFaellig = true;
    t->ZahlungAuslegen();
}

void DichteTest::hundertProzentMachtKeinDoppelbild() {
    if (dichte() != 1)
        QSKIP("runs at 100 %");
    // Everything that shows or copies a picture: the payout turns its notes, every
    // denomination is taken, and the whole window with its glyph buttons is painted.
    auszahlen(888.88);
    QList<TBild*> genommen;
    for (int i = 0; i < 15; ++i)
        genommen << nehmen(i);
    QVERIFY(!t->Haupt->grab().isNull());
    QCOMPARE(Bildsatz::AnzahlGemacht(), 0);
    for (TBild* b : t->Haupt->findChildren<TBild*>())
        QVERIFY2(!b->Bilder().DoppeltGemacht(), qPrintable(b->objectName()));
    // They all could have had one: the twice-size pictures are there, just not made.
    for (const QList<TBild*>& bilder :
         {QList<TBild*>(t->Tisch()->Tablett().begin(), t->Tisch()->Tablett().end()), genommen}) {
        for (TBild* b : bilder) {
            QVERIFY(b);
            QVERIFY2(b->Bilder().HatDoppelt(), qPrintable(b->objectName()));
        }
    }
}

void DichteTest::maltPixelGenauInDerDichteDesBildschirms() {
    const int faktor = qRound(dichte());
    if (dichte() != faktor)
        QSKIP("runs at 100 % and 200 %");
    const auto datei = [&](const char* stamm, const char* einfach) {
        return programmbild(faktor == 1 ? einfach : (stamm + std::string("@2x.png")).c_str());
    };

    // A tray note at its natural size, opaque.
    const QImage euro50 = datei("euro50", "euro50.jpg");
    QCOMPARE(euro50.size(), QSize(101, 184) * faktor);
    QCOMPARE(t->Tisch()->Tablett()[11]->grab().toImage().convertToFormat(QImage::Format_RGB32),
             euro50);

    // A tray coin on the white window: its left-out white shows the same white. So does the
    // proxy that a press lays exactly over it.
    const QImage cent50 = datei("cent50", "cent50.bmp");
    QCOMPARE(fensterBild(t->Tisch()->Tablett()[5]->geometry()), cent50);
    QCursor::setPos(t->Haupt->mapToGlobal(t->Tisch()->Tablett()[5]->geometry().center()));
    t->Tisch()->Traeger()->TablettMouseDown(5, Qt::LeftButton);
    QVERIFY(t->Tisch()->Traeger()->Geldschieber()->isVisible());
    QCOMPARE(t->Tisch()->Traeger()->Geldschieber()->geometry(),
             t->Tisch()->Tablett()[5]->geometry());
    QCOMPARE(fensterBild(t->Tisch()->Traeger()->Geldschieber()->geometry()), cent50);
    t->Tisch()->Traeger()->GeldschieberMouseUp(t->Tisch()->Traeger()->Geldschieber(),
                                               Qt::LeftButton);
    t->AblageAbwarten();

    // A button glyph, its magenta left out.
    const QImage hilfe = datei("hilfe", "hilfe.bmp");
    const QImage glyphe = t->Haupt->HilfeBtn->icon()
                              .pixmap(QSize(24, 24), dichte())
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(glyphe.size(), hilfe.size());
    int glypheFalsch = 0;
    for (int y = 0; y < hilfe.height(); ++y) {
        for (int x = 0; x < hilfe.width(); ++x) {
            const QRgb q = hilfe.pixel(x, y);
            glypheFalsch += glyphe.pixel(x, y) != (q == qRgb(255, 0, 255) ? 0u : q);
        }
    }
    QCOMPARE(glypheFalsch, 0);

    // A placed coin on the learner's area: the coin where it is not white, the area elsewhere.
    TBild* muenze = nehmen(6);
    QVERIFY(muenze);
    QVERIFY(t->Tisch()->Flaechen()->DeinGeld()->geometry().contains(muenze->geometry()));
    const QImage euro1 = datei("euro1", "euro1.bmp");
    const QImage mit = fensterBild(muenze->geometry());
    muenze->hide();
    const QImage ohne = fensterBild(muenze->geometry());
    muenze->show();
    QCOMPARE(mit.size(), euro1.size());
    int abweichend = 0;
    int flaeche = 0;
    for (int y = 0; y < euro1.height(); ++y) {
        for (int x = 0; x < euro1.width(); ++x) {
            const bool weiss = euro1.pixel(x, y) == qRgb(255, 255, 255);
            flaeche += weiss;
            abweichend += mit.pixel(x, y) != (weiss ? ohne.pixel(x, y) : euro1.pixel(x, y));
        }
    }
    QCOMPARE(abweichend, 0);
    QVERIFY(flaeche > 0);
    QVERIFY(ohne.pixel(0, 0) != qRgb(255, 255, 255)); // the area, not the window, lies beneath

    // A payout note, turned a quarter anticlockwise: Qt's own exact turn is the reference.
    t->Tisch()->Leeren();
    auszahlen(5);
    TBild* schein = t->LetztesStueck();
    QVERIFY(schein);
    const QImage gedreht = datei("euro5", "euro5.jpg").transformed(QTransform().rotate(-90));
    QCOMPARE(gedreht.size(), QSize(198, 102) * faktor);
    QCOMPARE(schein->grab().toImage().convertToFormat(QImage::Format_RGB32), gedreht);
}

void DichteTest::zwischenstufenVerkleinernDasDoppelbild() {
    if (dichte() == qRound(dichte()))
        QSKIP("runs at 125 % and 150 %");
    const QImage gemalt =
        t->Tisch()->Tablett()[11]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto auf = [&](const char* name) {
        return programmbild(name).scaled(gemalt.size(), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
    };
    // The twice-size picture scaled down and the 1:1 picture scaled up differ by their grain and
    // sharpness. Scaled here by another filter than the painter's, the painted note still lies
    // clearly nearer the first (measured at 150 %: 2.5 against 5.7 levels on average).
    const double vomDoppelten = mittlererUnterschied(gemalt, auf("euro50@2x.png"));
    const double vomEinfachen = mittlererUnterschied(gemalt, auf("euro50.jpg"));
    QVERIFY2(vomEinfachen > 1.8 * vomDoppelten,
             qPrintable(QStringLiteral("%1 / %2").arg(vomDoppelten).arg(vomEinfachen)));
    QVERIFY(Bildsatz::AnzahlGemacht() > 0);
}

// Plattform hands the program logical pixels: a cursor set to a point reads back as that point,
// and the window placed at a point reports its outer corner there, at every scale. A rounding
// that went one way on the way out and the other on the way back would shift a drop or a push
// by a pixel on a fractional scale.
void DichteTest::zeigerUndFensterInLogischenPixeln() {
    Plattform& pl = Plattform::Aktuell();
    int falsch = 0;
    for (int y = 0; y < 40; y += 3) {
        for (int x = 0; x < 900; ++x) {
            pl.SetCursorPos({x, 500 + y});
            falsch += pl.GetCursorPos() != QPoint(x, 500 + y);
        }
    }
    QCOMPARE(falsch, 0);
    for (const QPoint ort : {QPoint(2, 1), QPoint(3, 1), QPoint(301, 7), QPoint(596, 178)}) {
        t->Haupt->move(ort);
        QTRY_COMPARE_WITH_TIMEOUT(pl.FensterLinksOben(t->Haupt.get()), ort, 60000);
    }
}

QTEST_MAIN(DichteTest)
#include "dichte_test.moc"
