#include "load_questions.h"
#include "question_row.h"

#include "app/shared_state.h"

// Questions 200 to 204: security. Then the closing members of test_info.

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

void load_questions_5()
{
    fill_range(200, questions);
    test_info.author_email = QStringLiteral("dev@example.org");
    test_info.question_count = QStringLiteral("204").toShort();
}
