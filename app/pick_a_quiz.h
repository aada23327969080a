#pragma once
// The options window: one of the four quizzes and four options, and "Start
// the Quiz". Every new options window starts from the design values.

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class design_layout;

class pick_a_quiz : public QWidget {
    Q_OBJECT
public:
    // Creates the window, hidden; its load handler reseeds the random source.
    static pick_a_quiz *load();

    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 5> which_quiz{}; // 1..4
    QGroupBox *Frame2 = nullptr;
    QLabel *Label1 = nullptr;
    QCheckBox *answer_when_wrong = nullptr;
    QCheckBox *answer_when_right = nullptr;
    QGroupBox *Frame3 = nullptr;
    QCheckBox *random_questions = nullptr;
    QCheckBox *random_answers = nullptr;
    QPushButton *Command1 = nullptr; // "Start the Quiz"
    design_layout *ReSize1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    pick_a_quiz();
    void start_quiz_click();
};
