#include "theanswer.h"

#include "app/twips.h"
#include "app/window_registry.h"
#include "display_box.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

theanswer::theanswer()
{
    setAttribute(Qt::WA_QuitOnClose, false);
    // A dialog, so the window system hears that it belongs to the quiz
    // window, with the frame of an ordinary window: sizable, with the
    // minimise, maximise and close boxes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("The Answer"));
    setFont(design_font(face::sans, 8.25));

    // The controls keep their design places when the window is resized.
    Text1 = new display_box(this);
    Text1->setGeometry(twips::rect(240, 0, 8175, 5055));
    Text1->setFont(design_font(face::mono, 9));

    Closeb = new QPushButton(QStringLiteral("Close"), this);
    Closeb->setGeometry(twips::rect(6240, 5400, 1935, 375));
    Closeb->setFont(design_font(face::sans, 8.25));
    Closeb->setAutoDefault(true); // Enter presses it while it has the focus; it is not the default

    setTabOrder(Closeb, Text1);
    Text1->pass_focus_to(Closeb);
    resize(twips::size(8700, 5880));

    connect(Closeb, &QPushButton::clicked, this, &QWidget::hide);
}

void theanswer::run(const QString &text)
{
    window_registry &registry = window_registry::instance();
    // The close box unloads the window while the showing runs, and its
    // deletion may come before the loop below returns: only the guarded
    // pointer is used from here on.
    const QPointer<theanswer> window = new theanswer;
    registry.loaded(window_id::answer, window);
    window->Text1->set_text(text);
    center_form(window);
    window->setWindowModality(Qt::ApplicationModal);
    // It belongs above the quiz window: tell the window manager so.
    if (QWidget *quiz = registry.find(window_id::quiz)) {
        window->winId();
        if (quiz->windowHandle())
            window->windowHandle()->setTransientParent(quiz->windowHandle());
    }
    window->Closeb->setFocus(Qt::OtherFocusReason);

    QEventLoop loop;
    connect(window, &theanswer::showing_ended, &loop, &QEventLoop::quit);
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    // Once more, shown; the frame, when the window manager adds it, is counted then.
    center_form(window);
    window->activateWindow();
    if (window && window->isVisible())
        loop.exec();

    // After "Close" the window is still loaded; after the close box it is gone already.
    if (window && registry.find(window_id::answer) == window)
        registry.close_by_program(window_id::answer);
}

void theanswer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The window system's own hiding (minimising) ends nothing.
    if (!event->spontaneous())
        Q_EMIT showing_ended();
}

void theanswer::closeEvent(QCloseEvent *event)
{
    event->accept();
    window_registry::instance().closing(window_id::answer);
}
