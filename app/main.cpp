/*
 * Builds the Qt application, loads the welcome window, then runs the event loop.
 */
#include "start_up.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    start_program();
    return run_program();
}
