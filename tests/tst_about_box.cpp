// The about box: its text, its place, its one instance, its focus rules,
// and how it lives beside the welcome window.

#include "app/about1.h"
#include "app/pick_a_quiz.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "app/welcome.h"
#include "gui_helpers.h"
#include "quiz/display_box.h"
#include "quiz/quest.h"

#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace
{

// The about box as the registry knows it. This is nullptr once a close has removed it, which
// close_box_then_about_rebuilds relies on.
About1 *box()
{
    return window_of<About1>(window_id::about);
}

// Compares the frame, title bar included, with the screen centre, allowing one pixel for the
// rounding of the halving. On a 1920-pixel screen at 0, a 500-pixel frame must start at 710, give
// or take 1.
bool centred(const QWidget *w)
{
    const QRect screen = w->screen()->geometry();
    const QRect frame = w->frameGeometry();
    return std::abs(frame.left() - (screen.left() + (screen.width() - frame.width()) / 2)) <= 1 &&
           std::abs(frame.top() - (screen.top() + (screen.height() - frame.height()) / 2)) <= 1;
}

// Counts only visible About1 top-level windows, so a box hidden by "Close" but still loaded is not
// counted.
int about_boxes()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<About1 *>(w) != nullptr && w->isVisible() ? 1 : 0;
    return n;
}

} // namespace

class tst_about_box : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every test starts from the same known record, so the expected strings in text_data hold.
    void init()
    {
        test_info = test_info_record{};
        test_info.product_name = QStringLiteral("Exam Prep");
        test_info.product_version = QStringLiteral("2.5");
        test_info.test_title = QStringLiteral("Exam Prep 2.5");
        test_info.author_name = QStringLiteral("A. Writer");
        test_info.author_email = QStringLiteral("writer@example.org");
    }
    // Destroying every registered window after each test keeps one test's box from being found by
    // the next through box().
    void cleanup() { window_registry::instance().destroy_all(); }

    // The labels are padded to one width of eleven characters, so the values line up in the
    // fixed-pitch box. Each line ends in CR LF.
    void text_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the author's name, not the address")
            << QStringLiteral("A. Writer")
            << QStringLiteral("Prod Name: Exam Prep\r\nVersion:   2.5\r\nTest Name: Exam Prep 2.5\r\n"
                              "E-mail:    A. Writer\r\n");
        QTest::newRow("empty name: the label alone")
            << QString()
            << QStringLiteral(
                   "Prod Name: Exam Prep\r\nVersion:   2.5\r\nTest Name: Exam Prep 2.5\r\nE-mail:    \r\n");
        QTest::newRow("values go in untrimmed")
            << QStringLiteral(" \"x\"  ")
            << QStringLiteral("Prod Name: Exam Prep\r\nVersion:   2.5\r\nTest Name: Exam Prep 2.5\r\n"
                              "E-mail:     \"x\"  \r\n");
    }

    // The text is checked twice: straight from information_text, and after show_about has put it
    // into Text1 unchanged.
    void text()
    {
        QFETCH(QString, author);
        QFETCH(QString, expected);
        test_info.author_name = author;
        QCOMPARE(About1::information_text(), expected);
        About1::show_about();
        QVERIFY(box());
        QCOMPARE(box()->Text1->text(), expected);
        // Four lines and the empty one after the last CR LF, in a fixed-pitch font.
        QCOMPARE(box()->Text1->toPlainText().split(u'\n').size(), 5);
        QVERIFY(QFontInfo(box()->Text1->font()).fixedPitch());
    }

    // Places and sizes are compared in twips through twips::rect and twips::size. The flags must
    // give a close box but neither a minimise nor a maximise box.
    void design()
    {
        About1::show_about();
        About1 *w = box();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), u"About");
        QCOMPARE(w->size(), twips::size(4680, 3435));
        QVERIFY(centred(w));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w->Text1->geometry(), twips::rect(120, 120, 4335, 2415));
        QCOMPARE(w->Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(w->Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(w->Text1->frameShape(), QFrame::NoFrame);
        QCOMPARE(w->Text2->text(), u"Thanks for Using Our Software!");
        QVERIFY(!w->Text2->hasFrame());
        QCOMPARE(w->Text2->geometry(), twips::rect(120, 2520, 4335, 375));
        QCOMPARE(w->Command1->text(), u"Close");
        QCOMPARE(w->Command1->geometry(), twips::rect(3240, 3000, 1215, 375));
    }

    // A click in Text1's viewport must leave the focus on Command1, so the information box never
    // keeps it.
    void focus()
    {
        About1::show_about();
        About1 *w = box();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QTest::mouseClick(w->Text1->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w->Command1);

        // The greeting line takes and keeps the focus and takes typing.
        QTest::mouseClick(w->Text2, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w->Text2);
        // Keys are sent to the window handle, so they reach whichever widget has the focus; this
        // shows the click really gave Text2 the keyboard.
        QTest::keyClick(w->windowHandle(), Qt::Key_End);
        QTest::keyClicks(w->Text2, QStringLiteral(" Bye"));
        QCOMPARE(w->Text2->text(), u"Thanks for Using Our Software! Bye");
        // Tab from it wraps to the information box, which hands the focus on.
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        // Esc closes nothing.
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        QVERIFY(w->isVisible());

        // Enter on "Close" presses it; what was typed stays while the box is loaded.
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
        QVERIFY(!w->isVisible());
        About1::show_about();
        QCOMPARE(box(), w);
        QCOMPARE(w->Text2->text(), u"Thanks for Using Our Software! Bye");
    }

    // "Close" only hides the box. It stays registered and keeps its moved place. Its text is not
    // rebuilt, even though the name has changed since.
    void close_then_about_keeps_place_and_text()
    {
        About1::show_about();
        QPointer<About1> w = box();
        const QPoint moved = w->pos() + QPoint(50, -30);
        w->move(moved);
        const QString text = w->Text1->text();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(box(), w.data());

        // Changing the name before showing again is what would expose a rebuild, since a rebuilt
        // text would end with the new name.
        test_info.author_name = QStringLiteral("Someone Else");
        About1::show_about();
        QCOMPARE(box(), w.data());
        QVERIFY(w->isVisible());
        QCOMPARE(w->pos(), moved);
        QCOMPARE(w->Text1->text(), text); // not built again
    }

    // The close box unloads: the registry forgets the window at once, and the widget goes at the
    // next deferred-delete pass.
    void close_box_then_about_rebuilds()
    {
        About1::show_about();
        QPointer<About1> w = box();
        w->move(w->pos() + QPoint(50, -30));
        QVERIFY(w->close()); // as the close box does
        QVERIFY(!box());
        // No event loop runs between these steps, so the deferred deletion is forced here to let
        // the QPointer turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);

        test_info.author_name = QStringLiteral("Someone Else");
        About1::show_about();
        QVERIFY(box());
        // The rebuilt box is centred again instead of using the moved place, and its text carries
        // the changed name.
        QVERIFY(centred(box()));
        QVERIFY(box()->Text1->text().endsWith(QStringLiteral("E-mail:    Someone Else\r\n")));
    }

    // The registry keeps a closed window only until it is deleted.
    void closed_boxes_are_let_go()
    {
        // Twenty open-and-close cycles must leave no visible box, and at most one closed window
        // waiting in the registry, so closed boxes do not pile up.
        for (int i = 0; i < 20; ++i) {
            About1::show_about();
            QVERIFY(box()->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(about_boxes(), 0);
        QVERIFY(window_registry::instance().waiting_for_deletion() <= 1);
    }

    void about_brings_a_minimised_box_back()
    {
        Welcome *welcome = Welcome::load();
        QTest::mouseClick(welcome->About, Qt::LeftButton);
        QPointer<About1> w = box();
        QVERIFY(w && w->isVisible());
        const QPoint moved = w->pos() + QPoint(40, 25);
        w->move(moved);
        // Minimised, as a window manager does it, while the welcome window is used.
        w->setWindowState(Qt::WindowMinimized);
        // Activating the welcome window takes activation away from the box. The second "About"
        // must then restore it, raise it and activate it.
        welcome->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(welcome));
        QVERIFY(w->isMinimized());

        QTest::mouseClick(welcome->About, Qt::LeftButton);
        QCOMPARE(box(), w.data());
        QCOMPARE(about_boxes(), 1);
        QVERIFY(!w->isMinimized());
        QVERIFY(w->isVisible());
        // Activation comes from the window system asynchronously, so it is polled rather than
        // checked once.
        QTRY_VERIFY(w->isActiveWindow());
        QCOMPARE(w->pos(), moved);
    }

    // A second show_about reuses the loaded box instead of opening another one.
    void about_twice_one_box()
    {
        About1::show_about();
        About1 *w = box();
        About1::show_about();
        QCOMPARE(box(), w);
        QCOMPARE(about_boxes(), 1);
    }

    // The welcome window's "About", and the welcome window's closings.
    void beside_the_welcome_window_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("start_quiz");
        QTest::addColumn<bool>("stays");
        QTest::newRow("open, welcome closed by the user") << false << false << false;
        QTest::newRow("hidden, welcome closed by the user") << true << false << false;
        QTest::newRow("open, Start the Quiz") << false << true << true;
    }

    // The answerer closes any modal box raised while the welcome window closes or the quiz starts,
    // so none of them blocks the test.
    void beside_the_welcome_window()
    {
        QFETCH(bool, hidden);
        QFETCH(bool, start_quiz);
        QFETCH(bool, stays);
        modal_answerer answerer(this);
        Welcome *welcome = Welcome::load();
        QTest::mouseClick(welcome->About, Qt::LeftButton);
        // The second click must reuse the box the first one opened.
        QTest::mouseClick(welcome->About, Qt::LeftButton);
        QPointer<About1> w = box();
        QVERIFY(w && w->isVisible());
        QCOMPARE(about_boxes(), 1);
        // Its text comes from the bank the welcome window's load filled.
        QVERIFY(w->Text1->text().contains(test_info.test_title));
        // Command1 hides the box without unloading it, which is the hidden case of the rows.
        if (hidden)
            QTest::mouseClick(w->Command1, Qt::LeftButton);

        // The options window's Command1 carries the start through to the quiz window.
        if (start_quiz) {
            QTest::mouseClick(welcome->Start_Quiz, Qt::LeftButton);
            auto *options = window_of<pick_a_quiz>(window_id::options);
            QVERIFY(options);
            QTest::mouseClick(options->Command1, Qt::LeftButton);
            QVERIFY(window_of<quest>(window_id::quiz));
        } else {
            // The user's close ends the program's windows, and the registry reports that.
            QVERIFY(welcome->close()); // as the close box does
            QVERIFY(window_registry::instance().ended());
        }
        // The welcome window is gone in every row; the about box survives only when the quiz has
        // started.
        QVERIFY(!window_registry::instance().find(window_id::welcome));
        QCOMPARE(box() != nullptr, stays);
        if (stays)
            QVERIFY(w->isVisible());
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test, with
// init before it and cleanup after it.
QTEST_MAIN(tst_about_box)
#include "tst_about_box.moc"
