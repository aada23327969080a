// The program's own start-up, as main() runs it, ended as soon as the
// welcome window is on the screen: timed as a whole process by
// startup_driver against bare_window.

#include "quit_when_exposed.h"

#include "app/start_up.h"
#include "app/window_registry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    phase_log phases;
    phases.mark(); // main entered
    int code = 0;
    bool exposed = false;
    {
        QApplication app(argc, argv);
        phases.mark(); // application made
        QApplication::setQuitOnLastWindowClosed(false);
        window_registry &registry = window_registry::instance();
        registry.set_quit_when_ended(true);
        quit_when_exposed watch([&registry] { return registry.find(window_id::welcome); });
        start_program();
        phases.mark(); // welcome window made, filled and shown
        if (!watch.exposed() && !registry.ended())
            code = QApplication::exec();
        phases.mark(); // exposed and painted
        exposed = watch.exposed();
        registry.destroy_all();
    }
    phases.mark(); // windows and application gone
    phases.write();
    // 0 only when the welcome window was really exposed.
    return code != 0 ? code : (exposed ? 0 : 4);
}
