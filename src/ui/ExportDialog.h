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
// The kinds of file the export writes, in the order of the dialog's type list.
enum class ExportType { Csv, Tsv, Html, ICal };

class ExportDialog : public QFileDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 36;

    ExportDialog(QWidget* parent, const QString& startPath, ExportType type, int durationMinutes,
        bool guardFormulas);

    // The type of the name filter now chosen.
    ExportType Type() const;
    // The type the file is written as: the one its extension names ("typed.ics" is iCalendar
    // whatever the list shows, as in tallivoranda-cli), else the name filter's.
    ExportType TypeOfFile(const QString& path) const;
    void SetType(ExportType type);
    // "csv", "tsv", "htm", "ics".
    static QString Extension(ExportType type);

    QLabel* const lblDuration;
    QSpinBox* const spnDuration;
    QCheckBox* const chkGuardFormulas;

private:
    void TypeChanged(ExportType type);
};

} // namespace tallivoranda::ui
