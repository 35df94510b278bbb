#pragma once

#include "ui/Namespace.h"

#include <QValidator>

namespace tallivoranda::ui {

// A cell's size counts characters, where the line edit's own limit counts UTF-16 units, so a
// name of letters beyond the basic plane would stop short of it. Typed or pasted text that goes
// past the size loses its end, the characters just before the cursor, as the line edit's own
// limit would keep only what fits of it.
class CharacterLimit final : public QValidator {
public:
    CharacterLimit(int size, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    int m_size;
};

} // namespace tallivoranda::ui
