#include "question_row.h"

#include "app/shared_state.h"

#include <algorithm>

namespace bank {
namespace {

// A view of static text, without a copy: the string refers to the literal
// as QStringLiteral's strings do, built inline (no call, no allocation).
QString constant(text t)
{
    if (t.empty())
        return QString();
    return QString(QStringPrivate(nullptr, const_cast<char16_t *>(t.data()),
                                  static_cast<qsizetype>(t.size())));
}

QString joined(const explanation_lines &lines)
{
    if (lines[1].empty())
        return constant(lines[0]);
    qsizetype size = 0;
    int count = 0;
    while (count < max_explanation_lines && !lines[count].empty())
        size += static_cast<qsizetype>(lines[count++].size()) + 2;
    // Made at its final size and written once: one allocation.
    QString result(size - 2, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            *out++ = u'\r';
            *out++ = u'\n';
        }
        out = std::copy(lines[i].begin(), lines[i].end(), out);
    }
    return result;
}

} // namespace

void fill_question(quest_record &target, const question_row &row)
{
    target.question = constant(row.question);
    target.explanation = joined(row.explanation);
    target.clue = constant(row.clue);
    target.question_type = constant(row.question_type);
    target.footnote = QString();
    for (int k = 1; k <= 6; ++k) {
        target.correct[k] = row.answers[k - 1].correct;
        target.answer[k] = constant(row.answers[k - 1].answer);
    }
    for (int k = 1; k <= 3; ++k) {
        target.diagram_file[k] = k == 1 ? constant(row.diagram) : QString();
        target.exhibit_file[k] = QString();
    }
}

} // namespace bank

namespace bank {

void fill_range(int first, std::span<const question_row> rows)
{
    int n = first;
    for (const question_row &row : rows)
        fill_question(quest_table[static_cast<std::size_t>(n++)], row);
}

} // namespace bank
