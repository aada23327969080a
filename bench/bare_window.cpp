// The yardstick for the start-up figure: a Qt program that shows one empty
// window and ends as soon as it is exposed. With --label the window holds
// one line of text, which makes Qt load its fonts as any window with text
// must (a second, informative yardstick).

#include "quit_when_exposed.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    phase_log phases;
    phases.mark(); // main entered
    const bool with_label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    int code = 0;
    bool exposed = false;
    {
        QApplication app(argc, argv);
        phases.mark(); // application made
        QWidget window;
        if (with_label)
            new QLabel(QStringLiteral("A line of text"), &window);
        quit_when_exposed watch([&window] { return &window; });
        window.show();
        phases.mark(); // window made and shown
        if (!watch.exposed())
            code = QApplication::exec();
        phases.mark(); // exposed and painted
        exposed = watch.exposed();
    }
    phases.mark(); // window and application gone
    phases.write();
    return code != 0 ? code : (exposed ? 0 : 4);
}
