#include "load_questions.h"
#include "question_row.h"

// Questions 150 to 199.
// TODO(content): the rows of this range are written in a later change; until
// then the procedure only hands on to the next one.

void load_questions_4()
{
    load_questions_5();
}
