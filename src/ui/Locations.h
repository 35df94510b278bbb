#pragma once

#include "ui/TablesForm.h"

// The editor of the locations list.
class TLocationForm : public TTablesForm {
    Q_OBJECT

public:
    static constexpr int HelpContext = 44;

    explicit TLocationForm(QWidget* parent = nullptr);
};
