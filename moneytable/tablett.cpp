/*
 * Builds the tray pictures from the place table and turns a press on one into a signal carrying
 * its denomination index.
 */
#include "tablett.h"

#include "bild.h"
#include "programmbilder.h"
#include "sprechnamen.h"
#include "tablettplaetze.h"

TTablett::TTablett(QWidget* tisch) : QObject(tisch) {
    setObjectName(QStringLiteral("Tablett"));
    for (int index : Tablettfolge) {
        const Tablettplatz& p = Tablettplaetze[index];
        auto* b = new TBild(tisch);
        b->setObjectName(QString::fromLatin1(p.Name));
        if (p.Breite) {
            // A note stretched into its box instead of sizing itself.
            b->SetStretch(true);
            b->SetBounds(p.Links, p.Oben, p.Breite, p.Hoehe);
        } else {
            b->SetAutoSize(true);
            b->move(p.Links, p.Oben);
        }
        b->SetPicture(LadeProgrammbild(QString::fromLatin1(p.Bild)));
        b->setAccessibleName(QString::fromStdString(Sprechname(Nennwerte[index])));
        // The index is captured by value, so each picture keeps its own; the button goes out
        // unfiltered, and the carrier ignores all but the left.
        b->OnMouseDown = [this, index](QObject*, Qt::MouseButton knopf, Qt::KeyboardModifiers, int,
                                       int) { emit Gedrueckt(index, knopf); };
        // Filed by denomination, not by creation order; an index absent from Tablettfolge would
        // stay null.
        FBilder[index] = b;
    }
}

// Static, so the list needs no tray or widgets.
QStringList TTablett::Bildnamen() {
    QStringList namen;
    for (int index : Tablettfolge)
        namen << QString::fromLatin1(Tablettplaetze[index].Bild);
    return namen;
}
