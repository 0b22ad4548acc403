#pragma once

#include <QWidget>

// The floor every benchmark is held against: a bare Qt Widgets window of
// the main window's client size. On its first paint it appends " - gemalt"
// to its title, so that a watcher outside can see when it was first drawn.
// It shows nothing and does nothing else.
class LeeresFenster : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* Titel = "Leeres Fenster";
    static constexpr const char* TitelGemalt = "Leeres Fenster - gemalt";

    explicit LeeresFenster(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool FGemalt = false;
};
