/*
 * Builds the generate dialog's controls and wires each to a GeneratePresenter, which holds the
 * request and its rules. A control event calls the matching presenter setter and then
 * RefreshControls, which writes the presenter's request and enabled states back into every control
 * with their signals blocked, so a refresh sets off no further presenter calls. m_presenter is
 * null outside a showing and while the presenter loads, and every handler checks it, so events in
 * those times are ignored. Execute runs the dialog modally and asks the presenter for the request
 * only when the dialog is accepted.
 */
#include "ui/GenerateDialog.h"

#include "presenters/GeneratePresenter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace tallivoranda::ui {

namespace {

template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* NewLabel(const char* name, const QString& caption)
{
    return Named(new QLabel(caption), name);
}

// Digits are right aligned and the range runs from 0 up to the presenter's limit.
QSpinBox* NewSpin(const char* name, int maximum)
{
    auto* spin = Named(new QSpinBox, name);
    spin->setRange(0, maximum);
    spin->setAlignment(Qt::AlignRight);
    return spin;
}

// The width a title bar needs to show the whole caption: the caption in the title bar's font,
// bold as most window systems draw it, and room for the window's icon and up to four buttons,
// each about as wide as the bar is high.
int CaptionWidth(const QWidget& window)
{
    // For a bar 24 pixels high and a caption 200 pixels wide the result is 200 + 5 × 24 = 320: one
    // icon and four buttons.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The larger of the style's bar height and the font's height plus 8, so a large title font
    // still gets room.
    const int bar
        = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
            metrics.height() + 8);
    return metrics.horizontalAdvance(window.windowTitle()) + 5 * bar;
}

} // namespace

GenerateDialog::GenerateDialog(QWidget* parent)
    : QDialog(parent)
    , lblRounds(NewLabel("lblRounds", tr("Rounds:")))
    , spnRounds(NewSpin("spnRounds", GeneratePresenter::MaxRounds))
    , chkAutoRounds(Named(new QCheckBox(tr("Auto")), "chkAutoRounds"))
    , lblSkipByes(NewLabel("lblSkipByes", tr("Skip byes:")))
    , chkSkipByes(Named(new QCheckBox, "chkSkipByes"))
    , lblLocations(NewLabel("lblLocations", tr("Locations:")))
    , cbxLocationType(Named(new QComboBox, "cbxLocationType"))
    , lblTimes(NewLabel("lblTimes", tr("Times:")))
    , cbxTimeType(Named(new QComboBox, "cbxTimeType"))
    , lblRoundOrder(NewLabel("lblRoundOrder", tr("Round order:")))
    , cbxRoundOrder(Named(new QComboBox, "cbxRoundOrder"))
    , lblDaysBetweenGames(NewLabel("lblDaysBetweenGames", tr("Days between")))
    , Label1(NewLabel("Label1", tr("games:")))
    , spnDaysBetweenGames(NewSpin("spnDaysBetweenGames", GeneratePresenter::MaxDaysBetweenGames))
    , btnOK(Named(new QPushButton(tr("&OK")), "btnOK"))
    , btnCancel(Named(new QPushButton(tr("&Cancel")), "btnCancel"))
{
    BuildWindow();
}

void GenerateDialog::BuildWindow()
{
    setObjectName(QStringLiteral("frmGenerate"));
    setWindowTitle(tr("Generate Schedule"));
    setProperty("helpContext", HelpContext);

    // The item order must match the LocationAssignment, TimeAssignment and RoundOrder
    // enumerations: indices go to the presenter as methods, and RefreshControls casts the
    // request's values back to indices.
    cbxLocationType->addItems(
        { tr("Manual"), tr("Home"), tr("Shared"), tr("Fair"), tr("In order"), tr("Best") });
    cbxTimeType->addItems({ tr("Manual"), tr("Fair"), tr("In order"), tr("Best") });
    cbxRoundOrder->addItems({ tr("Fewest streaks"), tr("Fewest breaks") });
    cbxRoundOrder->setToolTip(tr(
        "Fewest breaks: for a double or longer round robin, the fewest home or away games twice\n"
        "in a row, and never three in a row. A single round robin is ordered the same either "
        "way."));
    chkAutoRounds->setChecked(true);
    // Taken before any greying, so RefreshControls can put back the spin box's own colours.
    m_roundsPalette = spnRounds->palette();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(lblRounds, 0, 0);
    grid->addWidget(spnRounds, 0, 1);
    grid->addWidget(chkAutoRounds, 0, 2);
    grid->addWidget(lblSkipByes, 1, 0);
    grid->addWidget(chkSkipByes, 1, 1);
    grid->addWidget(lblLocations, 2, 0);
    grid->addWidget(cbxLocationType, 2, 1, 1, 2);
    grid->addWidget(lblTimes, 3, 0);
    grid->addWidget(cbxTimeType, 3, 1, 1, 2);
    grid->addWidget(lblRoundOrder, 4, 0);
    grid->addWidget(cbxRoundOrder, 4, 1, 1, 2);
    // "Days between" over "games:", the edit beside the pair.
    auto* daysCaption = new QVBoxLayout;
    daysCaption->setSpacing(0);
    daysCaption->addWidget(lblDaysBetweenGames);
    daysCaption->addWidget(Label1);
    grid->addLayout(daysCaption, 5, 0);
    grid->addWidget(spnDaysBetweenGames, 5, 1, Qt::AlignVCenter);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // A fixed-size dialog: the window system offers no resizing. Its controls alone would make
    // it narrower than its title bar needs, which then cuts the caption.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // setWindowTitle ran earlier, so the strut's width is measured from the real title.
    layout->addStrut(CaptionWidth(*this));

    // clicked comes only from the user, so setChecked in RefreshControls never reaches this
    // handler.
    connect(chkAutoRounds, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_presenter)
            m_presenter->SetAutoRounds(checked);
        RefreshControls();
    });
    connect(chkSkipByes, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_presenter)
            m_presenter->SetSkipByes(checked);
        RefreshControls();
    });
    // The arrows and every keystroke move the up-down's position; leaving the edit settles it.
    connect(spnRounds, &QSpinBox::valueChanged, this, &GenerateDialog::RoundsEdited);
    // Both signals lead to RoundsEdited, which gives the number to the presenter and shows its
    // answer.
    connect(spnRounds, &QSpinBox::editingFinished, this, &GenerateDialog::RoundsEdited);
    connect(spnDaysBetweenGames, &QSpinBox::valueChanged, this,
        &GenerateDialog::DaysBetweenGamesEdited);
    connect(spnDaysBetweenGames, &QSpinBox::editingFinished, this,
        &GenerateDialog::DaysBetweenGamesEdited);
    // Only changes of the selection reach the presenter: refreshing blocks the signals.
    connect(cbxLocationType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means the box has no current item; it names no method.
        if (m_presenter && index >= 0)
            m_presenter->SetLocationMethod(index);
        RefreshControls();
    });
    connect(cbxTimeType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_presenter && index >= 0)
            m_presenter->SetTimeMethod(index);
        RefreshControls();
    });
    connect(cbxRoundOrder, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_presenter && index >= 0)
            m_presenter->SetRoundOrder(index);
        RefreshControls();
    });
    connect(btnOK, &QPushButton::clicked, this, &GenerateDialog::AcceptChanges);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void GenerateDialog::PrepareToShow(GeneratePresenter& presenter)
{
    // Null while Show loads the presenter, so the handlers ignore any event in that time; the
    // controls are then filled from the loaded state.
    m_presenter = nullptr;
    presenter.Show();
    m_presenter = &presenter;
    RefreshControls();
}

std::optional<GenerateRequest> GenerateDialog::Execute(GeneratePresenter& presenter)
{
    PrepareToShow(presenter);
    std::optional<GenerateRequest> request;
    // Accept is asked only on OK; otherwise the optional stays empty.
    if (exec() == QDialog::Accepted)
        request = presenter.Accept();
    // The presenter is let go whichever way the dialog closed.
    m_presenter = nullptr;
    return request;
}

void GenerateDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // frameGeometry includes the window frame, so the whole window, title bar included, is centred
    // in the screen's available area.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void GenerateDialog::RefreshControls()
{
    if (!m_presenter)
        return;
    const GeneratePresenter& presenter = *m_presenter;
    const GenerateRequest& request = presenter.Request();
    // The seven value controls stay blocked for the whole refresh and are released when the array
    // goes out of scope; without this the setters below would feed the shown values back to the
    // presenter and refresh again from inside this refresh.
    const QSignalBlocker blockers[] = { QSignalBlocker(chkAutoRounds), QSignalBlocker(spnRounds),
        QSignalBlocker(chkSkipByes), QSignalBlocker(cbxLocationType), QSignalBlocker(cbxTimeType),
        QSignalBlocker(cbxRoundOrder), QSignalBlocker(spnDaysBetweenGames) };

    chkAutoRounds->setChecked(request.AutoRounds);
    spnRounds->setValue(request.Rounds);
    spnRounds->setEnabled(presenter.RoundsEnabled());
    // Greyed changes only the background to the button colour; whether the box takes input is set
    // apart by RoundsEnabled.
    if (presenter.RoundsGreyed()) {
        QPalette greyed = m_roundsPalette;
        greyed.setColor(QPalette::Base, m_roundsPalette.color(QPalette::Button));
        spnRounds->setPalette(greyed);
    } else {
        spnRounds->setPalette(m_roundsPalette);
    }
    lblSkipByes->setEnabled(presenter.SkipByesEnabled());
    chkSkipByes->setEnabled(presenter.SkipByesEnabled());
    chkSkipByes->setChecked(request.SkipByes);
    // Valid only while each box's item order matches its enumeration.
    cbxLocationType->setCurrentIndex(static_cast<int>(request.LocationMethod));
    cbxTimeType->setCurrentIndex(static_cast<int>(request.TimeMethod));
    cbxRoundOrder->setCurrentIndex(static_cast<int>(request.Order));
    spnDaysBetweenGames->setValue(request.DaysBetweenGames);
}

// The spin box reads what is typed in the digits of its locale (Arabic-Indic ones, say); the
// presenter takes the number in ASCII digits and gives back the up-down's position the same way.
void GenerateDialog::RoundsEdited()
{
    if (!m_presenter)
        return;
    // The value goes over as ASCII text through std::to_string, and the answer comes back through
    // toInt, which gives 0 for text that is not a number.
    const std::string shown = m_presenter->RoundsEntered(std::to_string(spnRounds->value()));
    // Keeps setValue's valueChanged from calling RoundsEdited again.
    const QSignalBlocker blocker(spnRounds);
    spnRounds->setValue(QString::fromStdString(shown).toInt());
}

void GenerateDialog::DaysBetweenGamesEdited()
{
    if (!m_presenter)
        return;
    const std::string shown
        = m_presenter->DaysBetweenGamesEntered(std::to_string(spnDaysBetweenGames->value()));
    const QSignalBlocker blocker(spnDaysBetweenGames);
    // The same as for rounds: the presenter's answer is shown without a further call back to the
    // presenter.
    spnDaysBetweenGames->setValue(QString::fromStdString(shown).toInt());
}

void GenerateDialog::AcceptChanges()
{
    if (m_presenter) {
        // A number still being typed counts, as leaving the edit for the button would settle it.
        spnRounds->interpretText();
        spnDaysBetweenGames->interpretText();
        // Passed through the presenter even when interpretText changed nothing, so the request
        // holds the settled numbers before Execute asks for it.
        RoundsEdited();
        DaysBetweenGamesEdited();
    }
    accept();
}

} // namespace tallivoranda::ui
