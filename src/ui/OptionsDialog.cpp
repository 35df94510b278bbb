/*
 * Lets the user choose which of nine schedule columns show and under which titles, a date style
 * with a sample, and the menu look. Each row of the one-column table stands for the field at the
 * same index in Fields: its check box is the column's visibility and its text is the title. A show
 * that the program requests resets both change flags and reloads every control from the document
 * and the settings store, so a cancelled edit leaves no trace. OK writes back only what differs
 * and sets the flags the caller reads afterwards.
 */
#include "ui/OptionsDialog.h"

#include "base/DateFormat.h"
#include "base/DateTime.h"
#include "document/ScheduleDocument.h"
#include "settings/SettingsStore.h"
#include "ui/QtConvert.h"
#include "ui/ScheduleModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallivoranda::ui {

namespace {

const QString SettingsName = QStringLiteral("Options");

// The list's one column, wide enough for a long title; it never changes width.
constexpr int TitleColumnWidth = 180;

} // namespace

OptionsDialog::OptionsDialog(ScheduleDocument& document, QWidget* parent)
    : QDialog(parent)
    , listTitles(new QTableWidget(9, 1))
    , lblDateFormat(new QLabel(tr("Date Style")))
    , cboDateFormat(new QComboBox)
    , lblDateSample(new QLabel(tr("Date Sample")))
    , edtDateSample(new QLineEdit)
    , chkXPStyles(new QCheckBox(tr("Use XP style menus")))
    , btnOK(new QPushButton(tr("&OK")))
    , btnCancel(new QPushButton(tr("&Cancel")))
    , m_data(document)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(tr("Options"));
    setProperty("helpContext", HelpContext);

    listTitles->setObjectName(QStringLiteral("listTitles"));
    listTitles->setHorizontalHeaderLabels({ tr("Column Titles") });
    listTitles->verticalHeader()->hide();
    listTitles->setShowGrid(true);
    listTitles->setSelectionMode(QAbstractItemView::SingleSelection);
    listTitles->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::SelectedClicked);
    listTitles->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    listTitles->horizontalHeader()->setMinimumSectionSize(TitleColumnWidth);
    listTitles->horizontalHeader()->setMaximumSectionSize(TitleColumnWidth);
    listTitles->setColumnWidth(0, TitleColumnWidth);
    listTitles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listTitles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row gets its item here, so later code reads item(row, 0) without a null check; each
    // item can be edited in place and checked for visibility.
    for (int row = 0; row < listTitles->rowCount(); ++row) {
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
            | Qt::ItemIsUserCheckable);
        listTitles->setItem(row, 0, item);
    }
    listTitles->resizeRowsToContents();
    // Sizes the table to show the header and all nine rows without scrolling: the column width
    // plus the frame on both sides across, and the header height plus nine times the first row's
    // height plus the frame down.
    const int frame = 2 * listTitles->frameWidth();
    listTitles->setFixedSize(TitleColumnWidth + frame,
        listTitles->horizontalHeader()->sizeHint().height()
            + listTitles->rowCount() * listTitles->rowHeight(0) + frame);

    lblDateFormat->setObjectName(QStringLiteral("lblDateFormat"));
    cboDateFormat->setObjectName(QStringLiteral("cboDateFormat"));
    // Editable so that any format may be typed; NoInsert keeps typed text out of the list of
    // offered formats.
    cboDateFormat->setEditable(true);
    cboDateFormat->setInsertPolicy(QComboBox::NoInsert);
    for (const char* format : DateFormats)
        cboDateFormat->addItem(QString::fromLatin1(format));
    lblDateFormat->setBuddy(cboDateFormat);
    lblDateSample->setObjectName(QStringLiteral("lblDateSample"));
    edtDateSample->setObjectName(QStringLiteral("edtDateSample"));
    edtDateSample->setEnabled(false);
    lblDateSample->setBuddy(edtDateSample);
    chkXPStyles->setObjectName(QStringLiteral("chkXPStyles"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(cboDateFormat, &QComboBox::currentTextChanged, this, &OptionsDialog::UpdateSample);
    connect(btnOK, &QPushButton::clicked, this, &OptionsDialog::AcceptChanges);
    // Escape rejects the dialog as Cancel does.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(lblDateFormat);
    right->addWidget(cboDateFormat);
    right->addSpacing(8);
    right->addWidget(lblDateSample);
    right->addWidget(edtDateSample);
    right->addSpacing(12);
    right->addWidget(chkXPStyles);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(listTitles);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A reference into the document: when there is a settings store, its date style becomes the
    // document's display format before the box shows it.
    std::string& dateFormat = m_data.Formats.Date;
    if (TheSettingsStore)
        dateFormat = TheSettingsStore->DateStyle;
    cboDateFormat->setCurrentText(FromUtf8(dateFormat));
    // Called directly because, when the format equals the first offered one already in the box,
    // setting the text emits no change and the sample would stay empty.
    UpdateSample();
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
    FillList();
}

OptionsDialog::~OptionsDialog()
{
    // The document's date format as it stands now, changed by OK or not, becomes the stored date
    // style.
    if (TheSettingsStore) {
        TheSettingsStore->DateStyle = m_data.Formats.Date;
        TheSettingsStore->StoreWindow(*this, SettingsName);
    }
}

std::array<ScheduleField, 9> OptionsDialog::Fields() const
{
    using enum ScheduleField;
    return { Status, RoundNo, GameNo, Day, Date, Time, Location, HomeTeam, AwayTeam };
}

void OptionsDialog::showEvent(QShowEvent* event)
{
    // Only a show the program asks for resets the controls; a spontaneous show from the window
    // system keeps the edits in progress.
    if (!event->spontaneous())
        PrepareToShow();
    QDialog::showEvent(event);
}

void OptionsDialog::PrepareToShow()
{
    m_titlesChanged = false;
    m_xpStyleChanged = false;
    cboDateFormat->setCurrentText(FromUtf8(m_data.Formats.Date));
    UpdateSample();
    chkXPStyles->setChecked(TheSettingsStore->XPStyleMenus);
    // What was edited before a Cancel is gone.
    FillList();
}

void OptionsDialog::FillList()
{
    const std::array<ScheduleField, 9> fields = Fields();
    // Row i is fields[i]; the text goes through ShownText so that AcceptChanges compares an
    // untouched title against the same string.
    for (int row = 0; row < listTitles->rowCount(); ++row) {
        QTableWidgetItem* item = listTitles->item(row, 0);
        item->setCheckState(
            m_data.ScheduleColumnOf(fields[row]).Visible ? Qt::Checked : Qt::Unchecked);
        // The titles as the grid shows them, the program's own in the user's language.
        item->setText(ScheduleModel::ShownText(m_data.ScheduleLabel(fields[row])));
    }
}

void OptionsDialog::UpdateSample()
{
    // Whatever the formatter makes of an odd format is what the grid will show.
    edtDateSample->setText(FromUtf8(
        FormatDateTime(cboDateFormat->currentText().toStdString(), EncodeDate(2000, 2, 29))));
}

void OptionsDialog::AcceptChanges()
{
    // A title still being typed counts: leaving the current item commits its editor.
    listTitles->setCurrentItem(nullptr);
    const std::string format = cboDateFormat->currentText().toStdString();
    if (format != m_data.Formats.Date)
        m_data.Formats.Date = format;
    // The flag is set only when the box differs from the stored look, so ticking and then
    // unticking the box again reports no change.
    if (chkXPStyles->isChecked() != TheSettingsStore->XPStyleMenus) {
        TheSettingsStore->XPStyleMenus = chkXPStyles->isChecked();
        m_xpStyleChanged = true;
    }
    const std::array<ScheduleField, 9> fields = Fields();
    for (int row = 0; row < listTitles->rowCount(); ++row) {
        const QTableWidgetItem* item = listTitles->item(row, 0);
        ScheduleColumn& column = m_data.ScheduleColumnOf(fields[row]);
        const bool visible = item->checkState() == Qt::Checked;
        // Visibility and title are checked separately; either one differing marks the titles as
        // changed, and nothing is written for a row left alone.
        if (visible != column.Visible) {
            column.Visible = visible;
            m_titlesChanged = true;
        }
        // A title left as shown keeps what is stored, so the program's own title stays its own
        // and follows the language.
        const std::string stored = m_data.ScheduleLabel(fields[row]);
        if (item->text() != ScheduleModel::ShownText(stored)) {
            column.Label = item->text().toStdString();
            m_titlesChanged = true;
        }
    }
    accept();
}

} // namespace tallivoranda::ui
