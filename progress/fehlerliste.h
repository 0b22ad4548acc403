#pragma once

#include "stueckmaler.h"
#include "uebungseintrag.h"

#include <QAbstractListModel>
#include <QDate>
#include <QListView>

#include <memory>
#include <vector>

// The last wrong exercises as a list: for each, when, the verdict with the
// difference, the level, invoice, payment and change due, and the pieces the
// learner laid beside the fewest pieces for that change, drawn with the
// program's coin and note pictures. One entry is one exercise; arrow keys move
// through them, and a screen reader reads each as one sentence with every
// piece by name. Shows what its model holds; reads no record.
class TFehlerliste : public QListView {
    Q_OBJECT

public:
    explicit TFehlerliste(QWidget* parent = nullptr);
    ~TFehlerliste() override;

    void Zeige(const std::vector<Uebungseintrag>& fehler, QDate heute);

    const std::vector<Uebungseintrag>& Fehler() const;

private:
    class TModell;
    class TMaler;
    TModell* FModell;
    TMaler* FMaler;
};
