#include "start_up.h"

#include "twips.h"
#include "welcome.h"
#include "window_registry.h"

#include <QApplication>

void start_program()
{
    // Loading runs the welcome window's load handler to its end: the bank is
    // filled and the window centred and shown before it is placed once more.
    Welcome *welcome = Welcome::load();
    center_form(welcome);
}

int run_program()
{
    // The program runs while any of its windows is loaded, shown or hidden;
    // the registry, not Qt's last-visible-window rule, decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    window_registry &registry = window_registry::instance();
    registry.set_quit_when_ended(true);
    const int code = registry.ended() ? 0 : QApplication::exec();
    registry.destroy_all();
    return code;
}
