// A seeded random walk through the whole program: clicks on any visible
// button or choice, typing, Space, Tab, Enter and Alt+N, pastes (Ctrl+V,
// Shift+Insert, middle click) from a clipboard nobody owns, quick double
// presses and clicks, close boxes, and every modal box answered. After each action the quiz counters, the score text
// and the windows that are still loaded must agree with each other. When
// the program ends it is started again.
//
// A failure names its seed and step; PRACTEST_SEED=<seed> replays one seed.

#include "app/about1.h"
#include "app/pick_a_quiz.h"
#include "app/shared_state.h"
#include "app/start_up.h"
#include "app/welcome.h"
#include "gui_helpers.h"
#include "quiz/diagram.h"
#include "quiz/exhibit.h"
#include "quiz/quest.h"
#include "quiz/theanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int actions_per_seed = 320;
const quint32 default_seeds[] = {1, 2, 3, 5, 8, 13, 21};

window_registry &registry()
{
    return window_registry::instance();
}

bool loaded(window_id id)
{
    return registry().find(id) != nullptr;
}

const window_id all_windows[] = {window_id::welcome, window_id::options, window_id::quiz, window_id::answer,
                                 window_id::exhibit, window_id::diagram, window_id::about};

} // namespace

class tst_random_run : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString old_dir_;
    QRandomGenerator rng_;
    QPointer<QWidget> last_welcome_;
    QString where_;
    std::array<int, 7> reached_{}; // actions after which each window was loaded

    // The bank names no exhibit: give some questions one (and a second
    // diagram) each time the welcome window's load has refilled the bank.
    void after_bank_fill()
    {
        QWidget *welcome = registry().find(window_id::welcome);
        if (!welcome || welcome == last_welcome_)
            return;
        last_welcome_ = welcome;
        for (int n = 1; n <= 204; n += 3) {
            quest_table[std::size_t(n)].exhibit_file[1] = QStringLiteral("exhibit.txt");
            quest_table[std::size_t(n)].exhibit_file[2] = QStringLiteral("missing.txt");
            quest_table[std::size_t(n)].diagram_file[2] = QStringLiteral("77.gif");
        }
    }

    QList<QWidget *> shown_windows() const
    {
        QList<QWidget *> v;
        for (window_id id : all_windows) {
            QWidget *w = registry().find(id);
            if (w && w->isVisible())
                v.append(w);
        }
        return v;
    }

    QWidget *pick(const QList<QWidget *> &list)
    {
        return list.isEmpty() ? nullptr : list.at(int(rng_.bounded(quint32(list.size()))));
    }

    QString act()
    {
        const QList<QWidget *> windows = shown_windows();
        QWidget *window = pick(windows);
        if (!window)
            return QStringLiteral("nothing shown");
        const quint32 kind = rng_.bounded(100u);
        if (kind < 66) {
            QList<QWidget *> buttons;
            for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
                if (b->isVisible() && b->isEnabled())
                    buttons.append(b);
            }
            QPointer<QAbstractButton> b = static_cast<QAbstractButton *>(pick(buttons));
            if (!b)
                return QStringLiteral("no button");
            // Now and then a quick second click, before the first click's
            // effects have settled.
            const bool twice = rng_.bounded(8u) == 0;
            const QString what = (twice ? QStringLiteral("double click %1") : QStringLiteral("click %1")).arg(b->text());
            QTest::mouseClick(b, Qt::LeftButton);
            if (twice && b)
                QTest::mouseClick(b, Qt::LeftButton);
            return what;
        }
        if (kind < 76) {
            if (auto *q = qobject_cast<quest *>(window); q && q->abox[1]->isVisible()
                                                          && !q->abox[1]->isReadOnly()) {
                const QString text = rng_.bounded(2u) ? current_quest.answer[1] : QStringLiteral("nope");
                q->abox[1]->setFocus();
                QTest::keyClicks(q->abox[1], text);
                return QStringLiteral("type %1").arg(text);
            }
            return QStringLiteral("no typing box");
        }
        if (kind < 82) {
            // A paste into a text box: the key goes wherever the focus ends up.
            QList<QWidget *> boxes;
            for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>()) {
                if (box->isVisible())
                    boxes.append(box);
            }
            auto *box = static_cast<QPlainTextEdit *>(pick(boxes));
            if (!box)
                return QStringLiteral("no text box");
            const quint32 how = rng_.bounded(3u);
            if (how == 0) {
                QTest::mouseClick(box->viewport(), Qt::MiddleButton);
                return QStringLiteral("middle click in a text box");
            }
            window->activateWindow();
            box->setFocus();
            QWidget *focus = window->focusWidget() ? window->focusWidget() : box;
            if (how == 1)
                QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(focus, Qt::Key_Insert, Qt::ShiftModifier);
            return (how == 1 ? QStringLiteral("Ctrl+V on %1") : QStringLiteral("Shift+Insert on %1"))
                .arg(focus->metaObject()->className());
        }
        if (kind < 97) {
            window->activateWindow();
            // The key goes where the window system sends it: the focused
            // widget of the window that has the keyboard.
            QPointer<QWidget> focus = QApplication::focusWidget();
            if (!focus || focus->window() != window)
                focus = window->focusWidget() ? window->focusWidget() : window;
            // Alt+N too: its button is pressed a moment later, from a timer.
            static const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {
                {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_Tab, Qt::NoModifier},
                {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_N, Qt::AltModifier},
                {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
            const auto [key, modifier] = keys[rng_.bounded(quint32(std::size(keys)))];
            const QString what = QStringLiteral("key %1 on %2").arg(int(key)).arg(focus->metaObject()->className());
            QTest::keyClick(focus, key, modifier);
            // A quick second press goes to the same window, even if the first
            // press has hidden it: the new window has not the keyboard yet.
            if (kind >= 91 && focus) {
                QPointer<QWidget> again = focus->window()->focusWidget();
                QTest::keyClick(again ? again.data() : focus.data(), key, modifier);
                return what + QStringLiteral(", twice");
            }
            return what;
        }
        const QString what = QStringLiteral("close box of %1").arg(window->metaObject()->className());
        window->close();
        return what;
    }

    void check_invariants()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (window_id id : all_windows)
            reached_[std::size_t(id)] += loaded(id);
        const bool welcome = loaded(window_id::welcome), options = loaded(window_id::options),
                   quiz = loaded(window_id::quiz);
        QVERIFY2(!loaded(window_id::answer), qPrintable(where_ + QStringLiteral(": the answer window outlived its showing")));
        QVERIFY2(!(welcome && quiz), qPrintable(where_ + QStringLiteral(": welcome and quiz windows both loaded")));
        if (options)
            QVERIFY2(welcome || quiz, qPrintable(where_ + QStringLiteral(": options window left alone")));
        if (loaded(window_id::exhibit) || loaded(window_id::diagram))
            QVERIFY2(welcome || quiz, qPrintable(where_ + QStringLiteral(": exhibit or diagram window left alone")));
        if (loaded(window_id::about))
            QVERIFY2(welcome || options || quiz, qPrintable(where_ + QStringLiteral(": about box left alone")));
        if (registry().ended())
            QVERIFY2(!registry().any_loaded(), qPrintable(where_ + QStringLiteral(": ended with windows loaded")));
        // Nothing of ours is shown that the registry does not own.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (qobject_cast<Welcome *>(w) || qobject_cast<pick_a_quiz *>(w) || qobject_cast<quest *>(w)
                || qobject_cast<theanswer *>(w) || qobject_cast<Exhibit *>(w) || qobject_cast<Diagram *>(w)
                || qobject_cast<About1 *>(w)) {
                bool owned = false;
                for (window_id id : all_windows)
                    owned |= registry().find(id) == w;
                QVERIFY2(owned, qPrintable(where_ + QStringLiteral(": a closed window is still shown")));
            }
        }
        if (auto *q = window_of<quest>(window_id::quiz)) {
            QVERIFY2(0 <= right_count && right_count <= question_position && question_position <= quiz_length,
                     qPrintable(where_ + QStringLiteral(": counters out of order")));
            if (!q->score->text().isEmpty()) {
                const int judged = question_position - 1;
                QVERIFY2(q->score->text() == number_text(right_count) + u'/' + number_text(judged),
                         qPrintable(where_ + QStringLiteral(": score text ") + q->score->text()));
                QVERIFY2(q->Percent_Right->text() == number_text(quiz_logic::percent(right_count, judged)) + u'%',
                         qPrintable(where_ + QStringLiteral(": percentage text")));
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        old_dir_ = QDir::currentPath();
        QFile exhibit(dir_.filePath(QStringLiteral("exhibit.txt")));
        QVERIFY(exhibit.open(QIODevice::WriteOnly));
        exhibit.write("line one\r\nline two\rline three\nstill three\r\n");
        exhibit.close();
        for (const char *name : {"77.gif", "196.gif"}) {
            const QString source = QStringLiteral(PRACTEST_ASSETS "/") + QLatin1String(name);
            if (QFile::exists(source))
                QVERIFY(QFile::copy(source, dir_.filePath(QLatin1String(name))));
        }
        QVERIFY(QDir::setCurrent(dir_.path()));
        // Nobody owns the clipboard: the window system hands over an empty MIME object.
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
    }
    void cleanupTestCase() { QDir::setCurrent(old_dir_); }

    void walk_data()
    {
        QTest::addColumn<quint32>("seed");
        const QByteArray chosen = qgetenv("PRACTEST_SEED");
        if (!chosen.isEmpty()) {
            QTest::newRow(chosen.constData()) << chosen.toUInt();
            return;
        }
        for (quint32 seed : default_seeds)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void walk()
    {
        QFETCH(quint32, seed);
        rng_.seed(seed);
        modal_answerer answerer(this);
        answerer.on_other = [this](QWidget *w) {
            // The answer window: its "Close" or its close box.
            auto *a = qobject_cast<theanswer *>(w);
            if (a && rng_.bounded(2u))
                QTest::mouseClick(a->Closeb, Qt::LeftButton);
            else
                w->close();
        };
        registry().destroy_all();
        start_program();
        int restarts = 0;
        for (int step = 1; step <= actions_per_seed; ++step) {
            after_bank_fill();
            where_ = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
            const QString what = act();
            where_ += QStringLiteral(" (") + what + u')';
            check_invariants();
            if (QTest::currentTestFailed())
                return;
            if (registry().ended()) {
                registry().destroy_all();
                start_program();
                ++restarts;
            }
        }
        registry().destroy_all();
        qInfo("seed %u: %d actions, %d restarts, %d message boxes, %d answer windows", seed,
              actions_per_seed, restarts, int(answerer.boxes.size()), answerer.others);
        reached_[std::size_t(window_id::answer)] += answerer.others;
    }

    // The walk is only worth its time if it gets everywhere.
    void walk_reached_every_window()
    {
        if (!qgetenv("PRACTEST_SEED").isEmpty())
            QSKIP("a single seed is being replayed");
        for (window_id id : all_windows)
            QVERIFY2(reached_[std::size_t(id)] > 0, qPrintable(QString::number(int(id))));
        qInfo("actions with the window loaded: welcome %d, options %d, quiz %d, answer %d (shown), "
              "exhibit %d, diagram %d, about %d",
              reached_[0], reached_[1], reached_[2], reached_[3], reached_[4], reached_[5], reached_[6]);
    }
};

QTEST_MAIN(tst_random_run)
#include "tst_random_run.moc"
