#pragma once
// The exhibit window: a text file's lines, and "close".

#include <QWidget>

class display_box;
class QPushButton;

class Exhibit : public QWidget {
    Q_OBJECT
public:
    // An exhibit button's press for the file of that name.
    // False when the window does not show it: no such file, or a message
    // box said why it cannot be shown.
    static bool show_file(const QString &name);

    display_box *Text1 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Exhibit();
};
