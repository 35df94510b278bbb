/*
 * Builds the about box in code: five labels and an OK button stacked in one column, with a fixed
 * size and a clickable web link. A free function gives the version line for other parts of the
 * program.
 */
#include "ui/AboutDialog.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallivoranda::ui {

namespace {

// The label is created without a parent; adding it to the dialog's layout later gives it the
// dialog as parent.
QLabel* NewLabel(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// This text is not passed through tr, unlike the dialog's own version label, so it reads the same
// in every language.
QString VersionLine()
{
    return QStringLiteral("Version ") + QLatin1String(VersionText);
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
    , lblProductName(NewLabel("lblProductName", QLatin1String(ProductName)))
    , lblVersion(NewLabel("lblVersion", tr("Version %1").arg(QLatin1String(VersionText))))
    , lblDescription(NewLabel("lblDescription",
          tr("Builds fixture schedules for sports competitions: round-robin pairings with byes, "
             "home and away games balanced against long streaks, dates and times from a calendar "
             "of playing days, and locations assigned to every game.")))
    , lblWebAddress(NewLabel("lblWebAddress",
          QStringLiteral("<a href=\"%1\">%1</a>").arg(QLatin1String(MakerWebAddress))))
    , btnOK(new QPushButton(tr("OK")))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Tallivoranda"));

    // The title keeps the label's own font scaled by 1.6, so a 9-point default becomes 14.4
    // points, in bold.
    QFont titleFont = lblProductName->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblProductName->setFont(titleFont);
    // Wrapping at a fixed 320 pixels makes the description, not one long line, set the box's
    // width.
    lblDescription->setWordWrap(true);
    lblDescription->setFixedWidth(320);
    // Rich text with browser interaction makes the anchor clickable, and setOpenExternalLinks
    // sends it to the system's browser.
    lblWebAddress->setTextFormat(Qt::RichText);
    lblWebAddress->setTextInteractionFlags(Qt::TextBrowserInteraction);
    lblWebAddress->setOpenExternalLinks(true);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->addWidget(lblProductName);
    layout->addWidget(lblVersion);
    layout->addSpacing(10);
    layout->addWidget(lblDescription);
    layout->addSpacing(6);
    layout->addWidget(lblWebAddress);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tallivoranda::ui
