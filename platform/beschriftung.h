#pragma once

#include <QLabel>

// A label that takes the width of its text at a fixed height (6 pixels
// wide when empty), on a background of its own colour.
class TBeschriftung : public QLabel {
    Q_OBJECT

public:
    TBeschriftung(QWidget* parent, int hoehe);
    void SetCaption(const QString& text);
    QString Caption() const { return text(); }
    void SetFarben(const QColor& schrift, const QColor& hintergrund);
};
