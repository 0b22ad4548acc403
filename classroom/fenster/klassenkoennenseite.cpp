#include "klassenkoennenseite.h"

#include "klassenkoennen.h"
#include "klassenmeldungen.h"
#include "serverfaden.h"
#include "wassitzt.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

enum Spalte { SpalteName, SpalteSitzt, SpalteWieGut, SpalteAntworten, AnzahlSpalten };

QStandardItem* zelle(const QString& text) {
    auto* z = new QStandardItem(text);
    z->setEditable(false);
    return z;
}

} // namespace

struct TKlassenKoennen::Antwort {
    std::vector<Kindkoennen> Kinder;
    std::optional<bool> Gezielt; // of the one class shown
    QString Fehler;
    bool Gut = false;
};

TKlassenKoennen::TKlassenKoennen(TServerfaden* server, Melden melde, QWidget* parent)
    : QWidget(parent), FServer(server), FMelde(std::move(melde)),
      FModell(new QStandardItemModel(0, AnzahlSpalten, this)) {
    setObjectName(QStringLiteral("KlasseWasSitzt"));
    GezieltWahl = new QCheckBox(this);
    GezieltWahl->setObjectName(QStringLiteral("KlasseGezielt"));
    //: The screen reader's name of the switch of aimed practice for a whole class.
    GezieltWahl->setAccessibleName(tr("Gezielt üben in der Klasse"));
    GezieltWahl->setEnabled(false);
    FErklaerung = new QLabel(
        //: Under the switch of aimed practice for a class.
        tr("Die Kinder bekommen dann mehr Übungen zu dem, was bei ihnen noch nicht sitzt. Wer "
           "im eigenen Lernstand selbst gewählt hat, behält seine Wahl. Die Rechner im Raum "
           "übernehmen es, sobald „Wer übt?“ das nächste Mal erscheint."),
        this);
    FErklaerung->setWordWrap(true);
    FModell->setHorizontalHeaderLabels({
        //: Columns of the class's skills: the step of counting up (or a child under it), in
        //: how many children it sits, how well, and the answers.
        tr("Schritt"),
        tr("Sitzt bei"),
        tr("Wie gut"),
        tr("Antworten"),
    });
    Baum = new QTreeView(this);
    Baum->setObjectName(QStringLiteral("KlassenFaehigkeiten"));
    //: The screen reader's name of the tree of the class's skills and its children.
    Baum->setAccessibleName(tr("Was in der Klasse schon sitzt"));
    //: The screen reader's description of that tree.
    Baum->setAccessibleDescription(
        tr("Jeder Schritt mit den Kindern, bei denen er noch nicht sitzt."));
    Baum->setModel(FModell);
    Baum->setUniformRowHeights(true);
    Baum->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Baum->header()->setStretchLastSection(true);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(GezieltWahl);
    spalte->addWidget(FErklaerung);
    spalte->addWidget(Baum, 1);
    connect(GezieltWahl, &QCheckBox::toggled, this, &TKlassenKoennen::gezieltGewaehlt);
    wahlZeigen(std::nullopt);
}

void TKlassenKoennen::Setze(const QStringList& klassen, std::vector<Klassenmitglied> lernende) {
    FKlassen = klassen;
    FLernende = std::move(lernende);
    ++FFrage; // what is under way is for the classes before
    FVeraltet = true;
    if (isVisible())
        lies();
}

void TKlassenKoennen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (FVeraltet)
        lies();
}

void TKlassenKoennen::lies() {
    FVeraltet = false;
    const int frage = ++FFrage;
    FServer->Frage<Antwort>(
        [lernende = FLernende, klassen = FKlassen](TPgVerbindung& server) {
            Antwort a;
            QString fehler;
            std::optional<std::vector<Kindkoennen>> kinder =
                KoennenDerKlasse(server, lernende, nullptr, &fehler);
            if (!kinder) {
                a.Fehler = FrageFehler(server, fehler);
                return a;
            }
            a.Kinder = std::move(*kinder);
            if (klassen.size() == 1)
                a.Gezielt = KlasseGezielt(server, klassen.front(), &fehler);
            a.Gut = true;
            return a;
        },
        [this, frage](Antwort a) {
            if (frage != FFrage)
                return;
            zeige(a);
            emit Gelesen();
        },
        // Every exercise of the classes: far more than a table.
        6 * TServerfaden::StandardGeduldMs);
}

void TKlassenKoennen::zeige(const Antwort& a) {
    FModell->removeRows(0, FModell->rowCount());
    wahlZeigen(a.Gezielt);
    if (!a.Gut) {
        //: %1 is the reason.
        FMelde(tr("Was in der Klasse sitzt, lässt sich nicht lesen: %1").arg(a.Fehler));
        return;
    }
    for (const QString& klasse : FKlassen) {
        std::vector<Kindkoennen> kinder;
        for (const Kindkoennen& k : a.Kinder)
            if (k.Kind.Klasse == klasse)
                kinder.push_back(k);
        QStandardItem* oben = FModell->invisibleRootItem();
        if (FKlassen.size() > 1) {
            //: A class's name as the head of its skills in the tree ("Klasse 4a").
            oben = zelle(tr("Klasse %1").arg(klasse));
            QList<QStandardItem*> reihe{oben};
            for (int s = 1; s < AnzahlSpalten; ++s)
                reihe << zelle(QString());
            FModell->appendRow(reihe);
        }
        for (const Klassenschwaeche& s : Schwaechen(kinder)) {
            QStandardItem* schritt = zelle(QString::fromStdString(Name(s.Art)));
            //: In how many children of the class a step sits: in %1 of its %2 children.
            QStandardItem* sitzt = zelle(tr("%1 von %2").arg(s.Sitzt).arg(kinder.size()));
            for (std::size_t i : s.Noch) {
                const Koennen& k = kinder[i].Stand[s.Art];
                schritt->appendRow(QList<QStandardItem*>{
                    zelle(kinder[i].Kind.Name),
                    zelle(QString()),
                    zelle(SchaetzungText(k)),
                    zelle(k.Geuebt() ? AntwortenText(k) : QString()),
                });
            }
            oben->appendRow(
                QList<QStandardItem*>{schritt, sitzt, zelle(QString()), zelle(QString())});
        }
    }
    // The steps open, the children under each in sight.
    Baum->expandAll();
}

void TKlassenKoennen::wahlZeigen(std::optional<bool> an) {
    const QSignalBlocker still(GezieltWahl);
    if (FKlassen.size() == 1) {
        //: The switch of aimed practice for one class; %1 is the class's name ("4a").
        GezieltWahl->setText(tr("&Gezielt üben in der Klasse %1").arg(FKlassen.front()));
        GezieltWahl->setToolTip(QString());
    } else {
        GezieltWahl->setText(tr("&Gezielt üben in der Klasse"));
        //: Why the switch of aimed practice is off with every class shown.
        GezieltWahl->setToolTip(tr("Oben eine Klasse wählen, um es für sie ein- oder "
                                   "auszuschalten."));
    }
    GezieltWahl->setChecked(an.value_or(false));
    GezieltWahl->setEnabled(an.has_value());
}

void TKlassenKoennen::gezieltGewaehlt(bool an) {
    if (FKlassen.size() != 1)
        return;
    const QString klasse = FKlassen.front();
    GezieltWahl->setEnabled(false);
    using Ergebnis = std::pair<bool, QString>;
    FServer->Frage<Ergebnis>(
        [klasse, an](TPgVerbindung& server) {
            QString fehler;
            const bool gut = SetzeKlasseGezielt(server, klasse, an, &fehler);
            return Ergebnis{gut, gut ? QString() : FrageFehler(server, fehler)};
        },
        [this, klasse, an](Ergebnis e) {
            if (FKlassen != QStringList{klasse})
                return; // another class is shown by now
            wahlZeigen(e.first ? an : !an);
            if (e.first)
                FMelde(
                    an ? tr("In der Klasse %1 wird jetzt gezielt geübt.").arg(klasse)
                       : tr("In der Klasse %1 wird jetzt nicht mehr gezielt geübt.").arg(klasse));
            else
                //: %1 is the class's name, %2 the reason.
                FMelde(tr("Gezieltes Üben in der Klasse %1 ließ sich nicht umstellen: %2")
                           .arg(klasse, e.second));
        });
}
