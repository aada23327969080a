#include "answer_text.h"

QString answer_text(qint16 result, const quest_record &quest, const std::array<bool, 7> &choice_visible)
{
    static const QString crlf = QStringLiteral("\r\n");
    // The letters of the six slots, built afresh on every call.
    const QString choice_letters = QStringLiteral("ABCDEF");
    const auto letter = [&choice_letters](std::size_t k) { return choice_letters.at(qsizetype(k) - 1); };

    // Only 1 counts as right; every other result reads as wrong.
    QString text = result == 1 ? QStringLiteral("Great Job.\r\nThe answer(s): ")
                               : QStringLiteral("Incorrect.\r\nThe correct answer(s): ");

    if (!is_fill_in(quest.question_type)) {
        // Every flagged slot is listed, whether or not its answer is shown.
        for (std::size_t k = 1; k <= 6; ++k) {
            if (quest.correct[k] == 1) {
                text += u' ';
                text += letter(k);
            }
        }
        text += crlf + crlf + quest.question;
        // One line per visible choice button; hidden slots keep their letters.
        for (std::size_t k = 1; k <= 6; ++k) {
            if (choice_visible[k]) {
                text += crlf;
                text += letter(k);
                text += QStringLiteral(".)  ") + quest.answer[k];
            }
        }
    } else {
        // The accepted answer in display slot 1, never what was typed.
        text += quest.answer[1];
        text += crlf + crlf + quest.question;
    }
    text += crlf + crlf + quest.explanation + crlf + quest.footnote;
    return text;
}
