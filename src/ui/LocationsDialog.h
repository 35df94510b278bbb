#pragma once

#include "ui/TablesDialog.h"

class ScheduleDocument;

// The editor of the locations list.
class LocationsDialog : public TablesDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 44;

    explicit LocationsDialog(ScheduleDocument& document, QWidget* parent = nullptr);
};
