#pragma once
// The diagram window: a picture stretched to its box, and "Close".

#include <QWidget>

class QLabel;
class QPushButton;
class design_layout;

class Diagram : public QWidget
{
    Q_OBJECT
public:
    // A diagram button's press for the file of that name.
    // False when the window does not show it: no such file, or a message
    // box said why it cannot be shown.
    static bool show_file(const QString &name);

    QLabel *Image1 = nullptr;
    QPushButton *Command1 = nullptr;
    design_layout *ReSize1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Diagram();
};
