#pragma once
// The quiz window: one question at a time, with six choice buttons or a
// typing box, the clue, exhibit and diagram buttons, and the question
// number, QID, score, percentage and gauge. Its quiz_logic does the work;
// the window gathers the user's answer and shows what the logic hands back.

#include "quiz_front_end.h"
#include "quiz_logic.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class design_layout;
class display_box;
class toggle_button;

class quest : public QWidget, public quiz_front_end {
    Q_OBJECT
public:
    // Creates and loads the window (cleared), not yet shown.
    static quest *load();

    quiz_logic &logic() { return logic_; }

    display_box *Q1 = nullptr;
    std::array<QPlainTextEdit *, 7> abox{};     // 1..6
    std::array<toggle_button *, 7> QChoice{};   // 1..6
    QPushButton *NextButton = nullptr;
    QPushButton *quitquiz = nullptr;
    QPushButton *cluebutton = nullptr;
    std::array<QPushButton *, 4> diagrambutton{}; // 1..3
    std::array<QPushButton *, 4> exhibitbutton{}; // 1..3
    QLabel *Directions = nullptr;
    QLabel *typestuff = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *question_number = nullptr;
    QWidget *Gauge1 = nullptr;
    QWidget *the_gauge = nullptr;
    QLabel *Percent_Right = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *score = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *qid = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QFrame *Line3 = nullptr;
    QLabel *Image1 = nullptr;
    design_layout *ReSize1 = nullptr;

    void clear_the_boxes();

    // quiz_front_end
    bool choice_shown(int k) const override;
    bool choice_selected(int k) const override;
    QString typed_text() const override;
    double gauge_bar_height() const override;
    void focus_next() override;
    void show_numbers(const QString &qid_text, const QString &number_text) override;
    void lay_out(bool fill_in) override;
    void show_answer() override;
    void show_score(const QString &score_text, const QString &percent_text, float overlay_height,
                    bool overlay_shown) override;
    void show_summary(const QString &text) override;
    void return_to_welcome() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    quest();
    template <class Handler> void run_handler(Handler handler);
    void next_click();
    void quit_click();
    void clue_click();
    void take_keyboard(QWidget *control);
    void set_box_border(bool on);

    quiz_logic logic_;
    bool busy_ = false;
};
