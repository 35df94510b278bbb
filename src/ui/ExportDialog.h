#pragma once

#include "ui/Namespace.h"

#include <QFileDialog>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace tallivoranda::ui {

// The export command's save dialog: the four file types, a default extension that follows the
// chosen type, and below the file list the choices of the export itself, each enabled only for
// the types it applies to (the event length for iCalendar, the formula guard for CSV and TSV).
// Qt's own dialog rather than the system's, so that it can hold those choices.
class ExportDialog : public QFileDialog {
    Q_OBJECT

public:
    enum ExportType { etCSV = 0, etTSV = 1, etHTML = 2, etICal = 3 };
    static constexpr int HelpContext = 36;

    ExportDialog(QWidget* parent, const QString& startPath, int type, int durationMinutes,
        bool guardFormulas);

    // The type of the name filter now chosen.
    int Type() const;
    // The type the file is written as: the one its extension names ("typed.ics" is iCalendar
    // whatever the list shows, as in tallivoranda-cli), else the name filter's.
    int TypeOfFile(const QString& path) const;
    void SetType(int type);
    // "csv", "tsv", "htm", "ics".
    static QString Extension(int type);

    QLabel* const lblDuration;
    QSpinBox* const spnDuration;
    QCheckBox* const chkGuardFormulas;

private:
    void TypeChanged(int type);
};

} // namespace tallivoranda::ui
