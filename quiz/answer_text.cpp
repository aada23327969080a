#include "answer_text.h"

// Placeholder until the answer window is built.
QString answer_text(qint16, const quest_record &, const std::array<bool, 7> &)
{
    return QString();
}
