/*
 * Builds and runs the options window, where the user picks one of four quizzes and four options
 * before starting it. The helpers give each group box its own design_layout, so its controls are
 * placed in twips relative to the box. start_quiz_click copies the choices into the shared quiz
 * settings, closes the welcome window through the registry and loads the quiz window. Only then
 * does it start the chosen quiz, so the quiz code reads settings that are already written. The
 * window then hides but stays loaded until the quiz window's closing takes it along.
 */
#include "pick_a_quiz.h"

#include "design_layout.h"
#include "quiz/quest.h"
#include "quiz/quiz_logic.h"
#include "quiz/random_source.h"
#include "shared_state.h"
#include "twips.h"
#include "window_registry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The new design_layout becomes the box's layout and is sized to the box's design size, which is
// what inner later casts back to.
QGroupBox *frame(const QString &caption, design_layout *outer, QRectF place)
{
    auto *box = new QGroupBox(caption);
    outer->place(box, place);
    new design_layout(box, place.size());
    return box;
}

// Only valid for a box made by frame, because the static_cast assumes the box's layout is a
// design_layout.
design_layout *inner(QGroupBox *box)
{
    return static_cast<design_layout *>(box->layout());
}

QCheckBox *check(const QString &caption, QGroupBox *box, QRectF place, bool ticked)
{
    auto *c = new QCheckBox(caption);
    c->setChecked(ticked);
    inner(box)->place(c, place);
    return c;
}

// Gives the 1 or 0 that the shared qint16 option flags hold.
qint16 ticked(const QCheckBox *c)
{
    // The greyed state counts as not ticked.
    return c->checkState() == Qt::Checked ? 1 : 0;
}

} // namespace

pick_a_quiz::pick_a_quiz()
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Start the QUIZ"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    setFont(design_font(face::sans, 8.25));
    // The design size matches the resize at the end of the constructor, so the layout's twips map
    // onto the window's real size.
    ReSize1 = new design_layout(this, QSizeF(7410, 2955));

    Frame1 = frame(QStringLiteral("Which Quiz"), ReSize1, {120, 120, 2295, 2775});
    // Button i goes at tops[i - 1], 600 twips below the one before it. Quiz #4 is drawn 1455 twips
    // wide instead of 1335.
    const double tops[] = {360, 960, 1560, 2160};
    for (int i = 1; i <= 4; ++i) {
        auto *b = new QRadioButton(QStringLiteral("Quiz #%1").arg(i));
        b->setFont(design_font(face::sans, 12, true));
        inner(Frame1)->place(b, {120, tops[i - 1], i == 4 ? 1455.0 : 1335.0, 375});
        // Slot 0 of which_quiz stays null; only slots 1 to 4 hold buttons.
        which_quiz[std::size_t(i)] = b;
    }
    // Quiz #1 starts checked, matching the fallback chosen = 1 in start_quiz_click.
    which_quiz[1]->setChecked(true);

    Frame2 = frame(QStringLiteral("Show Correct Answer:"), ReSize1, {2520, 120, 2055, 1335});
    Label1 = new QLabel(QStringLiteral("when I Answer:"));
    inner(Frame2)->place(Label1, {120, 240, 1575, 375});
    // By default the right answer is shown only after a wrong answer.
    answer_when_wrong = check(QStringLiteral("WRONG "), Frame2, {120, 480, 1095, 375}, true);
    answer_when_right = check(QStringLiteral("RIGHT"), Frame2, {120, 840, 1335, 375}, false);

    Frame3 = frame(QStringLiteral("Randomize"), ReSize1, {2520, 1560, 2055, 1095});
    random_questions = check(QStringLiteral("Questions"), Frame3, {120, 240, 1095, 375}, true);
    random_answers = check(QStringLiteral("Answers"), Frame3, {120, 600, 1095, 375}, true);

    Command1 = new QPushButton(QStringLiteral("Start the Quiz"));
    Command1->setFont(design_font(face::sans, 12, true));
    Command1->setAutoDefault(true); // Enter presses it while it has the focus
    ReSize1->place(Command1, {5040, 1200, 2175, 495});

    setTabOrder(which_quiz[1], which_quiz[2]);
    setTabOrder(which_quiz[2], which_quiz[3]);
    setTabOrder(which_quiz[3], which_quiz[4]);
    setTabOrder(which_quiz[4], answer_when_wrong);
    setTabOrder(answer_when_wrong, answer_when_right);
    setTabOrder(answer_when_right, random_questions);
    setTabOrder(random_questions, random_answers);
    setTabOrder(random_answers, Command1);

    // At 96 dpi this is 494 by 197 pixels (7410 / 15 and 2955 / 15).
    resize(twips::size(7410, 2955));
    connect(Command1, &QPushButton::clicked, this, &pick_a_quiz::start_quiz_click);
}

// The registry asserts that the options slot is empty, so only one options window may be loaded at
// a time.
pick_a_quiz *pick_a_quiz::load()
{
    auto *window = new pick_a_quiz;
    window_registry::instance().loaded(window_id::options, window);
    random_source::current().reseed();
    return window;
}

void pick_a_quiz::start_quiz_click()
{
    // The random source is reseeded for each quiz start as well as on load.
    random_source::current().reseed();
    setCursor(Qt::WaitCursor);
    // If no button reports checked, quiz 1 is used; the loop takes the last checked button it
    // finds.
    qint16 chosen = 1;
    for (int i = 1; i <= 4; ++i) {
        if (which_quiz[std::size_t(i)]->isChecked())
            chosen = qint16(i);
    }
    show_answer_when_right = 0;
    show_answer_when_wrong = 0;
    randomize_questions = 0;
    randomize_answers = 0;
    // The right-answer count starts from zero for each quiz.
    right_count = 0;
    // These flags are written before the quiz window loads, so everything it reads sees this run's
    // choices.
    show_answer_when_right = ticked(answer_when_right);
    show_answer_when_wrong = ticked(answer_when_wrong);
    randomize_questions = ticked(random_questions);
    randomize_answers = ticked(random_answers);

    window_registry &registry = window_registry::instance();
    // The starting flag makes the welcome window's closing leave this options window and an open
    // about box in place.
    registry.close_welcome_for_quiz();
    quest *quiz = quest::load();
    center_form(quiz);
    quiz->show();
    center_form(quiz); // once more, shown (the frame, when it comes, is counted then)
    quiz->activateWindow();
    // chosen is always between 1 and 4 here.
    quiz->logic().start(chosen);

    // A quiz with no question ends at once, and the welcome window's load
    // has then closed this window already.
    if (registry.find(window_id::options) != this)
        return;
    // Hiding does not unload the window; it stays in the registry until the quiz window closes and
    // takes it along.
    unsetCursor();
    hide();
}

// A close by the user unloads this window and then closes the welcome window, which ends the
// program. A close made by the program closes nothing else.
void pick_a_quiz::closeEvent(QCloseEvent *event)
{
    event->accept();
    window_registry::instance().closing(window_id::options);
}
