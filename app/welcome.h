#pragma once
// The welcome window: the program's hub. Loading it fills the question bank
// and shows the test's title, the author's address and the agreement.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Welcome : public QWidget {
    Q_OBJECT
public:
    // Creates the window and runs its load handler, which shows it. At
    // start-up and again after every quiz.
    static Welcome *load();

    QLabel *Image1 = nullptr;
    QLineEdit *test_name = nullptr;
    QPlainTextEdit *test_description = nullptr;
    QLabel *lblLabels2 = nullptr; // element 2 of the label array lblLabels
    QLineEdit *author_name2 = nullptr;
    QPushButton *Start_Quiz = nullptr; // "I Agree"
    QPushButton *Command1 = nullptr;   // "Exit"
    QLabel *Label1 = nullptr;
    QPushButton *About = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Welcome();
    void form_load();
    void start_quiz_click();
    void exit_click();
    void about_click();
};
