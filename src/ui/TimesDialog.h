#pragma once

#include "ui/ListEditor.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

class TimesModel;

// The editor of the playing times; a time must read as a time of day (17:00, 5:00pm).
class TimesDialog : public ListEditor {
    Q_OBJECT

public:
    static constexpr int HelpContext = 45;

    explicit TimesDialog(ScheduleDocument& document, QWidget* parent = nullptr);

private:
    TimesModel* m_times;
};

} // namespace tallivoranda::ui
