#include "load_questions.h"
#include "question_row.h"

#include "app/shared_state.h"

// Questions 1 to 49: the shell and getting help, paths, files and
// directories, globbing, links, archives and compression.

namespace {
using namespace bank;

constexpr question_row questions[] = {
    // TODO(content)
    {
        .question = u"Placeholder question?",
        .explanation = {u"Placeholder explanation."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {1, u"right"},
            {0, u"wrong"},
        }},
        .diagram = u"",
    },
};

} // namespace

void load_questions()
{
    test_info.author_name = QStringLiteral("QBank");
    test_info.product_name = QStringLiteral("Linux Exam Prep 1.0");
    test_info.product_version = QStringLiteral("1.0");
    test_info.test_title = QStringLiteral("Linux Exam Prep 1.0 1.0");
    fill_range(1, questions);
    load_questions_2();
}
