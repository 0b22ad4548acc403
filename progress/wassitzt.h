#pragma once

#include "lernziel.h"
#include "uebungseintrag.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QTableView;
class TFehlerliste;

// A learner's estimate in a skill as the page writes it: "62 %", or "noch nicht geübt" before
// the first answer; and her answers in it, "5 richtig, 2 falsch".
QString SchaetzungText(const Koennen& k);
QString AntwortenText(const Koennen& k);

// The page "Was schon sitzt" of the progress window: each skill of counting up with the
// estimate of how well the learner has it as a bar, whether it sits, and the right and
// wrong answers in it; the switch for aimed drawing with what it would aim at next; and
// for the skill chosen, the learner's last exercises that practised it with the pieces
// drawn. Shows what it is given; reads no record.
class TWasSitzt : public QWidget {
    Q_OBJECT

public:
    explicit TWasSitzt(QWidget* parent = nullptr);
    ~TWasSitzt() override;

    QCheckBox* GezieltWahl;
    QLabel* ZielLabel;
    QTableView* Faehigkeiten;
    QLabel* UebungenUeberschrift;
    TFehlerliste* Uebungen;

    // The learner's aimed practice (nothing: not readable), and how to find the exercises
    // that practised a skill when it is chosen.
    using Uebungsquelle = std::function<std::vector<Uebungseintrag>(Faehigkeit)>;
    void Zeige(const std::optional<Lernziel>& ziel, Uebungsquelle quelle, QDate heute);

    // Nothing to show: no learner in the record yet. The page says `text`.
    void ZeigeLeer(const QString& text);

    // The skill chosen in the table.
    Faehigkeit Gewaehlt() const;

signals:
    // The learner turned aimed drawing on or off.
    void GezieltGewaehlt(bool an);

private:
    class TModell;
    class TBalken;
    void zielZeigen();
    void uebungenZeigen();

    TModell* FModell;
    Uebungsquelle FQuelle;
    std::optional<Lernziel> FZiel;
    QString FLeer; // said instead of an aim while there is no learner
    QDate FHeute;
};
