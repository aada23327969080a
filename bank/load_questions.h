#pragma once
// The question bank's loader chain. Each procedure fills its range of
// quest_table and, as its last step, calls the next one:
//   load_questions    1-49 (and the first members of test_info)
//   load_questions_2  50-99
//   load_questions_3  100-149
//   load_questions_4  150-199
//   load_questions_5  200-204, then author_email and, last, question_count
// So when load_questions returns, the whole bank and test_info are set.

void load_questions();
void load_questions_2();
void load_questions_3();
void load_questions_4();
void load_questions_5();
