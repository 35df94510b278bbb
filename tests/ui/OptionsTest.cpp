/*
 * Drives the options dialog of a live main window and checks its effect: OK applies renamed or
 * hidden schedule columns, a new date format and the menu style, Cancel leaves all of them alone,
 * and the next showing reloads the stored values. Each dialog test goes through RunOptions.
 * WhenShown arms a polling timer before the command is triggered, so the steps run inside the
 * dialog's modal loop and the chosen button ends that loop. The last three tests call the colour
 * blending, luminance highlight and colour-map update functions directly, with no window.
 */
#include "base/DateFormat.h"
#include "base/Values.h"
#include "document/GameStore.h"
#include "settings/SettingsStore.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/MainWindow.h"
#include "ui/MenuStyle.h"
#include "ui/OptionsDialog.h"
#include "ui/OverviewWindow.h"
#include "ui/ScheduleGrid.h"
#include "ui/XPColorMap.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::settings;
using namespace tallivoranda::ui;

namespace {

const QString Example = QStringLiteral(TALLIVORANDA_EXAMPLES "/spring-league.tvd");

// Runs the steps once the dialog is up modally; a dialog still open later is closed, so that a
// failing test cannot hang.
void WhenShown(QDialog& dialog, std::function<void()> steps)
{
    // Parented to the dialog, so the timer is deleted with it even if the steps never run.
    auto* timer = new QTimer(&dialog);
    // Visibility alone is not enough; the steps wait until this dialog is the active modal widget,
    // which means the modal loop that clicking a button will end is already running.
    QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, timer, steps] {
        if (dialog.isVisible() && QApplication::activeModalWidget() == &dialog) {
            // The timer is stopped before the steps run, so they run only once even though they
            // spin events while closing the dialog; deleteLater is used because the timer is still
            // emitting the signal being handled.
            timer->stop();
            timer->deleteLater();
            steps();
        }
    });
    // Polls every 10 ms until the dialog is up.
    timer->start(10);
    // A five-second guard in the dialog's context: it is dropped if the dialog is destroyed first,
    // and reject() ends a modal loop that no step closed, so trigger() returns.
    QTimer::singleShot(5000, &dialog, [&dialog] {
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog was still open";
            dialog.reject();
        }
    });
}

class Options : public DocumentFixture {
protected:
    // CreateWindows builds the child dialogs; Form only points at the window's options dialog and
    // is valid only while Window lives.
    Options()
    {
        Window = std::make_unique<MainWindow>(Data, Help, User.Ports());
        Window->CreateWindows();
        Form = Window->optionsDialog;
    }
    // The modified flag is cleared while the window still exists, and the games are cleared only
    // after it has gone.
    ~Options() override
    {
        Data.SetModified(false);
        Window.reset();
        Data.Games.Clear();
    }

    // Runs the Options command, doing the steps in the dialog and then pressing the button.
    void RunOptions(const std::function<void()>& steps, QPushButton* button)
    {
        WhenShown(*Form, [&] {
            steps();
            button->click();
        });
        Window->ActionOptions->trigger();
    }

    // Looks up the column the field occupies now, so it follows reordering and renaming; a hidden
    // field has no column (see the -1 check below).
    QString ColumnTitle(ScheduleField field) const
    {
        const ScheduleModel& model = *Window->grdSchedule->Model();
        return model.headerData(model.ColumnOfField(field), Qt::Horizontal).toString();
    }
    // Reads row 0 of the Date column as the grid shows it, which is already formatted with the
    // current date format.
    QString FirstDateCell() const
    {
        const ScheduleModel& model = *Window->grdSchedule->Model();
        return model.index(0, model.ColumnOfField(ScheduleField::Date)).data().toString();
    }
    // Column 0 of the title list; its rows follow the grid's column order, so row 7 is Home Team
    // in the example.
    QTableWidgetItem* Item(int row) const { return Form->listTitles->item(row, 0); }

    // Declared first, so it is built before Window and destroyed after it, because members are
    // destroyed in reverse order.
    TemporarySettings Settings;
    NoHelp Help;
    std::unique_ptr<MainWindow> Window;
    OptionsDialog* Form = nullptr;
};

} // namespace

TEST_F(Options, OkRenamesAndHidesColumnsAndRewritesTheDatesCancelKeepsThem)
{
    Window->OpenSchedule(Example);
    ASSERT_TRUE(Data.ScheduleExists);
    ASSERT_TRUE(Window->ActionOptions->isEnabled());
    // The old cell text and the first game's raw date are kept, so the reformatted cell can be
    // compared with FormatDateTime applied to the same value.
    const QString oldDate = FirstDateCell();
    ASSERT_FALSE(oldDate.isEmpty());
    const DateTime firstDate = Data.Schedule[0].Date;

    // The list follows the grid's column order, titles and ticks.
    bool shownTitles = false;
    RunOptions(
        [&] {
            EXPECT_EQ(Item(0)->text(), "Status");
            EXPECT_EQ(Item(7)->text(), "Home Team");
            EXPECT_EQ(Item(4)->checkState(), Qt::Checked);
            shownTitles = true;
            // Three edits inside the dialog: rename row 7, untick row 2, and type a new format.
            Item(7)->setText(QStringLiteral("Hosts"));
            Item(2)->setCheckState(Qt::Unchecked);
            Form->cboDateFormat->setCurrentText(QStringLiteral("yyyy-mmm-dd"));
            // The sample always formats the same date, 29 Feb 2000, so yyyy-mmm-dd gives
            // 2000-Feb-29; the field only displays this and cannot be edited.
            EXPECT_EQ(Form->edtDateSample->text(), "2000-Feb-29");
            EXPECT_FALSE(Form->edtDateSample->isEnabled());
        },
        Form->btnOK);
    // Proves the steps ran; otherwise the EXPECTs inside the lambda would never have executed and
    // the test would pass vacuously.
    EXPECT_TRUE(shownTitles);
    EXPECT_TRUE(Form->TitlesChanged());
    EXPECT_FALSE(Form->XPStyleChanged());
    EXPECT_EQ(ColumnTitle(ScheduleField::HomeTeam), "Hosts");
    // Unticking row 2 hid the GameNo field, so the model no longer maps it to a column.
    EXPECT_EQ(Window->grdSchedule->Model()->ColumnOfField(ScheduleField::GameNo), -1);
    EXPECT_EQ(Data.Formats.Date, "yyyy-mmm-dd");
    EXPECT_EQ(FirstDateCell().toStdString(), FormatDateTime("yyyy-mmm-dd", firstDate));
    EXPECT_NE(FirstDateCell(), oldDate);

    // Cancel: nothing changes, and the next showing starts again from the fields.
    RunOptions(
        [&] {
            // Changes of every kind, all thrown away by Cancel.
            Item(7)->setText(QStringLiteral("Home side"));
            Item(2)->setCheckState(Qt::Checked);
            Form->cboDateFormat->setCurrentText(QStringLiteral("dd/mm/yy"));
            Form->chkXPStyles->setChecked(!TheSettingsStore->XPStyleMenus);
        },
        Form->btnCancel);
    EXPECT_EQ(ColumnTitle(ScheduleField::HomeTeam), "Hosts");
    EXPECT_EQ(Data.Formats.Date, "yyyy-mmm-dd");
    EXPECT_TRUE(TheSettingsStore->XPStyleMenus);
    // Reopening shows the values stored by the earlier OK, not the cancelled edits.
    RunOptions(
        [&] {
            EXPECT_EQ(Item(7)->text(), "Hosts");
            EXPECT_EQ(Item(2)->checkState(), Qt::Unchecked);
            EXPECT_EQ(Form->cboDateFormat->currentText(), "yyyy-mmm-dd");
            EXPECT_TRUE(Form->chkXPStyles->isChecked());
        },
        Form->btnCancel);

    // Nothing changed under OK: no flag, the grid as it was.
    RunOptions([] {}, Form->btnOK);
    EXPECT_FALSE(Form->TitlesChanged());
    EXPECT_FALSE(Form->XPStyleChanged());
    EXPECT_EQ(ColumnTitle(ScheduleField::HomeTeam), "Hosts");
}

TEST_F(Options, DateStyleComesFromAndGoesBackToTheSettings)
{
    // The document's date format starts out as the settings' date style, and the combo box shows
    // it on creation.
    EXPECT_EQ(Data.Formats.Date, TheSettingsStore->DateStyle);
    EXPECT_EQ(Form->cboDateFormat->currentText().toStdString(), Data.Formats.Date);
    // Any text is accepted; the sample shows what the formatter makes of it.
    RunOptions([&] { Form->cboDateFormat->setCurrentText(QStringLiteral("d.m.yyyy (ddd)")); },
        Form->btnOK);
    // The sample still holds the last format after the dialog has closed; d.m.yyyy (ddd) gives day
    // and month without leading zeros and a short day name.
    EXPECT_EQ(Form->edtDateSample->text(), "29.2.2000 (Tue)");
    EXPECT_EQ(Data.Formats.Date, "d.m.yyyy (ddd)");
    // The window is destroyed before the store is read, and the new style is found under
    // Options/Date Style.
    Window.reset();
    QSettings settings(QStringLiteral("Vostrel"), QStringLiteral("Tallivoranda"));
    EXPECT_EQ(settings.value(QStringLiteral("Options/Date Style")).toString(), "d.m.yyyy (ddd)");
}

TEST_F(Options, XPStyleChangeRestylesTheMenusAndTheOverview)
{
    ASSERT_TRUE(TheSettingsStore->XPStyleMenus);
    // Applies the style with XP menus on, which the fixture's settings have by default.
    Window->ApplyMenuStyle();
    const XPColorMapEx map = ApplicationColorMap();
    const QString selected
        = QColor(map.SelectedColor.R, map.SelectedColor.G, map.SelectedColor.B).name();
    for (QWidget* widget : std::initializer_list<QWidget*> {
             Window->menuBar(), Window->pmnuSchedule, Window->ToolBar })
        EXPECT_TRUE(widget->styleSheet().contains(selected)) << widget->objectName().toStdString();
    // The pop-up menu draws in the map's menu colour.
    const QImage xp = Window->pmnuSchedule->grab().toImage();
    // Samples 4 pixels in from the right edge at half height, inside the menu's background and
    // clear of its items' text.
    const QColor background = xp.pixelColor(xp.width() - 4, xp.height() / 2);
    EXPECT_EQ(background, QColor(map.MenuColor.R, map.MenuColor.G, map.MenuColor.B));

    // Turning the style off empties the style sheets of five widgets, including the overview
    // window's toolbar and pop-up menu.
    RunOptions([&] { Form->chkXPStyles->setChecked(false); }, Form->btnOK);
    EXPECT_TRUE(Form->XPStyleChanged());
    EXPECT_FALSE(TheSettingsStore->XPStyleMenus);
    for (QWidget* widget :
        std::initializer_list<QWidget*> { Window->menuBar(), Window->pmnuSchedule, Window->ToolBar,
            Window->overviewWindow->ToolBar, Window->overviewWindow->PopupMenu })
        EXPECT_TRUE(widget->styleSheet().isEmpty()) << widget->objectName().toStdString();
    EXPECT_NE(Window->pmnuSchedule->grab().toImage(), xp);

    // Turning the style back on yields a pixel-identical menu, so the styling depends only on the
    // colour map.
    RunOptions([&] { Form->chkXPStyles->setChecked(true); }, Form->btnOK);
    EXPECT_TRUE(TheSettingsStore->XPStyleMenus);
    EXPECT_TRUE(Window->overviewWindow->PopupMenu->styleSheet().contains(selected));
    EXPECT_EQ(Window->pmnuSchedule->grab().toImage(), xp);
}

TEST(XPColorMap, BlendRoundsHalvesUpAndKeepsChannelsInRange)
{
    // Each case blends a and b with percent as a's weight, for example 49*33 + 255*67 = 18702,
    // divided by 100 gives 187.02, which rounds to 187.
    struct Case {
        Rgb a;
        Rgb b;
        int percent;
        Rgb expected;
    };
    const Case cases[] = {
        { { 49, 106, 197 }, White, 33, { 187, 206, 236 } }, // 187.02, 205.83, 235.86
        { { 5, 0, 255 }, White, 33, { 173, 171, 255 } }, // 172.5 rounds up
        { { 10, 20, 30 }, { 20, 40, 60 }, 100, { 10, 20, 30 } },
        { { 10, 20, 30 }, { 20, 40, 60 }, 0, { 20, 40, 60 } },
        { { 300, -5, 128 }, { 300, -5, 128 }, 50, { 255, 0, 128 } },
        { { 0, 0, 0 }, White, 150, { 0, 0, 0 } },
    };
    // The message names a and the percent, so a failing case can be identified among the six.
    for (const Case& c : cases) {
        const Rgb blend = BlendColors(c.a, c.b, c.percent);
        EXPECT_EQ(blend, c.expected) << c.a.R << "," << c.a.G << "," << c.a.B << " " << c.percent;
    }
}

TEST(XPColorMap, LuminanceHighlightLightensOrDarkensOnTheColourDialogScale)
{
    // Hue, luminance and saturation as the Windows colour dialog shows them.
    const Hls grey = RgbToHls({ 128, 128, 128 });
    // The scale runs from 0 to 240: 128/255*240 = 120.5, giving luminance 120, and a grey has no
    // saturation.
    EXPECT_EQ(grey.L, 120);
    EXPECT_EQ(grey.S, 0);
    const Hls beige = RgbToHls({ 236, 233, 216 });
    EXPECT_EQ(beige.H, 34);
    EXPECT_EQ(beige.L, 213);
    EXPECT_EQ(beige.S, 83);
    // A round trip of pure red comes back unchanged.
    EXPECT_EQ(HlsToRgb(RgbToHls({ 255, 0, 0 })), (Rgb { 255, 0, 0 }));

    // 15 more luminance: the XP button face goes lighter, a light grey goes to white.
    EXPECT_EQ(HighlightColor({ 236, 233, 216 }, 15), (Rgb { 247, 245, 238 }));
    // 239 has luminance 225; plus 15 gives the top of the scale, 240, which is white.
    EXPECT_EQ(HighlightColor({ 239, 239, 239 }, 15), White);
    // Luminance 120 plus 15 is 135, and 135/240*255 = 143.4, giving 143.
    EXPECT_EQ(HighlightColor({ 128, 128, 128 }, 15), (Rgb { 143, 143, 143 }));
    // A fully saturated colour is darkened instead (luminance 120 down to 105).
    EXPECT_EQ(RgbToHls(HighlightColor({ 255, 0, 0 }, 15)).L, 105);
    // At luminance 105 with full saturation, red is 105*2/240*255 = 223.1, giving 223, while green
    // and blue stay 0.
    EXPECT_EQ(HighlightColor({ 255, 0, 0 }, 15), (Rgb { 223, 0, 0 }));
}

TEST(XPColorMap, UpdateTakesTheDesktopColoursAndTheFixedGreys)
{
    SystemColors system;
    system.ButtonFace = { 236, 233, 216 };
    system.ButtonHighlight = { 255, 255, 254 };
    system.Window = { 250, 250, 250 };
    system.WindowText = { 1, 2, 3 };
    system.Highlight = { 49, 106, 197 };
    system.GrayText = { 172, 168, 153 };
    system.DarkShadow = { 113, 111, 100 };
    XPColorMapEx map;
    map.UpdateColors(system);
    // Colours copied straight from the system set; the ones after them are fixed or derived.
    EXPECT_EQ(map.Color, system.ButtonFace);
    EXPECT_EQ(map.MenuColor, system.Window);
    EXPECT_EQ(map.BtnFrameColor, system.Highlight);
    EXPECT_EQ(map.BtnSelectedColor, system.ButtonFace);
    EXPECT_EQ(map.DisabledFontColor, system.GrayText);
    EXPECT_EQ(map.DisabledFontShadow, system.ButtonHighlight);
    EXPECT_EQ(map.DisabledColor, (Rgb { 128, 128, 128 })); // 8421504 = 0x808080
    EXPECT_EQ(map.FontColor, system.WindowText);
    EXPECT_EQ(map.FrameTopLeftInner, White);
    EXPECT_EQ(map.FrameBottomRightInner, White);
    EXPECT_EQ(map.FrameTopLeftOuter, (Rgb { 138, 134, 122 })); // 8029834 = 0x7A868A, BGR
    EXPECT_EQ(map.FrameBottomRightOuter, map.FrameTopLeftOuter);
    // Equals HighlightColor(ButtonFace, 15), the same value as the XP button face case in the
    // luminance test.
    EXPECT_EQ(map.HighlightColor, (Rgb { 247, 245, 238 }));
    EXPECT_EQ(map.UnusedColor, map.HighlightColor);
    EXPECT_TRUE(map.HotColorDefault);
    EXPECT_TRUE(map.HotFontColorDefault);
    // Equals BlendColors(Highlight, White, 33), the first case of the blend test.
    EXPECT_EQ(map.SelectedColor, (Rgb { 187, 206, 236 }));
    EXPECT_EQ(map.SelectedFontColor, Black);
    EXPECT_EQ(map.ShadowColor, system.DarkShadow);

    // From a Qt palette: Base is the window colour, Button the face.
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(236, 233, 216));
    palette.setColor(QPalette::Base, QColor(250, 250, 250));
    palette.setColor(QPalette::Highlight, QColor(49, 106, 197));
    const SystemColors read = SystemColorsFromPalette(palette);
    EXPECT_EQ(read.ButtonFace, system.ButtonFace);
    EXPECT_EQ(read.Window, system.Window);
    EXPECT_EQ(read.Highlight, system.Highlight);
}
