<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>© 2026 The Horavox developers</source>
        <translation>© 2026 Die Horavox-Entwickler</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Horavox&lt;br&gt;the talking desktop clock&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Made by the Horavox developers. Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;The voice was made with the Flite speech synthesizer and its &quot;slt&quot; voice.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Built with Qt. Sound by ALSA and libsndfile. Desktop sounds from the freedesktop.org sound theme.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Thank you for using Horavox!&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Horavox&lt;br&gt;die sprechende Desktop-Uhr&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Von den Horavox-Entwicklern. Freie Software unter der GNU General Public License, Version 3 oder neuer.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Die Stimme wurde mit dem Sprachsynthesizer Flite und seiner Stimme „slt“ erzeugt.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Erstellt mit Qt. Ton über ALSA und libsndfile. Desktop-Klänge aus dem Klangthema von freedesktop.org.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Danke, dass Sie Horavox verwenden!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AlarmListLine</name>
    <message>
        <source>every</source>
        <translation>jeden</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzten</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Werktag</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Wochenende</translation>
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
    <message>
        <source>Evry</source>
        <translation>tägl</translation>
    </message>
    <message>
        <source>Wday</source>
        <translation>Werkt</translation>
    </message>
    <message>
        <source>Wend</source>
        <translation>WoEnd</translation>
    </message>
    <message>
        <source>once on %1</source>
        <translation>einmal am %1</translation>
    </message>
    <message>
        <source>on %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>every %1 min on %2</source>
        <translation>alle %1 Min. %2</translation>
    </message>
    <message>
        <source>every %1 hours on %2</source>
        <translation>alle %1 Std. %2</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
</context>
<context>
    <name>AlarmRecord</name>
    <message>
        <source>The alarm text is too long: it takes %1 bytes and an alarm keeps at most 100 (a letter outside the Western European alphabets takes two to four). Shorten it by %2 bytes.</source>
        <translation>Der Alarmtext ist zu lang: Er belegt %1 Byte, und ein Alarm fasst höchstens 100 (ein Buchstabe außerhalb der westeuropäischen Alphabete belegt zwei bis vier). Kürzen Sie ihn um %2 Byte.</translation>
    </message>
    <message>
        <source>The path %1 is too long: it takes %2 bytes and an alarm keeps at most 100. Choose a file in a folder with a shorter path.</source>
        <translation>Der Pfad %1 ist zu lang: Er belegt %2 Byte, und ein Alarm fasst höchstens 100. Wählen Sie eine Datei in einem Ordner mit kürzerem Pfad.</translation>
    </message>
</context>
<context>
    <name>AlarmScans</name>
    <message>
        <source> (late by %1 min)</source>
        <translation> (%1 Min. zu spät)</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Verpasste Alarme</translation>
    </message>
    <message>
        <source>alarm &quot;%1&quot; could not start its program: %2</source>
        <translation>Alarm „%1“ konnte sein Programm nicht starten: %2</translation>
    </message>
    <message>
        <source>alarm &quot;%1&quot; names no program to run</source>
        <translation>Alarm „%1“ nennt kein Programm zum Ausführen</translation>
    </message>
    <message>
        <source>alarm &quot;%1&quot; not run: another console program is waiting</source>
        <translation>Alarm „%1“ nicht ausgeführt: ein anderes Konsolenprogramm wartet</translation>
    </message>
    <message>
        <source>alarm &quot;%1&quot; not run: no clock window to close</source>
        <translation>Alarm „%1“ nicht ausgeführt: kein Uhrfenster zum Schließen</translation>
    </message>
    <message>
        <source>message alarm not shown: %1</source>
        <translation>Meldungsalarm nicht gezeigt: %1</translation>
    </message>
</context>
<context>
    <name>AlarmSet</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Alarme einrichten</translation>
    </message>
    <message>
        <source>A&amp;ctive</source>
        <translation>A&amp;ktiv</translation>
    </message>
    <message>
        <source>Activate this alarm</source>
        <translation>Diesen Alarm einschalten</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>&amp;Minimiert starten</translation>
    </message>
    <message>
        <source>Run program in Minimized state</source>
        <translation>Das Programm minimiert starten</translation>
    </message>
    <message>
        <source>Run Minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Datei...</translation>
    </message>
    <message>
        <source>Browse program file names</source>
        <translation>Eine Programmdatei suchen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>File Name / Message / Program Command</source>
        <translation>Dateiname / Meldung / Programmbefehl</translation>
    </message>
    <message>
        <source>Choose Wave file</source>
        <translation>WAV-Datei wählen</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>St&amp;art</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Startstunde</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Startminute</translation>
    </message>
    <message>
        <source>Start AM/PM</source>
        <translation>Start AM/PM</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Set a stopping time</source>
        <translation>Eine Stoppzeit festlegen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Stoppzeit</translation>
    </message>
    <message>
        <source>Stop hour</source>
        <translation>Stoppstunde</translation>
    </message>
    <message>
        <source>Stop minute</source>
        <translation>Stoppminute</translation>
    </message>
    <message>
        <source>Stop AM/PM</source>
        <translation>Stopp AM/PM</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Einmal</translation>
    </message>
    <message>
        <source>Set for one time only</source>
        <translation>Nur ein einziges Mal</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Date to run alarm</source>
        <translation>Datum des Alarms</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Set for today&apos;s date</source>
        <translation>Auf das heutige Datum setzen</translation>
    </message>
    <message>
        <source>&amp;Recurs</source>
        <translation>&amp;Turnus</translation>
    </message>
    <message>
        <source>set recurring times</source>
        <translation>Wiederkehrende Zeiten festlegen</translation>
    </message>
    <message>
        <source>Recurs</source>
        <translation>Turnus</translation>
    </message>
    <message>
        <source>Recurs which</source>
        <translation>Welcher im Monat</translation>
    </message>
    <message>
        <source>every</source>
        <translation>jeden</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzten</translation>
    </message>
    <message>
        <source>Recurs day</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Werktag</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>&amp;Every</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Set for intervals</source>
        <translation>In Abständen</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Every count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Every unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Am Wochenende</translation>
    </message>
    <message>
        <source>Dail&amp;y</source>
        <translation>Tä&amp;glich</translation>
    </message>
    <message>
        <source>Set a Daily alarm</source>
        <translation>Einen täglichen Alarm einrichten</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Dann:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Add new alarm</source>
        <translation>Einen neuen Alarm anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete current alarm</source>
        <translation>Den gewählten Alarm löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save current alarm settings</source>
        <translation>Die Einstellungen dieses Alarms speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Recuring</source>
        <translation>Turnus</translation>
    </message>
    <message>
        <source>Alarm Text</source>
        <translation>Alarmtext</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>AlarmTable</name>
    <message>
        <source>Alarms not loaded: %1</source>
        <translation>Alarme nicht geladen: %1</translation>
    </message>
    <message>
        <source>The alarm file %1 ends in a partial record (%2 of %3 bytes); it was skipped and the %4 alarms before it were loaded.</source>
        <translation>Die Alarmdatei %1 endet mit einem unvollständigen Eintrag (%2 von %3 Byte); er wurde übersprungen, und die %4 Alarme davor wurden geladen.</translation>
    </message>
    <message>
        <source>Alarms not saved: %1 could not be read at start-up and is kept as it was.</source>
        <translation>Alarme nicht gespeichert: %1 konnte beim Start nicht gelesen werden und bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Alarms not saved: %1</source>
        <translation>Alarme nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>An alarm without a kind cannot be stored.</source>
        <translation>Ein Alarm ohne Art kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The alarm table is full: 50 alarms are stored. Delete an alarm before adding a new one.</source>
        <translation>Die Alarmliste ist voll: 50 Alarme sind gespeichert. Löschen Sie einen Alarm, bevor Sie einen neuen anlegen.</translation>
    </message>
</context>
<context>
    <name>AlsaDevice</name>
    <message>
        <source>the sound device failed</source>
        <translation>das Tongerät ist ausgefallen</translation>
    </message>
    <message>
        <source>no sound device</source>
        <translation>kein Tongerät</translation>
    </message>
    <message>
        <source>%1 (%2); sounds are silent until it works again</source>
        <translation>%1 (%2); Klänge bleiben stumm, bis es wieder funktioniert</translation>
    </message>
    <message>
        <source>the sound device cannot play %1 Hz with %2 channel(s)</source>
        <translation>das Tongerät kann %1 Hz mit %2 Kanal/Kanälen nicht abspielen</translation>
    </message>
    <message>
        <source>the sound device stopped playing</source>
        <translation>das Tongerät spielt nicht mehr</translation>
    </message>
</context>
<context>
    <name>AlsaSoundPlayer</name>
    <message>
        <source>cannot play &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht abgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>BitBtn</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>no session bus; horavox --say and the other requests cannot reach this clock</source>
        <translation>kein Sitzungsbus; horavox --say und die anderen Anfragen erreichen diese Uhr nicht</translation>
    </message>
    <message>
        <source>cannot put the clock on the session bus at %1</source>
        <translation>die Uhr kann nicht unter %1 auf den Sitzungsbus gelegt werden</translation>
    </message>
    <message>
        <source>%1 is taken on the session bus: %2</source>
        <translation>%1 ist auf dem Sitzungsbus vergeben: %2</translation>
    </message>
</context>
<context>
    <name>ClockRequest</name>
    <message>
        <source>32 timer windows are open already; close one first</source>
        <translation>Es sind schon 32 Timerfenster offen; schließen Sie zuerst eines</translation>
    </message>
</context>
<context>
    <name>ClockTray</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Alarms</source>
        <translation>&amp;Alarme</translation>
    </message>
    <message>
        <source>Count &amp;up</source>
        <translation>&amp;Stoppuhr</translation>
    </message>
    <message>
        <source>Count &amp;Down</source>
        <translation>Count&amp;down</translation>
    </message>
    <message>
        <source>Speak the &amp;time</source>
        <translation>&amp;Uhrzeit sprechen</translation>
    </message>
    <message>
        <source>&amp;Show/Hide</source>
        <translation>&amp;Zeigen/Verbergen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Nächster Alarm: %1</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Kein Alarm gestellt</translation>
    </message>
    <message>
        <source>Horavox is still running</source>
        <translation>Horavox läuft weiter</translation>
    </message>
    <message>
        <source>The clock runs on in the tray: click its icon to show it again, or choose Exit in its menu to end it.</source>
        <translation>Die Uhr läuft im Systembereich weiter: Klicken Sie auf ihr Symbol, um sie wieder zu zeigen, oder wählen Sie „Beenden“ in seinem Menü, um sie zu beenden.</translation>
    </message>
</context>
<context>
    <name>ConsoleProgram</name>
    <message>
        <source>cannot split the parameters of %1: %2: %3</source>
        <translation>die Parameter von %1 lassen sich nicht aufteilen: %2: %3</translation>
    </message>
    <message>
        <source>cannot run %1</source>
        <translation>%1 kann nicht ausgeführt werden</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
</context>
<context>
    <name>CountUpLog</name>
    <message>
        <source>%1, %2 at %3/h</source>
        <translation>%1, %2 zu %3/h</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message>
        <source>no desktop notifications: %1</source>
        <translation>keine Desktop-Benachrichtigungen: %1</translation>
    </message>
</context>
<context>
    <name>Dispatch</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is not a regular file</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: Sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is a folder</source>
        <translation>Die Datei %1 kann nicht gelesen werden: Sie ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is not a regular file</source>
        <translation>Die Datei %1 kann nicht gelesen werden: Sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is larger than %2 MB</source>
        <translation>Die Datei %1 kann nicht gelesen werden: Sie ist größer als %2 MB</translation>
    </message>
</context>
<context>
    <name>GrabProblem</name>
    <message>
        <source>The key %1 is held by another program, so it cannot speak the time. Choose another key.</source>
        <translation>Die Taste %1 gehört einem anderen Programm und kann daher nicht die Uhrzeit sprechen. Wählen Sie eine andere Taste.</translation>
    </message>
    <message>
        <source>The key %1 is not on this keyboard.</source>
        <translation>Die Taste %1 gibt es auf dieser Tastatur nicht.</translation>
    </message>
    <message>
        <source>This desktop does not let programs take a key for themselves. Bind horavox --say=time to a key in the desktop&apos;s keyboard settings instead.</source>
        <translation>Dieser Desktop lässt Programme keine Taste für sich belegen. Legen Sie stattdessen horavox --say=time in den Tastatureinstellungen des Desktops auf eine Taste.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>Horavox Help</source>
        <translation>Horavox-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The clock window</source>
        <translation>Das Uhrfenster</translation>
    </message>
    <message>
        <source>Program Options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <source>Alarm Setup</source>
        <translation>Alarme einrichten</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>The spoken time</source>
        <translation>Die gesprochene Uhrzeit</translation>
    </message>
    <message>
        <source>The time in title bars</source>
        <translation>Die Uhrzeit in den Titelleisten</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>%1 link</source>
        <translation>Link %1</translation>
    </message>
</context>
<context>
    <name>InfoWindows</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>the running clock did not answer</source>
        <translation>die laufende Uhr hat nicht geantwortet</translation>
    </message>
    <message>
        <source>requests without a session bus cannot reach this clock: %1</source>
        <translation>Anfragen ohne Sitzungsbus erreichen diese Uhr nicht: %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>About Horavox</source>
        <translation>Über Horavox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Hide Speedbar</source>
        <translation>Schnellleiste ausblenden</translation>
    </message>
</context>
<context>
    <name>MsgAlrm</name>
    <message>
        <source>Message Alarm!</source>
        <translation>Alarmmeldung!</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
    <message>
        <source>Show this message again later</source>
        <translation>Diese Meldung später noch einmal zeigen</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Program Options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <source>Voice / Wav</source>
        <translation>Stimme / WAV</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Play &amp;Voice</source>
        <translation>&amp;Ansagen</translation>
    </message>
    <message>
        <source>Announce the time at given interval</source>
        <translation>Die Uhrzeit im gewählten Abstand ansagen</translation>
    </message>
    <message>
        <source>&amp;1 minute</source>
        <translation>&amp;1 Minute</translation>
    </message>
    <message>
        <source>Anounce time every minute</source>
        <translation>Die Uhrzeit jede Minute ansagen</translation>
    </message>
    <message>
        <source>&amp;5 minute</source>
        <translation>&amp;5 Min.</translation>
    </message>
    <message>
        <source>Announce time every 5 minutes</source>
        <translation>Die Uhrzeit alle 5 Minuten ansagen</translation>
    </message>
    <message>
        <source>1&amp;0 minute</source>
        <translation>1&amp;0 Min.</translation>
    </message>
    <message>
        <source>Announce time every 10 minutes</source>
        <translation>Die Uhrzeit alle 10 Minuten ansagen</translation>
    </message>
    <message>
        <source>15 &amp;minute</source>
        <translation>15 &amp;Min.</translation>
    </message>
    <message>
        <source>Announce time every 15 minutes</source>
        <translation>Die Uhrzeit alle 15 Minuten ansagen</translation>
    </message>
    <message>
        <source>&amp;30 minute</source>
        <translation>&amp;30 Min.</translation>
    </message>
    <message>
        <source>Announce time every 30 minutes</source>
        <translation>Die Uhrzeit alle 30 Minuten ansagen</translation>
    </message>
    <message>
        <source>&amp;60 minute</source>
        <translation>&amp;60 Min.</translation>
    </message>
    <message>
        <source>Announce time every 60 minutes</source>
        <translation>Die Uhrzeit alle 60 Minuten ansagen</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>WAV</translation>
    </message>
    <message>
        <source>Play &amp;Wave File</source>
        <translation>&amp;WAV-Datei abspielen</translation>
    </message>
    <message>
        <source>Play the selected wave file at the above intervals</source>
        <translation>Die gewählte WAV-Datei im obigen Abstand abspielen</translation>
    </message>
    <message>
        <source>WAVE file to be played at above interval</source>
        <translation>WAV-Datei, die im obigen Abstand abgespielt wird</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Datei...</translation>
    </message>
    <message>
        <source>Choose the WAVE file to be played</source>
        <translation>Die abzuspielende WAV-Datei wählen</translation>
    </message>
    <message>
        <source>Be&amp;fore Voice</source>
        <translation>&amp;Vorher</translation>
    </message>
    <message>
        <source>Play selected WAVE file before voice</source>
        <translation>Die gewählte WAV-Datei vor der Stimme abspielen</translation>
    </message>
    <message>
        <source>&amp;After Voice</source>
        <translation>&amp;Nachher</translation>
    </message>
    <message>
        <source>Play selected WAVE file after voice</source>
        <translation>Die gewählte WAV-Datei nach der Stimme abspielen</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Re&amp;corded words</source>
        <translation>Au&amp;fnahmen</translation>
    </message>
    <message>
        <source>Speak the time with the clock&apos;s recorded words</source>
        <translation>Die Uhrzeit mit den aufgenommenen Wörtern der Uhr sprechen</translation>
    </message>
    <message>
        <source>S&amp;ystem voice</source>
        <translation>S&amp;ystemstimme</translation>
    </message>
    <message>
        <source>Speak the time with the screen reader&apos;s voice, after what it is saying</source>
        <translation>Die Uhrzeit mit der Stimme des Bildschirmlesers sprechen, nach dem, was er gerade sagt</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Ruhezeiten</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Ruhezeiten</translation>
    </message>
    <message>
        <source>Keep the interval voice and sound silent between From and To</source>
        <translation>Die Ansage und den Klang zwischen Von und Bis stumm lassen</translation>
    </message>
    <message>
        <source>F&amp;rom</source>
        <translation>V&amp;on</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Ruhe von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Ruhe bis</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Tage</translation>
    </message>
    <message>
        <source>The days the quiet hours apply to</source>
        <translation>Die Tage, an denen die Ruhezeiten gelten</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Am Wochenende</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Voic&amp;e volume</source>
        <translation>Stimm&amp;e</translation>
    </message>
    <message>
        <source>Voice volume</source>
        <translation>Lautstärke der Stimme</translation>
    </message>
    <message>
        <source>A&amp;larm volume</source>
        <translation>A&amp;larme</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Lautstärke der Alarme</translation>
    </message>
    <message>
        <source>Fade &amp;in alarm sounds over</source>
        <translation>Alarmklänge e&amp;inblenden über</translation>
    </message>
    <message>
        <source>Seconds an alarm sound takes to rise to its volume</source>
        <translation>Sekunden, bis ein Alarmklang seine Lautstärke erreicht</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>Clock face outside style</source>
        <translation>Äußerer Rahmen des Zifferblatts</translation>
    </message>
    <message>
        <source>Clock face inner style</source>
        <translation>Innerer Rahmen des Zifferblatts</translation>
    </message>
    <message>
        <source>Clock face outside border width</source>
        <translation>Breite des äußeren Rahmens</translation>
    </message>
    <message>
        <source>Clock face inside border width</source>
        <translation>Breite des inneren Rahmens</translation>
    </message>
    <message>
        <source>Sample Clock face</source>
        <translation>Beispiel des Zifferblatts</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Immer &amp;vorne</translation>
    </message>
    <message>
        <source>Keep Horavox on Top of all windows</source>
        <translation>Horavox über allen Fenstern halten</translation>
    </message>
    <message>
        <source>&amp;Auto Start</source>
        <translation>&amp;Autostart</translation>
    </message>
    <message>
        <source>Start Alarms when Horavox is launched</source>
        <translation>Die Alarme beim Start von Horavox öffnen</translation>
    </message>
    <message>
        <source>&amp;Show Seconds</source>
        <translation>&amp;Sekunden</translation>
    </message>
    <message>
        <source>Display seconds on display and title bar</source>
        <translation>Sekunden in der Anzeige und der Titelleiste zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>&amp;Tipps</translation>
    </message>
    <message>
        <source>Turn off / on Hints</source>
        <translation>Tipps aus- oder einschalten</translation>
    </message>
    <message>
        <source>Noti&amp;fications</source>
        <translation>&amp;Meldungen</translation>
    </message>
    <message>
        <source>Show alarms and finished timers in the desktop&apos;s notifications too</source>
        <translation>Alarme und abgelaufene Timer auch in den Benachrichtigungen des Desktops zeigen</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>&amp;Infobereich</translation>
    </message>
    <message>
        <source>An icon in the desktop&apos;s tray; closing the clock hides it there</source>
        <translation>Ein Symbol im Systembereich des Desktops; beim Schließen verschwindet die Uhr dorthin</translation>
    </message>
    <message>
        <source>Menu Bar Options</source>
        <translation>Optionen der Titelleiste</translation>
    </message>
    <message>
        <source>Title Bar &amp;Resources</source>
        <translation>&amp;Ressourcen im Titel</translation>
    </message>
    <message>
        <source>Display System Resources on Title Bars</source>
        <translation>Die Systemressourcen in den Titelleisten zeigen</translation>
    </message>
    <message>
        <source>Title Bar &amp;Clock</source>
        <translation>&amp;Uhr im Titel</translation>
    </message>
    <message>
        <source>Display the time on Title Bars</source>
        <translation>Die Uhrzeit in den Titelleisten zeigen</translation>
    </message>
    <message>
        <source>On Wayland: X11 programs only.</source>
        <translation>Wayland: nur X11-Programme.</translation>
    </message>
    <message>
        <source>Parent Control</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>All &amp;Windows</source>
        <translation>Alle &amp;Fenster</translation>
    </message>
    <message>
        <source>Show Title Bar info on All Windows</source>
        <translation>Die Angaben in den Titelleisten aller Fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Parent only</source>
        <translation>&amp;Hauptfenster</translation>
    </message>
    <message>
        <source>Show Title info on the Parent (Main) program windows only</source>
        <translation>Die Angaben nur in den Hauptfenstern der Programme zeigen</translation>
    </message>
    <message>
        <source>Sn&amp;ooze minutes</source>
        <translation>Sch&amp;lummerzeit</translation>
    </message>
    <message>
        <source>Minutes until a snoozed message comes back</source>
        <translation>Minuten, bis eine zurückgestellte Meldung wiederkommt</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Abrechnung</translation>
    </message>
    <message>
        <source>Ro&amp;und to:</source>
        <translation>Run&amp;den:</translation>
    </message>
    <message>
        <source>Round the billed time of a count-up to this step</source>
        <translation>Die abgerechnete Zeit einer Stoppuhr auf diesen Schritt runden</translation>
    </message>
    <message>
        <source>Round to</source>
        <translation>Runden auf</translation>
    </message>
    <message>
        <source>Mo&amp;de:</source>
        <translation>M&amp;odus</translation>
    </message>
    <message>
        <source>Round up, to the nearest step or down</source>
        <translation>Aufrunden, zum nächsten Schritt runden oder abrunden</translation>
    </message>
    <message>
        <source>Round mode</source>
        <translation>Rundungsmodus</translation>
    </message>
    <message>
        <source>Mi&amp;nimum minutes:</source>
        <translation>Mi&amp;ndestminuten:</translation>
    </message>
    <message>
        <source>The least time a count-up bills, in minutes</source>
        <translation>Die kürzeste Zeit, die eine Stoppuhr abrechnet, in Minuten</translation>
    </message>
    <message>
        <source>Minimum minutes</source>
        <translation>Mindestminuten</translation>
    </message>
    <message>
        <source>Spea&amp;k now:</source>
        <translation>Spre&amp;chtaste:</translation>
    </message>
    <message>
        <source>A key that speaks the time from any window: twice the date, three times the next alarm</source>
        <translation>Eine Taste, die in jedem Fenster die Uhrzeit spricht: zweimal das Datum, dreimal den nächsten Alarm</translation>
    </message>
    <message>
        <source>Speak now key</source>
        <translation>Taste „Jetzt sprechen“</translation>
    </message>
    <message>
        <source>Speak alarm &amp;messages</source>
        <translation>Alarme vorl&amp;esen</translation>
    </message>
    <message>
        <source>Say a message alarm aloud as it rings, and again each minute until OK</source>
        <translation>Eine Alarmmeldung beim Klingeln vorlesen und jede Minute wieder, bis OK</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Mit der Anmeldun&amp;g starten</translation>
    </message>
    <message>
        <source>Start Horavox at every login, as horavox --autostart=on does</source>
        <translation>Horavox bei jeder Anmeldung starten, wie es horavox --autostart=on tut</translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>Speicher erschöpft</translation>
    </message>
    <message>
        <source>unbalanced quote</source>
        <translation>unvollständige Anführungszeichen</translation>
    </message>
    <message>
        <source>not a program</source>
        <translation>kein Programm</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 (not overwritten)</source>
        <translation>%1 (nicht überschrieben)</translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>Usage: horavox [options]
A talking clock with alarms and timers.

Options:
  -h, --help          Show this help and exit.
  -v, --version       Show the version and exit.
  --autostart=on|off  Start the clock at every login, or no longer, and exit.

Requests to the running clock (one at a time; the clock starts for them
when none runs):
  --say=time|date|next    Speak the time, the date, or the next alarm and the
                          running timers; with no clock running, speak and exit.
  --count-down=DURATION   Open a count-down set to DURATION and start it:
                          seconds (90), units (5m, 1h30m) or h:mm:ss (0:10:00).
  --count-up[=RATE]       Open a count-up and start it, billing RATE an hour
                          when given.
  --show                  Bring up the clock.
  --alarms                Open the alarm editor.
  --options               Open the options.
  --quit                  Close the running clock.
</source>
        <translation>Aufruf: horavox [Optionen]
Eine sprechende Uhr mit Alarmen und Timern.

Optionen:
  -h, --help          Diese Hilfe zeigen und beenden.
  -v, --version       Die Version zeigen und beenden.
  --autostart=on|off  Die Uhr bei jeder Anmeldung starten (oder nicht mehr) und beenden.

Anfragen an die laufende Uhr (eine auf einmal; läuft keine Uhr, startet sie
dafür):
  --say=time|date|next    Die Uhrzeit, das Datum oder den nächsten Alarm und die
                          laufenden Timer sprechen; ohne laufende Uhr sprechen und beenden.
  --count-down=DAUER      Einen Countdown über DAUER öffnen und starten:
                          Sekunden (90), Einheiten (5m, 1h30m) oder h:mm:ss (0:10:00).
  --count-up[=SATZ]       Eine Stoppuhr öffnen und starten, die SATZ pro Stunde
                          abrechnet, wenn angegeben.
  --show                  Die Uhr hervorholen.
  --alarms                Die Alarme öffnen.
  --options               Die Optionen öffnen.
  --quit                  Die laufende Uhr beenden.
</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>cannot name this program in an autostart entry: &quot;%1&quot;</source>
        <translation>dieses Programm kann in keinem Autostart-Eintrag genannt werden: „%1“</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart nimmt on oder off, nicht „%1“.</translation>
    </message>
    <message>
        <source>One request at a time.</source>
        <translation>Nur eine Anfrage auf einmal.</translation>
    </message>
    <message>
        <source>--say takes time, date or next, not &apos;%1&apos;.</source>
        <translation>--say nimmt time, date oder next, nicht „%1“.</translation>
    </message>
    <message>
        <source>--count-down takes 1 second to 99:59:59 as 90, 5m, 1h30m or 0:10:00, not &apos;%1&apos;.</source>
        <translation>--count-down nimmt 1 Sekunde bis 99:59:59 als 90, 5m, 1h30m oder 0:10:00, nicht „%1“.</translation>
    </message>
    <message>
        <source>--count-up takes an hourly rate from 0 to 999999999.99, not &apos;%1&apos;.</source>
        <translation>--count-up nimmt einen Stundensatz von 0 bis 999999999.99, nicht „%1“.</translation>
    </message>
    <message>
        <source>running through XWayland; the title-bar display cannot write the titles of native Wayland windows</source>
        <translation>läuft über XWayland; die Anzeige in den Titelleisten kann die Titel nativer Wayland-Fenster nicht schreiben</translation>
    </message>
    <message>
        <source>no X display, and Qt&apos;s Wayland support is not installed (package qt6-wayland)</source>
        <translation>keine X-Anzeige, und die Wayland-Unterstützung von Qt ist nicht installiert (Paket qt6-wayland)</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings not loaded, the defaults are used: %1</source>
        <translation>Einstellungen nicht geladen, die Vorgaben gelten: %1</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Einstellungen nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Horavox is not started: %1 is a symbolic link, not the clock&apos;s lock file. Remove it if you did not make it.</source>
        <translation>Horavox wird nicht gestartet: %1 ist ein symbolischer Link, nicht die Sperrdatei der Uhr. Entfernen Sie ihn, wenn Sie ihn nicht selbst angelegt haben.</translation>
    </message>
    <message>
        <source>Horavox is not started: no lock file against a second clock can be had (%1).</source>
        <translation>Horavox wird nicht gestartet: Es lässt sich keine Sperrdatei gegen eine zweite Uhr anlegen (%1).</translation>
    </message>
</context>
<context>
    <name>Splashform</name>
    <message>
        <source>Horavox is starting</source>
        <translation>Horavox startet</translation>
    </message>
    <message>
        <source>© 2026 The Horavox developers</source>
        <translation>© 2026 Die Horavox-Entwickler</translation>
    </message>
</context>
<context>
    <name>SpokenMessage</name>
    <message>
        <source>Alarm.</source>
        <translation>Alarm.</translation>
    </message>
    <message>
        <source>Alarm. %1</source>
        <translation>Alarm. %1</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>no system voice: %1</source>
        <translation>keine Systemstimme: %1</translation>
    </message>
    <message>
        <source>speech-dispatcher did not answer</source>
        <translation>speech-dispatcher hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>TAlarmSet</name>
    <message>
        <source>Alarm has changed.  Save Changes?</source>
        <translation>Der Alarm wurde geändert. Änderungen speichern?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this alarm?</source>
        <translation>Möchten Sie diesen Alarm wirklich löschen?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Executibles|*.exe|Batch files|*.bat|Wav Files|*.wav</source>
        <translation>Programme|*.exe|Stapeldateien|*.bat|WAV-Dateien|*.wav</translation>
    </message>
    <message>
        <source>wave files|*.wav</source>
        <translation>WAV-Dateien|*.wav</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Speed bar</source>
        <translation>Schnellleiste</translation>
    </message>
    <message>
        <source>Show Speedbar</source>
        <translation>Schnellleiste einblenden</translation>
    </message>
    <message>
        <source>Count up </source>
        <translation>Stoppuhr </translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Alarms</source>
        <translation>&amp;Alarme</translation>
    </message>
    <message>
        <source>Count &amp;up</source>
        <translation>&amp;Stoppuhr</translation>
    </message>
    <message>
        <source>Count &amp;Down</source>
        <translation>Count&amp;down</translation>
    </message>
    <message>
        <source>A&amp;bout Horavox</source>
        <translation>Ü&amp;ber Horavox</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Hide Speedbar</source>
        <translation>Schnellleiste ausblenden</translation>
    </message>
</context>
<context>
    <name>TMsgAlrm</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Schlummern bis %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
</context>
<context>
    <name>TOption</name>
    <message>
        <source>Up</source>
        <translation>Aufrunden</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Zum nächsten</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abrunden</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>BoldItalic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Erhaben</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <source>Clear the Speak now key</source>
        <translation>Die Taste „Jetzt sprechen“ löschen</translation>
    </message>
    <message>
        <source>Wav Files | *.wav</source>
        <translation>WAV-Dateien | *.wav</translation>
    </message>
    <message>
        <source>Horavox cannot change its start at login: %1</source>
        <translation>Horavox kann seinen Start bei der Anmeldung nicht ändern: %1</translation>
    </message>
</context>
<context>
    <name>TTimerDown</name>
    <message>
        <source>Count-down finished</source>
        <translation>Countdown abgelaufen</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Timer anhalten</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Count down finished</source>
        <translation>Countdown abgelaufen</translation>
    </message>
    <message>
        <source>The count-down of %1 has run out.</source>
        <translation>Der Countdown über %1 ist abgelaufen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Wave files|*.wav</source>
        <translation>WAV-Dateien|*.wav</translation>
    </message>
</context>
<context>
    <name>TTimerUp</name>
    <message>
        <source>Timer started</source>
        <translation>Timer gestartet</translation>
    </message>
    <message>
        <source>Timer paused at %1</source>
        <translation>Timer angehalten bei %1</translation>
    </message>
    <message>
        <source>Timer finished: under a second, nothing logged</source>
        <translation>Timer beendet: unter einer Sekunde, nichts protokolliert</translation>
    </message>
    <message>
        <source>Timer finished: %1, %2, logged in %3</source>
        <translation>Timer beendet: %1, %2, protokolliert in %3</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Open log</source>
        <translation>&amp;Protokoll öffnen</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>Timer anhalten</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Use Dollar Amount</source>
        <translation>Dollarbetrag verwenden</translation>
    </message>
    <message>
        <source>See Elapsed Time</source>
        <translation>Verstrichene Zeit zeigen</translation>
    </message>
    <message>
        <source>Count-up not logged, its window stays open: %1</source>
        <translation>Stoppuhr nicht protokolliert, ihr Fenster bleibt offen: %1</translation>
    </message>
    <message>
        <source>Count-up not logged: %1
It counted %2.</source>
        <translation>Stoppuhr nicht protokolliert: %1
Sie zählte %2.</translation>
    </message>
    <message>
        <source>Count-up not logged: %1
It counted %2 for &quot;%3&quot;.</source>
        <translation>Stoppuhr nicht protokolliert: %1
Sie zählte %2 für „%3“.</translation>
    </message>
    <message>
        <source>Count-up not logged</source>
        <translation>Stoppuhr nicht protokolliert</translation>
    </message>
    <message>
        <source>Nothing is logged yet: %1 is made when the first count-up is finished.</source>
        <translation>Noch nichts protokolliert: %1 entsteht, wenn die erste Stoppuhr beendet ist.</translation>
    </message>
    <message>
        <source>Cannot open %1: no program to show it was found. Open it in a spreadsheet or a text editor.</source>
        <translation>%1 kann nicht geöffnet werden: Es wurde kein Programm gefunden, das sie zeigt. Öffnen Sie sie in einer Tabellenkalkulation oder einem Texteditor.</translation>
    </message>
    <message>
        <source>Reset the count to 00:00:00? The %1 counted so far are not logged.</source>
        <translation>Die Zählung auf 00:00:00 zurücksetzen? Die bisher gezählten %1 werden nicht protokolliert.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TimerDown</name>
    <message>
        <source>Down</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Time to count down</source>
        <translation>Herunterzuzählende Zeit</translation>
    </message>
    <message>
        <source>Set hours</source>
        <translation>Stunden einstellen</translation>
    </message>
    <message>
        <source>Set minutes</source>
        <translation>Minuten einstellen</translation>
    </message>
    <message>
        <source>Set seconds</source>
        <translation>Sekunden einstellen</translation>
    </message>
    <message>
        <source>Set timer time</source>
        <translation>Die Zeit des Timers einstellen</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Klangdatei</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>TimerUp</name>
    <message>
        <source>Up</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Dollar Amount Per Hour</source>
        <translation>Dollarbetrag pro Stunde</translation>
    </message>
    <message>
        <source>Use dollar amount</source>
        <translation>Dollarbetrag verwenden</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock does not answer requests</source>
        <translation>die laufende Uhr beantwortet keine Anfragen</translation>
    </message>
    <message>
        <source>another clock runs, but it could not be brought up: it answers no request and shows no window titled Horavox</source>
        <translation>eine andere Uhr läuft, ließ sich aber nicht hervorholen: sie beantwortet keine Anfrage und zeigt kein Fenster mit dem Titel Horavox</translation>
    </message>
</context>
</TS>
