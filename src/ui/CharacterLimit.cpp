/*
 * A validator that trims input to a number of Unicode characters rather than UTF-16 units.
 */
#include "ui/CharacterLimit.h"

namespace tallivoranda::ui {

CharacterLimit::CharacterLimit(int size, QObject* parent)
    : QValidator(parent)
    , m_size(size)
{
}

QValidator::State CharacterLimit::validate(QString& input, int& pos) const
{
    int excess = static_cast<int>(input.toUcs4().size()) - m_size;
    // Each step removes one character before the cursor, and a surrogate pair goes as one. With
    // size 3, "abXc" where X is a pair and the cursor is at 5: excess is 1, so "c" goes.
    while (excess > 0 && pos > 0) {
        const bool pair
            = pos >= 2 && input.at(pos - 1).isLowSurrogate() && input.at(pos - 2).isHighSurrogate();
        const int units = pair ? 2 : 1;
        input.remove(pos - units, units);
        pos -= units;
        --excess;
    }
    return excess > 0 ? Invalid : Acceptable;
}

} // namespace tallivoranda::ui
