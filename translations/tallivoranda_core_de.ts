<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExportICal</name>
    <message>
        <location filename="../src/reports/ExportICal.cpp" line="+150"/>
        <source>the duration of a game is 1 to %1 minutes, not %2</source>
        <translation>die Dauer eines Spiels beträgt 1 bis %1 Minuten, nicht %2</translation>
    </message>
</context>
<context>
    <name>Generate</name>
    <message>
        <location filename="../src/engine/Generate.cpp" line="+183"/>
        <source>Scheduling started...</source>
        <translation>Spielplanerstellung gestartet...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ordering rounds for fewest breaks...</source>
        <translation>Runden für wenigste Breaks ordnen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Breaks</source>
        <translation>Breaks</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>These locked games cannot be kept: %1.<byte value="xd"/>
Generate anyway and unlock them?</source>
        <translation>Diese gesperrten Spiele können nicht beibehalten werden: %1.<byte value="xd"/>
Trotzdem erstellen und die Sperre aufheben?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Scheduling completed.</source>
        <translation>Spielplanerstellung abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>GeneratePresenter</name>
    <message>
        <location filename="../src/presenters/GeneratePresenter.cpp" line="+33"/>
        <source>Some games have been manually modified. These will be deleted 
if you regenerate the schedule.</source>
        <translation>Einige Spiele wurden von Hand geändert. Diese werden gelöscht, 
wenn Sie den Spielplan neu erstellen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Playing dates and times have not been entered yet.
Click on Help for more information.</source>
        <translation>Es wurden noch keine Spieltermine und Uhrzeiten eingegeben.
Klicken Sie auf Hilfe, um mehr zu erfahren.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Team locations have not been entered yet.
Click on Help for more information.</source>
        <translation>Es wurden noch keine Spielstätten der Mannschaften eingegeben.
Klicken Sie auf Hilfe, um mehr zu erfahren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Locations have not been entered yet.
Click on Help for more information.</source>
        <translation>Es wurden noch keine Spielstätten eingegeben.
Klicken Sie auf Hilfe, um mehr zu erfahren.</translation>
    </message>
</context>
<context>
    <name>LockedGames</name>
    <message>
        <location filename="../src/engine/LockedGames.cpp" line="+115"/>
        <source>Round %1, Game %2 (%3 v %4)</source>
        <translation>Runde %1, Spiel %2 (%3 – %4)</translation>
    </message>
</context>
<context>
    <name>ModifyPresenter</name>
    <message>
        <location filename="../src/presenters/ModifyPresenter.h" line="+91"/>
        <source>A team cannot play itself: choose another home or away team.</source>
        <translation>Eine Mannschaft kann nicht gegen sich selbst spielen: Wählen Sie eine andere Heim- oder Gastmannschaft.</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <location filename="../src/document/CalendarText.cpp" line="+18"/>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Any Time</source>
        <translation>Jederzeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From %1 to %2</source>
        <translation>Vom %1 bis %2</translation>
    </message>
    <message>
        <location filename="../src/document/ScheduleDocumentReports.cpp" line="+22"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Home</source>
        <translation>Heimspielstätte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shared</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>Fair</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+2"/>
        <source>In order</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+2"/>
        <source>Best</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Rounds:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto:</source>
        <translation>Automatisch:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locations:</source>
        <translation>Spielstätten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Times:</source>
        <translation>Uhrzeiten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip byes:</source>
        <translation>Spielfreie auslassen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days between games:</source>
        <translation>Tage zwischen Spielen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Round order:</source>
        <translation>Rundenfolge:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fewest breaks</source>
        <translation>Wenigste Breaks</translation>
    </message>
    <message>
        <location filename="../src/reports/Overview.cpp" line="+191"/>
        <source>Teams</source>
        <translation>Mannschaften</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Locations</source>
        <translation>Spielstätten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Team</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Location</source>
        <translation>Spielstätte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Times</source>
        <translation>Uhrzeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dates / Times</source>
        <translation>Spieltermine / Uhrzeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Blackout conflicts: %1</source>
        <translation>Konflikte mit Sperrterminen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed location conflicts: %1</source>
        <translation>Konflikte mit geschlossenen Spielstätten: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule Summary</source>
        <translation>Spielplanauswertung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location Summary</source>
        <translation>Spielstättenauswertung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Summary</source>
        <translation>Uhrzeitenauswertung</translation>
    </message>
</context>
<context>
    <name>PlayingDaysPresenter</name>
    <message>
        <location filename="../src/presenters/PlayingDaysPresenter.cpp" line="+17"/>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The playing days hold at most %1 times: the times list has %2.</source>
        <translation>Die Spieltage fassen höchstens %1 Uhrzeiten, die Zeitenliste enthält %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time %1 of the times list is blank: enter a time there or delete it.</source>
        <translation>Zeit %1 der Zeitenliste ist leer: Geben Sie dort eine Uhrzeit ein oder löschen Sie sie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time %1 of the times list is midnight (0:00), which a schedule cannot tell from no time: change it there, for example to 23:59 or 0:01.</source>
        <translation>Zeit %1 der Zeitenliste ist Mitternacht (0:00), die ein Spielplan nicht von „keine Uhrzeit“ unterscheiden kann: Ändern Sie sie dort, zum Beispiel in 23:59 oder 0:01.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; is not a valid number of games: enter 0 or more</source>
        <translation>„%1“ ist keine gültige Anzahl Spiele: Geben Sie 0 oder mehr ein</translation>
    </message>
    <message>
        <location filename="../src/presenters/PlayingDaysPresenter.h" line="+25"/>
        <source>Any Time</source>
        <translation>Jederzeit</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <location filename="../src/reports/PrintPage.h" line="+99"/>
        <source>The page is too small for the schedule: fewer than two rows fit on it in the chosen font. Choose a smaller font or a larger page.</source>
        <translation>Die Seite ist zu klein für den Spielplan: In der gewählten Schrift passen weniger als zwei Zeilen darauf. Wählen Sie eine kleinere Schrift oder eine größere Seite.</translation>
    </message>
    <message>
        <location filename="../src/reports/PrintPage.cpp" line="+263"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/print/QtPrint.cpp" line="+95"/>
        <source>The schedule could not be printed: the printer is not ready.</source>
        <translation>Der Spielplan konnte nicht gedruckt werden: Der Drucker ist nicht bereit.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../src/engine/Generate.cpp" line="-28"/>
        <location filename="../src/engine/StreakOptimiser.cpp" line="+286"/>
        <location line="+47"/>
        <location filename="../src/engine/TimeAssigner.cpp" line="+823"/>
        <location filename="../src/engine/VenueAssigner.cpp" line="+253"/>
        <source> completed.</source>
        <translation> abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ProvenCounts</name>
    <message>
        <location filename="../src/engine/ProvenCounts.cpp" line="+8"/>
        <source>%1: %2, the fewest possible.</source>
        <translation>%1: %2, die geringstmögliche Anzahl.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2, at least %3 unavoidable.</source>
        <translation>%1: %2, davon mindestens %3 unvermeidbar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>ReplaceFile</name>
    <message>
        <location filename="../src/base/ReplaceFile.cpp" line="+31"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write error.</source>
        <translation>Schreibfehler.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>%1. The file may be damaged; its complete new contents are in &quot;%2&quot;.</source>
        <translation>%1. Die Datei ist möglicherweise beschädigt; ihr vollständiger neuer Inhalt liegt in „%2“.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>It is a block device or a socket, not a file</source>
        <translation>Das ist ein Blockgerät oder ein Socket, keine Datei</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <location filename="../src/document/ScheduleDocument.cpp" line="+112"/>
        <source>Adding or deleting a team will delete all games in the existing schedule</source>
        <translation>Wenn Sie eine Mannschaft hinzufügen oder löschen, werden alle Spiele des bestehenden Spielplans gelöscht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleting a location when using shared locations will delete all games in the existing schedule</source>
        <translation>Wenn Sie bei geteilten Spielstätten eine Spielstätte löschen, werden alle Spiele des bestehenden Spielplans gelöscht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changing team locations when using shared locations will delete all games in the existing schedule</source>
        <translation>Wenn Sie bei geteilten Spielstätten die Spielstätten der Mannschaften ändern, werden alle Spiele des bestehenden Spielplans gelöscht</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The period from %1 ends on %2, before it starts: choose a To Date on or after the From Date.</source>
        <translation>Der Zeitraum ab %1 endet am %2, also vor seinem Beginn: Wählen Sie ein Bis-Datum am oder nach dem Von-Datum.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Time %1 of the times list, %2, is midnight, which a schedule cannot tell from no time: its games would get no time. Change it, for example to 23:59 or 0:01.</source>
        <translation>Zeit %1 der Zeitenliste, %2, ist Mitternacht, die ein Spielplan nicht von „keine Uhrzeit“ unterscheiden kann: Ihre Spiele bekämen keine Uhrzeit. Ändern Sie sie, zum Beispiel in 23:59 oder 0:01.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The playing dates from %1 to %2 have a playing time at midnight (0:00), which a schedule cannot tell from no time: its games would get no time. Put the times list right, then press Reset in their Playing Days window.</source>
        <translation>Die Spieltermine vom %1 bis %2 haben eine Uhrzeit um Mitternacht (0:00), die ein Spielplan nicht von „keine Uhrzeit“ unterscheiden kann: Ihre Spiele bekämen keine Uhrzeit. Berichtigen Sie die Zeitenliste und klicken Sie dann im Fenster Spieltage dieser Termine auf Zurücksetzen.</translation>
    </message>
    <message>
        <location filename="../src/document/ScheduleDocument.h" line="+373"/>
        <source>Midnight (0:00) cannot be a playing time: its games would be saved and exported as games without a time. Enter a time from 0:01 to 23:59.</source>
        <translation>Mitternacht (0:00) kann keine Spielzeit sein: Ihre Spiele würden als Spiele ohne Uhrzeit gespeichert und exportiert. Geben Sie eine Uhrzeit von 0:01 bis 23:59 ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A schedule holds at most 254 teams, the bye team included.</source>
        <translation>Ein Spielplan fasst höchstens 254 Mannschaften, die Spielfrei-Mannschaft eingeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A schedule holds at most 99 calendar periods.</source>
        <translation>Ein Spielplan fasst höchstens 99 Kalenderzeiträume.</translation>
    </message>
    <message>
        <location filename="../src/document/ScheduleDocumentBlackouts.cpp" line="+55"/>
        <source>A blackout&apos;s To date cannot come before its From date.</source>
        <translation>Das Bis-Datum eines Sperrtermins kann nicht vor seinem Von-Datum liegen.</translation>
    </message>
</context>
<context>
    <name>ScheduleFile</name>
    <message>
        <location filename="../src/storage/BlackoutBlock.cpp" line="+21"/>
        <source>Error in schedule file.<byte value="xd"/>
Blackout date %1%2.</source>
        <translation>Fehler in der Spielplandatei.<byte value="xd"/>
Sperrtermin: %1%2.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>count %1 is negative</source>
        <translation>Anzahl %1 ist negativ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>has more than four fields</source>
        <translation>mehr als vier Felder</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>kind &apos;%1&apos; is not T or L</source>
        <translation>Art „%1“ ist weder T noch L</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>team %1 is not 1 to %2</source>
        <translation>Mannschaft %1 liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>location %1 is not 1 to %2</source>
        <translation>Spielstätte %1 liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>needs a from day and a to day</source>
        <translation>Von-Tag und Bis-Tag fehlen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ends before it starts</source>
        <translation>endet vor seinem Beginn</translation>
    </message>
    <message>
        <location filename="../src/storage/CalendarList.cpp" line="+19"/>
        <source>Range check error: %1%2</source>
        <translation>Bereichsfehler: %1%2</translation>
    </message>
    <message>
        <location line="+103"/>
        <location filename="../src/storage/DetailLists.cpp" line="+18"/>
        <source>Error in schedule file.<byte value="xd"/>
The count %1 is negative%2.</source>
        <translation>Fehler in der Spielplandatei.<byte value="xd"/>
Die Anzahl %1 ist negativ%2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The schedule file lists %1 calendar periods; a schedule holds at most %2%3.</source>
        <translation>Die Spielplandatei enthält %1 Kalenderzeiträume; ein Spielplan fasst höchstens %2%3.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the playing days &apos;%1&apos; need seven characters</source>
        <translation>die Spieltage „%1“ brauchen sieben Zeichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a period holds 0 to %1 times</source>
        <translation>ein Zeitraum fasst 0 bis %1 Uhrzeiten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>day %1 is not 1 to 7</source>
        <translation>Tag %1 liegt nicht zwischen 1 und 7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>time index %1 is not 0 to %2</source>
        <translation>Zeitindex %1 liegt nicht zwischen 0 und %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>game count %1 is not -1 to %2</source>
        <translation>Spielanzahl %1 liegt nicht zwischen -1 und %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error in schedule file.<byte value="xd"/>
The calendar sets game counts for more than %1 dates and times%2.</source>
        <translation>Fehler in der Spielplandatei.<byte value="xd"/>
Der Kalender legt Spielanzahlen für mehr als %1 Termine und Uhrzeiten fest%2.</translation>
    </message>
    <message>
        <location filename="../src/storage/DataFile.cpp" line="+68"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a valid schedule file</source>
        <translation>%1 ist keine gültige Spielplandatei</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>The schedule file ends too early: line %1 is missing.</source>
        <translation>Die Spielplandatei endet zu früh: Zeile %1 fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The schedule file ends too early: line %1 is missing, in the %2 block.</source>
        <translation>Die Spielplandatei endet zu früh: Zeile %1 im Block %2 fehlt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> (line %1)</source>
        <translation> (Zeile %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (line %1, in the %2 block)</source>
        <translation> (Zeile %1, im Block %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error in schedule file.<byte value="xd"/>
%1 section expected</source>
        <translation>Fehler in der Spielplandatei.<byte value="xd"/>
Abschnitt %1 erwartet</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Error in schedule file.<byte value="xd"/>
The day number %1 is not a date of the years %2 to %3%4.</source>
        <translation>Fehler in der Spielplandatei.<byte value="xd"/>
Die Tagesnummer %1 ist kein Datum der Jahre %2 bis %3%4.</translation>
    </message>
    <message>
        <location filename="../src/storage/DetailLists.cpp" line="+10"/>
        <source>Error in schedule file.<byte value="xd"/>
%1 %2 is not 0 to %3%4.</source>
        <translation>Fehler in der Spielplandatei.<byte value="xd"/>
%1 %2 liegt nicht zwischen 0 und %3%4.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Team number</source>
        <translation>Mannschaftsnummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location number</source>
        <translation>Spielstättennummer</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The schedule file lists %1 teams; a schedule holds at most %2 teams%3.</source>
        <translation>Die Spielplandatei enthält %1 Mannschaften; ein Spielplan fasst höchstens %2 Mannschaften%3.</translation>
    </message>
    <message>
        <location filename="../src/storage/LockBlock.cpp" line="+19"/>
        <location filename="../src/storage/ScheduleFile.cpp" line="+32"/>
        <source>Error in schedule file.<byte value="xd"/>
%1%2.</source>
        <translation>Fehler in der Spielplandatei.<byte value="xd"/>
%1%2.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 locked games; the schedule has %2 games</source>
        <translation>%1 gesperrte Spiele, der Spielplan hat aber nur %2 Spiele</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A locked game is given as round,game, nothing more</source>
        <translation>Ein gesperrtes Spiel wird als Runde,Spiel angegeben, ohne weitere Felder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Locked game round %1 is not 1 to %2</source>
        <translation>Die Runde %1 eines gesperrten Spiels liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Locked game %1 of round %2 is not 1 to %3</source>
        <translation>Das gesperrte Spiel %1 der Runde %2 liegt nicht zwischen 1 und %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1 of round %2 is locked twice</source>
        <translation>Spiel %1 der Runde %2 ist doppelt gesperrt</translation>
    </message>
    <message>
        <location filename="../src/storage/ScheduleFile.cpp" line="-9"/>
        <source>Error in schedule file.<byte value="xd"/>
Game %1 of round %2: %3%4.</source>
        <translation>Fehler in der Spielplandatei.<byte value="xd"/>
Spiel %1 der Runde %2: %3%4.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Schedule files created with version 4.x<byte value="xd"/>
or earlier cannot be used</source>
        <translation>Spielplandateien aus Version 4.x<byte value="xd"/>
oder früher können nicht verwendet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule file was created<byte value="xd"/>
using a later version of Tallivoranda</source>
        <translation>Die Spielplandatei wurde mit einer<byte value="xd"/>
neueren Version von Tallivoranda erstellt</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Round order %1 is not 0 or 1</source>
        <translation>Rundenreihenfolge %1 ist weder 0 noch 1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>team number %1 is not %2 to %3</source>
        <translation>Mannschaftsnummer %1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>location %1 is negative</source>
        <translation>Spielstätte %1 ist negativ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>status %1 is not 0 to 3</source>
        <translation>Status %1 liegt nicht zwischen 0 und 3</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The schedule has %1 rounds; a schedule holds 0 to %2</source>
        <translation>Der Spielplan hat %1 Runden; ein Spielplan fasst 0 bis %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 games per round; a schedule holds 0 to %2</source>
        <translation>%1 Spiele pro Runde; ein Spielplan fasst 0 bis %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The schedule was made for %1 teams; a schedule holds 0 to %2</source>
        <translation>Der Spielplan wurde für %1 Mannschaften erstellt; ein Spielplan fasst 0 bis %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 rounds need at least 2 teams, not %2</source>
        <translation>%1 Runden brauchen mindestens 2 Mannschaften, nicht %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The schedule was made for %1 teams, but the [Teams] block lists %2</source>
        <translation>Der Spielplan wurde für %1 Mannschaften erstellt, der Block [Teams] enthält aber %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 teams play %2 games per round, not %3</source>
        <translation>%1 Mannschaften spielen %2 Spiele pro Runde, nicht %3</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The schedule file holds control characters, which were read as blanks%1.</source>
        <translation>Die Spielplandatei enthält Steuerzeichen, die als Leerzeichen gelesen wurden%1.</translation>
    </message>
</context>
<context>
    <name>StreakOptimiser</name>
    <message>
        <location filename="../src/engine/StreakOptimiser.cpp" line="-48"/>
        <location line="+20"/>
        <source>Optimising streaks...</source>
        <translation>Heim- und Auswärtsserien optimieren...</translation>
    </message>
</context>
<context>
    <name>SummaryGrid</name>
    <message>
        <location filename="../src/reports/ScheduleSummaryGrid.cpp" line="+111"/>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Away</source>
        <translation>Auswärts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clashes</source>
        <translation>Konflikte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streaks</source>
        <translation>Serien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Longest</source>
        <translation>Längste</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All teams</source>
        <translation>Alle Mannschaften</translation>
    </message>
    <message>
        <location filename="../src/reports/ScheduleSummaryGrid.h" line="+22"/>
        <source>Blackouts</source>
        <translation>Sperrtermine</translation>
    </message>
    <message>
        <location filename="../src/reports/TeamColumn.cpp" line="+13"/>
        <source>All Teams</source>
        <translation>Alle Mannschaften</translation>
    </message>
    <message>
        <location filename="../src/reports/TimeSummaryGrid.cpp" line="+52"/>
        <source>Any Time</source>
        <translation>Jederzeit</translation>
    </message>
    <message>
        <location filename="../src/reports/TimeSummaryGrid.h" line="+22"/>
        <source>No Date</source>
        <translation>Ohne Datum</translation>
    </message>
</context>
<context>
    <name>TextUtils</name>
    <message>
        <location filename="../src/base/TextUtils.cpp" line="+94"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Enter times as hh:mm e.g. 17:00 or 5:00pm</source>
        <translation>Geben Sie Uhrzeiten als hh:mm ein, z. B. 17:00 oder 5:00pm</translation>
    </message>
</context>
<context>
    <name>TimeAssigner</name>
    <message>
        <location filename="../src/engine/TimeAssigner.cpp" line="-47"/>
        <source>Assigning times...</source>
        <translation>Uhrzeiten zuweisen...</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Time clashes</source>
        <translation>Zeitüberschneidungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 time clash was detected.</source>
        <translation>1 Zeitüberschneidung wurde gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 time clashes were detected.</source>
        <translation>%1 Zeitüberschneidungen wurden gefunden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 game is on a date one of their teams cannot play.</source>
        <translation>1 Spiel liegt auf einem Termin, an dem eine seiner Mannschaften nicht spielen kann.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 games are on a date one of their teams cannot play.</source>
        <translation>%1 Spiele liegen auf einem Termin, an dem eine ihrer Mannschaften nicht spielen kann.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 game has no playing date.</source>
        <translation>1 Spiel hat keinen Spieltermin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 games have no playing date.</source>
        <translation>%1 Spiele haben keinen Spieltermin.</translation>
    </message>
</context>
<context>
    <name>VenueAssigner</name>
    <message>
        <location filename="../src/engine/VenueAssigner.cpp" line="-112"/>
        <source>1 location is double-booked.</source>
        <translation>1 Spielstätte ist doppelt belegt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 locations are double-booked.</source>
        <translation>%1 Spielstätten sind doppelt belegt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The location totals have not been created.</source>
        <translation>Die Summen der Spielstätten wurden nicht angelegt.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Assigning locations...</source>
        <translation>Spielstätten zuweisen...</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No shared locations were found.</source>
        <translation>Es wurden keine gemeinsam genutzten Spielstätten gefunden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 game is at a location closed on its date.</source>
        <translation>1 Spiel findet in einer Spielstätte statt, die an seinem Termin geschlossen ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 games are at a location closed on its date.</source>
        <translation>%1 Spiele finden in einer Spielstätte statt, die an ihrem Termin geschlossen ist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Double bookings</source>
        <translation>Doppelbelegungen</translation>
    </message>
</context>
</TS>
