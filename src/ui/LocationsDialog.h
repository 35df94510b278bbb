/*
 * Declares the locations editor, a ListEditor whose constructor binds it to the document's
 * locations.
 */
#pragma once

#include "ui/ListEditor.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

class LocationsModel;

// The editor of the locations list.
class LocationsDialog : public ListEditor {
    Q_OBJECT

public:
    static constexpr int HelpContext = 44;

    explicit LocationsDialog(ScheduleDocument& document, QWidget* parent = nullptr);

private:
    // A child of the window, bound in the constructor.
    LocationsModel* m_locations;
};

} // namespace tallivoranda::ui
