#include "load_questions.h"
#include "question_row.h"

// Questions 50 to 99.
// TODO(content): the rows of this range are written in a later change; until
// then the procedure only hands on to the next one.

void load_questions_2()
{
    load_questions_3();
}
