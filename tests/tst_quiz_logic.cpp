// The quiz logic without any widget: a plain front end records what the
// window would be told and supplies what the user would have left.

#include "app/shared_state.h"
#include "quiz/quiz_front_end.h"
#include "quiz/quiz_logic.h"
#include "scripted_random.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

// Stands in for the window: the getters hand back fields a test sets beforehand, and every
// notification from quiz_logic is stored in a field or appended to calls, so a test can check what
// the window would have been told.
struct fake_front_end : quiz_front_end {
    // Slots are indexed 1..6 directly, so index 0 of both arrays is never read by lay_out or set
    // by select with valid slot numbers.
    std::array<bool, 7> shown{};
    std::array<bool, 7> selected{};
    QString typed;
    // 1815 is the bar height the gauge rows also use, so a wrong first answer reports an overlay
    // of exactly 1815.
    double bar = 1815.0;

    // Records focus, show_numbers as "quiz|question" and welcome in the order quiz_logic makes
    // them, which lets tests look at a given position or the last entry.
    std::vector<QString> calls;
    QString score, percent, summary;
    // Starts at -1 so a test can tell whether show_score has ever reported a height.
    float overlay = -1.0f;
    bool overlay_shown = false;
    int answers_shown = 0;
    int laid_out = 0;
    bool fill_layout = false;
    // Holds right_count as it stood when the answer window opened; -1 means show_answer was never
    // called.
    int right_at_answer = -1;

    bool choice_shown(int k) const override { return shown[std::size_t(k)]; }
    bool choice_selected(int k) const override { return selected[std::size_t(k)]; }
    QString typed_text() const override { return typed; }
    double gauge_bar_height() const override { return bar; }
    void focus_next() override { calls.push_back(QStringLiteral("focus")); }
    void show_numbers(const QString &qid, const QString &number) override
    {
        calls.push_back(qid + u'|' + number);
    }
    void lay_out(bool fill_in) override
    {
        // Counting layouts lets a test prove how many questions were actually put on screen, e.g.
        // exactly one when quitting on the first question.
        ++laid_out;
        fill_layout = fill_in;
        // The window shows a choice exactly when its answer is not blank.
        for (std::size_t k = 1; k <= 6; ++k)
            shown[k] = !fill_in && !is_blank(current_quest.answer[k]);
    }
    void show_answer() override
    {
        ++answers_shown;
        // Taking the count here, before check_answer returns, shows whether the score changed
        // before or after the window.
        right_at_answer = right_count;
    }
    void show_score(const QString &s, const QString &p, float h, bool visible) override
    {
        score = s;
        percent = p;
        overlay = h;
        overlay_shown = visible;
    }
    void show_summary(const QString &text) override { summary = text; }
    void return_to_welcome() override { calls.push_back(QStringLiteral("welcome")); }

    // Clears the previous selection first, so calling it once per question in a loop never leaves
    // earlier picks set.
    void select(std::initializer_list<int> ks)
    {
        selected = {};
        for (int k : ks)
            selected[std::size_t(k)] = true;
    }
};

// Builds a record whose answers fill slots 1, 2, ... in the order given, with each flag stored as
// that slot's correct value; slots past the list stay default. For {{1, "right"}, {0, "wrong"}},
// slot 1 is "right" and flagged, and slot 2 is "wrong" and unflagged.
quest_record choice(std::initializer_list<std::pair<int, const char16_t *>> answers,
                    const char16_t *type = u"single_answer")
{
    quest_record r;
    r.question = QStringLiteral("Q");
    r.question_type = QString::fromUtf16(type);
    std::size_t k = 1;
    for (auto [flag, text] : answers) {
        r.answer[k] = QString::fromUtf16(text);
        r.correct[k] = static_cast<qint16>(flag);
        ++k;
    }
    return r;
}

// quiz_logic works on shared globals, so every test must start from a zeroed table and order; the
// default length of 51 is the per-quiz count that the dealing and quitting tests expect.
void reset_state(int length = 51)
{
    for (auto &r : quest_table)
        r = quest_record();
    question_order = {};
    quiz_length = static_cast<qint16>(length);
    quiz_number = 1;
    question_position = 0;
    question_index = 0;
    right_count = 0;
    show_answer_when_right = 0;
    show_answer_when_wrong = 0;
    randomize_questions = 0;
    randomize_answers = 0;
}

// Fills every entry of quiz 1..4 with a two-answer question whose first answer is right.
void fill_simple_bank()
{
    // 204 is four quizzes of 51 entries; each question text is set to its table index so entries
    // can be told apart.
    for (int n = 1; n <= 204; ++n) {
        quest_table[std::size_t(n)] = choice({{1, u"right"}, {0, u"wrong"}});
        quest_table[std::size_t(n)].question = QString::number(n);
    }
}

} // namespace

class tst_quiz_logic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test function, so no test sees the globals another test left
    // behind.
    void init() { reset_state(); }

    // With randomize_questions at 0, quiz 4 must visit entries 4, 8, ..., 204 in turn without
    // consuming any draw, and always picking slot 1 gives 51 right answers.
    void dealing_in_order_visits_the_quiz_entries()
    {
        fill_simple_bank();
        fake_front_end fe;
        scripted_random rng;
        quiz_logic logic(fe, rng);
        quiz_number = 4;
        logic.start(4);
        std::vector<int> asked;
        // The summary text being set is the signal that the quiz has ended; the position bounds
        // keep a failing implementation from looping forever.
        while (question_position <= quiz_length && question_position > 0 && fe.summary.isEmpty()) {
            asked.push_back(question_index);
            fe.select({1});
            logic.check_answer();
            logic.show_quest();
        }
        QCOMPARE(int(asked.size()), 51);
        for (int p = 0; p < 51; ++p)
            QCOMPARE(asked[std::size_t(p)], 4 + 4 * p);
        QCOMPARE(rng.draws_taken, 0);
        QCOMPARE(right_count, qint16(51));
    }

    // Every position i from 1 to n is swapped with a drawn position anywhere in 1..n, not only
    // from i upward, so the expected order depends on each draw and exactly n draws are taken.
    void shuffle_takes_exactly_n_draws_over_the_whole_range()
    {
        fake_front_end fe;
        // 0.99 draws n (the last position); 0.0 draws 1.
        scripted_random rng({0.0f, 0.99f, 0.5f});
        quiz_logic logic(fe, rng);
        quiz_length = 4;
        randomize_questions = 1;
        logic.deal();
        QCOMPARE(rng.draws_taken, 4);
        // i=1 j=1: 1 2 3 4; i=2 j=4: 1 4 3 2; i=3 j=3: 1 4 3 2; i=4 j=1: 2 4 3 1.
        QCOMPARE(std::vector<qint16>(question_order.begin() + 1, question_order.begin() + 5),
                 (std::vector<qint16>{2, 4, 3, 1}));
        // Only the first quiz_length entries are dealt, so position 5 keeps the zero that
        // reset_state left.
        QCOMPARE(question_order[5], qint16(0));
    }

    // Slot k shows answer answer_order(k) of the entry; the right answer is "b".
    void answer_shuffle_moves_flags_and_keeps_blanks_last_data()
    {
        // Each row gives the entry's answers, the scripted draws, the expected number of non-blank
        // answers (which is also the number of draws), and the text each slot must hold after the
        // shuffle.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("slots");

        const QStringList abc{u"a"_qs, u"b"_qs, u"c"_qs};
        // Draws over 1..3: 0.9 -> 3, 0.0 -> 1, 0.5 -> 2.
        // i=1 j=3: c b a; i=2 j=1: b c a; i=3 j=2: b a c.
        QTest::newRow("order 2 1 3") << abc << QList<float>{0.9f, 0.0f, 0.5f} << 3
                                     << QStringList{u"b"_qs, u"a"_qs, u"c"_qs};
        // i=1 j=2: b a c; i=2 j=2: b a c; i=3 j=1: c a b. Not its own inverse,
        // so filling the slots the wrong way round would give b c a.
        QTest::newRow("order 3 1 2") << abc << QList<float>{0.5f, 0.5f, 0.0f} << 3
                                     << QStringList{u"c"_qs, u"a"_qs, u"b"_qs};
        // Blanks only is a blank answer: two draws over 1..2, and it stays last.
        // i=1 j=2: b a; i=2 j=2: b a.
        QTest::newRow("an answer of blanks only")
            << QStringList{u"a"_qs, u"b"_qs, u"   "_qs} << QList<float>{0.9f, 0.9f, 0.9f} << 2
            << QStringList{u"b"_qs, u"a"_qs, u"   "_qs};
    }
    // The flag for "b" is stored with the answer, so if flags were left behind while answers
    // moved, the correct checks below would fail.
    void answer_shuffle_moves_flags_and_keeps_blanks_last()
    {
        QFETCH(QStringList, answers);
        QFETCH(QList<float>, draws);
        QFETCH(int, count);
        QFETCH(QStringList, slots);
        // choice({}) gives an empty single_answer record whose slots are then filled from the row.
        quest_record entry = choice({});
        for (qsizetype k = 0; k < answers.size(); ++k) {
            entry.answer[std::size_t(k + 1)] = answers[k];
            entry.correct[std::size_t(k + 1)] = qint16(answers[k] == u"b");
        }
        quest_table[1] = entry;
        fake_front_end fe;
        scripted_random rng(draws);
        quiz_logic logic(fe, rng);
        randomize_answers = 1;
        // Positions are mapped to entries by hand instead of through deal, so only the answer
        // shuffle consumes draws.
        question_order[1] = 1;
        question_position = 0;
        logic.show_quest();
        QCOMPARE(answer_count, qint16(count));
        QCOMPARE(rng.draws_taken, count);
        for (qsizetype k = 0; k < slots.size(); ++k) {
            QCOMPARE(current_quest.answer[std::size_t(k + 1)], slots[k]);
            QCOMPARE(current_quest.correct[std::size_t(k + 1)], qint16(slots[k] == u"b"));
        }
        // Slots 4 and 6 are never filled by any row, so the shuffle must not move a blank into a
        // used slot or a text into an empty one.
        QVERIFY(current_quest.answer[4].isEmpty() && current_quest.answer[6].isEmpty());
        // The shuffle acts on current_quest; the table entry must remain as it was built.
        QVERIFY(quest_table[1] == entry);
        // show_quest advances position 0 to 1, so the second call tells the front end quiz 1,
        // question 1, each number with a leading blank.
        QCOMPARE(fe.calls.at(1), u" 1| 1");
        QVERIFY(!fe.fill_layout);
    }

    // Even a single answer costs one draw, which can only pick slot 1, so the answer stays where
    // it is.
    void single_answer_never_moves()
    {
        quest_table[1] = choice({{1, u"only"}});
        fake_front_end fe;
        scripted_random rng({0.99f});
        quiz_logic logic(fe, rng);
        randomize_answers = 1;
        question_order[1] = 1;
        logic.show_quest();
        QCOMPARE(current_quest.answer[1], u"only");
        QCOMPARE(rng.draws_taken, 1);
    }

    void judging_choice_data()
    {
        // flags[k] is the correct value for slot k + 1, and picked lists the slots that are
        // selected; "hidden slot ignored" picks slot 5, which has no answer and so is not shown.
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QList<int>>("picked");
        QTest::addColumn<bool>("right");
        QTest::newRow("single right") << QList<int>{0, 1, 0, 0} << QList<int>{2} << true;
        QTest::newRow("single wrong") << QList<int>{0, 1, 0, 0} << QList<int>{1} << false;
        QTest::newRow("nothing picked") << QList<int>{0, 1, 0, 0} << QList<int>{} << false;
        QTest::newRow("one too many") << QList<int>{0, 1, 0, 0} << QList<int>{2, 3} << false;
        QTest::newRow("two flags both") << QList<int>{0, 1, 0, 1} << QList<int>{2, 4} << true;
        QTest::newRow("two flags one") << QList<int>{0, 1, 0, 1} << QList<int>{2} << false;
        QTest::newRow("hidden slot ignored") << QList<int>{1, 0, 0} << QList<int>{1, 5} << true;
        // With no answers and nothing picked, no shown slot disagrees with its flag, so the answer
        // counts as right.
        QTest::newRow("no shown answers") << QList<int>{} << QList<int>{} << true;
    }
    void judging_choice()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QList<int>, picked);
        QFETCH(bool, right);
        quest_record r;
        r.question_type = QStringLiteral("multi_answer");
        for (int k = 0; k < flags.size(); ++k) {
            r.answer[std::size_t(k + 1)] = QStringLiteral("answer %1").arg(k + 1);
            r.correct[std::size_t(k + 1)] = static_cast<qint16>(flags[k]);
        }
        // A flag behind a hidden (blank) slot must not count.
        r.correct[5] = 0;
        quest_table[1] = r;
        fake_front_end fe;
        scripted_random rng;
        quiz_logic logic(fe, rng);
        question_order[1] = 1;
        // show_quest runs lay_out, which sets which slots are shown; the selection is made
        // afterwards so that the layout cannot disturb it.
        logic.show_quest();
        fe.selected = {};
        for (int k : picked)
            fe.selected[std::size_t(k)] = true;
        logic.check_answer();
        // A right answer leaves answer_result at 1 and a wrong one at 99, and only a right answer
        // raises right_count.
        QCOMPARE(answer_result, qint16(right ? 1 : 99));
        QCOMPARE(right_count, qint16(right ? 1 : 0));
    }

    void judging_fill_in_data()
    {
        // Per the rows, a match ignores case and leading or trailing spaces on both the typed text
        // and each accepted form, but a tab, a line break or a doubled inner space fails, and a
        // blank accepted form never matches anything, not even blank input.
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QStringList ls{QStringLiteral("ls -a"), QStringLiteral("ls --all")};
        QTest::newRow("exact") << ls << u"ls -a"_qs << true;
        QTest::newRow("second form") << ls << u"ls --all"_qs << true;
        QTest::newRow("case and outer blanks") << ls << u"  LS -A   "_qs << true;
        QTest::newRow("accepted form with outer blanks")
            << QStringList{u"  Ls -A "_qs} << u"ls -a"_qs << true;
        QTest::newRow("accepted form in slot 6 only")
            << QStringList{QString(), QString(), QString(), QString(), QString(), u"ls -a"_qs} << u"LS -A"_qs
            << true;
        QTest::newRow("inner blank") << ls << u"ls  -a"_qs << false;
        QTest::newRow("tab") << ls << u"ls\t-a"_qs << false;
        QTest::newRow("outer tab") << ls << u"ls -a\t"_qs << false;
        QTest::newRow("line break") << ls << u"ls -a\n"_qs << false;
        QTest::newRow("empty typed") << ls << QString() << false;
        QTest::newRow("blank accepted") << QStringList{u"  "_qs, QString()} << QString() << false;
        QTest::newRow("blank accepted, blank typed") << QStringList{u"  "_qs} << u"   "_qs << false;
    }
    void judging_fill_in()
    {
        QFETCH(QStringList, accepted);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        quest_record r;
        r.question_type = QStringLiteral("fill_in_the_blank");
        for (int k = 0; k < accepted.size(); ++k) {
            r.answer[std::size_t(k + 1)] = accepted[k];
            // Every accepted form is flagged correct, as a fill-in entry would be, so only the
            // text comparison decides the result.
            r.correct[std::size_t(k + 1)] = 1;
        }
        quest_table[1] = r;
        fake_front_end fe;
        scripted_random rng;
        quiz_logic logic(fe, rng);
        question_order[1] = 1;
        logic.show_quest();
        QVERIFY(fe.fill_layout);
        fe.typed = typed;
        logic.check_answer();
        QCOMPARE(answer_result, qint16(right ? 1 : 99));
    }

    void answer_window_before_the_count_data()
    {
        // Each row sets the two show-answer settings, whether the right slot is picked, and how
        // many times the answer window should open.
        QTest::addColumn<int>("when_right");
        QTest::addColumn<int>("when_wrong");
        QTest::addColumn<bool>("pick_right");
        QTest::addColumn<int>("shown");
        QTest::newRow("right, shown") << 1 << 0 << true << 1;
        QTest::newRow("right, not shown") << 0 << 1 << true << 0;
        QTest::newRow("wrong, shown") << 0 << 1 << false << 1;
        QTest::newRow("wrong, not shown") << 1 << 0 << false << 0;
    }
    void answer_window_before_the_count()
    {
        QFETCH(int, when_right);
        QFETCH(int, when_wrong);
        QFETCH(bool, pick_right);
        QFETCH(int, shown);
        quest_table[1] = choice({{1, u"right"}, {0, u"wrong"}});
        show_answer_when_right = qint16(when_right);
        show_answer_when_wrong = qint16(when_wrong);
        fake_front_end fe;
        scripted_random rng;
        quiz_logic logic(fe, rng);
        question_order[1] = 1;
        logic.show_quest();
        fe.select({pick_right ? 1 : 2});
        logic.check_answer();
        QCOMPARE(fe.answers_shown, shown);
        if (shown)
            QCOMPARE(fe.right_at_answer, 0); // the count changes after the window
        QCOMPARE(right_count, qint16(pick_right ? 1 : 0));
    }

    void score_and_percent_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("percent");
        // Percent rounds down: 5 of 12 is 41.67, shown as 41; 0 of 0 reports 0% rather than
        // dividing by zero.
        QTest::newRow("5 of 12") << 5 << 12 << u" 5/ 12"_qs << u" 41%"_qs;
        QTest::newRow("29 of 50 is exact") << 29 << 50 << u" 29/ 50"_qs << u" 58%"_qs;
        QTest::newRow("0 of 1") << 0 << 1 << u" 0/ 1"_qs << u" 0%"_qs;
        QTest::newRow("1 of 1") << 1 << 1 << u" 1/ 1"_qs << u" 100%"_qs;
        QTest::newRow("0 of 0") << 0 << 0 << u" 0/ 0"_qs << u" 0%"_qs;
    }
    void score_and_percent()
    {
        QFETCH(int, right);
        QFETCH(int, count);
        QFETCH(QString, score);
        QFETCH(QString, percent);
        QCOMPARE(quiz_logic::score_text(right, count), score);
        QCOMPARE(quiz_logic::percent_text(right, count), percent);
    }

    void percent_is_exact_for_every_pair()
    {
        for (int count = 1; count <= 51; ++count) {
            for (int right = 0; right <= count; ++right) {
                const int p = quiz_logic::percent(right, count);
                // This bound pins p to floor(100 * right / count) computed in exact integer terms,
                // for every pair up to 51 questions.
                QVERIFY(p * count <= 100 * right && (p + 1) * count > 100 * right);
                // The floating-point form agrees everywhere but 29 of 50.
                const int flt = int(std::floor(double(right) / count * 100.0));
                // In doubles, 29 / 50 is just under 0.58 and times 100 gives just under 58, so the
                // floating form floors to 57 while the exact percent is 58.
                if (!(right == 29 && count == 50))
                    QCOMPARE(p, flt);
            }
        }
    }

    void gauge_data()
    {
        QTest::addColumn<double>("bar");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("count");
        QTest::addColumn<float>("height");
        QTest::addColumn<bool>("shown");
        // Height is the bar scaled by the wrong fraction, e.g. 1815 * 1/2 = 907.5; a height under
        // 20, such as 19.5 or 0 when all are right, is hidden, while 20 itself is shown.
        QTest::newRow("first wrong") << 1815.0 << 0 << 1 << 1815.0f << true;
        QTest::newRow("all right") << 1815.0 << 3 << 3 << 0.0f << false;
        QTest::newRow("one wrong of 51") << 1815.0 << 50 << 51 << float(1815.0 / 51.0) << true;
        QTest::newRow("half") << 1815.0 << 1 << 2 << 907.5f << true;
        QTest::newRow("short bar just under 20") << 39.0 << 1 << 2 << 19.5f << false;
        QTest::newRow("short bar at 20") << 40.0 << 1 << 2 << 20.0f << true;
    }
    void gauge()
    {
        QFETCH(double, bar);
        QFETCH(int, right);
        QFETCH(int, count);
        QFETCH(float, height);
        QFETCH(bool, shown);
        const float h = quiz_logic::overlay_height(bar, right, count);
        QCOMPARE(h, height);
        QCOMPARE(!quiz_logic::overlay_hidden(h), shown);
    }

    void check_answer_reports_score_and_gauge()
    {
        // One wrong answer out of one must report a score of 0/1 at 0% and an overlay covering the
        // whole 1815 bar.
        quest_table[1] = choice({{1, u"right"}, {0, u"wrong"}});
        fake_front_end fe;
        fe.bar = 1815.0;
        scripted_random rng;
        quiz_logic logic(fe, rng);
        question_order[1] = 1;
        logic.show_quest();
        fe.select({2});
        logic.check_answer();
        QCOMPARE(fe.score, u" 0/ 1");
        QCOMPARE(fe.percent, u" 0%");
        QCOMPARE(fe.overlay, 1815.0f);
        QVERIFY(fe.overlay_shown);
    }

    void summary_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // A 100% result gets the congratulation line and anything else gets the retry line,
        // including an empty quiz at 0 of 0.
        QTest::newRow("29 of 51")
            << 29 << 51
            << u"You have completed the test\n\n Right/Total  =  29/ 51\nPercent Right =  56%\n\n"
               u"Take this test until you get 100%"_qs;
        QTest::newRow("51 of 51")
            << 51 << 51
            << u"You have completed the test\n\n Right/Total  =  51/ 51\nPercent Right =  100%\n\n"
               u"Congratulations, try a different test"_qs;
        QTest::newRow("empty quiz")
            << 0 << 0
            << u"You have completed the test\n\n Right/Total  =  0/ 0\nPercent Right =  0%\n\n"
               u"Take this test until you get 100%"_qs;
    }
    void summary()
    {
        QFETCH(int, right);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(quiz_logic::summary_text(right, count), text);
        // The text has exactly five line breaks and no carriage returns, whatever the score.
        QCOMPARE(text.count(u'\n'), 5);
        QVERIFY(!text.contains(u'\r'));
    }

    // Quitting jumps the position to the quiz length without judging the answer on screen, then
    // shows a 0/51 summary and returns to the welcome screen after only one question was laid out.
    void quit_on_the_first_question()
    {
        fill_simple_bank();
        fake_front_end fe;
        scripted_random rng;
        quiz_logic logic(fe, rng);
        logic.start(1);
        QCOMPARE(question_position, qint16(1));
        fe.select({1}); // a right answer left on screen is not judged
        logic.quit_test();
        QCOMPARE(question_position, qint16(51));
        QCOMPARE(right_count, qint16(0));
        QVERIFY(fe.summary.contains(u" Right/Total  =  0/ 51\n"));
        QVERIFY(fe.summary.contains(u"Percent Right =  0%"));
        QCOMPARE(fe.calls.back(), u"welcome");
        QCOMPARE(fe.laid_out, 1);
    }

    // A zero-length quiz goes straight to the 0/0 summary and the welcome screen; it lays nothing
    // out and the position stays at 0.
    void empty_quiz_ends_at_once()
    {
        fake_front_end fe;
        scripted_random rng;
        quiz_logic logic(fe, rng);
        quiz_length = 0;
        logic.start(1);
        QCOMPARE(fe.laid_out, 0);
        QCOMPARE(question_position, qint16(0));
        QCOMPARE(fe.summary, quiz_logic::summary_text(0, 0));
        QCOMPARE(fe.calls.back(), u"welcome");
    }

    // One reseed comes from the first question start shows and one from each later show_quest,
    // including the call that ends the test, which leaves the position at 2.
    void reseeds_at_every_question()
    {
        fill_simple_bank();
        fake_front_end fe;
        scripted_random rng;
        quiz_logic logic(fe, rng);
        quiz_length = 2;
        logic.start(2);
        logic.check_answer();
        logic.show_quest();
        logic.check_answer();
        logic.show_quest(); // ends the test, and reseeds too
        QCOMPARE(rng.reseeds, 3);
        QCOMPARE(question_position, qint16(2));
    }

    // Checks the program's own source: every draw lies in [0, 1), every draw_index(7) lies in
    // 1..7, and two reseeds made back to back still produce different sequences.
    void program_source_draws_in_range()
    {
        random_source &own = random_source::current();
        for (int i = 0; i < 10000; ++i) {
            const float r = own.draw();
            QVERIFY(r >= 0.0f && r < 1.0f);
            const int j = own.draw_index(7);
            QVERIFY(j >= 1 && j <= 7);
        }
        // Two reseeds in quick succession give different sequences.
        own.reseed();
        const float a = own.draw(), b = own.draw();
        own.reseed();
        const float c = own.draw(), d = own.draw();
        QVERIFY(a != c || b != d);
    }
};

// No widget is needed, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(tst_quiz_logic)
#include "tst_quiz_logic.moc"
