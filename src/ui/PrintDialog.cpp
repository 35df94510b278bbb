/*
 * Builds and runs the print options window: the choice between the schedule and team sheets, a
 * multi-selection team list headed by "All Teams", a footer option, and buttons that open the font
 * and page set-up dialogs. The team list is refilled each time the window is shown or the choice
 * changes, and a selection handler keeps "All Teams" and single teams apart. Closing the window by
 * any route passes through done, which turns the list's selection into Teams before the base class
 * ends the dialog. The font and the printer are held by the object, so they carry over from one
 * showing to the next.
 */
#include "ui/PrintDialog.h"

#include "document/ScheduleDocument.h"
#include "print/QtPrint.h"
#include "settings/SettingsStore.h"
#include "ui/CoreText.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace tallivoranda::ui {

namespace {

// The key under which the constructor restores and the destructor stores the window's place.
constexpr const char* SettingsName = "Print";

} // namespace

PrintDialog::PrintDialog(ScheduleDocument& document, QWidget* parent)
    : QDialog(parent)
    , Page(document, PrintUtils)
    , rbSchedule(new QRadioButton(tr("Schedule")))
    , rbTeamSheets(new QRadioButton(tr("Team Sheets")))
    , lstTeams(new QListWidget)
    , chkPageNumbers(new QCheckBox(tr("Page numbers and date in the footer")))
    , btnOK(new QPushButton(tr("&OK")))
    , btnCancel(new QPushButton(tr("&Cancel")))
    , btnFont(new QPushButton(tr("&Font...")))
    , btnSetup(new QPushButton(tr("&Setup...")))
    , m_data(document)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(tr("Print"));
    // The pages, printed and previewed, in the windows' language.
    Page.Language = QtTranslator();
    setProperty("helpContext", HelpContext);

    rbSchedule->setObjectName(QStringLiteral("rbSchedule"));
    rbTeamSheets->setObjectName(QStringLiteral("rbTeamSheets"));
    lstTeams->setObjectName(QStringLiteral("lstTeams"));
    chkPageNumbers->setObjectName(QStringLiteral("chkPageNumbers"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnFont->setObjectName(QStringLiteral("btnFont"));
    btnSetup->setObjectName(QStringLiteral("btnSetup"));
    // Starting on the schedule means the team list is disabled and holds only "All Teams" when it
    // is first shown.
    rbSchedule->setChecked(true);
    // MultiSelection makes each click toggle an item without modifier keys, so several teams can
    // be picked.
    lstTeams->setSelectionMode(QAbstractItemView::MultiSelection);
    btnOK->setDefault(true);

    auto* select = new QGroupBox(tr("Select"));
    auto* choices = new QVBoxLayout(select);
    choices->addWidget(rbSchedule);
    choices->addWidget(rbTeamSheets);
    choices->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : { btnOK, btnCancel, btnFont, btnSetup })
        buttons->addWidget(button);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(select);
    top->addWidget(lstTeams, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(chkPageNumbers);

    // The two radio buttons exclude each other, so checking either one toggles rbSchedule, and
    // this one connection refills the list on every switch.
    connect(rbSchedule, &QRadioButton::toggled, this, [this] { FillTeams(); });
    // "All Teams" and chosen teams exclude each other: with "All Teams" left ticked beside a
    // picked team, every sheet would print.
    connect(lstTeams->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& selected) {
            // Only the newly selected indexes are looked at. Picking row 0 while rows 2 and 3 are
            // selected clears rows 1 onwards; picking row 2 while row 0 is selected clears row 0.
            // The deselections fire this handler again with nothing newly selected, which changes
            // nothing.
            bool all = false;
            bool team = false;
            for (const QModelIndex& index : selected.indexes())
                (index.row() == 0 ? all : team) = true;
            if (all) {
                for (int row = 1; row < lstTeams->count(); ++row)
                    lstTeams->item(row)->setSelected(false);
            } else if (team && lstTeams->count() > 0) {
                lstTeams->item(0)->setSelected(false);
            }
        });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFont, &QPushButton::clicked, this, &PrintDialog::ChooseFont);
    connect(btnSetup, &QPushButton::clicked, this, &PrintDialog::PrintSetup);

    // Set before the stored place is restored; the font itself is not part of what is restored.
    PrintFont.Family = "Times New Roman";
    PrintFont.Size = 10;
    resize(420, 260);
    // Without a settings store the window keeps the 420 by 260 size.
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

PrintDialog::~PrintDialog()
{
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
}

void PrintDialog::showEvent(QShowEvent* event)
{
    // Refilling on every show picks up teams added since the last showing; any earlier selection
    // is lost.
    QDialog::showEvent(event);
    FillTeams();
}

void PrintDialog::FillTeams()
{
    // "All Teams" is always row 0, even for the schedule, so BuildTeamList and the selection
    // handler can count on row 0 existing.
    lstTeams->clear();
    lstTeams->addItem(tr("All Teams"));
    const bool sheets = rbTeamSheets->isChecked();
    lstTeams->setEnabled(sheets);
    if (!sheets)
        return;
    // A team without a name is listed as " ".
    for (const TeamRow& team : m_data.Teams)
        lstTeams->addItem(QString::fromStdString(team.Name.empty() ? std::string(" ") : team.Name));
    // Selecting row 0 runs the selection handler, which clears rows 1 onwards; none are selected
    // at this point.
    lstTeams->item(0)->setSelected(true);
}

void PrintDialog::BuildTeamList()
{
    Teams.clear();
    if (!rbTeamSheets->isChecked() || lstTeams->count() == 0)
        return;
    // With three teams and "All Teams" selected, Teams gets all three names; with only row 2
    // selected it gets the second team alone. With nothing selected Teams stays empty.
    const bool all = lstTeams->item(0)->isSelected();
    for (int row = 1; row < lstTeams->count(); ++row)
        if (all || lstTeams->item(row)->isSelected())
            Teams.push_back(lstTeams->item(row)->text().toStdString());
}

void PrintDialog::done(int result)
{
    // Runs before the base class so Teams is ready whether the window was accepted or rejected.
    BuildTeamList();
    QDialog::done(result);
}

bool PrintDialog::PageNumbers() const
{
    return chkPageNumbers->isChecked();
}

void PrintDialog::ChooseFont()
{
    // The dialog lists the installed families only: a family that another stands in for (on
    // Debian, Liberation Serif for Times New Roman) is shown by the face that really prints, so
    // that OK without a change keeps the font.
    QFont current = ToQFont(PrintFont);
    // QFontInfo reports the family that actually resolves, which is then offered as the current
    // choice in the font dialog.
    current.setFamily(QFontInfo(current).family());
    bool ok = false;
    // ok stays false when the user cancels, and the chosen font is then left untouched.
    const QFont font = QFontDialog::getFont(&ok, current, this, tr("Font"));
    if (!ok)
        return;
    PrintFont = FromQFont(font);
    // A font picked at 36 points is stored at MaxPrintFontSize; one below MinPrintFontSize is
    // raised to it.
    PrintFont.Size = std::clamp(PrintFont.Size, MinPrintFontSize, MaxPrintFontSize);
}

void PrintDialog::PrintSetup()
{
    // The page set-up dialog writes the settings the user accepts into m_printer itself, so the
    // result of exec is not needed.
    QPageSetupDialog dialog(m_printer.get(), this);
    dialog.exec();
}

} // namespace tallivoranda::ui
