#pragma once

#include <QDialog>

#include "document/ScheduleView.h"
#include "ui/Namespace.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tallivoranda::document {
class ScheduleDocument;
} // namespace tallivoranda::document

namespace tallivoranda::ui {

// The "Options" dialog: which schedule columns show and under which titles, the date style with
// a live sample, and the menu look. The main window shows it modally and, after OK, reads the
// two flags to know what to apply. Cancel leaves everything as it was; the next showing starts
// again from the document's fields and date display format and the settings store's menu look.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 40;
    // The formats the date style list offers; any other text may be typed.
    static constexpr std::array<const char*, 9> DateFormats { "dd/mm/yy", "d/m/yy", "dd-mmm-yyyy",
        "mm/dd/yy", "m/d/yy", "mmm-dd-yyyy", "yy/mm/dd", "yy/m/d", "yyyy-mmm-dd" };

    // Works on the document's schedule fields and date display format. Takes the date style from
    // the settings store into that format, restores its place ("Options") and fills the list.
    explicit OptionsDialog(ScheduleDocument& document, QWidget* parent = nullptr);
    // Puts the date display format back into the settings store and stores its place.
    ~OptionsDialog() override;

    // The schedule table's fields in the list's order: Status, Round, Game, Day, Date, Time,
    // Location, Home Team, Away Team.
    std::array<ScheduleField, 9> Fields() const;

    // Set by OK: a column's visibility or title changed; the XP-styles flag changed.
    bool TitlesChanged() const { return m_titlesChanged; }
    bool XPStyleChanged() const { return m_xpStyleChanged; }

    QTableWidget* const listTitles;
    QLabel* const lblDateFormat;
    QComboBox* const cboDateFormat;
    QLabel* const lblDateSample;
    QLineEdit* const edtDateSample;
    QCheckBox* const chkXPStyles;
    QPushButton* const btnOK;
    QPushButton* const btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PrepareToShow();
    void FillList();
    void UpdateSample();
    void AcceptChanges();

    ScheduleDocument& m_data;
    bool m_titlesChanged = false;
    bool m_xpStyleChanged = false;
};

} // namespace tallivoranda::ui
