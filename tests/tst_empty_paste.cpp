// A paste of nothing into any text box of any window does nothing. When no
// program owns the clipboard, the window system hands the box an empty MIME
// object; a missing one reaches the box's check for a drop or a paste.

#include "app/about1.h"
#include "app/pick_a_quiz.h"
#include "app/start_up.h"
#include "app/welcome.h"
#include "gui_helpers.h"
#include "quiz/exhibit.h"
#include "quiz/theanswer.h"

#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The box's own insert path, which paste, middle click and drop all take.
struct insert_path : QPlainTextEdit {
    using QPlainTextEdit::canInsertFromMimeData;
    using QPlainTextEdit::insertFromMimeData;
};

void empty_clipboard()
{
    // The clipboard takes ownership of this MIME object, which carries no format at all.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
}

// Every text box of the window: handed a missing and an empty MIME object,
// and pasted into from an empty clipboard with either paste key; nothing
// changes. An editable box still takes a real paste.
void check_boxes(QWidget *window)
{
    // findChildren searches recursively, so boxes inside frames and other containers are found
    // too.
    const QList<QPlainTextEdit *> boxes = window->findChildren<QPlainTextEdit *>();
    // A row whose window had no box would check nothing, so an empty list fails.
    QVERIFY(!boxes.isEmpty());
    for (QPlainTextEdit *box : boxes) {
        // Names the window and the box's index for failure messages.
        const QString name = QStringLiteral("%1, box %2").arg(window->windowTitle()).arg(boxes.indexOf(box));
        const QString before = box->toPlainText();
        QMimeData empty;
        // insert_path's using-declarations make these protected members public, and the member
        // pointers then call them on any QPlainTextEdit. A null object and an empty one must both
        // be refused.
        QVERIFY2(!(box->*(&insert_path::canInsertFromMimeData))(nullptr), qPrintable(name));
        QVERIFY2(!(box->*(&insert_path::canInsertFromMimeData))(&empty), qPrintable(name));
        (box->*(&insert_path::insertFromMimeData))(nullptr);
        (box->*(&insert_path::insertFromMimeData))(&empty);
        // This holds data only in a non-text format. Like the calls above, it must leave the text
        // unchanged, which is checked against before after the key presses.
        QMimeData picture_only;
        picture_only.setData(QStringLiteral("image/png"), QByteArrayLiteral("\x89PNG"));
        (box->*(&insert_path::insertFromMimeData))(&picture_only);

        empty_clipboard();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Ctrl+V and Shift+Insert are both paste keys, and each is tried with the clipboard empty.
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(box->toPlainText(), before);

        // Only an editable box is expected to take a real paste. The check uses contains because
        // the paste goes in at the cursor, among the existing text.
        if (!box->isReadOnly()) {
            QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(box->toPlainText().contains(QStringLiteral("pasted")), qPrintable(name));
            QGuiApplication::clipboard()->setText(QStringLiteral("again"));
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            QVERIFY2(box->toPlainText().contains(QStringLiteral("again")), qPrintable(name));
        }
    }
}

} // namespace

class tst_empty_paste : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private Q_SLOTS:
    // This runs after every row. It destroys all windows so the next start_program starts afresh,
    // and it empties the clipboard.
    void cleanup()
    {
        window_registry::instance().destroy_all();
        QGuiApplication::clipboard()->clear();
    }

    void every_box_data()
    {
        // Stored as an int, a type QTest columns take as is, and cast back to window_id in the
        // switch.
        QTest::addColumn<int>("window"); // a window_id
        QTest::newRow("welcome: the agreement") << int(window_id::welcome);
        QTest::newRow("quiz: question, answer and typing boxes") << int(window_id::quiz);
        QTest::newRow("answer window") << int(window_id::answer);
        QTest::newRow("exhibit") << int(window_id::exhibit);
        QTest::newRow("about box") << int(window_id::about);
    }
    void every_box()
    {
        QFETCH(int, window);
        start_program();
        auto *welcome = window_of<Welcome>(window_id::welcome);
        QVERIFY(welcome);
        switch (window_id(window)) {
        case window_id::welcome:
            check_boxes(welcome);
            break;
        case window_id::quiz: {
            // Start_Quiz opens the options window, and that window's Command1 opens the quiz.
            QTest::mouseClick(welcome->Start_Quiz, Qt::LeftButton);
            auto *options = window_of<pick_a_quiz>(window_id::options);
            QVERIFY(options);
            QTest::mouseClick(options->Command1, Qt::LeftButton);
            QWidget *quiz = window_of<QWidget>(window_id::quiz);
            QVERIFY(quiz && quiz->isVisible());
            check_boxes(quiz);
            break;
        }
        case window_id::answer: {
            bool checked = false;
            // The zero timer runs the check from inside the event loop that theanswer::run turns.
            // Closing the window lets run return, and checked shows that the check ran.
            QTimer::singleShot(0, this, [&checked] {
                if (QWidget *answer = window_of<QWidget>(window_id::answer)) {
                    check_boxes(answer);
                    checked = true;
                    answer->close();
                }
            });
            theanswer::run(QStringLiteral("The answer\r\n"));
            QVERIFY(checked);
            break;
        }
        case window_id::exhibit: {
            QVERIFY(dir_.isValid());
            QFile file(dir_.filePath(QStringLiteral("exhibit.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The exhibit file is written with a CR LF line end.
            file.write("an exhibit\r\n");
            file.close();
            Exhibit::show_file(file.fileName());
            QWidget *exhibit = window_of<QWidget>(window_id::exhibit);
            QVERIFY(exhibit);
            check_boxes(exhibit);
            break;
        }
        case window_id::about:
            About1::show_about();
            QVERIFY(window_of<QWidget>(window_id::about));
            check_boxes(window_of<QWidget>(window_id::about));
            break;
        default:
            // Catches a row whose window this switch does not handle.
            QFAIL("a window without text boxes");
        }
    }
};

QTEST_MAIN(tst_empty_paste)
#include "tst_empty_paste.moc"
