/*
 * Builds the widget that shows one learner's skills in a table, a switch for aimed practice and
 * the exercises belonging to the chosen skill. Data comes in through Zeige, which stores the aim,
 * the source of exercises and the date, refills the model and has zielZeigen and uebungenZeigen
 * write the texts and the list from those fields. Afterwards the user drives the same two methods:
 * the switch changes the stored aim and emits GezieltGewaehlt, a new current row asks the stored
 * source again. A table row is the position in AlleFaehigkeiten, so model, delegate and selection
 * need no further mapping.
 */
#include "wassitzt.h"

#include "fehlerliste.h"
#include "gezielteziehung.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The order is the order of the columns on screen. AnzahlSpalten must stay last, since its value,
// 4, is what columnCount returns.
enum Spalte { SpalteName, SpalteBalken, SpalteStand, SpalteAntworten, AnzahlSpalten };

} // namespace

QString SchaetzungText(const Koennen& k) {
    if (!k.Geuebt())
        return QCoreApplication::translate("TWasSitzt", "noch nicht geübt");
    // The second percent sign has no digit after it, so arg leaves it as text: an estimate of
    // 0.617 gives 61.7, rounded to "62 %".
    return QCoreApplication::translate("TWasSitzt", "%1 %").arg(qRound(k.Wahrscheinlichkeit * 100));
}

QString AntwortenText(const Koennen& k) {
    //: %1 right and %2 wrong answers in a skill.
    return QCoreApplication::translate("TWasSitzt", "%1 richtig, %2 falsch")
        .arg(k.Richtig)
        .arg(k.Falsch);
}

// The skills as rows: name, the estimate (a bar), mastered or not, right and wrong answers.
class TWasSitzt::TModell : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the whole stand at once. The reset makes attached views read everything again and
    // drops their current index, so a caller that wants to keep the chosen row has to remember it
    // first, as Zeige does.
    void Setze(const Koennensstand& k) {
        beginResetModel();
        FKoennen = k;
        endResetModel();
    }
    const Koennensstand& Stand() const { return FKoennen; }

    // A flat table: a valid parent is a cell, and cells have no children. The rows are fixed by
    // the list of skills, so even an empty stand shows each skill.
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : AnzahlFaehigkeiten;
    }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : AnzahlSpalten;
    }

    // Serves two kinds of reader: the delegate gets the bare share from 0 to 1 under Qt::UserRole,
    // whatever the column, and the view gets the cell's text.
    QVariant data(const QModelIndex& i, int rolle) const override {
        const Faehigkeit f = AlleFaehigkeiten[static_cast<std::size_t>(i.row())];
        const Koennen& k = FKoennen[f];
        const bool gesehen = k.Geuebt();
        // The bar: none for a skill never answered, whose estimate is only the start.
        if (rolle == Qt::UserRole)
            return gesehen ? k.Wahrscheinlichkeit : 0.0;
        // Display, accessible text and tooltip share one text, so a cut-off cell can be read in
        // full in its tooltip and a screen reader hears what is shown. Other roles fall back to
        // the view's defaults.
        if (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole && rolle != Qt::ToolTipRole)
            return {};
        switch (i.column()) {
        case SpalteName:
            return QString::fromStdString(Name(f));
        case SpalteBalken:
            return SchaetzungText(k);
        case SpalteStand:
            // Without an answer there is no judgement yet, so the cell stays empty instead of
            // saying "noch nicht".
            if (!gesehen)
                return QString();
            return Sitzt(k) ? QCoreApplication::translate("TWasSitzt", "sitzt")
                            : QCoreApplication::translate("TWasSitzt", "noch nicht");
        case SpalteAntworten:
            return AntwortenText(k);
        }
        return {};
    }

    QVariant headerData(int s, Qt::Orientation o, int rolle) const override {
        if (o != Qt::Horizontal || rolle != Qt::DisplayRole)
            return {};
        switch (s) {
        case SpalteName:
            return QCoreApplication::translate("TWasSitzt", "Schritt");
        case SpalteBalken:
            return QCoreApplication::translate("TWasSitzt", "Wie gut");
        case SpalteStand:
            return QCoreApplication::translate("TWasSitzt", "Sitzt es?");
        case SpalteAntworten:
            return QCoreApplication::translate("TWasSitzt", "Antworten");
        }
        return {};
    }

private:
    Koennensstand FKoennen;
};

// The estimate drawn as a bar in the palette's highlight colour, its share written on it.
class TWasSitzt::TBalken : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints from the outside in: the item's panel, a frame, the ground, the filled share, then
    // the text. The order matters, as each step covers part of the one before. In a cell of 160 by
    // 30 the field is 152 by 22 and the inside 150 by 20; an estimate of 0.62 fills 93 pixels of
    // it.
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& i) const override {
        QStyleOptionViewItem o = option;
        // Fills in the index's data, above all o.text, which is drawn at the end. The share itself
        // is not part of the option and is read from the model below.
        initStyleOption(&o, i);
        const QWidget* w = o.widget;
        QStyle* stil = w ? w->style() : QApplication::style();
        stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);
        const QRect feld = o.rect.adjusted(4, 4, -4, -4);
        p->save();
        p->setPen(o.palette.color(QPalette::Mid));
        // drawRect with a one pixel pen paints one pixel beyond the rectangle's width and height,
        // hence the shortening on the right and at the bottom.
        p->drawRect(feld.adjusted(0, 0, -1, -1));
        QRect voll = feld.adjusted(1, 1, -1, -1);
        // Its own ground, so that the bar shows on a chosen row's highlight as well.
        p->fillRect(voll, o.palette.color(QPalette::Base));
        // The width is cut only after the ground was filled over the whole inside, so the unfilled
        // rest keeps the base colour. A share of 0 leaves no bar at all.
        voll.setWidth(qRound(voll.width() * i.data(Qt::UserRole).toDouble()));
        p->fillRect(voll, o.palette.color(QPalette::Highlight));
        p->setPen(o.palette.color(QPalette::Text));
        p->drawText(feld, Qt::AlignCenter, o.text);
        p->restore();
    }
    // Keeps the style's height but asks for at least 160 pixels of width, so that the bar has room
    // to differ visibly between estimates.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        s.setWidth(std::max(s.width(), 160));
        return s;
    }
};

TWasSitzt::TWasSitzt(QWidget* parent) : QWidget(parent), FModell(new TModell(this)) {
    auto* spalte = new QVBoxLayout(this);
    GezieltWahl =
        new QCheckBox(tr("&Gezielt üben: mehr Übungen zu dem, was noch nicht sitzt"), this);
    GezieltWahl->setAccessibleName(tr("Gezielt üben"));
    ZielLabel = new QLabel(this);
    ZielLabel->setTextFormat(Qt::PlainText);
    ZielLabel->setWordWrap(true);
    Faehigkeiten = new QTableView(this);
    Faehigkeiten->setModel(FModell);
    Faehigkeiten->setAccessibleName(tr("Was schon sitzt"));
    // A view does not take ownership of its delegate; the table as parent is what deletes it.
    Faehigkeiten->setItemDelegateForColumn(SpalteBalken, new TBalken(Faehigkeiten));
    Faehigkeiten->setSelectionBehavior(QAbstractItemView::SelectRows);
    Faehigkeiten->setSelectionMode(QAbstractItemView::SingleSelection);
    Faehigkeiten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Faehigkeiten->verticalHeader()->hide();
    Faehigkeiten->horizontalHeader()->setSectionResizeMode(SpalteName,
                                                           QHeaderView::ResizeToContents);
    Faehigkeiten->horizontalHeader()->setSectionResizeMode(SpalteBalken, QHeaderView::Stretch);
    Faehigkeiten->horizontalHeader()->setSectionResizeMode(SpalteStand,
                                                           QHeaderView::ResizeToContents);
    Faehigkeiten->horizontalHeader()->setSectionResizeMode(SpalteAntworten,
                                                           QHeaderView::ResizeToContents);
    // Tab leaves the table for the next widget instead of walking through the cells; the arrow
    // keys still change the row.
    Faehigkeiten->setTabKeyNavigation(false);
    UebungenUeberschrift = new QLabel(this);
    UebungenUeberschrift->setTextFormat(Qt::PlainText);
    QFont fett = UebungenUeberschrift->font();
    fett.setBold(true);
    UebungenUeberschrift->setFont(fett);
    Uebungen = new TFehlerliste(this);
    Uebungen->setAccessibleName(tr("Übungen zu diesem Schritt"));
    UebungenUeberschrift->setBuddy(Uebungen);
    spalte->addWidget(GezieltWahl);
    spalte->addWidget(ZielLabel);
    spalte->addWidget(Faehigkeiten, 2);
    spalte->addWidget(UebungenUeberschrift);
    spalte->addWidget(Uebungen, 3);

    // The new choice is written into FZiel before zielZeigen, which reads it from there. Nothing
    // is stored beyond this widget: whoever listens to GezieltGewaehlt has to keep the choice.
    connect(GezieltWahl, &QCheckBox::toggled, this, [this](bool an) {
        if (FZiel)
            FZiel->Gezielt = an;
        zielZeigen();
        emit GezieltGewaehlt(an);
    });
    // Must come after setModel, which gives the table a new selection model; a connection made
    // earlier would hang on the old one.
    connect(Faehigkeiten->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { uebungenZeigen(); });
}

TWasSitzt::~TWasSitzt() = default;

// Falls back to the first skill while no row is current, for example before the first Zeige, so
// callers need not handle "none chosen".
Faehigkeit TWasSitzt::Gewaehlt() const {
    const int zeile =
        Faehigkeiten->currentIndex().isValid() ? Faehigkeiten->currentIndex().row() : 0;
    return AlleFaehigkeiten[static_cast<std::size_t>(zeile)];
}

void TWasSitzt::ZeigeLeer(const QString& text) {
    // Zeige clears FLeer, so the text can be set only afterwards, and zielZeigen has to run a
    // second time to show it. FHeute is passed back in to keep the date.
    Zeige(std::nullopt, nullptr, FHeute);
    FLeer = text;
    zielZeigen();
}

void TWasSitzt::Zeige(const std::optional<Lernziel>& ziel, Uebungsquelle quelle, QDate heute) {
    // Read before the model is reset, because the reset forgets the current row; further down the
    // same skill is chosen again for the new data.
    const Faehigkeit vorher = Gewaehlt();
    FLeer.clear();
    FZiel = ziel;
    FQuelle = std::move(quelle);
    FHeute = heute;
    FModell->Setze(ziel ? ziel->Koennen : Koennensstand{});
    {
        // Setting the box here is no choice by the user. Were the signal let through when the box
        // goes from on to off for a learner who never chose, the handler would turn her nullopt
        // into false and emit GezieltGewaehlt.
        const QSignalBlocker still(GezieltWahl);
        GezieltWahl->setChecked(ziel && ziel->Gezielt.value_or(false));
    }
    GezieltWahl->setEnabled(ziel.has_value());
    Faehigkeiten->setCurrentIndex(FModell->index(Stelle(vorher), SpalteName));
    zielZeigen();
    uebungenZeigen();
}

// Three cases: no aim gives the text of ZeigeLeer or else the notice that nothing can be read;
// aimed practice on gives the next aim; off, or never chosen, gives the same sentence wrapped as
// what would happen if it were on.
void TWasSitzt::zielZeigen() {
    if (!FZiel) {
        ZielLabel->setText(!FLeer.isEmpty() ? FLeer
                                            : tr("Der Lernstand lässt sich gerade nicht lesen."));
        return;
    }
    const std::optional<Faehigkeit> ziel = Ziel(FZiel->Koennen);
    const QString naechstes =
        ziel ? tr("Als Nächstes zielt Tamblo auf: %1.").arg(QString::fromStdString(Name(*ziel)))
             : tr("Gerade gibt es nichts, worauf Tamblo zielen müsste.");
    ZielLabel->setText(FZiel->Gezielt.value_or(false)
                           ? naechstes
                           : tr("Gezieltes Üben ist aus. Wäre es an: %1").arg(naechstes));
}

void TWasSitzt::uebungenZeigen() {
    const Faehigkeit f = Gewaehlt();
    //: The heading of the exercises that practised a skill; %1 is the skill's name.
    UebungenUeberschrift->setText(tr("Übungen zu „%1“").arg(QString::fromStdString(Name(f))));
    // An empty source, as ZeigeLeer passes it, may not be called, as an empty std::function
    // throws; the list is then shown with no entries.
    Uebungen->Zeige(FQuelle ? FQuelle(f) : std::vector<Uebungseintrag>(), FHeute);
}
