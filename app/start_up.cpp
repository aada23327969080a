#include "start_up.h"

#include "twips.h"
#include "welcome.h"

void start_program()
{
    // Loading runs the welcome window's load handler to its end: the bank is
    // filled and the window centred and shown before it is placed once more.
    Welcome *welcome = Welcome::load();
    center_form(welcome);
}
