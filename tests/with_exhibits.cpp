// The program as it starts for the user, but with every question naming
// the exhibit file "exhibit.txt" in its first slot: the bank names none, and
// the X tests need the exhibit window on a real desktop.

#include "app/shared_state.h"
#include "app/start_up.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    start_program(); // the bank is filled by now, once until the quiz ends
    for (quest_record &r : quest_table) {
        if (!r.question.isEmpty())
            r.exhibit_file[1] = QStringLiteral("exhibit.txt");
    }
    return run_program();
}
