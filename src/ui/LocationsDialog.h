#pragma once

#include "ui/TablesDialog.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The editor of the locations list.
class LocationsDialog : public TablesDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 44;

    explicit LocationsDialog(ScheduleDocument& document, QWidget* parent = nullptr);
};

} // namespace tallivoranda::ui
