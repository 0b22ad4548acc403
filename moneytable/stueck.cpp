/*
 * Makes the accessible name and description of a piece on request, from its object name and its
 * side, so the table need not set them.
 */
#include "stueck.h"

#include "sprechnamen.h"

TStueck::TStueck(QWidget* tisch, Seite seite) : TBild(tisch), FSeite(seite) {}

namespace {

class TStueckZugang : public TWidgetZugang {
public:
    explicit TStueckZugang(TStueck* s) : TWidgetZugang(s, QAccessible::Graphic) {}

    // A name or description set on the widget wins over the derived one; other kinds of text come
    // from the base class.
    QString text(QAccessible::Text t) const override {
        const auto* s = static_cast<const TStueck*>(widget());
        if (t == QAccessible::Name && s->accessibleName().isEmpty())
            return QString::fromStdString(StueckSprechname(s->objectName().toStdString()));
        if (t == QAccessible::Description && s->accessibleDescription().isEmpty())
            return s->IstRueckgeld() ? TStueck::tr("Rückgeld für Schuldner")
                                     : TStueck::tr("Er hat dir Geld gegeben");
        return TWidgetZugang::text(t);
    }
};

} // namespace

QAccessibleInterface* TStueck::ErzeugeZugang() {
    return new TStueckZugang(this);
}
