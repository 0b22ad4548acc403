/*
 * Shows wrong exercises as a list whose rows are painted by hand. Zeige gives the entries and the
 * day to TModell, which answers the view and screen readers with texts and the painter with a row
 * number. With that number TMaler fetches the whole entry from the same model through the list,
 * since it needs the pieces and not just strings. sizeHint and paint add up the same parts of a
 * row, so they have to change together.
 */
#include "fehlerliste.h"

#include "lernstandtexte.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int Rand = 6;
constexpr int Abstand = 4;

// The row's exercise's index in the model's vector.
constexpr int Nummer = Qt::UserRole + 1;

} // namespace

// The wrong exercises, one a row: the heading as the row's text, the whole with its pieces
// for a screen reader and as a tool tip.
class TFehlerliste::TModell : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The reset makes the view drop its current row and selection, so Zeige sets a current row
    // again afterwards. Entries and day change inside one reset because the row texts depend on
    // both.
    void Setze(std::vector<Uebungseintrag> fehler, QDate heute) {
        beginResetModel();
        FFehler = std::move(fehler);
        FHeute = heute;
        endResetModel();
    }
    const std::vector<Uebungseintrag>& Fehler() const { return FFehler; }
    QDate Heute() const { return FHeute; }

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override {
        // Rows of a flat list have no children, so a valid parent has no rows.
        return eltern.isValid() ? 0 : static_cast<int>(FFehler.size());
    }
    QVariant data(const QModelIndex& i, int rolle) const override {
        if (!i.isValid() || i.row() >= rowCount())
            return {};
        const Uebungseintrag& e = FFehler[static_cast<std::size_t>(i.row())];
        switch (rolle) {
        case Qt::DisplayRole:
            return FehlerKopf(e, FHeute);
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return FehlerSprechtext(e, FHeute);
        case Nummer:
            return i.row();
        default:
            return {};
        }
    }

private:
    std::vector<Uebungseintrag> FFehler;
    QDate FHeute;
};

// Paints an entry: two lines of text, then the pieces laid and the fewest, each behind its word.
class TFehlerliste::TMaler : public QStyledItemDelegate {
public:
    explicit TMaler(TFehlerliste* liste) : QStyledItemDelegate(liste), FListe(liste) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const QFontMetrics fm(option.font);
        const int zeile = fm.height();
        const int stuecke = std::max<int>(zeile, std::ceil(FMaler.Hoehe()));
        return QSize(360, Rand + 2 * zeile + Abstand + 2 * stuecke + Abstand + Rand);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // The style is to paint just the row's background; the texts are drawn below, in two
        // fonts.
        o.text.clear();
        const QWidget* w = option.widget;
        QStyle* stil = w ? w->style() : QApplication::style();
        stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);

        const int n = index.data(Nummer).toInt();
        const std::vector<Uebungseintrag>& fehler = FListe->FModell->Fehler();
        // Leaves before save, so that save and restore stay paired. Such a row keeps its bare
        // background.
        if (n < 0 || n >= static_cast<int>(fehler.size()))
            return;
        const Uebungseintrag& e = fehler[static_cast<std::size_t>(n)];
        const bool gewaehlt = option.state & QStyle::State_Selected;
        // The active colours also while the window or list is not: some themes grey the inactive
        // text down to a hard read.
        p->save();
        p->setPen(option.palette.color(QPalette::Active,
                                       gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        QFont fett = option.font;
        fett.setBold(true);
        const QFontMetrics fm(option.font);
        const QFontMetrics fmFett(fett);
        const QRect r = option.rect.adjusted(Rand, Rand, -Rand, -Rand);
        int y = r.top();
        p->setFont(fett);
        p->drawText(QRect(r.left(), y, r.width(), fmFett.height()),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    fmFett.elidedText(index.data().toString(), Qt::ElideRight, r.width()));
        y += fmFett.height();
        p->setFont(option.font);
        p->drawText(QRect(r.left(), y, r.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    fm.elidedText(FehlerAngaben(e), Qt::ElideRight, r.width()));
        y += fm.height() + Abstand;

        const auto [gelegt, wenigste, nichts] = FehlerStueckworte();
        // Both rows of pieces start behind the wider word and so line up: words 50 and 70 wide
        // give a column of 70 + 2 * 4 = 78.
        const int spalte =
            std::max(fm.horizontalAdvance(gelegt), fm.horizontalAdvance(wenigste)) + 2 * Abstand;
        const int hoehe = std::max<int>(fm.height(), std::ceil(FMaler.Hoehe()));
        const qreal dichte = p->device()->devicePixelRatioF();
        const qreal platz = r.width() - spalte;
        for (const auto& [wort, zahlen] : {std::pair{gelegt, &e.Gelegt}, {wenigste, &e.Wenigste}}) {
            p->drawText(QRect(r.left(), y, spalte, hoehe), Qt::AlignLeft | Qt::AlignVCenter, wort);
            // Centres the pieces in their row: in a row 40 high, pieces 34 high start 3 below y.
            const QPointF ort(r.left() + spalte, y + (hoehe - FMaler.Hoehe()) / 2);
            // An exercise with no pieces gets a word here, so the row does not look unfinished.
            if (AnzahlStuecke(*zahlen) == 0)
                p->drawText(QRect(r.left() + spalte, y, r.width() - spalte, hoehe),
                            Qt::AlignLeft | Qt::AlignVCenter, nichts);

            else
                FMaler.Male(*p, ort, *zahlen, dichte, platz);
            y += hoehe;
            // The second Abstand that sizeHint counts: it parts the two rows of pieces and does
            // not follow the last one.
            if (wort == gelegt)
                y += Abstand;
        }
        p->restore();
        // Comes after restore, so the style starts from the painter's own pen and font, and last,
        // so the frame lies on top of the row.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect fokus;
            fokus.initFrom(w ? w : FListe);
            fokus.rect = option.rect.adjusted(1, 1, -1, -1);
            fokus.state = option.state;
            fokus.backgroundColor = option.palette.color(QPalette::Base);
            stil->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, p, w);
        }
    }

private:
    TFehlerliste* FListe;
    // One painter serves sizeHint and paint, so both reckon with the same piece height. Being
    // mutable, it can be used from these const methods even where a call changes it.
    mutable TStueckmaler FMaler{34};
};

// The list is the parent of both objects and deletes them with itself; setModel and
// setItemDelegate alone would not take ownership.
TFehlerliste::TFehlerliste(QWidget* parent)
    : QListView(parent), FModell(new TModell(this)), FMaler(new TMaler(this)) {
    setModel(FModell);
    setItemDelegate(FMaler);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // paint elides the texts to the row's width, so they never need scrolling sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
}

TFehlerliste::~TFehlerliste() = default;

const std::vector<Uebungseintrag>& TFehlerliste::Fehler() const {
    return FModell->Fehler();
}

void TFehlerliste::Zeige(const std::vector<Uebungseintrag>& fehler, QDate heute) {
    FModell->Setze(fehler, heute);
    // NoUpdate makes the first row current without selecting it, which gives the arrow keys a
    // place to start from. An empty list has no such row.
    if (FModell->rowCount() > 0)
        selectionModel()->setCurrentIndex(FModell->index(0), QItemSelectionModel::NoUpdate);
}
