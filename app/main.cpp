#include "start_up.h"
#include "window_registry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program runs while any of its windows is loaded, shown or hidden;
    // the registry, not Qt's last-visible-window rule, decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    window_registry::instance().set_quit_when_ended(true);
    start_program();
    const int code = window_registry::instance().ended() ? 0 : QApplication::exec();
    window_registry::instance().destroy_all();
    return code;
}
