#include "exhibit.h"

#include "app/twips.h"
#include "app/window_registry.h"
#include "display_box.h"
#include "exhibit_file.h"
#include "message_box.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace
{

// A file that exists but cannot be read: say so, and change nothing else.
void report_unreadable(const QString &name, const QString &reason)
{
    message_box(window_registry::instance().find(window_id::quiz), QMessageBox::Warning,
                QStringLiteral("Exhibit"),
                QStringLiteral("The exhibit file \"%1\" cannot be read:\n%2")
                    .arg(QDir::toNativeSeparators(name), reason));
}

} // namespace

Exhibit::Exhibit()
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Exhibit"));
    setFont(design_font(face::sans, 8.25));

    // The controls keep their design places when the window is resized.
    Text1 = new display_box(this);
    Text1->setGeometry(twips::rect(120, 120, 8535, 4095));

    Command1 = new QPushButton(QStringLiteral("close"), this);
    Command1->setGeometry(twips::rect(3600, 4320, 1935, 375));
    Command1->setAutoDefault(true); // Enter presses it while it has the focus; it is not the default

    setTabOrder(Text1, Command1);
    Text1->pass_focus_to(Command1);
    resize(twips::size(8775, 4770));

    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

bool Exhibit::show_file(const QString &name)
{
    if (!exhibit_file_exists(name))
        return false;

    // The whole file in one read, closed again before anything is shown.
    QByteArray bytes;
    {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            report_unreadable(name, file.errorString());
            return false;
        }
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            report_unreadable(name, file.errorString());
            return false;
        }
    }
    const QString text = exhibit_text(bytes);
    bytes.clear();

    window_registry &registry = window_registry::instance();
    auto *window = registry.find_as<Exhibit>(window_id::exhibit);
    if (!window) {
        window = new Exhibit;
        registry.loaded(window_id::exhibit, window);
    }
    window->Text1->set_text(text);
    // Every press centres it again, even after the user has moved it: before
    // it shows, so that a new window opens there, and once more shown (the
    // frame, when the window manager adds it, is counted then). A minimised
    // window comes back.
    center_form(window);
    show_in_front(window);
    center_form(window);
    window->Command1->setFocus(Qt::OtherFocusReason);
    return true;
}

void Exhibit::closeEvent(QCloseEvent *event)
{
    event->accept();
    window_registry::instance().closing(window_id::exhibit);
}
