#include "settings/SettingsStore.h"

#include "base/TextUtils.h"
#include "document/ScheduleDocument.h"
#include "settings/WindowPlace.h"

#include <QSettings>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace tallivoranda::settings {

SettingsStore* TheSettingsStore = nullptr;

namespace {

const QString ScheduleSection = QStringLiteral("Schedule");
const QString SettingSection = QStringLiteral("Setting");
const QString FieldsSection = QStringLiteral("Fields");
const QString OptionsSection = QStringLiteral("Options");

// The schedule grid's columns under their keys in the "Fields" section, in stored order.
std::array<std::pair<const char*, ScheduleColumn*>, 9> ScheduleColumns(ScheduleDocument& data)
{
    using enum ScheduleField;
    return { { { "Status", &data.ScheduleColumnOf(Status) },
        { "Round", &data.ScheduleColumnOf(RoundNo) }, { "Game", &data.ScheduleColumnOf(GameNo) },
        { "Day", &data.ScheduleColumnOf(Day) }, { "Date", &data.ScheduleColumnOf(Date) },
        { "Time", &data.ScheduleColumnOf(Time) }, { "Location", &data.ScheduleColumnOf(Location) },
        { "Home Team", &data.ScheduleColumnOf(HomeTeam) },
        { "Away Team", &data.ScheduleColumnOf(AwayTeam) } } };
}

QString ReadText(const QSettings& settings, const QString& name, const QString& fallback = {})
{
    const QVariant value = settings.value(name);
    return value.isValid() ? value.toString() : fallback;
}

// Integers may be stored as numbers or as their decimal text; text that is no number reads as
// the default.
int ReadInteger(const QSettings& settings, const QString& name, int fallback)
{
    const QVariant value = settings.value(name);
    if (!value.isValid())
        return fallback;
    int number = fallback;
    if (value.typeId() == QMetaType::QString) {
        TryStrToInt(value.toString().toStdString(), number);
        return number;
    }
    bool ok = false;
    number = value.toInt(&ok);
    return ok ? number : fallback;
}

// An integer within first..last; anything else (a value damaged or edited by hand) reads as the
// default, so that no stored number can hide a window or overflow a width.
int ReadInteger(const QSettings& settings, const QString& name, int fallback, int first, int last)
{
    const int number = ReadInteger(settings, name, fallback);
    return number >= first && number <= last ? number : fallback;
}

// A value that already exists as text stays text; otherwise the number is written as one.
void WriteInteger(QSettings& settings, const QString& name, int number)
{
    if (settings.value(name).typeId() == QMetaType::QString)
        settings.setValue(name, QString::number(number));
    else
        settings.setValue(name, number);
}

// Yes/no values are the texts "yes" and "no"; anything but "yes" (trimmed, in any letter case)
// reads as no, and an empty or missing text as the default.
bool ReadYesNo(const QSettings& settings, const QString& name, bool fallback)
{
    const QString text = ReadText(settings, name).trimmed();
    if (text.isEmpty())
        return fallback;
    return text.compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0;
}

void WriteYesNo(QSettings& settings, const QString& name, bool value)
{
    settings.setValue(name, value ? QStringLiteral("yes") : QStringLiteral("no"));
}

} // namespace

SettingsStore::SettingsStore(ScheduleDocument& data)
    : m_data(data)
    , m_ownSettings(
          std::make_unique<QSettings>(QStringLiteral("Vostrel"), QStringLiteral("Tallivoranda")))
    , m_settings(m_ownSettings.get())
{
    ReadSettings();
}

SettingsStore::SettingsStore(ScheduleDocument& data, QSettings& settings)
    : m_data(data)
    , m_settings(&settings)
{
    ReadSettings();
}

SettingsStore::~SettingsStore()
{
    WriteSettings();
}

WindowRecord& SettingsStore::Window(const QString& prefix)
{
    for (std::size_t i = 0; i < WindowPrefixes.size(); ++i)
        if (prefix == QLatin1String(WindowPrefixes[i]))
            return m_windows[i];
    throw std::out_of_range("No window record for the prefix \"" + prefix.toStdString() + "\"");
}

void SettingsStore::RestoreWindow(QWidget& window, const WindowRecord& record)
{
    // Only what the record holds is touched: moving or resizing a window marks its place or
    // size as chosen, which would override the window system's placement and the layout's size.
    if (record.Top != 0 || record.Left != 0) {
        const QPoint place = window.pos();
        window.move(
            record.Left != 0 ? record.Left : place.x(), record.Top != 0 ? record.Top : place.y());
    }
    if ((record.Height != 0 || record.Width != 0) && IsSizeable(window)) {
        const QSize size = window.size();
        window.resize(record.Width != 0 ? record.Width : size.width(),
            record.Height != 0 ? record.Height : size.height());
    }
    // The place is checked against the screens when the window is shown, not now: a stored
    // place may lie on a monitor no longer there, and a window without one opens by the main
    // window, whose own place is known only then.
    KeepOnScreen(window, record.Top != 0 || record.Left != 0);
}

void SettingsStore::StoreWindow(const QWidget& window, WindowRecord& record)
{
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // pos() is the frame's place, which move() restores; size() the client area, as resize().
    record = { window.pos().y(), window.pos().x(), window.height(), window.width() };
}

void SettingsStore::RestoreWindow(QWidget& window, const QString& prefix)
{
    RestoreWindow(window, Window(prefix));
}

void SettingsStore::StoreWindow(const QWidget& window, const QString& prefix)
{
    StoreWindow(window, Window(prefix));
}

void SettingsStore::ReadSettings()
{
    QSettings& settings = *m_settings;

    settings.beginGroup(ScheduleSection);
    ScheduleDirectory = ReadText(settings, QStringLiteral("Schedule Directory"));
    ExportDirectory = ReadText(settings, QStringLiteral("Export Directory"));
    OverviewDirectory = ReadText(settings, QStringLiteral("Overview Directory"));
    settings.endGroup();

    settings.beginGroup(SettingSection);
    for (std::size_t i = 0; i < WindowPrefixes.size(); ++i) {
        const QString prefix = QLatin1String(WindowPrefixes[i]);
        WindowRecord& record = m_windows[i];
        const auto place = [&](const char* name) {
            return ReadInteger(
                settings, prefix + QLatin1String(name), 0, -MaxWindowExtent, MaxWindowExtent);
        };
        // A size of -1 would make the window a single pixel; 0 keeps the design size.
        const auto extent = [&](const char* name) {
            return ReadInteger(settings, prefix + QLatin1String(name), 0, 0, MaxWindowExtent);
        };
        record.Top = place("Top");
        record.Left = place("Left");
        record.Height = extent("Height");
        record.Width = extent("Width");
    }
    settings.endGroup();

    settings.beginGroup(FieldsSection);
    for (const auto& [key, field] : ScheduleColumns(m_data)) {
        const QString name = QString::fromUtf8(key);
        field->Label = ReadText(settings, name, name).toStdString();
        field->Visible = ReadYesNo(settings, QStringLiteral("v") + name, true);
        const int width = ReadInteger(settings, QStringLiteral("w") + name, 0, 0, MaxColumnWidth);
        if (width > 0)
            field->DisplayWidth = width;
    }
    settings.endGroup();

    settings.beginGroup(OptionsSection);
    // An empty style would blank every date on screen, so it reads as the default too.
    const QString dateStyle = ReadText(settings, QStringLiteral("Date Style"));
    DateStyle = dateStyle.trimmed().isEmpty() || dateStyle.size() > MaxDateStyleLength
        ? m_data.Formats.ShortDate
        : dateStyle.toStdString();
    XPStyleMenus = ReadYesNo(settings, QStringLiteral("XP Styles"), true);
    ExportDuration
        = ReadInteger(settings, QStringLiteral("Export Duration"), 90, 1, MaxExportDuration);
    GuardFormulas = ReadYesNo(settings, QStringLiteral("Guard Formulas"), false);
    settings.endGroup();
}

void SettingsStore::WriteSettings()
{
    QSettings& settings = *m_settings;

    settings.beginGroup(ScheduleSection);
    settings.setValue(QStringLiteral("Schedule Name"), ScheduleFileName);
    settings.setValue(QStringLiteral("Schedule Directory"), ScheduleDirectory);
    settings.setValue(QStringLiteral("Export Directory"), ExportDirectory);
    settings.setValue(QStringLiteral("Overview Directory"), OverviewDirectory);
    settings.endGroup();

    settings.beginGroup(SettingSection);
    for (std::size_t i = 0; i < WindowPrefixes.size(); ++i) {
        const QString prefix = QLatin1String(WindowPrefixes[i]);
        const WindowRecord& record = m_windows[i];
        WriteInteger(settings, prefix + QStringLiteral("Top"), record.Top);
        WriteInteger(settings, prefix + QStringLiteral("Left"), record.Left);
        WriteInteger(settings, prefix + QStringLiteral("Height"), record.Height);
        WriteInteger(settings, prefix + QStringLiteral("Width"), record.Width);
    }
    settings.endGroup();

    settings.beginGroup(FieldsSection);
    for (const auto& [key, field] : ScheduleColumns(m_data)) {
        const QString name = QString::fromUtf8(key);
        settings.setValue(name, QString::fromStdString(field->Label));
        WriteYesNo(settings, QStringLiteral("v") + name, field->Visible);
        WriteInteger(settings, QStringLiteral("w") + name, field->DisplayWidth);
    }
    settings.endGroup();

    settings.beginGroup(OptionsSection);
    settings.setValue(QStringLiteral("Date Style"), QString::fromStdString(DateStyle));
    WriteYesNo(settings, QStringLiteral("XP Styles"), XPStyleMenus);
    WriteInteger(settings, QStringLiteral("Export Duration"), ExportDuration);
    WriteYesNo(settings, QStringLiteral("Guard Formulas"), GuardFormulas);
    settings.endGroup();

    settings.sync();
}

} // namespace tallivoranda::settings
