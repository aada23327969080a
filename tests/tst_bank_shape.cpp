// The bank's shape: after the loader chain has run, every range holds the
// kinds, answers, flags, clues, diagrams, explanations, characters and
// lengths that tests/bank_shapes.cpp lists for it.

#include "app/shared_state.h"
#include "bank/load_questions.h"
#include "bank_shapes.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

// Lets a pointer to range_shape serve as a QTest column type. range_data stores the addresses of
// the elements it walks in bank_ranges().
Q_DECLARE_METATYPE(const range_shape *)

namespace {

// Question n is stored at index n, so index 0 is an unused entry. n must lie within 0 to
// quest_table_last.
const quest_record &entry(int n)
{
    return quest_table[static_cast<std::size_t>(n)];
}

// Counts the non-empty slots among 1 to 6, gaps included: answers in slots 1, 2 and 4 give 3.
// question_rules then rejects the gap.
int answers_of(const quest_record &r)
{
    int n = 0;
    for (std::size_t k = 1; k <= 6; ++k)
        n += r.answer[k].isEmpty() ? 0 : 1;
    return n;
}

// Only a flag equal to 1 counts, so a slot holding 2 or 7 adds nothing.
int flags_of(const quest_record &r)
{
    int n = 0;
    for (std::size_t k = 1; k <= 6; ++k)
        n += r.correct[k] == 1 ? 1 : 0;
    return n;
}

// Returns slot numbers in ascending order, e.g. flags 0,1,0,1,0,0 give {2, 4}.
// multi_answer_flags_do_not_lead relies on this order.
std::vector<int> flagged_of(const quest_record &r)
{
    std::vector<int> v;
    for (std::size_t k = 1; k <= 6; ++k) {
        if (r.correct[k] == 1)
            v.push_back(static_cast<int>(k));
    }
    return v;
}

// A range counts as written as soon as one of its questions has text, so a half-written range is
// tested and its gaps show as failures.
bool filled(const range_shape &r)
{
    for (int n = r.first; n <= r.last; ++n) {
        if (!entry(n).question.isEmpty())
            return true;
    }
    return false;
}

// True only when every range is filled. The whole-bank tests skip otherwise.
bool bank_is_whole()
{
    return std::all_of(bank_ranges().begin(), bank_ranges().end(), filled);
}

// Questions whose flagged answers stand at fixed numbers.
bool flags_fixed(int n)
{
    // Only a detail that lists flagged answers fixes them; a detail with an empty flagged list
    // does not.
    for (const range_shape &r : bank_ranges()) {
        for (const question_shape &d : r.details) {
            if (d.question == n && !d.flagged.empty())
                return true;
        }
    }
    return false;
}

bool contains(const std::vector<int> &v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Builds the failure message, e.g. where(12, "footnote") gives "question 12, footnote".
QString where(int n, const char *what)
{
    return QStringLiteral("question %1, %2").arg(n).arg(QLatin1String(what));
}

// Every member of a record that holds text, by name.
std::vector<std::pair<std::string, const QString *>> texts_of(const quest_record &r)
{
    // The pointers point into r, so they stay valid only as long as the record does. Here that is
    // a quest_table entry.
    std::vector<std::pair<std::string, const QString *>> v = {
        {"question", &r.question}, {"explanation", &r.explanation}, {"clue", &r.clue},
        {"question_type", &r.question_type}, {"footnote", &r.footnote}};
    // Answer slots 1 to 6 only. Slot 0 is checked separately in
    // entries_outside_the_bank_stay_empty.
    for (std::size_t k = 1; k <= 6; ++k)
        v.emplace_back("answer" + std::to_string(k), &r.answer[k]);
    // Diagram and exhibit slots 1 to 3, named like "diagram_file1" and "exhibit_file1".
    for (std::size_t k = 1; k <= 3; ++k) {
        v.emplace_back("diagram_file" + std::to_string(k), &r.diagram_file[k]);
        v.emplace_back("exhibit_file" + std::to_string(k), &r.exhibit_file[k]);
    }
    return v;
}

} // namespace

// Per-range tests take one row per range and skip unwritten ranges. Whole-bank tests skip until
// every range is filled.
class tst_bank_shape : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fills quest_table and test_info once before any test function. Every test reads these
    // globals.
    void initTestCase() { load_questions(); }

    void range_data();
    // Each data function reuses range_data, so every per-range test gets one row per range under
    // that range's name.
    void range_counts_data() { range_data(); }
    void range_counts();
    void question_rules_data() { range_data(); }
    void question_rules();
    void explanations_data() { range_data(); }
    void explanations();
    void characters_and_lengths_data() { range_data(); }
    void characters_and_lengths();

    void test_info_members();
    void entries_outside_the_bank_stay_empty();
    void second_run_changes_nothing();
    void whole_bank_figures();
    void right_answers_spread_data();
    void right_answers_spread();
    void multi_answer_flags_do_not_lead();
};

void tst_bank_shape::range_data()
{
    QTest::addColumn<const range_shape *>("shape");
    for (const range_shape &r : bank_ranges())
        QTest::newRow(r.name) << &r;
}

// Must open each per-range test body. It introduces r for the body and skips the row before any
// check runs on an empty range.
#define RANGE_OR_SKIP()                                                                            \
    QFETCH(const range_shape *, shape);                                                           \
    const range_shape &r = *shape;                                                                \
    if (!filled(r))                                                                               \
        QSKIP("this range of the bank is not written yet");

void tst_bank_shape::range_counts()
{
    RANGE_OR_SKIP();
    int singles = 0, multis = 0, fills = 0, answers = 0, flags = 0, clues = 0, diagrams = 0;
    int multi_line = 0, empty = 0;
    // histogram maps an answer count to the number of questions having it. with maps the count to
    // their question numbers, in ascending order.
    std::map<int, int> histogram;
    std::map<int, std::vector<int>> with;
    std::vector<int> clue_questions, diagram_questions;
    for (int n = r.first; n <= r.last; ++n) {
        const quest_record &q = entry(n);
        // Each comparison adds 1 when true and 0 when false.
        singles += q.question_type == u"single_answer";
        multis += q.question_type == u"multi_answer";
        fills += q.question_type == u"fill_in_the_blank";
        answers += answers_of(q);
        flags += flags_of(q);
        ++histogram[answers_of(q)];
        with[answers_of(q)].push_back(n);
        if (!q.clue.isEmpty()) {
            ++clues;
            clue_questions.push_back(n);
        }
        // A diagram is counted by slot 1 only, since question_rules requires slots 2 and 3 to be
        // empty.
        if (!q.diagram_file[1].isEmpty()) {
            ++diagrams;
            diagram_questions.push_back(n);
        }
        multi_line += q.explanation.contains(u"\r\n");
        empty += q.explanation.isEmpty();
    }
    QCOMPARE(singles, r.singles);
    QCOMPARE(multis, r.multis);
    QCOMPARE(fills, r.fills);
    QCOMPARE(answers, r.answers);
    QCOMPARE(flags, r.flags);
    QCOMPARE(clues, r.clues);
    QCOMPARE(diagrams, r.diagrams);
    QCOMPARE(multi_line, r.multi_line_explanations);
    QCOMPARE(empty, r.empty_explanations);
    // Only counts that occur get a key, so the expected map must list exactly the answer counts
    // present in the range.
    QCOMPARE(histogram, r.answer_histogram);
    // Only counts named in questions_with are checked. A listed count with an empty list expects
    // no question to have it.
    for (const auto &[count, questions] : r.questions_with)
        QCOMPARE(with[count], questions);
    QCOMPARE(clue_questions, r.clue_questions);
    QCOMPARE(diagram_questions, r.diagram_questions);
    // Each diagram is named after its question, e.g. question 37 must hold "37.gif".
    for (int n : r.diagram_questions)
        QCOMPARE(entry(n).diagram_file[1], QString::number(n) + QStringLiteral(".gif"));

    // Kinds and flags question by question, where the range fixes them.
    for (const question_shape &d : r.details) {
        const quest_record &q = entry(d.question);
        // d.type is viewed as UTF-16 text of its own length, so it needs no terminator.
        QVERIFY2(q.question_type == QStringView(d.type.data(), qsizetype(d.type.size())),
                 qPrintable(where(d.question, "question_type")));
        QVERIFY2(answers_of(q) == d.answers, qPrintable(where(d.question, "number of answers")));
        QVERIFY2(flags_of(q) == d.flags, qPrintable(where(d.question, "number of flags")));
        // An empty flagged list checks only the counts, not which slots are flagged.
        if (!d.flagged.empty())
            QVERIFY2(flagged_of(q) == d.flagged, qPrintable(where(d.question, "flagged answers")));
    }
    // Every question not listed is a single-answer question with one flag.
    for (int n = r.first; n <= r.last; ++n) {
        const bool listed = std::any_of(r.details.begin(), r.details.end(),
                                        [n](const question_shape &d) { return d.question == n; });
        if (!listed) {
            QVERIFY2(entry(n).question_type == u"single_answer", qPrintable(where(n, "question_type")));
            QVERIFY2(flags_of(entry(n)) == 1, qPrintable(where(n, "one flag")));
        }
    }
}

void tst_bank_shape::question_rules()
{
    RANGE_OR_SKIP();
    // Repeated questions are found by exact, case-sensitive text.
    QSet<QString> questions;
    for (int n = r.first; n <= r.last; ++n) {
        const quest_record &q = entry(n);
        QVERIFY2(!q.question.isEmpty(), qPrintable(where(n, "question")));
        QVERIFY2(!questions.contains(q.question), qPrintable(where(n, "question repeats another")));
        questions.insert(q.question);
        QVERIFY2(q.footnote.isEmpty(), qPrintable(where(n, "footnote")));
        const int count = answers_of(q);
        QVERIFY2(count >= 2 && count <= 6, qPrintable(where(n, "2 to 6 answers")));
        QSet<QString> seen;
        bool repeated = false;
        for (std::size_t k = 1; k <= 6; ++k) {
            const QString &a = q.answer[k];
            // The 0-or-1 rule holds in every slot, empty ones included.
            QVERIFY2(q.correct[k] == 0 || q.correct[k] == 1, qPrintable(where(n, "flag is 0 or 1")));
            // count is the number of non-empty slots, so requiring every slot above it to be empty
            // means the answers fill 1 to count without gaps. Answers in 1, 2 and 4 give count 3,
            // and slot 4 fails.
            if (static_cast<int>(k) > count) {
                QVERIFY2(a.isEmpty(), qPrintable(where(n, "answers without a gap")));
                QVERIFY2(q.correct[k] == 0, qPrintable(where(n, "flag at an empty answer")));
                continue;
            }
            // An answer must be unchanged by trim_spaces.
            QVERIFY2(trim_spaces(a) == a, qPrintable(where(n, "blank at an answer's end")));
            // Repeats are found case-insensitively: "LS" and "ls" count as one answer.
            const QString key = a.toUpper();
            repeated |= seen.contains(key);
            seen.insert(key);
            if (q.question_type == u"fill_in_the_blank")
                QVERIFY2(q.correct[k] == 1, qPrintable(where(n, "every accepted answer is flagged")));
        }
        // Checked both ways: a repeat in an unlisted question fails, and a listed question without
        // a repeat fails.
        QVERIFY2(repeated == contains(r.repeated_answer_questions, n),
                 qPrintable(where(n, "answers repeated within the question")));
        if (q.question_type == u"multi_answer")
            QVERIFY2(flags_of(q) >= 2 && flags_of(q) <= 5, qPrintable(where(n, "2 to 5 flags")));
        if (!q.clue.isEmpty())
            QVERIFY2(!is_blank(q.clue), qPrintable(where(n, "blank clue")));
        for (std::size_t k = 2; k <= 3; ++k)
            QVERIFY2(q.diagram_file[k].isEmpty(), qPrintable(where(n, "diagram_file 2 and 3")));
        for (std::size_t k = 1; k <= 3; ++k)
            QVERIFY2(q.exhibit_file[k].isEmpty(), qPrintable(where(n, "exhibit_file")));
    }
    // When question 154 is listed as repeating, its answers 4 and 5 must match exactly, not only
    // when case is ignored.
    if (const auto it = std::find(r.repeated_answer_questions.begin(), r.repeated_answer_questions.end(), 154);
        it != r.repeated_answer_questions.end())
        QCOMPARE(entry(154).answer[4], entry(154).answer[5]);
}

void tst_bank_shape::explanations()
{
    RANGE_OR_SKIP();
    std::vector<int> empty;
    QSet<QString> distinct;
    for (int n = r.first; n <= r.last; ++n) {
        const QString &e = entry(n).explanation;
        if (e.isEmpty()) {
            empty.push_back(n);
            continue;
        }
        distinct.insert(e);
        // After splitting at CR LF, "a\r\n\r\nb" fails on its empty line and "a\nb" fails on its
        // lone LF.
        const QStringList parts = e.split(QStringLiteral("\r\n"));
        for (const QString &line : parts) {
            QVERIFY2(!line.isEmpty(), qPrintable(where(n, "empty explanation line")));
            QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n'),
                     qPrintable(where(n, "lone CR or LF in the explanation")));
        }
        const auto it = r.explanation_lines.find(n);
        // Questions missing from explanation_lines must have a one-line explanation.
        const int expected = it == r.explanation_lines.end() ? 1 : it->second;
        QVERIFY2(parts.size() == expected, qPrintable(where(n, "explanation lines")));
    }
    QCOMPARE(empty, r.empty_explanation_questions);
    // Counts only non-empty explanations.
    QCOMPARE(int(distinct.size()), r.distinct_explanations);
    // Every member of a run must equal the run's first member, which trivially matches itself.
    for (const std::vector<int> &run : r.shared_explanations) {
        for (int n : run)
            QVERIFY2(entry(n).explanation == entry(run.front()).explanation,
                     qPrintable(where(n, "shared explanation")));
    }
}

void tst_bank_shape::characters_and_lengths()
{
    RANGE_OR_SKIP();
    std::vector<std::tuple<int, std::string, char16_t>> specials;
    int max_question = 0, max_answer = 0, max_explanation = 0, max_clue = 0;
    // 1 << 30 marks "nothing seen yet". min_answer keeps it if the range has no answers, which
    // still passes the lower bound.
    int min_question = 1 << 30, min_answer = 1 << 30, min_explanation = 1 << 30;
    for (int n = r.first; n <= r.last; ++n) {
        const quest_record &q = entry(n);
        for (const auto &[member, value] : texts_of(q)) {
            for (QChar c : *value) {
                const char16_t u = c.unicode();
                // Printable ASCII is skipped, and CR and LF only inside an explanation. Anything
                // else is recorded once per occurrence, so the expected list must repeat a
                // character as often as it occurs.
                if (u >= 0x20 && u <= 0x7e)
                    continue;
                if ((u == u'\r' || u == u'\n') && member == "explanation")
                    continue;
                specials.emplace_back(n, member, u);
            }
        }
        max_question = std::max(max_question, int(q.question.size()));
        min_question = std::min(min_question, int(q.question.size()));
        max_explanation = std::max(max_explanation, int(q.explanation.size()));
        min_explanation = std::min(min_explanation, int(q.explanation.size()));
        // Clues may be empty, so they get only an upper bound.
        max_clue = std::max(max_clue, int(q.clue.size()));
        for (std::size_t k = 1; k <= 6; ++k) {
            // Empty slots are skipped, so min_answer measures only the answers given.
            if (q.answer[k].isEmpty())
                continue;
            max_answer = std::max(max_answer, int(q.answer[k].size()));
            min_answer = std::min(min_answer, int(q.answer[k].size()));
        }
    }
    std::vector<std::tuple<int, std::string, char16_t>> expected;
    for (const special_char &s : r.specials)
        expected.emplace_back(s.question, std::string(s.member), s.ch);
    // Sorting both lists ignores the order of the listing but keeps how many times each entry
    // occurs.
    std::sort(specials.begin(), specials.end());
    std::sort(expected.begin(), expected.end());
    QVERIFY2(specials == expected, "characters outside printable ASCII stand only where listed");
    QVERIFY2(max_question <= r.max_question, qPrintable(QStringLiteral("longest question: %1").arg(max_question)));
    QVERIFY2(max_answer <= r.max_answer, qPrintable(QStringLiteral("longest answer: %1").arg(max_answer)));
    QVERIFY2(max_explanation <= r.max_explanation,
             qPrintable(QStringLiteral("longest explanation: %1").arg(max_explanation)));
    QVERIFY2(max_clue <= r.max_clue, qPrintable(QStringLiteral("longest clue: %1").arg(max_clue)));
    QVERIFY(min_question >= r.min_question);
    QVERIFY(min_answer >= r.min_answer);
    QVERIFY(min_explanation >= r.min_explanation);
}

void tst_bank_shape::test_info_members()
{
    QCOMPARE(test_info.author_name, u"QBank");
    QCOMPARE(test_info.product_name, u"Linux Exam Prep 1.0");
    QCOMPARE(test_info.product_version, u"1.0");
    // The title must be the product name, one space, then the version.
    QCOMPARE(test_info.test_title, test_info.product_name + u' ' + test_info.product_version);
    QCOMPARE(test_info.author_email, u"dev@example.org");
    QCOMPARE(test_info.question_count, qint16(204));
}

void tst_bank_shape::entries_outside_the_bank_stay_empty()
{
    // A default record. Entry 0 and every entry past 204 must equal it.
    const quest_record blank;
    QVERIFY(entry(0) == blank);
    for (int n = 205; n <= quest_table_last; ++n)
        QVERIFY2(entry(n) == blank, qPrintable(where(n, "outside the bank")));
    for (int n = 1; n <= 204; ++n) {
        const quest_record &q = entry(n);
        // Slot 0 of each array must stay unused in all 204 questions.
        QVERIFY2(q.answer[0].isEmpty() && q.correct[0] == 0 && q.diagram_file[0].isEmpty()
                     && q.exhibit_file[0].isEmpty(),
                 qPrintable(where(n, "slot 0")));
    }
}

void tst_bank_shape::second_run_changes_nothing()
{
    // A full copy of the table, kept on the heap, to compare after the second load.
    const auto before = std::make_unique<std::array<quest_record, quest_table_last + 1>>(quest_table);
    const test_info_record info = test_info;
    // A record scribbled over is written back whole.
    quest_table[1].clue = QStringLiteral("scribbled");
    // A flag of 7 is invalid, so the check passes only if load_questions writes record 204 back
    // whole. Later test functions, run in declaration order, then see the restored table.
    quest_table[204].correct[6] = 7;
    load_questions();
    QVERIFY(*before == quest_table);
    QVERIFY(info == test_info);
}

void tst_bank_shape::whole_bank_figures()
{
    if (!bank_is_whole())
        QSKIP("the bank is not whole yet");
    // Value-initialised, so every total starts at 0.
    bank_totals t{};
    for (int n = 1; n <= 204; ++n) {
        const quest_record &q = entry(n);
        t.singles += q.question_type == u"single_answer";
        t.multis += q.question_type == u"multi_answer";
        t.fills += q.question_type == u"fill_in_the_blank";
        t.answers += answers_of(q);
        t.flags += flags_of(q);
        t.clues += !q.clue.isEmpty();
        t.diagrams += !q.diagram_file[1].isEmpty();
        t.multi_line_explanations += q.explanation.contains(u"\r\n");
        t.empty_explanations += q.explanation.isEmpty();
    }
    QCOMPARE(t.singles, whole_bank.singles);
    QCOMPARE(t.multis, whole_bank.multis);
    QCOMPARE(t.fills, whole_bank.fills);
    QCOMPARE(t.answers, whole_bank.answers);
    QCOMPARE(t.flags, whole_bank.flags);
    QCOMPARE(t.clues, whole_bank.clues);
    QCOMPARE(t.diagrams, whole_bank.diagrams);
    QCOMPARE(t.multi_line_explanations, whole_bank.multi_line_explanations);
    QCOMPARE(t.empty_explanations, whole_bank.empty_explanations);
}

void tst_bank_shape::right_answers_spread_data()
{
    QTest::addColumn<int>("answers");
    // One row per answer count from 2 to 6, named like "4 answers".
    for (int n = 2; n <= 6; ++n)
        QTest::addRow("%d answers", n) << n;
}

// With shuffling off, a user must not learn that the right answer is
// usually A (or any other letter).
void tst_bank_shape::right_answers_spread()
{
    if (!bank_is_whole())
        QSKIP("the bank is not whole yet");
    QFETCH(int, answers);
    // Indexed by slot position 1 to 6; index 0 stays 0.
    std::array<int, 7> at{};
    int questions = 0;
    for (int n = 1; n <= 204; ++n) {
        const quest_record &q = entry(n);
        const std::vector<int> flagged = flagged_of(q);
        // Only single-answer questions with exactly one flag and exactly this many answers are
        // counted.
        if (q.question_type != u"single_answer" || flagged.size() != 1 || answers_of(q) != answers)
            continue;
        ++at[static_cast<std::size_t>(flagged.front())];
        ++questions;
    }
    // fair is the even share per position: 40 questions with 4 answers give 10, so each position
    // must lie between least_share × 10 and most_share × 10. With no such questions, fair and
    // every count are 0, and the row passes.
    const double fair = double(questions) / answers;
    // The message lists the count at each position so a failure shows the whole spread.
    QString counts = QStringLiteral("right answers of %1 questions by position:").arg(questions);
    for (std::size_t p = 1; p <= std::size_t(answers); ++p)
        counts += QStringLiteral(" %1:%2").arg(p).arg(at[p]);
    for (std::size_t p = 1; p <= std::size_t(answers); ++p)
        QVERIFY2(at[p] >= least_share * fair && at[p] <= most_share * fair, qPrintable(counts));
}

void tst_bank_shape::multi_answer_flags_do_not_lead()
{
    if (!bank_is_whole())
        QSKIP("the bank is not whole yet");
    QStringList leading;
    for (int n = 1; n <= 204; ++n) {
        const quest_record &q = entry(n);
        const std::vector<int> flagged = flagged_of(q);
        // Skips other kinds, questions whose flags a detail fixes, and questions with every answer
        // flagged. For the rest, flags {1, 2} lead because 2 equals the size, while {1, 3} do not.
        if (q.question_type != u"multi_answer" || flags_fixed(n) || int(flagged.size()) == answers_of(q))
            continue;
        // The flagged numbers ascend without repeats, so they are 1 to k
        // exactly when the last of them is k.
        if (flagged.back() == int(flagged.size()))
            leading << QString::number(n);
    }
    // At most most_leading_multis questions may have their flags lead the list.
    QVERIFY2(leading.size() <= most_leading_multis,
             qPrintable(QStringLiteral("flagged answers lead the list in ") + leading.join(u", ")));
}

// The test creates no widgets, so it needs no GUI application object.
QTEST_GUILESS_MAIN(tst_bank_shape)
#include "tst_bank_shape.moc"
