#pragma once

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The settings dialog: the level (six radio buttons) and whether it steps
// up by itself. The main window holds both and puts them into the controls
// before each opening; what the learner checked goes back however the dialog
// closes. OK closes it with the result Accepted; Escape does nothing; closing
// through the title bar gives Rejected.
class TEinstellForm : public QDialog {
    Q_OBJECT

public:
    explicit TEinstellForm(QWidget* parent = nullptr);

    QPushButton* OkBtn;
    QGroupBox* LevelGruppe;
    QRadioButton* bis10;
    QRadioButton* bis50;
    QRadioButton* bis100;
    QRadioButton* bis200;
    QRadioButton* bis500;
    QRadioButton* bis1000;
    QCheckBox* AutomatischHoherSchalten;

    // The level radio buttons in level order (level 1 first).
    std::array<QRadioButton*, 6> LevelKnoepfe() const;
    // The checked level, 1 ... 6.
    int Level() const;
    void SetzeLevel(int level);

    void OkBtnClick(QObject* Sender);

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QButtonGroup* FLevelGruppe;
    bool FSchonGezeigt = false;
};
