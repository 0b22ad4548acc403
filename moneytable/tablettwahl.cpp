/*
 * Moves a keyboard selection over the tray pictures and turns the laying, taking back and leaving
 * keys into calls of the owner's handlers. A key press sorts the pictures into a coin row and a
 * note row by their current geometry, picks a neighbour there and hands it to SetzeIndex, which
 * stores it, moves the frame and tells a screen reader. FIndex is the one piece of state behind
 * frame, keys and announcements. The rows are worked out afresh each time, so the pictures must
 * have their places before the widget is constructed.
 */
#include "tablettwahl.h"

#include "bild.h"
#include "eingabetaste.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The denominations of one row, from the left of the screen.
std::vector<int> reihe(const std::array<TBild*, AnzahlNennwerte>& tablett, bool scheine) {
    std::vector<int> r;
    for (int i = 0; i < AnzahlNennwerte; ++i) {
        if (Nennwerte[i].IstSchein == scheine)
            r.push_back(i);
    }
    // Sorting by centre rather than left edge keeps the order right for pictures of different
    // widths. Pictures with equal centres stay in the order of Nennwerte.
    std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
        return tablett[a]->geometry().center().x() < tablett[b]->geometry().center().x();
    });
    return r;
}

// The denomination of the row whose picture stands horizontally nearest to
// the given one; the left one of two equally near.
int naechsteIn(const std::vector<int>& r, const std::array<TBild*, AnzahlNennwerte>& tablett,
               int von) {
    const int x = tablett[von]->geometry().center().x();
    // The row must not be empty. The strict comparison below keeps the earlier entry on a tie:
    // from 150, with centres at 100 and 200, 100 stays, because the row runs from the left.
    int best = r.front();
    for (int i : r) {
        if (std::abs(tablett[i]->geometry().center().x() - x) <
            std::abs(tablett[best]->geometry().center().x() - x))
            best = i;
    }
    return best;
}

} // namespace

// FTablett must be declared before FIndex, because Lesefolge reads it to find the starting
// selection, the leftmost coin.
TTablettwahl::TTablettwahl(QWidget* eltern, const std::array<TBild*, AnzahlNennwerte>& tablett)
    : QWidget(eltern), FTablett(tablett), FIndex(Lesefolge().front()) {
    setObjectName("Tablettwahl");
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a background of its own the widget leaves the picture visible inside the frame.
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleName(tr("Kasse"));
    setAccessibleDescription(
        tr("Pfeiltasten wählen Geld. Eingabetaste oder Leertaste legt es zu deinem "
           "Geld, Rücktaste nimmt das letzte zurück, Escape geht zu „Dem Schuldner "
           "geben“."));
    platzieren();
}

std::array<int, AnzahlNennwerte> TTablettwahl::Lesefolge() const {
    std::array<int, AnzahlNennwerte> folge{};
    const std::vector<int> muenzen = reihe(FTablett, false);
    const std::vector<int> scheine = reihe(FTablett, true);
    // The inner copy returns the position after the last coin, and the notes continue there. Every
    // denomination is in exactly one row, so the array is filled exactly.
    std::copy(scheine.begin(), scheine.end(),
              std::copy(muenzen.begin(), muenzen.end(), folge.begin()));
    return folge;
}

// Expects a valid index into Nennwerte. An unchanged index returns early, so pressing against the
// end of a row announces nothing again.
void TTablettwahl::SetzeIndex(int index) {
    if (index == FIndex)
        return;
    FIndex = index;
    platzieren();
    auswahlMelden();
}

void TTablettwahl::platzieren() {
    // The geometry is taken over in the parent's coordinates, so widget and pictures must share a
    // parent. A picture at 24, 142 puts the frame's corner at 18, 136.
    setGeometry(FTablett[FIndex]->geometry().adjusted(-Rand, -Rand, Rand, Rand));
    update();
}

void TTablettwahl::auswahlMelden() {
    if (!hasFocus() || !QAccessible::isActive())
        return;
    // The selected entry of the list a screen reader sees, selected and focused.
    const std::array<int, AnzahlNennwerte> folge = Lesefolge();
    // The child number is the place in reading order, not the index into Nennwerte, and must match
    // the numbering in TKassenZugang. The leftmost note, after eight coins, is entry 8.
    const int eintrag =
        static_cast<int>(std::find(folge.begin(), folge.end(), FIndex) - folge.begin());
    for (const QAccessible::Event art : {QAccessible::Selection, QAccessible::Focus}) {
        QAccessibleEvent ereignis(this, art);
        ereignis.setChild(eintrag);
        QAccessible::updateAccessibility(&ereignis);
    }
}

void TTablettwahl::keyPressEvent(QKeyEvent* e) {
    // The keypad flag is dropped so that arrows and Enter on the numeric keypad count as
    // unmodified.
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    const bool ohne = mod == Qt::NoModifier;
    const bool strg = mod == Qt::ControlModifier;
    const std::vector<int> muenzen = reihe(FTablett, false);
    const std::vector<int> scheine = reihe(FTablett, true);
    const bool schein = Nennwerte[FIndex].IstSchein;
    const std::vector<int>& hier = schein ? scheine : muenzen;
    // The search always succeeds: the row was chosen by the selected denomination's own kind.
    const auto stelle = std::find(hier.begin(), hier.end(), FIndex) - hier.begin();
    const auto letzte = static_cast<std::ptrdiff_t>(hier.size()) - 1;

    int neu = -1;
    switch (e->key()) {
    case Qt::Key_Left:
        if (ohne)
            neu = hier[std::max<std::ptrdiff_t>(stelle - 1, 0)];
        break;
    case Qt::Key_Right:
        if (ohne)
            neu = hier[std::min(stelle + 1, letzte)];
        break;
    case Qt::Key_Up:
        // Up from a coin yields the same index: the key is used up and the selection stays,
        // instead of the key passing on to the parent.
        if (ohne)
            neu = schein ? naechsteIn(muenzen, FTablett, FIndex) : FIndex;
        break;
    case Qt::Key_Down:
        if (ohne)
            neu = schein ? FIndex : naechsteIn(scheine, FTablett, FIndex);
        break;
    case Qt::Key_Home:
        // Home alone goes to the start of the current row, with Ctrl to the first coin of the
        // whole tray; End mirrors this with the last note.
        if (ohne || strg)
            neu = strg ? muenzen.front() : hier.front();
        break;
    case Qt::Key_End:
        if (ohne || strg)
            neu = strg ? scheine.back() : hier.back();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!ohne)
            break;
        // One press, one piece: a held key lays no heap of money.
        if (!IstTastenwiederholung(e) && OnLegen)
            OnLegen(FIndex);
        e->accept();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (!ohne)
            break;
        if (!IstTastenwiederholung(e) && OnZuruecknehmen)
            OnZuruecknehmen();
        e->accept();
        return;
    case Qt::Key_Escape:
        if (!ohne)
            break;
        if (OnVerlassen)
            OnVerlassen();
        e->accept();
        return;
    default:
        break;
    }
    // Still -1 for an unknown key or an unwanted modifier. The base class ignores the event, so
    // the parent gets a chance at it.
    if (neu < 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    SetzeIndex(neu);
    e->accept();
}

void TTablettwahl::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    // A dark blue frame between two white lines, clear on white, on the
    // notes and on the fanned notes alike.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward, a line one pixel wide fills whole pixels. Counted from the edge, the
    // outer white line covers 0 to 1, the blue one 1 to 5 and the inner white one 5 to 6, which is
    // exactly Rand, so the straight sides stay off the picture.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(Qt::white, 1));
    p.drawRoundedRect(r, 7, 7);
    p.drawRoundedRect(r.adjusted(5, 5, -5, -5), 3, 3);
    p.setPen(QPen(QColor(0, 70, 180), 4));
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
}

void TTablettwahl::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
    // After the platform has announced the tray itself, the selected entry.
    QMetaObject::invokeMethod(
        this, [this] { auswahlMelden(); }, Qt::QueuedConnection);
}

void TTablettwahl::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    // Repainting removes the frame, since paintEvent draws nothing without the focus.
    update();
}
