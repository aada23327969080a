#include "load_questions.h"
#include "question_row.h"

// Questions 100 to 149.
// TODO(content): the rows of this range are written in a later change; until
// then the procedure only hands on to the next one.

void load_questions_3()
{
    load_questions_4();
}
