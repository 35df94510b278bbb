#pragma once

#include "ui/ListEditor.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

class BlackoutsModel;

// The editor of the blackout dates: each row a team or a location, chosen from a drop-down list
// of names, and the first and last day it cannot be used. A double click does not close it; its
// size is its own, only its position is kept.
class BlackoutsDialog : public ListEditor {
    Q_OBJECT

public:
    static constexpr int HelpContext = 48;

    explicit BlackoutsDialog(ScheduleDocument& document, QWidget* parent = nullptr);

private:
    BlackoutsModel* m_blackouts;
};

} // namespace tallivoranda::ui
