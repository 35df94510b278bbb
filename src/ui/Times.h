#pragma once

#include "ui/TablesForm.h"

// The editor of the playing times; a time must read as a time of day (17:00, 5:00pm).
class TTimeForm : public TTablesForm {
    Q_OBJECT

public:
    static constexpr int HelpContext = 45;

    explicit TTimeForm(QWidget* parent = nullptr);
};
