// The answer window's text: verdict, right answer, question, the choices as
// they were shown, explanation and footnote, with CR LF line ends.

#include "quiz/answer_text.h"

#include <QTest>

// One data-driven test: text_data builds rows from short strings, and text turns each row into a
// quest_record, calls answer_text once and compares the whole result with the expected lines.
class tst_answer_text : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the six slots as strings indexed from 0, so character 0 of "correct" and
    // "visible" belongs to slot 1 and letter A. The expected text is a list of lines, so blank
    // lines read as empty entries.
    void text_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("answers"); // slots 1..6
        QTest::addColumn<QString>("correct");     // the flag of each slot, one digit
        QTest::addColumn<QString>("visible");     // one digit per choice button
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("footnote");
        // text() joins these with CR LF. A trailing empty entry therefore means the text itself
        // ends with CR LF, and two adjacent empty entries mean an empty line between two breaks.
        QTest::addColumn<QStringList>("lines"); // the expected text split at CR LF

        const QString choice = QStringLiteral("multi_answer");
        const QString fill = QStringLiteral("fill_in_the_blank");
        // Every answer list needs six entries, because text() reads indexes 0 to 5 with at().
        // Empty strings stand for unused slots.
        const QStringList four = {"cat", "ls", "pwd", "df", "", ""};
        const QStringList three = {"cat", "ls", "pwd", "", "", ""};

        // The header is "The correct answer(s): " followed by a space and a letter for each flag
        // of 1. Flags at slots 2 and 4 give " B" and " D", hence the two spaces after the colon.
        QTest::newRow("wrong, right answers in 2 and 4: eleven lines")
            << 99 << choice << four << "010100"
            << "111100"
            << "Because."
            << "See man 1 ls."
            << QStringList{"Incorrect.",
                           "The correct answer(s):  B D",
                           "",
                           "Q?",
                           "A.)  cat",
                           "B.)  ls",
                           "C.)  pwd",
                           "D.)  df",
                           "",
                           "Because.",
                           "See man 1 ls."};
        // A result of 1 switches both the verdict and the header wording. The single_answer type
        // keeps the same choice lines as multi_answer.
        QTest::newRow("right, answers in 1 and 3") << 1 << QStringLiteral("single_answer") << four << "101000"
                                                   << "111100"
                                                   << "E"
                                                   << "F" << QStringList{"Great Job.", "The answer(s):  A C",
                                                                         "",           "Q?",
                                                                         "A.)  cat",   "B.)  ls",
                                                                         "C.)  pwd",   "D.)  df",
                                                                         "",           "E",
                                                                         "F"};
        // With no flag set, the header keeps only its own trailing space after the colon, and no
        // letter follows.
        QTest::newRow("three choices, no flag at 1: header ends with its blank")
            << 99 << choice << three << "000000"
            << "111000"
            << "E"
            << "F" << QStringList{"Incorrect.", "The correct answer(s): ",
                                  "",           "Q?",
                                  "A.)  cat",   "B.)  ls",
                                  "C.)  pwd",   "",
                                  "E",          "F"};
        // Letters come from the flags and choice lines from the visible buttons. Slot 5 is flagged
        // but hidden and empty, so E appears in the header and nowhere else.
        QTest::newRow("flag on a blank slot: letter listed, no choice line")
            << 99 << choice << three << "010010"
            << "111000"
            << "E"
            << "F" << QStringList{"Incorrect.", "The correct answer(s):  B E",
                                  "",           "Q?",
                                  "A.)  cat",   "B.)  ls",
                                  "C.)  pwd",   "",
                                  "E",          "F"};
        // Button 2 is hidden, so the B line is dropped. C and D keep their slot letters instead of
        // moving up to B and C.
        QTest::newRow("hidden button skipped, later slots keep their letters")
            << 1 << choice << four << "000100"
            << "101100"
            << "E"
            << "F" << QStringList{"Great Job.", "The answer(s):  D", "", "Q?", "A.)  cat",
                                  "C.)  pwd",   "D.)  df",           "", "E",  "F"};
        // Slot 2's flag is 2, and only a flag equal to 1 adds a letter, so the header lists D
        // alone.
        QTest::newRow("only a flag of 1 counts")
            << 99 << choice << four << "020100"
            << "111100"
            << "E"
            << "F" << QStringList{"Incorrect.", "The correct answer(s):  D",
                                  "",           "Q?",
                                  "A.)  cat",   "B.)  ls",
                                  "C.)  pwd",   "D.)  df",
                                  "",           "E",
                                  "F"};
        // All six slots shown and labelled A to F.
        QTest::newRow("six choices") << 99 << choice << QStringList{"1", "2", "3", "4", "5", "6"} << "000001"
                                     << "111111"
                                     << "E"
                                     << "F" << QStringList{"Incorrect.", "The correct answer(s):  F",
                                                           "",           "Q?",
                                                           "A.)  1",     "B.)  2",
                                                           "C.)  3",     "D.)  4",
                                                           "E.)  5",     "F.)  6",
                                                           "",           "E",
                                                           "F"};
        // A result of 0 gives the same "Incorrect." wording as 99.
        QTest::newRow("any result but 1 reads as wrong")
            << 0 << choice << three << "100000"
            << "111000"
            << "E"
            << "F" << QStringList{"Incorrect.", "The correct answer(s):  A",
                                  "",           "Q?",
                                  "A.)  cat",   "B.)  ls",
                                  "C.)  pwd",   "",
                                  "E",          "F"};
        // For fill_in_the_blank, the header is one space and slot 1's text, and no choice lines
        // follow even though two buttons are marked visible. "Q?" is followed by a single blank
        // line before the explanation.
        QTest::newRow("fill-in: first accepted answer, no choice lines")
            << 99 << fill << QStringList{"uname -r", "uname --kernel-release", "", "", "", ""} << "110000"
            << "110000"
            << "E"
            << "F" << QStringList{"Incorrect.", "The correct answer(s): uname -r", "", "Q?", "", "E", "F"};
        // The type "FILL" also gives the fill-in layout. Slot 1's text is shown although no flag
        // is set, where a choice question would show no answer at all.
        QTest::newRow("fill-in shuffled: the answer now in slot 1")
            << 1 << QStringLiteral("FILL")
            << QStringList{"uname --kernel-release", "uname -r", "", "", "", ""} << "000000"
            << "000000"
            << "E"
            << "F"
            << QStringList{"Great Job.", "The answer(s): uname --kernel-release", "", "Q?", "", "E", "F"};
        // With an empty explanation and footnote, the text ends "C.)  pwd\r\n\r\n\r\n": the blank
        // separator line, then the empty explanation and the empty footnote, each after its own
        // break.
        QTest::newRow("empty explanation and footnote: three CR LF at the end")
            << 99 << choice << three << "100000"
            << "111000"
            << ""
            << "" << QStringList{"Incorrect.", "The correct answer(s):  A",
                                 "",           "Q?",
                                 "A.)  cat",   "B.)  ls",
                                 "C.)  pwd",   "",
                                 "",           ""};
        // CR LF inside the explanation splits it into the lines "one" and "two". The footnote
        // always follows a CR LF, so an empty footnote leaves the text ending in one.
        QTest::newRow("explanation's own line breaks kept, empty footnote ends in CR LF")
            << 99 << fill << QStringList{"x", "", "", "", "", ""} << "000000"
            << "000000"
            << "one\r\ntwo"
            << "" << QStringList{"Incorrect.", "The correct answer(s): x", "", "Q?", "", "one", "two", ""};
    }

    void text()
    {
        QFETCH(int, result);
        QFETCH(QString, type);
        QFETCH(QStringList, answers);
        QFETCH(QString, correct);
        QFETCH(QString, visible);
        QFETCH(QString, explanation);
        QFETCH(QString, footnote);
        QFETCH(QStringList, lines);

        // Slot 0 of each array is never set here, so it keeps the record's default value.
        quest_record quest;
        quest.question = QStringLiteral("Q?");
        quest.question_type = type;
        quest.explanation = explanation;
        quest.footnote = footnote;
        // Index 0 of shown is unused and stays false. Only indexes 1 to 6 come from the row.
        std::array<bool, 7> shown{};
        for (std::size_t k = 1; k <= 6; ++k) {
            quest.answer[k] = answers.at(qsizetype(k) - 1);
            // digitValue turns '2' into 2, which the "only a flag of 1 counts" row relies on.
            quest.correct[k] = qint16(correct.at(qsizetype(k) - 1).digitValue());
            shown[k] = visible.at(qsizetype(k) - 1) == u'1';
        }
        const QString text = answer_text(qint16(result), quest, shown);
        // The whole string is compared, so an extra or missing blank line or break fails the row.
        QCOMPARE(text, lines.join(QStringLiteral("\r\n")));
    }
};

// The test creates no widgets, so it needs no GUI application object.
QTEST_GUILESS_MAIN(tst_answer_text)
#include "tst_answer_text.moc"
