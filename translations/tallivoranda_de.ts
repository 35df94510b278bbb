<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExportDialog</name>
    <message>
        <source>Comma Separated Values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Tab Separated Values (*.tsv)</source>
        <translation>Tabulatorgetrennte Werte (*.tsv)</translation>
    </message>
    <message>
        <source>HTML Files (*.htm)</source>
        <translation>HTML-Dateien (*.htm)</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>GameStatus</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgesagt</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Page not found</source>
        <translation>Seite nicht gefunden</translation>
    </message>
    <message>
        <source>The help has no page %1.</source>
        <translation>Die Hilfe enthält keine Seite %1.</translation>
    </message>
</context>
<context>
    <name>ListEditor</name>
    <message numerus="yes">
        <source>%n name was shortened to %1 characters.</source>
        <translation>
            <numerusform>%n Name wurde auf %1 Zeichen gekürzt.</numerusform>
            <numerusform>%n Namen wurden auf %1 Zeichen gekürzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names were shortened to %1 characters.</source>
        <translation>
            <numerusform>%n Name wurde auf %1 Zeichen gekürzt.</numerusform>
            <numerusform>%n Namen wurden auf %1 Zeichen gekürzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayingDatesModel</name>
    <message>
        <source>Game Dates</source>
        <translation>Spieltermine</translation>
    </message>
</context>
<context>
    <name>QtPrompt</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ScheduleGrid</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Spielstätte</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Away Team</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>tallivoranda::help::HelpWindow</name>
    <message>
        <source>Tallivoranda Help</source>
        <translation>Tallivoranda-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>In&amp;halt</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>S&amp;tartseite</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Builds fixture schedules for sports competitions: round-robin pairings with byes, home and away games balanced against long streaks, dates and times from a calendar of playing days, and locations assigned to every game.</source>
        <translation>Erstellt Spielpläne für Sportwettbewerbe: Paarungen nach dem Rundenturnier-System mit spielfreien Mannschaften, Heim- und Auswärtsspiele ohne lange Serien, Termine und Uhrzeiten aus einem Kalender der Spieltage und eine Spielstätte für jedes Spiel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tallivoranda</source>
        <translation>Über Tallivoranda</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::BlackoutsDialog</name>
    <message>
        <source>Blackout Dates</source>
        <translation>Sperrtermine</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::BlackoutsModel</name>
    <message>
        <source>Team or Location</source>
        <translation>Mannschaft oder Spielstätte</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::CalendarModel</name>
    <message>
        <source>From Date</source>
        <translation>Von Datum</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>Bis Datum</translation>
    </message>
    <message>
        <source>Game Days</source>
        <translation>Spieltage</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::DatesDialog</name>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Datensatz einfügen</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Post edit</source>
        <translation>Änderung übernehmen</translation>
    </message>
    <message>
        <source>Cancel edit</source>
        <translation>Änderung verwerfen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Spieltermine</translation>
    </message>
    <message>
        <source>Playing days</source>
        <translation>Spieltage</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Datensatz löschen?</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Event &amp;length:</source>
        <translation>Termin&amp;dauer:</translation>
    </message>
    <message>
        <source>Protect against spreadsheet formulas</source>
        <translation>Vor Tabellenformeln schützen</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>How long each game lasts in the calendar</source>
        <translation>Wie lange jedes Spiel im Kalender dauert</translation>
    </message>
    <message>
        <source>Names starting with =, +, - or @ get a leading apostrophe, so that spreadsheet programs do not read them as formulas</source>
        <translation>Namen, die mit =, +, - oder @ beginnen, erhalten einen vorangestellten Apostroph, damit Tabellenkalkulationen sie nicht als Formeln lesen</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::FilterWindow</name>
    <message>
        <source>From date:</source>
        <translation>Ab Datum:</translation>
    </message>
    <message>
        <source>To date:</source>
        <translation>Bis Datum:</translation>
    </message>
    <message>
        <source> Hide blank dates</source>
        <translation> Spiele ohne Datum ausblenden</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Spielstätte:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Mannschaft:</translation>
    </message>
    <message>
        <source> Only double bookings</source>
        <translation> Nur Doppelbelegungen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::GenerateDialog</name>
    <message>
        <source>Rounds:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Skip byes:</source>
        <translation>Spielfreie auslassen:</translation>
    </message>
    <message>
        <source>Locations:</source>
        <translation>Spielstätten:</translation>
    </message>
    <message>
        <source>Times:</source>
        <translation>Uhrzeiten:</translation>
    </message>
    <message>
        <source>Round order:</source>
        <translation>Rundenfolge:</translation>
    </message>
    <message>
        <source>Days between</source>
        <translation>Tage zwischen</translation>
    </message>
    <message>
        <source>games:</source>
        <translation>Spielen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Generate Schedule</source>
        <translation>Spielplan erstellen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heimspielstätte</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>In order</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Fewest streaks</source>
        <translation>Wenigste Serien</translation>
    </message>
    <message>
        <source>Fewest breaks</source>
        <translation>Wenigste Breaks</translation>
    </message>
    <message>
        <source>Fewest breaks: for a double or longer round robin, the fewest home or away games twice
in a row, and never three in a row. A single round robin is ordered the same either way.</source>
        <translation>Wenigste Breaks: Bei einem doppelten oder längeren Rundenturnier möglichst selten zwei Heim- oder
Auswärtsspiele in Folge und nie drei in Folge. Ein einfaches Rundenturnier wird in beiden Fällen gleich geordnet.</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::ListEditor</name>
    <message>
        <source>Insert record</source>
        <translation>Datensatz einfügen</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Post edit</source>
        <translation>Änderung übernehmen</translation>
    </message>
    <message>
        <source>Cancel edit</source>
        <translation>Änderung verwerfen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::LocationSummaryWindow</name>
    <message>
        <source>Location Summary</source>
        <translation>Spielstättenauswertung</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::LocationsDialog</name>
    <message>
        <source>Locations</source>
        <translation>Spielstätten</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::LocationsModel</name>
    <message>
        <source>Locations</source>
        <translation>Spielstätten</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::MainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected games</source>
        <translation>Die ausgewählten Spiele kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select every game shown</source>
        <translation>Alle angezeigten Spiele auswählen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Name...</source>
        <translation>&amp;Name...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Teams...</source>
        <translation>&amp;Mannschaften...</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Mannschaften</translation>
    </message>
    <message>
        <source>Ti&amp;mes...</source>
        <translation>&amp;Uhrzeiten...</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Uhrzeiten</translation>
    </message>
    <message>
        <source>&amp;Dates / Times...</source>
        <translation>Spiel&amp;termine / Uhrzeiten...</translation>
    </message>
    <message>
        <source>Dates / Times</source>
        <translation>Spieltermine / Uhrzeiten</translation>
    </message>
    <message>
        <source>&amp;Locations...</source>
        <translation>Spiel&amp;stätten...</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Spielstätten</translation>
    </message>
    <message>
        <source>Team Lo&amp;cations...</source>
        <translation>Spielstätten &amp;je Mannschaft...</translation>
    </message>
    <message>
        <source>Team Locations</source>
        <translation>Spielstätten je Mannschaft</translation>
    </message>
    <message>
        <source>&amp;Blackout Dates...</source>
        <translation>Spe&amp;rrtermine...</translation>
    </message>
    <message>
        <source>Blackout Dates</source>
        <translation>Sperrtermine</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>Ü&amp;bersicht</translation>
    </message>
    <message>
        <source>&amp;Generate...</source>
        <translation>&amp;Erstellen...</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>&amp;Lock Game</source>
        <translation>Spiel fi&amp;xieren</translation>
    </message>
    <message>
        <source>Lock Game</source>
        <translation>Spiel fixieren</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Filter...</source>
        <translation>&amp;Filtern...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>&amp;Schedule Summary</source>
        <translation>&amp;Spielplanauswertung</translation>
    </message>
    <message>
        <source>Summarise Schedule</source>
        <translation>Spielplan auswerten</translation>
    </message>
    <message>
        <source>&amp;Location Summary</source>
        <translation>Spielstä&amp;ttenauswertung</translation>
    </message>
    <message>
        <source>Summarise Locations</source>
        <translation>Spielstätten auswerten</translation>
    </message>
    <message>
        <source>&amp;Time Summary</source>
        <translation>&amp;Uhrzeitenauswertung</translation>
    </message>
    <message>
        <source>Summarise Times</source>
        <translation>Uhrzeiten auswerten</translation>
    </message>
    <message>
        <source>&amp;Contents and Index</source>
        <translation>&amp;Inhalt und Index</translation>
    </message>
    <message>
        <source>Vostrel &amp;Software Home Page</source>
        <translation>Vostrel-&amp;Software-Homepage</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>About Tallivoranda</source>
        <translation>Über Tallivoranda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>De&amp;tails</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Spielplan</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Schedule Name</source>
        <translation>Name des Spielplans</translation>
    </message>
    <message>
        <source>Unlock Game</source>
        <translation>Fixierung lösen</translation>
    </message>
    <message>
        <source>Un&amp;lock Game</source>
        <translation>Fi&amp;xierung lösen</translation>
    </message>
    <message>
        <source>Modify Round %1, Game %2</source>
        <translation>Runde %1, Spiel %2 ändern</translation>
    </message>
    <message>
        <source>Schedules (*.tvd)</source>
        <translation>Spielpläne (*.tvd)</translation>
    </message>
    <message>
        <source>Schedule has been modified. Save changes?</source>
        <translation>Der Spielplan wurde geändert. Änderungen speichern?</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Spielplan</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <translation>Der Spielplan konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::ModifyDialog</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Spielstätte</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Away Team</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Fixiert</translation>
    </message>
    <message>
        <source>Modify Game</source>
        <translation>Spiel ändern</translation>
    </message>
    <message>
        <source>The game has a date</source>
        <translation>Das Spiel hat ein Datum</translation>
    </message>
    <message>
        <source>Keep the game&apos;s teams, date, time and location when generating again</source>
        <translation>Mannschaften, Datum, Uhrzeit und Spielstätte des Spiels beim erneuten Erstellen beibehalten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::NameDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Schedule Name</source>
        <translation>Name des Spielplans</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::OptionsDialog</name>
    <message>
        <source>Date Style</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Date Sample</source>
        <translation>Beispieldatum</translation>
    </message>
    <message>
        <source>Use XP style menus</source>
        <translation>Menüs im XP-Stil</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Column Titles</source>
        <translation>Spaltentitel</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::OverviewWindow</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>Seite &amp;einrichten...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>The overview could not be printed: the printer is not ready.</source>
        <translation>Die Übersicht konnte nicht gedruckt werden: Der Drucker ist nicht bereit.</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::PlayingDaysDialog</name>
    <message>
        <source>Number of Games</source>
        <translation>Anzahl der Spiele</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Playing Days</source>
        <translation>Spieltage</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::PreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25 %</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::PrintDialog</name>
    <message>
        <source>Schedule</source>
        <translation>Spielplan</translation>
    </message>
    <message>
        <source>Team Sheets</source>
        <translation>Mannschaftsblätter</translation>
    </message>
    <message>
        <source>Page numbers and date in the footer</source>
        <translation>Seitenzahlen und Datum in der Fußzeile</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Einrichten...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>All Teams</source>
        <translation>Alle Mannschaften</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Warning - %1</source>
        <translation>Warnung - %1</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::RowListView</name>
    <message>
        <source>Delete record?</source>
        <translation>Datensatz löschen?</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::ScheduleModel</name>
    <message>
        <source>Blackout: %1 cannot play</source>
        <translation>Sperrtermin: %1 kann nicht spielen</translation>
    </message>
    <message>
        <source>Closed: %1</source>
        <translation>Geschlossen: %1</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::SummaryWindow</name>
    <message>
        <source>Schedule Summary</source>
        <translation>Spielplanauswertung</translation>
    </message>
    <message>
        <source>Time clashes and home or away streaks</source>
        <translation>Zeitüberschneidungen und Heim- oder Auswärtsserien</translation>
    </message>
    <message>
        <source>Time clashes</source>
        <translation>Zeitüberschneidungen</translation>
    </message>
    <message>
        <source>Home or away streaks</source>
        <translation>Heim- oder Auswärtsserien</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::TeamLocationsModel</name>
    <message>
        <source>Team</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Spielstätte</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::TeamPreferencesDialog</name>
    <message>
        <source>Team Locations</source>
        <translation>Spielstätten je Mannschaft</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::TeamsDialog</name>
    <message>
        <source>Teams</source>
        <translation>Mannschaften</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::TeamsModel</name>
    <message>
        <source>Teams</source>
        <translation>Mannschaften</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::TimeSummaryWindow</name>
    <message>
        <source>Time Summary</source>
        <translation>Uhrzeitenauswertung</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::TimesDialog</name>
    <message>
        <source>Times</source>
        <translation>Uhrzeiten</translation>
    </message>
</context>
<context>
    <name>tallivoranda::ui::TimesModel</name>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
</TS>
