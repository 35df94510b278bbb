// The export command of the main window and its save dialog.

#include "ui/ExportDialog.h"

#include "base/Platform.h"
#include "document/ScheduleDocument.h"
#include "reports/ExportHTML.h"
#include "reports/ExportICal.h"
#include "reports/ExportText.h"
#include "settings/SettingsStore.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace tallivoranda::ui {

namespace {

// In the order of ExportType.
const char* const TypeFilters[]
    = { QT_TRANSLATE_NOOP("ExportDialog", "Comma Separated Values (*.csv)"),
          QT_TRANSLATE_NOOP("ExportDialog", "Tab Separated Values (*.tsv)"),
          QT_TRANSLATE_NOOP("ExportDialog", "HTML Files (*.htm)"),
          QT_TRANSLATE_NOOP("ExportDialog", "iCalendar (*.ics)") };
// Extensions in the same ExportType order as TypeFilters; TypeCount is the length of both.
const char* const TypeExtensions[] = { "csv", "tsv", "htm", "ics" };
constexpr int TypeCount = 4;

// The type at a place of the type list; CSV for no place.
ExportType TypeAt(qsizetype index)
{
    // indexOf gives -1 for a filter not in the list, and that maps to Csv.
    return index < 0 || index >= TypeCount ? ExportType::Csv : static_cast<ExportType>(index);
}

int IndexOf(ExportType type)
{
    // This needs ExportType's values to run from 0 in filter order, as the two tables do.
    return static_cast<int>(type);
}

} // namespace

ExportDialog::ExportDialog(QWidget* parent, const QString& startPath, ExportType type,
    int durationMinutes, bool guardFormulas)
    : QFileDialog(parent, tr("Export"))
    , lblDuration(new QLabel(tr("Event &length:")))
    , spnDuration(new QSpinBox)
    , chkGuardFormulas(new QCheckBox(tr("Protect against spreadsheet formulas")))
{
    // Qt's own dialog is needed, because the code below adds to its grid layout and finds its
    // file-name edit.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const char* filter : TypeFilters)
        filters << QCoreApplication::translate("ExportDialog", filter);
    setNameFilters(filters);
    const QFileInfo start(startPath);
    // An empty start path keeps the dialog's default folder, and a path ending in a folder selects
    // no file.
    if (!startPath.isEmpty()) {
        setDirectory(start.path());
        if (!start.fileName().isEmpty())
            selectFile(start.fileName());
    }

    setProperty("helpContext", HelpContext);
    spnDuration->setObjectName(QStringLiteral("spnDuration"));
    spnDuration->setRange(1, ICalExport::MaxDurationMinutes);
    spnDuration->setSuffix(tr(" minutes"));
    // A stored length outside 1 to MaxDurationMinutes, such as 0, falls back to the default.
    spnDuration->setValue(durationMinutes >= 1 && durationMinutes <= ICalExport::MaxDurationMinutes
            ? durationMinutes
            : ICalExport::DefaultDurationMinutes);
    spnDuration->setToolTip(tr("How long each game lasts in the calendar"));
    lblDuration->setBuddy(spnDuration);
    chkGuardFormulas->setObjectName(QStringLiteral("chkGuardFormulas"));
    chkGuardFormulas->setChecked(guardFormulas);
    chkGuardFormulas->setToolTip(
        tr("Names starting with =, +, - or @ get a leading apostrophe, so that spreadsheet "
           "programs do not read them as formulas"));

    // Qt's own dialog lays itself out on a grid; the choices take a row under it.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        auto* row = new QHBoxLayout;
        row->addWidget(lblDuration);
        row->addWidget(spnDuration);
        row->addSpacing(16);
        row->addWidget(chkGuardFormulas);
        row->addStretch();
        // The row is added under the dialog's last row and spans all of its columns.
        grid->addLayout(row, grid->rowCount(), 0, 1, grid->columnCount());
    }

    connect(this, &QFileDialog::filterSelected, this,
        [this](const QString& filter) { TypeChanged(TypeAt(nameFilters().indexOf(filter))); });
    // Runs last, after the choice widgets exist, so their enabling matches the starting type.
    SetType(type);
}

ExportType ExportDialog::Type() const
{
    return TypeAt(nameFilters().indexOf(selectedNameFilter()));
}

void ExportDialog::SetType(ExportType type)
{
    // type must be one of the four list entries; at() takes its place in the list.
    selectNameFilter(nameFilters().at(IndexOf(type)));
    TypeChanged(type);
}

ExportType ExportDialog::TypeOfFile(const QString& path) const
{
    const QString suffix = QFileInfo(path).suffix();
    // "html" is also read as HTML. Any other suffix is looked up in TypeExtensions, without case,
    // and a suffix that is missing or unknown gives the type chosen in the list. Example: "a.ICS"
    // gives ICal, "a.txt" gives Type().
    if (suffix.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
        return ExportType::Html;
    for (int index = 0; index < TypeCount; ++index)
        if (suffix.compare(QLatin1String(TypeExtensions[index]), Qt::CaseInsensitive) == 0)
            return TypeAt(index);
    return Type();
}

QString ExportDialog::Extension(ExportType type)
{
    return QString::fromLatin1(TypeExtensions[IndexOf(type)]);
}

void ExportDialog::TypeChanged(ExportType type)
{
    const QString extension = Extension(type);
    // The dialog adds this suffix to a name typed without one.
    setDefaultSuffix(extension);
    lblDuration->setEnabled(type == ExportType::ICal);
    spnDuration->setEnabled(type == ExportType::ICal);
    chkGuardFormulas->setEnabled(type == ExportType::Csv || type == ExportType::Tsv);
    // A name typed with the extension of another type takes the new one.
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        const QFileInfo typed(edit->text());
        for (const char* other : TypeExtensions) {
            if (typed.suffix().compare(QLatin1String(other), Qt::CaseInsensitive) == 0) {
                const QString text = edit->text();
                // Example: "plan.csv" becomes "plan.htm" when HTML is chosen. A name ending in
                // ".html" is not listed, so it stays.
                edit->setText(text.left(text.size() - typed.suffix().size()) + extension);
                break;
            }
        }
    }
}

void MainWindow::ExportSchedule()
{
    SettingsStore& settings = *m_settingsStore;
    // The proposed name is the schedule file's without its extension.
    const QString proposed = QFileInfo(ScheduleFileName().trimmed()).completeBaseName();
    const QString folder = settings.ExportDirectory.trimmed();
    const QString start = folder.isEmpty() ? proposed : QDir(folder).filePath(proposed);
    ExportDialog dialog(this, start, m_exportType, settings.ExportDuration, settings.GuardFormulas);
    // AskExport, when set, runs the dialog in place of exec.
    const bool accepted = AskExport ? AskExport(dialog) : dialog.exec() == QDialog::Accepted;
    // The next export opens with the type last chosen, even after Cancel.
    m_exportType = dialog.Type();
    const QStringList files = dialog.selectedFiles();
    if (!accepted || files.isEmpty() || files.first().isEmpty())
        return;

    const QString path = files.first();
    // A typed extension that names a type wins over the list: a calendar program would refuse
    // "typed.ics" holding CSV. The next export opens with the type written.
    const ExportType type = dialog.TypeOfFile(path);
    m_exportType = type;
    // The folder of the written file becomes the next export's start.
    settings.ExportDirectory = QFileInfo(path).path();
    settings.ExportDuration = dialog.spnDuration->value();
    settings.GuardFormulas = dialog.chkGuardFormulas->isChecked();

    // The busy cursor is shown for as long as this scope lasts, through the export below.
    BusyScope busy(m_ports.BusyCursor);
    ScheduleDocument& tallies = m_data;
    const std::string file = path.toStdString();
    switch (type) {
    case ExportType::ICal: {
        ICalExport exporter(tallies);
        exporter.DurationMinutes = settings.ExportDuration;
        exporter.ExportICS(file);
        break;
    }
    case ExportType::Html:
        HtmlExport(tallies).ExportHTML(file);
        break;
    case ExportType::Csv:
    case ExportType::Tsv: {
        TextExport exporter(tallies);
        exporter.GuardFormulas = settings.GuardFormulas;
        if (type == ExportType::Tsv)
            exporter.ExportTSV(file);
        else
            exporter.ExportCSV(file);
        break;
    }
    }
}

} // namespace tallivoranda::ui
