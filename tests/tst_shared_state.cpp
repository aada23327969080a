// The shared records, the blank and kind rules, number texts, the quiz
// length and the centring arithmetic.

#include "app/shared_state.h"

#include <QTest>

class tst_shared_state : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks that copying a record gives the copy its own answers, flags and question text:
    // swapping and writing a letter in the copy leaves the source's values as they were.
    void copy_shares_nothing()
    {
        quest_record source;
        source.question = QStringLiteral("q");
        source.answer[1] = QStringLiteral("one");
        source.answer[2] = QStringLiteral("two");
        source.correct[2] = 1;
        quest_record copy = source;
        std::swap(copy.answer[1], copy.answer[2]);
        std::swap(copy.correct[1], copy.correct[2]);
        copy.question[0] = u'Q';
        QCOMPARE(source.answer[1], u"one");
        QCOMPARE(source.correct[2], qint16(1));
        QCOMPARE(source.question, u"q");
        QCOMPARE(copy.answer[1], u"two");
    }

    // The last table entry is never filled, so every text in it is blank and every correct flag is
    // 0, including index 0 of each array.
    void unfilled_entry_is_empty()
    {
        const quest_record &r = quest_table[quest_table_last];
        QVERIFY(r.question.isEmpty() && r.explanation.isEmpty() && is_blank(r.clue));
        for (std::size_t k = 0; k <= 6; ++k) {
            QVERIFY(is_blank(r.answer[k]));
            QCOMPARE(r.correct[k], qint16(0));
        }
        for (std::size_t k = 0; k <= 3; ++k)
            QVERIFY(is_blank(r.diagram_file[k]) && is_blank(r.exhibit_file[k]));
    }

    void blank_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << QString() << true << QString();
        QTest::newRow("spaces") << u"   "_qs << true << QString();
        // Only the plain space counts as blank or gets trimmed: tab, line breaks and the no-break
        // space stay, so " \r\n " trims to "\r\n".
        QTest::newRow("tab") << u"\t"_qs << false << u"\t"_qs;
        QTest::newRow("line break") << u" \r\n "_qs << false << u"\r\n"_qs;
        QTest::newRow("no-break space") << u"\u00a0"_qs << false << u"\u00a0"_qs;
        QTest::newRow("outer spaces") << u"  ls -a "_qs << false << u"ls -a"_qs;
    }
    void blank()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QFETCH(QString, trimmed);
        QCOMPARE(is_blank(text), blank);
        QCOMPARE(trim_spaces(text), trimmed);
    }

    void kind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("fill_in");
        // A type is fill-in when its first four letters are "fill" in any case: "fIlLx" passes,
        // but "fil" is too short and " fill" starts with a space.
        QTest::newRow("fill") << u"fill_in_the_blank"_qs << true;
        QTest::newRow("upper") << u"FILL"_qs << true;
        QTest::newRow("mixed") << u"fIlLx"_qs << true;
        QTest::newRow("single") << u"single_answer"_qs << false;
        QTest::newRow("multi") << u"multi_answer"_qs << false;
        QTest::newRow("short") << u"fil"_qs << false;
        QTest::newRow("leading blank") << u" fill"_qs << false;
        QTest::newRow("empty") << QString() << false;
    }
    void kind()
    {
        QFETCH(QString, type);
        QFETCH(bool, fill_in);
        QCOMPARE(is_fill_in(type), fill_in);
    }

    void number_and_length()
    {
        // Numbers other than negatives get a leading space where the sign would go: 5 gives " 5"
        // and -3 gives "-3".
        QCOMPARE(number_text(5), u" 5");
        QCOMPARE(number_text(0), u" 0");
        QCOMPARE(number_text(100), u" 100");
        QCOMPARE(number_text(-3), u"-3");
        // The length is the bank size divided by four, rounded down: 207 / 4 = 51.75 gives 51 and
        // 3 gives 0.
        QCOMPARE(quiz_length_for(204), qint16(51));
        QCOMPARE(quiz_length_for(207), qint16(51));
        QCOMPARE(quiz_length_for(208), qint16(52));
        QCOMPARE(quiz_length_for(3), qint16(0));
        QCOMPARE(quiz_length_for(0), qint16(0));
    }

    void center_data()
    {
        QTest::addColumn<float>("screen_w");
        QTest::addColumn<float>("window_w");
        QTest::addColumn<float>("offset");
        QTest::addColumn<float>("left");
        // The left edge is half the spare width less the offset: (15360 - 9435) / 2 = 2962.5, and
        // (15360 - 9360) / 2 - 100 = 2900. A window wider than the screen gives a negative left
        // edge.
        QTest::newRow("even") << 15360.0f << 9435.0f << 0.0f << 2962.5f;
        QTest::newRow("odd difference ends in .5") << 15360.0f << 9195.0f << 0.0f << 3082.5f;
        QTest::newRow("wider than the screen") << 4800.0f << 9435.0f << 0.0f << -2317.5f;
        QTest::newRow("offset") << 15360.0f << 9360.0f << 100.0f << 2900.0f;
    }
    void center()
    {
        QFETCH(float, screen_w);
        QFETCH(float, window_w);
        QFETCH(float, offset);
        QFETCH(float, left);
        const form_place p = center_place(screen_w, 11520.0f, window_w, 6345.0f, offset, offset);
        QCOMPARE(p.left, left);
        // The top follows the same rule with the fixed heights: (11520 - 6345) / 2 = 2587.5, less
        // the offset.
        QCOMPARE(p.top, 2587.5f - offset);
    }
};

// No widget is created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_shared_state)
#include "tst_shared_state.moc"
