// The answer window as the quiz window shows it: modal, centred, the focus
// on "Close", and gone again however the showing ended.

#include "app/shared_state.h"
#include "app/twips.h"
#include "gui_helpers.h"
#include "quiz/answer_text.h"
#include "quiz/display_box.h"
#include "quiz/quest.h"
#include "quiz/theanswer.h"
#include "quiz/toggle_button.h"

#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QWindow>

class tst_answer_window : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { window_registry::instance().destroy_all(); }

    void showing_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("Close clicked") << QStringLiteral("click");
        QTest::newRow("Enter on Close") << QStringLiteral("enter");
        QTest::newRow("Space on Close") << QStringLiteral("space");
        QTest::newRow("close box") << QStringLiteral("close box");
    }

    void showing()
    {
        QFETCH(QString, ending);
        quest *q = quest::load();
        q->show();
        current_quest = quest_record{};
        current_quest.question = QStringLiteral("Which command lists files?");
        current_quest.question_type = QStringLiteral("single_answer");
        current_quest.answer[1] = QStringLiteral("cat");
        current_quest.answer[2] = QStringLiteral("ls");
        current_quest.answer[3] = QStringLiteral("pwd");
        current_quest.correct[2] = 1;
        current_quest.explanation = QStringLiteral("ls lists a directory.");
        q->lay_out(false);
        answer_result = 99;
        const QString expected =
            answer_text(99, current_quest, {false, true, true, true, false, false, false});

        QPointer<theanswer> seen;
        bool handled = false;
        bool checked = false;
        modal_answerer answerer(this);
        answerer.on_other = [&](QWidget *modal) {
            if (handled)
                return;
            handled = true;
            QPointer<theanswer> w = qobject_cast<theanswer *>(modal);
            // A failed check must not leave the modal showing running.
            const auto end_anyway = qScopeGuard([&w] {
                if (w && w->isVisible())
                    w->hide();
            });
            QVERIFY(w);
            seen = w;
            QCOMPARE(window_of<theanswer>(window_id::answer), w);
            QCOMPARE(w->windowModality(), Qt::ApplicationModal);
            QCOMPARE(w->windowTitle(), u"The Answer");
            // It belongs to the quiz window: Qt tells the window system so
            // only for a dialog. The frame stays an ordinary window's.
            QCOMPARE(w->windowType(), Qt::Dialog);
            QCOMPARE(w->windowHandle()->transientParent(), q->windowHandle());
            QVERIFY(w->windowFlags().testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
            QCOMPARE(w->Text1->text(), expected);
            QCOMPARE(w->size(), twips::size(8700, 5880));
            QCOMPARE(w->Text1->geometry(), twips::rect(240, 0, 8175, 5055));
            QCOMPARE(w->Closeb->geometry(), twips::rect(6240, 5400, 1935, 375));
            const QRect screen = w->screen()->geometry();
            const QRect frame = w->frameGeometry();
            QVERIFY(std::abs(frame.center().x() - screen.center().x()) <= 1);
            QVERIFY(std::abs(frame.center().y() - screen.center().y()) <= 1);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(QApplication::focusWidget(), w->Closeb);

            // The box never keeps the focus, and Esc does nothing.
            QTest::mouseClick(w->Text1->viewport(), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), w->Closeb);
            QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->Closeb);
            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            QVERIFY(w->isVisible());
            QCOMPARE(window_of<theanswer>(window_id::answer), w);
            // The quiz window takes no input meanwhile.
            QCOMPARE(QApplication::activeModalWidget(), w);
            checked = true;

            if (ending == QLatin1String("click"))
                QTest::mouseClick(w->Closeb, Qt::LeftButton);
            else if (ending == QLatin1String("enter"))
                QTest::keyClick(w->windowHandle(), Qt::Key_Return);
            else if (ending == QLatin1String("space"))
                QTest::keyClick(w->windowHandle(), Qt::Key_Space);
            else
                QVERIFY(w->close()); // as the close box does
        };

        q->show_answer();
        QVERIFY(checked);
        QCOMPARE(answerer.others, 1);
        // Unloaded, whichever way it ended, and the focus back on "&NEXT ->".
        QVERIFY(!window_registry::instance().find(window_id::answer));
        QVERIFY(!seen || !seen->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!seen);
        QCOMPARE(q->focusWidget(), q->NextButton);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void fresh_window_each_time()
    {
        // Every showing starts from the design values: what was typed into
        // the box the last time is gone.
        QStringList texts;
        modal_answerer answerer(this);
        answerer.on_other = [&](QWidget *modal) {
            modal->hide();
            auto *w = qobject_cast<theanswer *>(modal);
            QVERIFY(w);
            texts << w->Text1->toPlainText();
            w->Text1->setPlainText(QStringLiteral("typed"));
        };
        theanswer::run(QStringLiteral("one\r\ntwo"));
        theanswer::run(QStringLiteral("three"));
        QCOMPARE(texts, (QStringList{QStringLiteral("one\ntwo"), QStringLiteral("three")}));
    }
};

QTEST_MAIN(tst_answer_window)
#include "tst_answer_window.moc"
