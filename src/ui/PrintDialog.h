#pragma once

#include "reports/PrintPage.h"
#include "ui/Namespace.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QListWidget;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The "Print" window: what to print (the schedule, or team sheets for chosen teams), the font
// and the page set-up. It owns the printer and the objects that draw the pages, which the main
// window's printing and the preview share.
class PrintDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 33;
    // Restores its place ("Print"); the font starts as Times New Roman 10 (on systems without
    // it, the font configuration's metric-compatible stand-in).
    explicit PrintDialog(ScheduleDocument& document, QWidget* parent = nullptr);
    // Stores its place.
    ~PrintDialog() override;

    // The teams whose sheets to print, in list order; empty for the whole schedule. Rebuilt
    // when the window closes, by whichever button.
    std::vector<std::string> Teams;
    // The chosen font; it lasts until the program ends and is not saved.
    FontChoice PrintFont;

    QPrinter& Printer() { return *m_printer; }
    PrintMetrics PrintUtils;
    SchedulePages Page;
    PagePrinter Printing { PrintUtils, Page };

    // Refills the team list for the current choice.
    void FillTeams();
    // The font dialog; sizes outside 8 to 28 points are brought into that range.
    void ChooseFont();
    void PrintSetup();
    // Whether the footer carries "Page p of n" and the print date (off at start).
    bool PageNumbers() const;

    QRadioButton* const rbSchedule;
    QRadioButton* const rbTeamSheets;
    QListWidget* const lstTeams;
    QCheckBox* const chkPageNumbers;
    QPushButton* const btnOK;
    QPushButton* const btnCancel;
    QPushButton* const btnFont;
    QPushButton* const btnSetup;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildTeamList();

    ScheduleDocument& m_data;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace tallivoranda::ui
