#include "window_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace {

// Return and Enter press the focused button (and a dialog's default one),
// Space and Select the focused button.
bool presses_a_button(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

// Whether the receiver types the key itself: an editable text box. A
// single-line box types Space but only passes Return and Enter on.
bool types_the_key(const QObject *receiver, int key)
{
    if (auto *box = qobject_cast<const QPlainTextEdit *>(receiver))
        return !box->isReadOnly();
    if (auto *box = qobject_cast<const QTextEdit *>(receiver))
        return !box->isReadOnly();
    if (auto *line = qobject_cast<const QLineEdit *>(receiver))
        return !line->isReadOnly() && key == Qt::Key_Space;
    return false;
}

// Input that a button of the program must not take, dropped for every
// window at once:
//  - A click or key that reaches a window no longer shown does nothing. The
//    window system sends keys to the window that had the keyboard, so a
//    quick second press of "I Agree" arrives after the first has hidden the
//    welcome window: without this it would load the options window twice.
//    Unloading hides a window, so a window on its way out is covered as well.
//  - A held key is one press. The window system repeats a held key, and a
//    button clicks on every Return or Enter that reaches it, repeated or
//    not: a Return held on "I Agree" would go on to start the quiz and judge
//    question after question unseen. A repeated key that would press a
//    button, directly or as an access key (Alt+N), is dropped; the text
//    boxes keep their repeats.
class input_guard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Comes just before the access key it may set off, which does not
            // tell whether it repeats.
            shortcut_repeated_ = repeated(static_cast<QKeyEvent *>(event));
            return false;
        case QEvent::Shortcut:
            if (std::exchange(shortcut_repeated_, false))
                return true;
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Seen first by the window system's window, then by the widget with the keyboard.
            if (receiver->isWidgetType() && presses_a_button(key->key()) && repeated(key) &&
                !types_the_key(receiver, key->key()))
                return true;
            break;
        }
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            released_key_ = key->key();
            released_at_ = key->timestamp();
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        return receiver->isWidgetType() && !static_cast<QWidget *>(receiver)->window()->isVisible();
    }

private:
    // A repeating key comes as a release and a press at the same moment. Qt
    // marks the pair as a repeat only when both have arrived together, so a
    // press at the very moment the same key was released is taken for a
    // repeat as well. (Events made up by a program may carry no time at all.)
    bool repeated(const QKeyEvent *key) const
    {
        return key->isAutoRepeat() ||
               (key->timestamp() != 0 && key->key() == released_key_ && key->timestamp() == released_at_);
    }

    bool shortcut_repeated_ = false;
    int released_key_ = 0;
    quint64 released_at_ = 0;
};

void guard_input()
{
    static QPointer<input_guard> guard;
    QCoreApplication *app = QCoreApplication::instance();
    if (guard || !app)
        return;
    guard = new input_guard(app);
    app->installEventFilter(guard);
}

struct counter_guard {
    explicit counter_guard(int &c) : c_(c) { ++c_; }
    ~counter_guard() { --c_; }
    counter_guard(const counter_guard &) = delete;
    counter_guard &operator=(const counter_guard &) = delete;
    int &c_;
};

std::size_t slot(window_id id)
{
    return static_cast<std::size_t>(id);
}

} // namespace

window_registry &window_registry::instance()
{
    static window_registry registry;
    return registry;
}

QWidget *window_registry::find(window_id id) const
{
    return windows_[slot(id)].data();
}

bool window_registry::any_loaded() const
{
    for (const auto &w : windows_) {
        if (w)
            return true;
    }
    return false;
}

void window_registry::loaded(window_id id, QWidget *window)
{
    Q_ASSERT(!windows_[slot(id)]);
    guard_input();
    windows_[slot(id)] = window;
    ended_ = false;
}

void window_registry::close_by_program(window_id id)
{
    if (QWidget *w = find(id)) {
        counter_guard guard(program_closes_);
        w->close();
    }
}

void window_registry::close_welcome_for_quiz()
{
    starting_quiz_ = true;
    close_by_program(window_id::welcome);
    starting_quiz_ = false;
}

void window_registry::closing(window_id id)
{
    if (!find(id))
        return;
    const bool by_user = program_closes_ == 0;
    switch (id) {
    case window_id::welcome:
        // Its unload handler. When "Start the Quiz" closes it the options
        // window goes on starting the quiz and an open about box stays; every
        // other closing of the welcome window ends the program.
        close_by_program(window_id::quiz);
        if (!starting_quiz_)
            close_by_program(window_id::options);
        close_by_program(window_id::exhibit);
        close_by_program(window_id::diagram);
        if (!starting_quiz_)
            close_by_program(window_id::about);
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        break;
    case window_id::options:
        // The user's closing of the options window closes the welcome
        // window, which ends the program; the program's closing closes nothing else.
        if (by_user) {
            unload(id);
            close_by_program(window_id::welcome);
        }
        break;
    case window_id::quiz:
        // It always takes the options window along; the user's closing takes everything.
        close_by_program(window_id::options);
        if (by_user) {
            close_by_program(window_id::exhibit);
            close_by_program(window_id::diagram);
            close_by_program(window_id::about);
            close_by_program(window_id::welcome);
        }
        break;
    case window_id::answer:
    case window_id::exhibit:
    case window_id::diagram:
    case window_id::about:
        break;
    }
    unload(id);
    check_end();
}

void window_registry::unload(window_id id)
{
    QPointer<QWidget> &w = windows_[slot(id)];
    if (!w)
        return;
    w->hide();
    w->deleteLater();
    std::erase_if(unloading_, [](const QPointer<QWidget> &gone) { return gone.isNull(); });
    unloading_.push_back(w);
    w.clear();
}

void window_registry::check_end()
{
    if (any_loaded() || ended_)
        return;
    ended_ = true;
    if (quit_when_ended_)
        QCoreApplication::exit(0);
}

void window_registry::end_program()
{
    for (std::size_t i = 0; i < windows_.size(); ++i)
        unload(static_cast<window_id>(i));
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    check_end();
}

void window_registry::destroy_all()
{
    for (auto &w : windows_) {
        if (w)
            unloading_.push_back(w);
        w.clear();
    }
    for (auto &w : unloading_)
        delete w.data();
    unloading_.clear();
    program_closes_ = 0;
    starting_quiz_ = false;
    ended_ = false;
}
