// The main road through the real windows: start-up, the welcome window, the
// options, a whole quiz, and the closings, driven with mouse and keys on the
// offscreen platform.

#include "app/pick_a_quiz.h"
#include "app/shared_state.h"
#include "app/start_up.h"
#include "app/twips.h"
#include "app/welcome.h"
#include "gui_helpers.h"
#include "quiz/display_box.h"
#include "quiz/quest.h"
#include "quiz/theanswer.h"
#include "quiz/toggle_button.h"
#include "scripted_random.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <memory>
#include <set>

namespace {

window_registry &registry()
{
    return window_registry::instance();
}

bool loaded(window_id id)
{
    return registry().find(id) != nullptr;
}

void click(QAbstractButton *b)
{
    QVERIFY(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
}

// Selects exactly the right choices, or types the first accepted answer.
void answer_right(quest *q)
{
    if (is_fill_in(current_quest.question_type)) {
        q->abox[1]->setPlainText(current_quest.answer[1]);
        return;
    }
    for (std::size_t k = 1; k <= 6; ++k) {
        if (!q->QChoice[k]->isHidden() && (current_quest.correct[k] == 1) != q->QChoice[k]->value())
            QTest::mouseClick(q->QChoice[k], Qt::LeftButton);
    }
}

// Leaves a wrong answer; false when the question cannot be answered wrong
// (a choice question without any shown answer).
bool answer_wrong(quest *q)
{
    if (is_fill_in(current_quest.question_type)) {
        q->abox[1]->setPlainText(QStringLiteral("no such answer"));
        return true;
    }
    for (std::size_t k = 1; k <= 6; ++k) {
        if (!q->QChoice[k]->isHidden() && current_quest.correct[k] == 0) {
            QTest::mouseClick(q->QChoice[k], Qt::LeftButton);
            return true;
        }
    }
    // Every shown answer is right, and all of them are up: that is wrong.
    for (std::size_t k = 1; k <= 6; ++k) {
        if (!q->QChoice[k]->isHidden())
            return true;
    }
    return false;
}

quest *open_quiz(std::function<void(pick_a_quiz *)> choose = {})
{
    auto *welcome = window_of<Welcome>(window_id::welcome);
    if (!welcome)
        return nullptr;
    QTest::mouseClick(welcome->Start_Quiz, Qt::LeftButton);
    auto *options = window_of<pick_a_quiz>(window_id::options);
    if (!options)
        return nullptr;
    if (choose)
        choose(options);
    QTest::mouseClick(options->Command1, Qt::LeftButton);
    return window_of<quest>(window_id::quiz);
}

void untick_all(pick_a_quiz *o)
{
    for (QCheckBox *c : {o->answer_when_wrong, o->answer_when_right, o->random_questions, o->random_answers}) {
        if (c->isChecked())
            QTest::mouseClick(c, Qt::LeftButton);
    }
}

// One key event as the window system hands it over: a press goes to the
// access keys first, then to the widget that has the keyboard.
void send_key(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text, bool repeat,
              ulong time)
{
    QWidget *to = QApplication::focusWidget();
    if (!to)
        return;
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(to, time, key, modifiers, text, repeat))
        return;
    QKeyEvent event(type, key, modifiers, text, repeat);
    event.setTimestamp(time);
    QApplication::sendEvent(to, &event);
}

// Holds a key down as an X server and Qt hand it over: one press, then
// every 40 ms a release and a press at the same moment, marked as a repeat
// except every fourth pair (Qt marks a pair only when both halves arrive
// together), each to the widget that has the keyboard at that moment,
// modal windows that open meanwhile included; then the release. The first
// press waits until start_when holds. The presses come from timers, so they
// go on inside any modal loop; the returned function waits until the key is
// released and tells whether that was in time.
std::function<bool()> hold_key(QObject *context, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text,
                               int repeats, std::function<bool()> start_when = {})
{
    struct state {
        int sent = 0;
        bool done = false;
        std::function<void()> tick;
    };
    auto s = std::make_shared<state>();
    const auto next = [context](const std::shared_ptr<state> &held, int ms) {
        QTimer::singleShot(ms, context, [held] { held->tick(); });
    };
    s->tick = [=, held = std::weak_ptr<state>(s)] {
        const std::shared_ptr<state> s = held.lock();
        if (!s || s->done)
            return;
        // The next one first: this press may open a modal window and stay in its loop.
        next(s, 40);
        if (!QApplication::focusWidget() || (s->sent == 0 && start_when && !start_when()))
            return;
        const ulong time = 100000 + 40 * ulong(s->sent);
        if (s->sent > repeats) {
            s->done = true;
            send_key(QEvent::KeyRelease, key, modifiers, text, false, time);
            return;
        }
        const int n = s->sent++;
        if (n == 0) {
            send_key(QEvent::KeyPress, key, modifiers, text, false, time);
            return;
        }
        const bool marked = n % 4 != 0;
        send_key(QEvent::KeyRelease, key, modifiers, text, marked, time);
        send_key(QEvent::KeyPress, key, modifiers, text, marked, time);
    };
    next(s, 0);
    return [s] {
        const bool released = QTest::qWaitFor([&] { return s->done; }, 10000);
        s->done = true; // the timers still due find it done
        return released;
    };
}

quest_record record(const char16_t *type, std::initializer_list<std::pair<int, const char16_t *>> answers,
                    const char16_t *clue = u"")
{
    quest_record r;
    r.question = QStringLiteral("A test question");
    r.question_type = QString::fromUtf16(type);
    r.explanation = QStringLiteral("Because.");
    r.clue = QString::fromUtf16(clue);
    std::size_t k = 1;
    for (auto [flag, text] : answers) {
        r.correct[k] = qint16(flag);
        r.answer[k++] = QString::fromUtf16(text);
    }
    return r;
}

} // namespace

class tst_main_road : public QObject {
    Q_OBJECT

    scripted_random rng_{{0.3f, 0.7f, 0.1f, 0.9f, 0.5f}};

private Q_SLOTS:
    void initTestCase() { random_source::install(&rng_); }
    void cleanupTestCase() { random_source::install(nullptr); }
    void init()
    {
        start_program();
        QVERIFY(loaded(window_id::welcome));
    }
    void cleanup()
    {
        registry().destroy_all();
        QVERIFY(!registry().any_loaded());
    }

    void start_up_shows_the_welcome_window()
    {
        auto *w = window_of<Welcome>(window_id::welcome);
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->windowTitle(), test_info.test_title);
        QCOMPARE(w->test_name->text(), test_info.test_title);
        QCOMPARE(w->author_name2->text(), u"dev@example.org");
        QVERIFY(w->test_description->toPlainText().size() > 5000);
        QCOMPARE(quiz_length, qint16(51));
        QCOMPARE(QApplication::focusWidget(), w->Start_Quiz);
        QVERIFY(!loaded(window_id::quiz) && !loaded(window_id::options));
    }

    void options_map_to_the_settings_data()
    {
        QTest::addColumn<int>("quiz");
        QTest::addColumn<QList<int>>("untick"); // 0 wrong, 1 right(tick), 2 questions, 3 answers
        QTest::addColumn<QList<int>>("settings"); // right, wrong, questions, answers
        QTest::newRow("defaults") << 1 << QList<int>{} << QList<int>{0, 1, 1, 1};
        QTest::newRow("quiz 3, right ticked") << 3 << QList<int>{1} << QList<int>{1, 1, 1, 1};
        QTest::newRow("all off") << 2 << QList<int>{0, 2, 3} << QList<int>{0, 0, 0, 0};
        QTest::newRow("quiz 4, answers only") << 4 << QList<int>{0, 2} << QList<int>{0, 0, 0, 1};
    }
    void options_map_to_the_settings()
    {
        QFETCH(int, quiz);
        QFETCH(QList<int>, untick);
        QFETCH(QList<int>, settings);
        auto *welcome = window_of<Welcome>(window_id::welcome);
        click(welcome->Start_Quiz);
        auto *o = window_of<pick_a_quiz>(window_id::options);
        QVERIFY(o && o->isVisible());
        QVERIFY(!welcome->isVisible() && loaded(window_id::welcome));
        QVERIFY(QTest::qWaitForWindowActive(o));
        QCOMPARE(QApplication::focusWidget(), o->Command1);
        // The design values.
        QVERIFY(o->which_quiz[1]->isChecked());
        QVERIFY(o->answer_when_wrong->isChecked() && !o->answer_when_right->isChecked());
        QVERIFY(o->random_questions->isChecked() && o->random_answers->isChecked());

        QTest::mouseClick(o->which_quiz[std::size_t(quiz)], Qt::LeftButton);
        QCheckBox *boxes[] = {o->answer_when_wrong, o->answer_when_right, o->random_questions,
                              o->random_answers};
        for (int i : untick)
            QTest::mouseClick(boxes[i], Qt::LeftButton);
        click(o->Command1);
        QCOMPARE(quiz_number, qint16(quiz));
        QCOMPARE(show_answer_when_right, qint16(settings[0]));
        QCOMPARE(show_answer_when_wrong, qint16(settings[1]));
        QCOMPARE(randomize_questions, qint16(settings[2]));
        QCOMPARE(randomize_answers, qint16(settings[3]));
        auto *q = window_of<quest>(window_id::quiz);
        QVERIFY(q && q->isVisible());
        QVERIFY(!loaded(window_id::welcome));
        QVERIFY(loaded(window_id::options) && !o->isVisible());
        QCOMPARE(question_position, qint16(1));
        QCOMPARE((question_index - quiz) % 4, 0);
        if (settings[2] == 0)
            QCOMPARE(question_index, qint16(quiz));
    }

    void greyed_box_counts_as_not_ticked()
    {
        click(window_of<Welcome>(window_id::welcome)->Start_Quiz);
        auto *o = window_of<pick_a_quiz>(window_id::options);
        o->random_questions->setTristate(true);
        o->random_questions->setCheckState(Qt::PartiallyChecked);
        click(o->Command1);
        QCOMPARE(randomize_questions, qint16(0));
    }

    void a_whole_quiz_data()
    {
        QTest::addColumn<bool>("shuffle");
        QTest::newRow("in order, no answer window") << false;
        QTest::newRow("shuffled, answer window after wrong") << true;
    }
    void a_whole_quiz()
    {
        QFETCH(bool, shuffle);
        modal_answerer answerer(this);
        answerer.on_other = [](QWidget *w) {
            if (auto *a = qobject_cast<theanswer *>(w))
                QTest::mouseClick(a->Closeb, Qt::LeftButton);
        };
        quest *q = open_quiz([shuffle](pick_a_quiz *o) {
            if (!shuffle)
                untick_all(o);
        });
        QVERIFY(q);
        QVERIFY(q->score->text().isEmpty() && q->Percent_Right->text().isEmpty());
        QVERIFY(q->the_gauge->isHidden());
        std::set<int> asked;
        int right = 0;
        for (int p = 1; p <= 51; ++p) {
            QCOMPARE(question_position, qint16(p));
            QCOMPARE(q->question_number->text(), number_text(p));
            QCOMPARE(q->qid->text(), number_text(question_index));
            asked.insert(question_index);
            bool wrong = p % 7 == 3;
            if (wrong)
                wrong = answer_wrong(q);
            else
                answer_right(q);
            right += wrong ? 0 : 1;
            if (p == 51)
                break;
            click(q->NextButton);
            QCOMPARE(right_count, qint16(right));
            QCOMPARE(q->score->text(), number_text(right) + u'/' + number_text(p));
            QCOMPARE(q->Percent_Right->text(), number_text(100 * right / p) + u'%');
            const double overlay = twips::from_px(q->Gauge1->height()) * (1.0 - double(right) / p);
            QCOMPARE(!q->the_gauge->isHidden(), overlay >= 20.0);
            if (!q->the_gauge->isHidden())
                QVERIFY(std::abs(q->the_gauge->height() - twips::to_px(overlay)) <= 1);
        }
        QCOMPARE(answerer.others, shuffle ? 51 - right : 0);
        QCOMPARE(int(asked.size()), 51);
        for (int n : asked)
            QCOMPARE((n - 1) % 4, 0);
        if (!shuffle)
            QCOMPARE(*asked.rbegin(), 201);
        click(q->NextButton); // the last one ends the quiz
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].title, u"Test Complete!");
        QCOMPARE(answerer.boxes[0].text, quiz_logic::summary_text(right, 51));
        QCOMPARE(question_position, qint16(51));
        QVERIFY(loaded(window_id::welcome));
        QVERIFY(window_of<Welcome>(window_id::welcome)->isVisible());
        QVERIFY(!loaded(window_id::quiz) && !loaded(window_id::options));
        QVERIFY(!registry().ended());
    }

    void quit_on_the_first_question()
    {
        modal_answerer answerer(this);
        quest *q = open_quiz();
        answer_right(q); // not judged
        click(q->quitquiz);
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].text, quiz_logic::summary_text(0, 51));
        QVERIFY(loaded(window_id::welcome) && !loaded(window_id::quiz));
    }

    void welcome_is_refilled_after_a_quiz()
    {
        modal_answerer answerer(this);
        const auto before = std::make_unique<std::array<quest_record, quest_table_last + 1>>(quest_table);
        auto *w = window_of<Welcome>(window_id::welcome);
        w->test_description->setPlainText(QStringLiteral("typed over"));
        quest *q = open_quiz();
        quest_table[1].question = QStringLiteral("scribbled");
        test_info.author_email.clear();
        click(q->quitquiz);
        auto *again = window_of<Welcome>(window_id::welcome);
        QVERIFY(again);
        QVERIFY(*before == quest_table);
        QCOMPARE(again->author_name2->text(), u"dev@example.org");
        QVERIFY(again->test_description->toPlainText() != u"typed over");
        // The next options window starts from its design values.
        click(again->Start_Quiz);
        QVERIFY(window_of<pick_a_quiz>(window_id::options)->random_questions->isChecked());
    }

    void layouts_choice_fill_choice()
    {
        quest_table[1] = record(u"single_answer", {{0, u"a"}, {1, u"b"}, {0, u"c"}});
        quest_table[5] = record(u"fill_in_the_blank", {{1, u"pwd"}, {1, u"/bin/pwd"}}, u"  ");
        quest_table[9] = record(u"multi_answer", {{1, u"x"}, {1, u"y"}, {0, u"z"}, {0, u"w"}}, u"It\u2019s a hint");
        quest_table[9].diagram_file[1] = QStringLiteral("77.gif");
        quest *q = open_quiz(untick_all);
        QVERIFY(QTest::qWaitForWindowActive(q));
        // A three-answer choice question: rows 1-3 only, no clue.
        for (std::size_t k = 1; k <= 6; ++k) {
            QCOMPARE(q->QChoice[k]->isHidden(), k > 3);
            QCOMPARE(q->abox[k]->isHidden(), k > 3);
        }
        QVERIFY(q->cluebutton->isHidden() && q->typestuff->isHidden());
        QCOMPARE(q->Directions->text(), u" Please Select the correct answer(s)");
        QCOMPARE(QApplication::focusWidget(), q->NextButton);
        QTest::mouseClick(q->QChoice[1], Qt::LeftButton);
        QTest::mouseClick(q->QChoice[3], Qt::LeftButton);
        click(q->NextButton);
        QCOMPARE(right_count, qint16(0));

        // The fill-in: every choice hidden, the typing box bordered, empty, focused.
        for (std::size_t k = 1; k <= 6; ++k)
            QVERIFY(q->QChoice[k]->isHidden());
        QVERIFY(!q->abox[1]->isHidden() && q->abox[1]->toPlainText().isEmpty());
        QVERIFY(q->abox[1]->frameShape() != QFrame::NoFrame);
        QVERIFY(!q->typestuff->isHidden());
        QVERIFY(q->cluebutton->isHidden()); // a clue of blanks only
        QCOMPARE(q->Directions->text(), u" Please Type in the Correct Answer");
        QCOMPARE(QApplication::focusWidget(), q->abox[1]);
        QTest::keyClicks(q->abox[1], QStringLiteral("  /BIN/PWD "));
        click(q->NextButton);
        QCOMPARE(right_count, qint16(1));

        // Back to a choice layout: no border, no typing hint, every button up.
        QVERIFY(q->abox[1]->frameShape() == QFrame::NoFrame);
        QVERIFY(q->typestuff->isHidden());
        for (std::size_t k = 1; k <= 4; ++k)
            QVERIFY(!q->QChoice[k]->isHidden() && !q->QChoice[k]->value());
        QVERIFY(!q->diagrambutton[1]->isHidden() && q->diagrambutton[2]->isHidden());
        for (std::size_t k = 1; k <= 3; ++k)
            QVERIFY(q->exhibitbutton[k]->isHidden());

        // CLUE shows the clue unchanged.
        modal_answerer answerer(this);
        click(q->cluebutton);
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].title, u"Clue");
        QCOMPARE(answerer.boxes[0].text, u"It\u2019s a hint");
    }

    // After a message box the keyboard is back on the button that opened
    // it, in the active quiz window: the next Space opens the box again and
    // judges nothing, not even a half-typed answer.
    void keyboard_back_after_a_message_box_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("button"); // 0 CLUE, 1 Diagram #2, 2 Exhibit #3
        QTest::addColumn<QString>("title");
        QTest::newRow("clue, choice question") << QStringLiteral("single_answer") << 0 << QStringLiteral("Clue");
        QTest::newRow("clue, half-typed answer")
            << QStringLiteral("fill_in_the_blank") << 0 << QStringLiteral("Clue");
        QTest::newRow("diagram that cannot be shown")
            << QStringLiteral("single_answer") << 1 << QStringLiteral("Diagram");
        QTest::newRow("exhibit that cannot be read")
            << QStringLiteral("fill_in_the_blank") << 2 << QStringLiteral("Exhibit");
    }
    void keyboard_back_after_a_message_box()
    {
        QFETCH(QString, type);
        QFETCH(int, button);
        QFETCH(QString, title);
        if (button == 2 && !QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
            QSKIP("this system has no /proc/self/mem");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString text_gif = dir.filePath(QStringLiteral("text.gif"));
        QFile file(text_gif);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a picture\r\n") > 0);
        file.close();

        quest_table[1] = record(u"", {{1, u"pwd"}, {0, u"ls"}}, u"a clue");
        quest_table[1].question_type = type;
        quest_table[1].diagram_file[2] = text_gif;
        quest_table[1].exhibit_file[3] = QStringLiteral("/proc/self/mem"); // a read error
        quest *q = open_quiz(untick_all);
        QVERIFY(QTest::qWaitForWindowActive(q));
        if (is_fill_in(type))
            QTest::keyClicks(q->abox[1], QStringLiteral("pw"));
        QPushButton *pressed[] = {q->cluebutton, q->diagrambutton[2], q->exhibitbutton[3]};
        QPushButton *b = pressed[button];

        modal_answerer answerer(this);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].title, title);
        QTRY_COMPARE(QApplication::activeWindow(), q);
        QCOMPARE(QApplication::focusWidget(), b);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(answerer.boxes.size(), 2);
        QTRY_COMPARE(QApplication::activeWindow(), q);
        QCOMPARE(QApplication::focusWidget(), b);
        QCOMPARE(question_position, qint16(1));
        if (is_fill_in(type))
            QCOMPARE(q->abox[1]->toPlainText(), u"pw");
    }

    // Typed key by key into the typing box and judged by NEXT: LF stands for
    // Enter, U+2028 for Shift+Enter.
    void typed_answer_data()
    {
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");

        QTest::newRow("Enter is a line break, so wrong")
            << QStringLiteral("ls") << QStringLiteral("ls\n") << false;
        QTest::newRow("outer blanks and case")
            << QStringLiteral("ls -a") << QStringLiteral(" LS -a  ") << true;
        QTest::newRow("a no-break space is no blank")
            << QStringLiteral("ls -a") << QStringLiteral(u"ls\u00a0-a") << false;
        QTest::newRow("two lines with Enter") << QStringLiteral("ls\n-a") << QStringLiteral("ls\n-a") << true;
        QTest::newRow("two lines with Shift+Enter")
            << QStringLiteral("ls\n-a") << QStringLiteral(u"ls\u2028-a") << true;
    }
    void typed_answer()
    {
        QFETCH(QString, accepted);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        quest_table[1] = record(u"fill_in_the_blank", {{1, u"dir"}});
        quest_table[1].answer[2] = accepted;
        quest_table[1].correct[2] = 1;
        quest *q = open_quiz(untick_all);
        QVERIFY(QTest::qWaitForWindowActive(q));
        for (QChar c : typed) {
            if (c == u'\n')
                QTest::keyClick(q->abox[1], Qt::Key_Return);
            else if (c == QChar::LineSeparator)
                QTest::keyClick(q->abox[1], Qt::Key_Return, Qt::ShiftModifier);
            else
                QTest::keyClicks(q->abox[1], QString(c));
        }
        QCOMPARE(q->typed_text(), QString(typed).replace(QChar::LineSeparator, u'\n'));
        QCOMPARE(window_of<quest>(window_id::quiz), q); // nothing was pressed
        QCOMPARE(question_position, qint16(1));
        click(q->NextButton);
        QCOMPARE(right_count, qint16(right ? 1 : 0));
    }

    void question_box_hands_the_focus_on()
    {
        quest *q = open_quiz();
        QVERIFY(QTest::qWaitForWindowActive(q));
        q->quitquiz->setFocus();
        QTest::mouseClick(q->Q1->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), q->NextButton);
    }

    void keyboard_alone_takes_a_question()
    {
        quest_table[1] = record(u"single_answer", {{0, u"a"}, {1, u"b"}});
        quest *q = open_quiz(untick_all);
        QVERIFY(QTest::qWaitForWindowActive(q));
        // Space on a choice turns it over; Alt+N presses NEXT.
        q->QChoice[2]->setFocus();
        QTest::keyClick(q->QChoice[2], Qt::Key_Space);
        QVERIFY(q->QChoice[2]->value());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(question_position, qint16(2)); // a mnemonic press clicks after a moment
        QCOMPARE(right_count, qint16(1));
        QCOMPARE(question_position, qint16(2));
    }

    // Alt+N presses NEXT a moment later, from a timer that a modal box does
    // not stop: a click that opens a box in between must not let NEXT run
    // underneath it.
    void access_key_then_another_button_data()
    {
        QTest::addColumn<int>("second"); // 0 Quit Test, 1 NEXT, 2 CLUE
        QTest::newRow("Alt+N, then Quit Test") << 0;
        QTest::newRow("Alt+N, then NEXT") << 1;
        QTest::newRow("Alt+N, then CLUE") << 2;
    }
    void access_key_then_another_button()
    {
        QFETCH(int, second);
        quest_table[1] = record(u"single_answer", {{0, u"a"}, {1, u"b"}}, u"a clue");
        QPointer<quest> q = open_quiz([](pick_a_quiz *o) {
            QTest::mouseClick(o->random_questions, Qt::LeftButton);
            QTest::mouseClick(o->random_answers, Qt::LeftButton);
        });
        QVERIFY(QTest::qWaitForWindowActive(q));
        // Every modal window stays up long enough for the delayed press to come due.
        int boxes = 0, others = 0;
        QList<QPointer<QWidget>> seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || seen.contains(m))
                return;
            seen.append(m);
            QTimer::singleShot(250, m, [m, &boxes, &others] {
                if (auto *box = qobject_cast<QMessageBox *>(m)) {
                    ++boxes;
                    box->button(QMessageBox::Ok)->click();
                } else {
                    ++others;
                    m->close();
                }
            });
        });
        poll.start(5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QAbstractButton *buttons[] = {q->quitquiz, q->NextButton, q->cluebutton};
        buttons[second]->click();
        QTest::qWait(300);
        switch (second) {
        case 0: // the quiz ended once, and no question was judged
            QVERIFY(loaded(window_id::welcome) && !loaded(window_id::quiz));
            QCOMPARE(boxes, 1);
            QCOMPARE(others, 0);
            break;
        case 1: // one question judged (wrong: nothing selected), one answer window
            QCOMPARE(question_position, qint16(2));
            QCOMPARE(others, 1);
            break;
        case 2: // the clue only
            QCOMPARE(question_position, qint16(1));
            QCOMPARE(boxes, 1);
            QCOMPARE(others, 0);
            break;
        }
    }

    void quiz_four_asks_only_its_entries()
    {
        modal_answerer answerer(this); // the answer window after wrong answers, and the summary
        quest *q = open_quiz([](pick_a_quiz *o) { QTest::mouseClick(o->which_quiz[4], Qt::LeftButton); });
        std::set<int> asked;
        while (window_of<quest>(window_id::quiz) == q && asked.size() < 60) {
            asked.insert(question_index);
            click(q->NextButton);
        }
        std::set<int> expected;
        for (int n = 4; n <= 204; n += 4)
            expected.insert(n);
        QCOMPARE(asked, expected);
    }

    void closings_data()
    {
        QTest::addColumn<int>("where"); // 0 welcome, 1 options, 2 quiz
        QTest::newRow("welcome's close box") << 0;
        QTest::newRow("options' close box") << 1;
        QTest::newRow("quiz's close box") << 2;
    }
    void closings()
    {
        QFETCH(int, where);
        QPointer<QWidget> welcome = registry().find(window_id::welcome);
        QWidget *target = welcome;
        if (where >= 1) {
            click(window_of<Welcome>(window_id::welcome)->Start_Quiz);
            target = registry().find(window_id::options);
        }
        if (where == 2) {
            click(window_of<pick_a_quiz>(window_id::options)->Command1);
            target = registry().find(window_id::quiz);
        }
        QPointer<QWidget> options = registry().find(window_id::options);
        QVERIFY(target->close()); // as the close box does
        QVERIFY(registry().ended());
        QVERIFY(!registry().any_loaded());
        QTRY_VERIFY(!welcome && !options); // destroyed, not just hidden
    }

    // The window system sends keys to the window that had the keyboard: a
    // quick second press reaches the window the first press has just hidden,
    // at its focused button, before the new window takes the keyboard.
    void second_quick_press_data()
    {
        QTest::addColumn<bool>("on_options"); // "Start the Quiz"; else "I Agree"
        QTest::addColumn<int>("key");
        QTest::newRow("I Agree, Return Return") << false << int(Qt::Key_Return);
        QTest::newRow("I Agree, Space Space") << false << int(Qt::Key_Space);
        QTest::newRow("Start the Quiz, Return Return") << true << int(Qt::Key_Return);
        QTest::newRow("Start the Quiz, Space Space") << true << int(Qt::Key_Space);
    }
    void second_quick_press()
    {
        QFETCH(bool, on_options);
        QFETCH(int, key);
        QWidget *first = registry().find(window_id::welcome);
        if (on_options) {
            click(window_of<Welcome>(window_id::welcome)->Start_Quiz);
            first = registry().find(window_id::options);
        }
        QWidget *pressed = first->focusWidget();
        QVERIFY(pressed);
        QCOMPARE(pressed->property("text").toString(), on_options ? u"Start the Quiz" : u"I Agree");
        QTest::keyClick(pressed, Qt::Key(key));
        QVERIFY(first->isHidden());
        QTest::keyClick(first->focusWidget() ? first->focusWidget() : first, Qt::Key(key));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        int options = 0, quizzes = 0, welcomes = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            options += qobject_cast<pick_a_quiz *>(w) != nullptr;
            quizzes += qobject_cast<quest *>(w) != nullptr;
            welcomes += qobject_cast<Welcome *>(w) != nullptr;
        }
        QCOMPARE(options, 1);
        QCOMPARE(quizzes, on_options ? 1 : 0);
        QCOMPARE(welcomes, on_options ? 0 : 1);
        QVERIFY(registry().find(window_id::options) != nullptr);
        QCOMPARE(registry().find(window_id::options)->isVisible(), !on_options);
        QCOMPARE(loaded(window_id::quiz), on_options);
        if (on_options)
            QCOMPARE(question_position, qint16(1));
    }

    // A held key is one press: the window system repeats it, and the
    // repeats reach whatever window has the keyboard by then.
    void held_key_is_one_press_data()
    {
        QTest::addColumn<int>("where"); // 0 I Agree, 1 Start the Quiz, 2 NEXT, 3 the answer window's Close
        QTest::addColumn<bool>("access_key"); // Alt+N rather than Return
        QTest::newRow("Return on I Agree") << 0 << false;
        QTest::newRow("Return on Start the Quiz") << 1 << false;
        QTest::newRow("Return on NEXT") << 2 << false;
        QTest::newRow("Alt+N in the quiz window") << 2 << true;
        QTest::newRow("Return on the answer window's Close") << 3 << false;
    }
    void held_key_is_one_press()
    {
        QFETCH(int, where);
        QFETCH(bool, access_key);
        QList<QPointer<QWidget>> answer_windows;
        modal_answerer answerer(this);
        answerer.on_other = [&](QWidget *w) { // left for the held key
            if (!answer_windows.contains(w))
                answer_windows.append(w);
        };
        quest *q = nullptr;
        if (where >= 2) {
            q = open_quiz([where](pick_a_quiz *o) {
                untick_all(o);
                if (where == 3) // the answer window after a wrong answer
                    QTest::mouseClick(o->answer_when_wrong, Qt::LeftButton);
            });
            QVERIFY(q);
        } else if (where == 1) {
            click(window_of<Welcome>(window_id::welcome)->Start_Quiz);
        }
        QWidget *first = registry().find(where == 0 ? window_id::welcome : where == 1 ? window_id::options
                                                                                       : window_id::quiz);
        QVERIFY(QTest::qWaitForWindowActive(first));
        std::function<bool()> released;
        if (access_key)
            released = hold_key(this, Qt::Key_N, Qt::AltModifier, QStringLiteral("n"), 20);
        else
            released = hold_key(this, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 20, [where] {
                const QWidget *modal = QApplication::activeModalWidget();
                return where != 3 || (modal && QApplication::focusWidget() && QApplication::focusWidget()->window() == modal);
            });
        // Answer windows are left to the held key; one still up seconds later
        // is closed, so that a test that fails does not hang in its modal loop.
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, this, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        watchdog.start(3000);
        if (where == 3) // wrong: the answer window opens, and the key is held on its "Close"
            QTest::mouseClick(q->NextButton, Qt::LeftButton);
        QVERIFY(released());
        QTest::qWait(150); // an access key presses its button a moment later
        switch (where) {
        case 0: // the options window, and nothing more
            QVERIFY(loaded(window_id::options) && registry().find(window_id::options)->isVisible());
            QVERIFY(!loaded(window_id::quiz));
            break;
        case 1: // the quiz, at its first question
            QVERIFY(loaded(window_id::quiz));
            QCOMPARE(question_position, qint16(1));
            break;
        case 2: // one question judged
            QCOMPARE(question_position, qint16(2));
            QCOMPARE(answer_windows.size(), 0);
            break;
        case 3: // the answer window closed, no other question judged
            QCOMPARE(question_position, qint16(2));
            QCOMPARE(answer_windows.size(), 1);
            QVERIFY(!loaded(window_id::answer));
            break;
        }
        QVERIFY(answerer.boxes.isEmpty());
    }

    // Held in the typing box, Space and Return keep repeating.
    void held_key_types_on_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Space") << int(Qt::Key_Space) << QStringLiteral(" ") << QStringLiteral("     ");
        QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("\r") << QStringLiteral("\n\n\n\n\n");
    }
    void held_key_types_on()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        quest_table[1] = record(u"fill_in_the_blank", {{1, u"pwd"}});
        quest *q = open_quiz(untick_all);
        QVERIFY(QTest::qWaitForWindowActive(q));
        QCOMPARE(QApplication::focusWidget(), q->abox[1]);
        QVERIFY(hold_key(this, Qt::Key(key), Qt::NoModifier, text, 4)());
        QCOMPARE(q->typed_text(), typed);
        QCOMPARE(question_position, qint16(1));
    }

    void exit_ends_at_once()
    {
        // Counts close events: "Exit" runs no close handler of any window.
        struct close_counter : QObject {
            int closes = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                closes += e->type() == QEvent::Close;
                return false;
            }
        } counter;
        qApp->installEventFilter(&counter);
        QPointer<QWidget> w = registry().find(window_id::welcome);
        click(window_of<Welcome>(window_id::welcome)->Command1);
        qApp->removeEventFilter(&counter);
        QCOMPARE(counter.closes, 0);
        QVERIFY(registry().ended() && !registry().any_loaded());
        QTRY_VERIFY(!w);
    }
};

QTEST_MAIN(tst_main_road)
#include "tst_main_road.moc"
