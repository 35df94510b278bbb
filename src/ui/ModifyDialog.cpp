/*
 * Shows and edits one game through a ModifyPresenter: the dialog holds only widgets, while the
 * presenter holds the values and decides what each user action means. Execute calls Load, which
 * fills the boxes from the presenter and from the document's locations and teams; it then runs the
 * dialog and drops the presenter. While m_logic is set, user changes flow into the presenter
 * through signal handlers and an event filter, and RefreshDate copies the presenter's date state
 * back. While m_logic is null, every handler does nothing, and done asks the presenter whether the
 * dialog may close.
 */
#include "ui/ModifyDialog.h"

#include "base/DateTime.h"
#include "base/Values.h"
#include "document/ScheduleDocument.h"
#include "presenters/ModifyPresenter.h"
#include "settings/SettingsStore.h"
#include "ui/QtConvert.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace tallivoranda::ui {

namespace {

const QString SettingsName = QStringLiteral("Modify");

// The status list's names, for the translations; the list is read by position.
[[maybe_unused]] const char* const StatusTexts[] = { QT_TRANSLATE_NOOP("GameStatus", "Auto"),
    QT_TRANSLATE_NOOP("GameStatus", "Manual"), QT_TRANSLATE_NOOP("GameStatus", "Cancelled"),
    QT_TRANSLATE_NOOP("GameStatus", "Deleted") };

// Every control gets an object name and the presenter's help context as a property, so the dialog
// and its named widgets share one help topic.
template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->setProperty("helpContext", ModifyPresenter::HelpContext);
    return widget;
}

QLabel* NewLabel(const char* name, const QString& caption)
{
    auto* label = Named(new QLabel(caption), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* NewLookup(const char* name)
{
    auto* box = Named(new QComboBox, name);
    box->setMinimumWidth(144);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// Fills a box with names, each with its key as the item's data, and shows the key's name:
// nothing when no item has the key.
template <class Rows, class Name>
void FillKeys(QComboBox& box, const Rows& rows, Name name, int key)
{
    // Signals stay blocked while the box is cleared and refilled, so no handler sees the
    // intermediate indexes.
    const QSignalBlocker quiet(&box);
    box.clear();
    for (const auto& row : rows)
        box.addItem(FromUtf8(name(row)), row.Key);
    // findData returns -1 when no item has the key, and index -1 leaves no selection: with items
    // keyed 3 and 7 and a key of 5, the box shows nothing.
    box.setCurrentIndex(box.findData(key));
}

} // namespace

ModifyDialog::ModifyDialog(ScheduleDocument& document, QWidget* parent)
    : QDialog(parent)
    , lblDate(NewLabel("lblDate", tr("Date")))
    , DateTimePicker(Named(new QDateEdit, "DateTimePicker"))
    , chkDate(Named(new QCheckBox, "chkDate"))
    , lblTime(NewLabel("lblTime", tr("Time")))
    , cboTime(Named(new QComboBox, "cboTime"))
    , lblLocation(NewLabel("lblLocation", tr("Location")))
    , cboLocation(NewLookup("cboLocation"))
    , lblHomeTeam(NewLabel("lblHomeTeam", tr("Home Team")))
    , cboHomeTeam(NewLookup("cboHomeTeam"))
    , lblAwayTeam(NewLabel("lblAwayTeam", tr("Away Team")))
    , cboAwayTeam(NewLookup("cboAwayTeam"))
    , lblStatus(NewLabel("lblStatus", tr("Status")))
    , cboStatus(Named(new QComboBox, "cboStatus"))
    , chkLocked(Named(new QCheckBox(tr("&Locked")), "chkLocked"))
    , btnOK(Named(new QPushButton(tr("&OK")), "btnOK"))
    , btnCancel(Named(new QPushButton(tr("&Cancel")), "btnCancel"))
    , m_document(document)
{
    // Settings are restored only after the layout is built, under the same name that the
    // destructor stores them with.
    BuildWindow();
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

ModifyDialog::~ModifyDialog()
{
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
}

void ModifyDialog::BuildWindow()
{
    setObjectName(QStringLiteral("frmModify"));
    setWindowTitle(tr("Modify Game"));
    setProperty("helpContext", ModifyPresenter::HelpContext);

    // The maximum date is fixed here, while the minimum changes with each RefreshDate.
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(PickerFormat());
    DateTimePicker->setMaximumDate(ToQDate(MaxDate));
    DateTimePicker->setMinimumWidth(124);
    chkDate->setToolTip(tr("The game has a date"));
    chkDate->setAccessibleName(tr("Date"));
    // The time box accepts typed text but never adds it to its list; the text reaches the
    // presenter only in done.
    cboTime->setEditable(true);
    cboTime->setInsertPolicy(QComboBox::NoInsert);
    cboTime->setMinimumWidth(144);
    cboStatus->setMinimumWidth(144);
    cboStatus->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblDate->setBuddy(DateTimePicker);
    lblTime->setBuddy(cboTime);
    lblLocation->setBuddy(cboLocation);
    lblHomeTeam->setBuddy(cboHomeTeam);
    lblAwayTeam->setBuddy(cboAwayTeam);
    lblStatus->setBuddy(cboStatus);
    btnOK->setDefault(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->addWidget(lblDate, 0, 0);
    auto* date = new QHBoxLayout;
    date->setSpacing(4);
    date->addWidget(DateTimePicker, 1);
    date->addWidget(chkDate);
    grid->addLayout(date, 0, 1);
    const std::pair<QLabel*, QWidget*> rows[]
        = { { lblTime, cboTime }, { lblLocation, cboLocation }, { lblHomeTeam, cboHomeTeam },
              { lblAwayTeam, cboAwayTeam }, { lblStatus, cboStatus } };
    int row = 1;
    for (const auto& [label, control] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    }
    chkLocked->setToolTip(
        tr("Keep the game's teams, date, time and location when generating again"));
    grid->addWidget(chkLocked, row, 1, Qt::AlignLeft);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // A fixed-size dialog: the window system offers no resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(DateTimePicker, chkDate);
    setTabOrder(chkDate, cboTime);

    // clicked, unlike toggled, comes only from the user and not from setChecked. The presenter
    // updates its date state first, and the widgets are then redrawn from it.
    connect(chkDate, &QCheckBox::clicked, this, [this](bool checked) {
        if (!m_logic)
            return;
        m_logic->DateBoxToggled(checked);
        RefreshDate();
    });
    // RefreshDate blocks this signal while it sets the date, so only the user's picks reach the
    // presenter.
    connect(DateTimePicker, &QDateEdit::dateChanged, this, [this](const QDate& picked) {
        if (m_logic)
            m_logic->DatePickerChanged(FromQDate(picked));
    });
    // Entering the picker, by mouse or keyboard, lands on the date edit or its edit field.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // isAncestorOf also catches focus that lands on the picker's inner line edit.
        if (now && (now == DateTimePicker || DateTimePicker->isAncestorOf(now)))
            DatePickerEntered();
    });
    // Both the picker and its inner line edit are watched, because a mouse release over the edit
    // field is delivered to that child widget; eventFilter treats either case as a click for the
    // presenter.
    DateTimePicker->installEventFilter(this);
    if (QLineEdit* edit = DateTimePicker->findChild<QLineEdit*>())
        edit->installEventFilter(this);

    // Backspace and Delete in the location box are the logic's to decide.
    cboLocation->installEventFilter(this);
    // A chosen item hands its key to the logic.
    connect(cboLocation, &QComboBox::activated, this, [this](int item) {
        // activated is emitted for the user's choices and not for setCurrentIndex, so refilling
        // the box never changes the key. The key is read from the item data that FillKeys stored.
        if (m_logic && item >= 0)
            m_logic->LocationKey = cboLocation->itemData(item).toInt();
    });
    connect(cboHomeTeam, &QComboBox::activated, this, [this](int item) {
        if (m_logic && item >= 0)
            m_logic->HomeTeamKey = cboHomeTeam->itemData(item).toInt();
    });
    connect(cboAwayTeam, &QComboBox::activated, this, [this](int item) {
        if (m_logic && item >= 0)
            m_logic->AwayTeamKey = cboAwayTeam->itemData(item).toInt();
    });
    // currentIndexChanged also fires for programmatic changes, which is why Load blocks this box
    // while filling it.
    connect(cboStatus, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_logic && index >= 0)
            m_logic->StatusIndex = index;
    });
    // Load does not block chkLocked; its toggled signal during Load finds m_logic null and is
    // ignored.
    connect(chkLocked, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_logic)
            m_logic->Locked = checked;
    });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ModifyDialog::Load(ModifyPresenter& logic)
{
    // Clearing m_logic makes every handler do nothing while the widgets are filled, such as the
    // chkLocked change below. The presenter is attached again only at the end.
    m_logic = nullptr; // nothing below is the user's doing
    const QSignalBlocker blockers[] = { QSignalBlocker(cboTime), QSignalBlocker(cboStatus) };

    cboTime->clear();
    for (const std::string& item : logic.TimeItems)
        cboTime->addItem(FromUtf8(item));
    // Setting index -1 and then the edit text shows the presenter's text even when it matches no
    // list item.
    cboTime->setCurrentIndex(-1);
    cboTime->setEditText(FromUtf8(logic.TimeText));

    cboStatus->clear();
    for (const std::string& item : logic.StatusItems)
        cboStatus->addItem(QCoreApplication::translate("GameStatus", item.c_str()));
    cboStatus->setCurrentIndex(logic.StatusIndex);
    chkLocked->setChecked(logic.Locked);

    // Each label follows the enabled state of its box, and the status box follows the home team
    // box.
    lblDate->setEnabled(true);
    lblTime->setEnabled(cboTime->isEnabled());
    cboLocation->setEnabled(logic.LocationEnabled);
    lblLocation->setEnabled(cboLocation->isEnabled());
    lblHomeTeam->setEnabled(cboHomeTeam->isEnabled());
    lblAwayTeam->setEnabled(cboAwayTeam->isEnabled());
    cboStatus->setEnabled(cboHomeTeam->isEnabled());
    lblStatus->setEnabled(cboStatus->isEnabled());

    // The boxes list the document's locations and teams in their order.
    const auto name = [](const auto& row) { return row.Name; };
    FillKeys(*cboLocation, m_document.Locations, name, logic.LocationKey);
    FillKeys(*cboHomeTeam, m_document.Teams, name, logic.HomeTeamKey);
    FillKeys(*cboAwayTeam, m_document.Teams, name, logic.AwayTeamKey);

    // The presenter is attached only now, so that RefreshDate, which returns early on null, can
    // set the date widgets.
    m_logic = &logic;
    RefreshDate();
}

bool ModifyDialog::Execute(ModifyPresenter& logic)
{
    Load(logic);
    const bool ok = exec() == QDialog::Accepted;
    // m_logic is dropped after exec, so later signals such as focus changes no longer reach the
    // presenter.
    m_logic = nullptr;
    return ok;
}

void ModifyDialog::RefreshDate()
{
    if (!m_logic)
        return;
    const ModifyPresenter& logic = *m_logic;
    // Blocking both widgets keeps setDate from feeding the value back into the presenter through
    // dateChanged.
    const QSignalBlocker blockers[] = { QSignalBlocker(chkDate), QSignalBlocker(DateTimePicker) };
    chkDate->setChecked(logic.DateChecked);
    if (logic.PickerBlank) {
        // The earliest date shown as a single blank: the picker looks empty.
        DateTimePicker->setSpecialValueText(QStringLiteral(" "));
        // The special value text shows whenever the date equals the minimum, so pinning both to
        // ToQDate(0) displays the blank.
        DateTimePicker->setMinimumDate(ToQDate(0));
        DateTimePicker->setDate(ToQDate(0));
    } else {
        DateTimePicker->setSpecialValueText(QString());
        DateTimePicker->setMinimumDate(ToQDate(logic.PickerMinDate));
        DateTimePicker->setDate(ToQDate(logic.PickerDate));
    }
}

void ModifyDialog::DatePickerEntered()
{
    // Focus changes while the dialog is hidden, or while no presenter is attached, are ignored.
    if (!m_logic || !isVisible())
        return;
    m_logic->DatePickerEntered();
    RefreshDate();
}

bool ModifyDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboLocation && event->type() == QEvent::KeyPress) {
        if (!m_logic)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Backspace and Delete are told apart; every other key is passed as Other.
        const auto which = key == Qt::Key_Backspace ? ModifyPresenter::Keystroke::Backspace
            : key == Qt::Key_Delete                 ? ModifyPresenter::Keystroke::Delete
                                                    : ModifyPresenter::Keystroke::Other;
        // A false result lets the key reach the box as usual. A true result swallows the key and
        // moves the box to the presenter's LocationKey, which shows nothing if no item has that
        // key.
        if (!m_logic->LocationKeyPressed(which))
            return false;
        // The logic decided what the key does.
        const QSignalBlocker quiet(cboLocation);
        cboLocation->setCurrentIndex(cboLocation->findData(m_logic->LocationKey));
        return true;
    }
    // Other location-box events must not count as picker clicks: without this check, a mouse
    // release in the box would reach the date branch below.
    if (watched == cboLocation)
        return QDialog::eventFilter(watched, event);
    // The remaining watched objects are the picker and its line edit, and a mouse release on
    // either counts as a click on the picker.
    if (m_logic && event->type() == QEvent::MouseButtonRelease) {
        m_logic->DatePickerClicked();
        RefreshDate();
    }
    return QDialog::eventFilter(watched, event);
}

void ModifyDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus goes to the date check box each time the dialog appears, after the base class has
    // shown it.
    chkDate->setFocus(Qt::OtherFocusReason);
}

void ModifyDialog::done(int result)
{
    // Both OK and Cancel ask the presenter, passing whether the dialog is being cancelled and the
    // time box's current text. A refusal keeps the dialog open.
    if (m_logic
        && !m_logic->MayClose(result != QDialog::Accepted, cboTime->currentText().toStdString())) {
        // Focus moves to the control that the refusal concerns: the away team when the teams were
        // refused, otherwise the time box.
        if (m_logic->TeamsRefused)
            cboAwayTeam->setFocus(Qt::OtherFocusReason);
        else
            cboTime->setFocus(Qt::OtherFocusReason);
        return;
    }
    // This is reached only with no presenter attached, or with the presenter's consent.
    QDialog::done(result);
}

} // namespace tallivoranda::ui
