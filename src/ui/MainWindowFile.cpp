// The main window's file commands: new, open, save and save as, and the opening of a schedule
// from the recent files, the command line or a dropped file.

#include "ui/MainWindow.h"

#include "base/Platform.h"
#include "commands/DocumentCommands.h"
#include "document/ScheduleDocument.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "ui/FilterWindow.h"
#include "ui/NameDialog.h"
#include "ui/OverviewWindow.h"
#include "ui/ProgressWindow.h"
#include "ui/ShowErrors.h"
#include "ui/SummaryWindow.h"
#include "ui/TeamsDialog.h"
#include "ui/UndoHistory.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace tallivoranda::ui {

namespace {

QString JoinPath(const QString& folder, const QString& fileName)
{
    if (folder.trimmed().isEmpty())
        return fileName.trimmed();
    return QDir(folder.trimmed()).filePath(fileName.trimmed());
}

} // namespace

QString MainWindow::WithDefaultExtension(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + QLatin1String(DefaultExtension);
}

QString MainWindow::ScheduleFileFilter()
{
    return tr("Schedules (*.tvd)");
}

QString MainWindow::DialogStartPath() const
{
    return JoinPath(ScheduleDirectory(), ScheduleFileName());
}

void MainWindow::ResetWindows()
{
    if (progressWindow) {
        progressWindow->hide();
        progressWindow->ClearMessages();
    }
    if (filterWindow) {
        filterWindow->Initialise();
        filterWindow->hide();
    }
    for (QWidget* summary : std::initializer_list<QWidget*> {
             summaryWindow, locationSummaryWindow, timeSummaryWindow }) {
        if (summary)
            summary->hide();
    }
    if (overviewWindow)
        overviewWindow->hide();
}

void MainWindow::ResetSchedule()
{
    ResetWindows();
    ResetScheduleDocument(m_data);
}

bool MainWindow::QuerySave()
{
    ScheduleDocument& tallies = m_data;
    if (tallies.Teams.Empty() || !tallies.Modified)
        return true;
    const Answer answer = m_ports.Prompt.WarningYesNoCancel(
        tr("Schedule has been modified. Save changes?").toStdString());
    if (answer != Answer::Yes)
        return answer == Answer::No;
    // Yes shows Save As even for a schedule that has a file, so that the user may keep the old
    // file as it was. Yes without a saved schedule would let the caller drop the changes the
    // user chose to keep: a cancelled Save As or a failed save (its message shown here, since
    // closing the window cannot pass it on) counts as Cancel.
    bool saved = false;
    RunShowingErrors(&m_ports.Prompt, [&] { saved = SaveScheduleAs(); });
    return saved;
}

bool MainWindow::OpenScheduleAfterQuery(const QString& path)
{
    if (!QuerySave())
        return false;
    OpenSchedule(path);
    return true;
}

void MainWindow::OpenSchedule(const QString& path)
{
    // The current file stays the current one until the new file has been read: a failed read
    // leaves the schedule on screen as it was, and Save writes it where it came from.
    // A path relative to the folder the program started in must name the same file after a
    // dialog changed the folder, and in the recent files of the next run.
    const QFileInfo file(QDir::cleanPath(QFileInfo(path.trimmed()).absoluteFilePath()));
    const QString folder = file.path();
    const QString fileName = file.fileName();
    const QString fullPath = JoinPath(folder, fileName);
    OpenScheduleDocument(m_data, fullPath.toStdString(), [this] { ResetWindows(); });
    if (m_mruFiles)
        m_mruFiles->AddFile(RecentFiles::CanonicalPath(fullPath));
    SetScheduleFile(folder, fileName);
    if (nameDialog)
        nameDialog->edtName->setText(QString::fromStdString(m_data.ScheduleName));
    UpdateCaption();
    RebuildGrid();
    m_history->Reset();
}

void MainWindow::SaveSchedule(const QString& folder, const QString& fileName)
{
    const QString path = JoinPath(folder, fileName);
    SaveScheduleDocument(m_data, path.toStdString());
    m_history->MarkSaved();
    if (m_mruFiles)
        m_mruFiles->AddFile(RecentFiles::CanonicalPath(path));
}

bool MainWindow::SaveScheduleAs()
{
    QString path;
    if (AskSavePath) {
        path = AskSavePath(DialogStartPath());
    } else {
        QFileDialog dialog(this, tr("Save As"), DialogStartPath(), ScheduleFileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(DefaultExtension));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    path = WithDefaultExtension(path);
    if (path.isEmpty())
        return false;
    // The schedule takes the new name only once it is written there: after a failed save, Save
    // still writes where the schedule came from.
    const QFileInfo file(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    SaveSchedule(file.path(), file.fileName());
    SetScheduleFile(file.path(), file.fileName());
    UpdateCaption();
    return true;
}

bool MainWindow::SaveCurrentSchedule()
{
    if (ScheduleFileName().trimmed().isEmpty())
        return SaveScheduleAs();
    SaveSchedule(ScheduleDirectory(), ScheduleFileName());
    return true;
}

void MainWindow::NewSchedule()
{
    if (!QuerySave())
        return;
    SetScheduleFile(ScheduleDirectory(), QString());
    ResetSchedule();
    m_history->Reset();
    if (nameDialog)
        nameDialog->edtName->clear();
    RenameSchedule();
    RunEditor(teamsDialog);
}

void MainWindow::ChooseAndOpen()
{
    if (!QuerySave())
        return;
    QString path;
    if (AskOpenPath) {
        path = AskOpenPath(DialogStartPath());
    } else {
        path = QFileDialog::getOpenFileName(this, tr("Open"), DialogStartPath(),
            ScheduleFileFilter() + QStringLiteral(";;") + tr("All Files (*)"));
    }
    if (!path.isEmpty())
        OpenSchedule(path);
}

void MainWindow::Save()
{
    SaveCurrentSchedule();
}

void MainWindow::SaveAs()
{
    SaveScheduleAs();
}

} // namespace tallivoranda::ui
