#pragma once
// The about box: the product's name, version, the test's title and the
// author's name, a greeting line and "Close".

#include <QWidget>

class display_box;
class QLineEdit;
class QPushButton;

class About1 : public QWidget {
    Q_OBJECT
public:
    // The welcome window's "About": loads the box if needed, then shows it.
    static void show_about();
    // The information text built from test_info.
    static QString information_text();

    display_box *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QLineEdit *Text2 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    About1();
};
