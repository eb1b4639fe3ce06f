<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>© 2026 The Horavox developers</source>
        <translation>© 2026 Les auteurs de Horavox</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Horavox&lt;br&gt;the talking desktop clock&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Made by the Horavox developers. Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;The voice was made with the Flite speech synthesizer and its &quot;slt&quot; voice.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Built with Qt. Sound by ALSA and libsndfile. Desktop sounds from the freedesktop.org sound theme.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Thank you for using Horavox!&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Horavox&lt;br&gt;l’horloge parlante du bureau&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Par les développeurs de Horavox. Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;La voix a été créée avec le synthétiseur vocal Flite et sa voix « slt ».&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Réalisé avec Qt. Son par ALSA et libsndfile. Sons du bureau issus du thème sonore de freedesktop.org.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Merci d’utiliser Horavox !&lt;/p&gt;</translation>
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
        <translation>chaque</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>jour ouvré</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>week-end</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam</translation>
    </message>
    <message>
        <source>Evry</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>Wday</source>
        <translation>ouvr</translation>
    </message>
    <message>
        <source>Wend</source>
        <translation>w-e</translation>
    </message>
    <message>
        <source>once on %1</source>
        <translation>une fois le %1</translation>
    </message>
    <message>
        <source>on %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>every %1 min on %2</source>
        <translation>toutes les %1 min %2</translation>
    </message>
    <message>
        <source>every %1 hours on %2</source>
        <translation>toutes les %1 h %2</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
</context>
<context>
    <name>AlarmRecord</name>
    <message>
        <source>The alarm text is too long: it takes %1 bytes and an alarm keeps at most 100 (a letter outside the Western European alphabets takes two to four). Shorten it by %2 bytes.</source>
        <translation>Le texte de l’alarme est trop long : il occupe %1 octets et une alarme en garde au plus 100 (une lettre hors des alphabets d’Europe occidentale en occupe deux à quatre). Raccourcissez-le de %2 octets.</translation>
    </message>
    <message>
        <source>The path %1 is too long: it takes %2 bytes and an alarm keeps at most 100. Choose a file in a folder with a shorter path.</source>
        <translation>Le chemin %1 est trop long : il occupe %2 octets et une alarme en garde au plus 100. Choisissez un fichier dans un dossier au chemin plus court.</translation>
    </message>
</context>
<context>
    <name>AlarmScans</name>
    <message>
        <source> (late by %1 min)</source>
        <translation> (en retard de %1 min)</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Alarmes manquées</translation>
    </message>
    <message>
        <source>alarm &quot;%1&quot; could not start its program: %2</source>
        <translation>l’alarme « %1 » n’a pas pu lancer son programme : %2</translation>
    </message>
    <message>
        <source>alarm &quot;%1&quot; names no program to run</source>
        <translation>l’alarme « %1 » ne nomme aucun programme à lancer</translation>
    </message>
    <message>
        <source>alarm &quot;%1&quot; not run: another console program is waiting</source>
        <translation>alarme « %1 » non lancée : un autre programme de console attend</translation>
    </message>
    <message>
        <source>alarm &quot;%1&quot; not run: no clock window to close</source>
        <translation>alarme « %1 » non lancée : aucune fenêtre d’horloge à fermer</translation>
    </message>
    <message>
        <source>message alarm not shown: %1</source>
        <translation>alarme message non affichée : %1</translation>
    </message>
</context>
<context>
    <name>AlarmSet</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Réglage des alarmes</translation>
    </message>
    <message>
        <source>A&amp;ctive</source>
        <translation>A&amp;ctive</translation>
    </message>
    <message>
        <source>Activate this alarm</source>
        <translation>Activer cette alarme</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Lancer en &amp;réduit</translation>
    </message>
    <message>
        <source>Run program in Minimized state</source>
        <translation>Lancer le programme en fenêtre réduite</translation>
    </message>
    <message>
        <source>Run Minimized</source>
        <translation>Lancer en réduit</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>Browse program file names</source>
        <translation>Chercher un fichier de programme</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>File Name / Message / Program Command</source>
        <translation>Nom de fichier / message / commande</translation>
    </message>
    <message>
        <source>Choose Wave file</source>
        <translation>Choisir un fichier WAV</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>Dé&amp;but</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Minute de début</translation>
    </message>
    <message>
        <source>Start AM/PM</source>
        <translation>Début AM/PM</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>Set a stopping time</source>
        <translation>Fixer une heure de fin</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Stop hour</source>
        <translation>Heure de fin (heures)</translation>
    </message>
    <message>
        <source>Stop minute</source>
        <translation>Minute de fin</translation>
    </message>
    <message>
        <source>Stop AM/PM</source>
        <translation>Fin AM/PM</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Unique</translation>
    </message>
    <message>
        <source>Set for one time only</source>
        <translation>Une seule fois</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Date to run alarm</source>
        <translation>Date de l’alarme</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>Aujourd’&amp;hui</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Set for today&apos;s date</source>
        <translation>Régler sur la date du jour</translation>
    </message>
    <message>
        <source>&amp;Recurs</source>
        <translation>&amp;Cyclique</translation>
    </message>
    <message>
        <source>set recurring times</source>
        <translation>Régler des heures récurrentes</translation>
    </message>
    <message>
        <source>Recurs</source>
        <translation>Cyclique</translation>
    </message>
    <message>
        <source>Recurs which</source>
        <translation>Lequel du mois</translation>
    </message>
    <message>
        <source>every</source>
        <translation>chaque</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Recurs day</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>jour ouvré</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>week-end</translation>
    </message>
    <message>
        <source>&amp;Every</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>Set for intervals</source>
        <translation>À intervalles</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Toutes les</translation>
    </message>
    <message>
        <source>Every count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Every unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>on</source>
        <translation>le</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Week-ends</translation>
    </message>
    <message>
        <source>Dail&amp;y</source>
        <translation>&amp;Quotid.</translation>
    </message>
    <message>
        <source>Set a Daily alarm</source>
        <translation>Régler une alarme quotidienne</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Puis :</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>Add new alarm</source>
        <translation>Ajouter une alarme</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete current alarm</source>
        <translation>Supprimer l’alarme choisie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save current alarm settings</source>
        <translation>Enregistrer les réglages de cette alarme</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Recuring</source>
        <translation>Cyclique</translation>
    </message>
    <message>
        <source>Alarm Text</source>
        <translation>Texte d’alarme</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
</context>
<context>
    <name>AlarmTable</name>
    <message>
        <source>Alarms not loaded: %1</source>
        <translation>Alarmes non chargées : %1</translation>
    </message>
    <message>
        <source>The alarm file %1 ends in a partial record (%2 of %3 bytes); it was skipped and the %4 alarms before it were loaded.</source>
        <translation>Le fichier d’alarmes %1 se termine par un enregistrement incomplet (%2 octets sur %3) ; il a été ignoré et les %4 alarmes qui le précèdent ont été chargées.</translation>
    </message>
    <message>
        <source>Alarms not saved: %1 could not be read at start-up and is kept as it was.</source>
        <translation>Alarmes non enregistrées : %1 n’a pas pu être lu au démarrage et reste tel quel.</translation>
    </message>
    <message>
        <source>Alarms not saved: %1</source>
        <translation>Alarmes non enregistrées : %1</translation>
    </message>
    <message>
        <source>An alarm without a kind cannot be stored.</source>
        <translation>Une alarme sans type ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>The alarm table is full: 50 alarms are stored. Delete an alarm before adding a new one.</source>
        <translation>La liste des alarmes est pleine : 50 alarmes sont enregistrées. Supprimez une alarme avant d’en ajouter une nouvelle.</translation>
    </message>
</context>
<context>
    <name>AlsaDevice</name>
    <message>
        <source>the sound device failed</source>
        <translation>le périphérique audio a échoué</translation>
    </message>
    <message>
        <source>no sound device</source>
        <translation>aucun périphérique audio</translation>
    </message>
    <message>
        <source>%1 (%2); sounds are silent until it works again</source>
        <translation>%1 (%2) ; les sons restent muets jusqu’à ce qu’il fonctionne de nouveau</translation>
    </message>
    <message>
        <source>the sound device cannot play %1 Hz with %2 channel(s)</source>
        <translation>le périphérique audio ne peut pas jouer %1 Hz sur %2 canal(aux)</translation>
    </message>
    <message>
        <source>the sound device stopped playing</source>
        <translation>le périphérique audio a cessé de jouer</translation>
    </message>
</context>
<context>
    <name>AlsaSoundPlayer</name>
    <message>
        <source>cannot play &quot;%1&quot;: %2</source>
        <translation>impossible de jouer « %1 » : %2</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>no session bus; horavox --say and the other requests cannot reach this clock</source>
        <translation>pas de bus de session ; horavox --say et les autres demandes ne peuvent pas atteindre cette horloge</translation>
    </message>
    <message>
        <source>cannot put the clock on the session bus at %1</source>
        <translation>impossible de placer l’horloge sur le bus de session à %1</translation>
    </message>
    <message>
        <source>%1 is taken on the session bus: %2</source>
        <translation>%1 est déjà pris sur le bus de session : %2</translation>
    </message>
</context>
<context>
    <name>ClockRequest</name>
    <message>
        <source>32 timer windows are open already; close one first</source>
        <translation>32 fenêtres de minuteur sont déjà ouvertes ; fermez-en une d’abord</translation>
    </message>
</context>
<context>
    <name>ClockTray</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Alarms</source>
        <translation>&amp;Alarmes</translation>
    </message>
    <message>
        <source>Count &amp;up</source>
        <translation>&amp;Chronomètre</translation>
    </message>
    <message>
        <source>Count &amp;Down</source>
        <translation>Compte à re&amp;bours</translation>
    </message>
    <message>
        <source>Speak the &amp;time</source>
        <translation>Dire l’&amp;heure</translation>
    </message>
    <message>
        <source>&amp;Show/Hide</source>
        <translation>&amp;Afficher/Masquer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Prochaine alarme : %1</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Aucune alarme réglée</translation>
    </message>
    <message>
        <source>Horavox is still running</source>
        <translation>Horavox fonctionne toujours</translation>
    </message>
    <message>
        <source>The clock runs on in the tray: click its icon to show it again, or choose Exit in its menu to end it.</source>
        <translation>L’horloge continue dans la zone de notification : cliquez sur son icône pour l’afficher de nouveau, ou choisissez Quitter dans son menu pour l’arrêter.</translation>
    </message>
</context>
<context>
    <name>ConsoleProgram</name>
    <message>
        <source>cannot split the parameters of %1: %2: %3</source>
        <translation>impossible de séparer les paramètres de %1 : %2 : %3</translation>
    </message>
    <message>
        <source>cannot run %1</source>
        <translation>impossible de lancer %1</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>« %1 » n’est pas une date valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n’est pas un nombre valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>« %1 » n’est pas une heure valide</translation>
    </message>
</context>
<context>
    <name>CountUpLog</name>
    <message>
        <source>%1, %2 at %3/h</source>
        <translation>%1, %2 à %3/h</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message>
        <source>no desktop notifications: %1</source>
        <translation>pas de notifications du bureau : %1</translation>
    </message>
</context>
<context>
    <name>Dispatch</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Impossible d’écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is not a regular file</source>
        <translation>Impossible d’écrire le fichier %1 : ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d’ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is a folder</source>
        <translation>Impossible de lire le fichier %1 : c’est un dossier</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is not a regular file</source>
        <translation>Impossible de lire le fichier %1 : ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is larger than %2 MB</source>
        <translation>Impossible de lire le fichier %1 : il dépasse %2 Mo</translation>
    </message>
</context>
<context>
    <name>GrabProblem</name>
    <message>
        <source>The key %1 is held by another program, so it cannot speak the time. Choose another key.</source>
        <translation>La touche %1 est prise par un autre programme et ne peut donc pas dire l’heure. Choisissez une autre touche.</translation>
    </message>
    <message>
        <source>The key %1 is not on this keyboard.</source>
        <translation>La touche %1 n’existe pas sur ce clavier.</translation>
    </message>
    <message>
        <source>This desktop does not let programs take a key for themselves. Bind horavox --say=time to a key in the desktop&apos;s keyboard settings instead.</source>
        <translation>Ce bureau ne laisse pas les programmes prendre une touche pour eux. Associez plutôt horavox --say=time à une touche dans les réglages du clavier du bureau.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>Horavox Help</source>
        <translation>Aide de Horavox</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The clock window</source>
        <translation>La fenêtre de l’horloge</translation>
    </message>
    <message>
        <source>Program Options</source>
        <translation>Options du programme</translation>
    </message>
    <message>
        <source>Alarm Setup</source>
        <translation>Réglage des alarmes</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteurs</translation>
    </message>
    <message>
        <source>The spoken time</source>
        <translation>L’heure parlée</translation>
    </message>
    <message>
        <source>The time in title bars</source>
        <translation>L’heure dans les barres de titre</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>%1 link</source>
        <translation>lien %1</translation>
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
        <translation>l’horloge en cours n’a pas répondu</translation>
    </message>
    <message>
        <source>requests without a session bus cannot reach this clock: %1</source>
        <translation>les demandes sans bus de session ne peuvent pas atteindre cette horloge : %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteurs</translation>
    </message>
    <message>
        <source>About Horavox</source>
        <translation>À propos de Horavox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Hide Speedbar</source>
        <translation>Masquer la barre d’outils</translation>
    </message>
</context>
<context>
    <name>MsgAlrm</name>
    <message>
        <source>Message Alarm!</source>
        <translation>Alarme message !</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Rappel</translation>
    </message>
    <message>
        <source>Show this message again later</source>
        <translation>Afficher de nouveau ce message plus tard</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Program Options</source>
        <translation>Options du programme</translation>
    </message>
    <message>
        <source>Voice / Wav</source>
        <translation>Voix / WAV</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Play &amp;Voice</source>
        <translation>&amp;Voix</translation>
    </message>
    <message>
        <source>Announce the time at given interval</source>
        <translation>Annoncer l’heure à l’intervalle choisi</translation>
    </message>
    <message>
        <source>&amp;1 minute</source>
        <translation>&amp;1 minute</translation>
    </message>
    <message>
        <source>Anounce time every minute</source>
        <translation>Annoncer l’heure chaque minute</translation>
    </message>
    <message>
        <source>&amp;5 minute</source>
        <translation>&amp;5 min</translation>
    </message>
    <message>
        <source>Announce time every 5 minutes</source>
        <translation>Annoncer l’heure toutes les 5 minutes</translation>
    </message>
    <message>
        <source>1&amp;0 minute</source>
        <translation>1&amp;0 min</translation>
    </message>
    <message>
        <source>Announce time every 10 minutes</source>
        <translation>Annoncer l’heure toutes les 10 minutes</translation>
    </message>
    <message>
        <source>15 &amp;minute</source>
        <translation>15 &amp;min</translation>
    </message>
    <message>
        <source>Announce time every 15 minutes</source>
        <translation>Annoncer l’heure toutes les 15 minutes</translation>
    </message>
    <message>
        <source>&amp;30 minute</source>
        <translation>&amp;30 min</translation>
    </message>
    <message>
        <source>Announce time every 30 minutes</source>
        <translation>Annoncer l’heure toutes les 30 minutes</translation>
    </message>
    <message>
        <source>&amp;60 minute</source>
        <translation>&amp;60 min</translation>
    </message>
    <message>
        <source>Announce time every 60 minutes</source>
        <translation>Annoncer l’heure toutes les 60 minutes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>WAV</translation>
    </message>
    <message>
        <source>Play &amp;Wave File</source>
        <translation>Jouer un fichier &amp;WAV</translation>
    </message>
    <message>
        <source>Play the selected wave file at the above intervals</source>
        <translation>Jouer le fichier WAV choisi à l’intervalle ci-dessus</translation>
    </message>
    <message>
        <source>WAVE file to be played at above interval</source>
        <translation>Fichier WAV joué à l’intervalle ci-dessus</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>Choose the WAVE file to be played</source>
        <translation>Choisir le fichier WAV à jouer</translation>
    </message>
    <message>
        <source>Be&amp;fore Voice</source>
        <translation>A&amp;vant la voix</translation>
    </message>
    <message>
        <source>Play selected WAVE file before voice</source>
        <translation>Jouer le fichier WAV choisi avant la voix</translation>
    </message>
    <message>
        <source>&amp;After Voice</source>
        <translation>&amp;Après la voix</translation>
    </message>
    <message>
        <source>Play selected WAVE file after voice</source>
        <translation>Jouer le fichier WAV choisi après la voix</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voix :</translation>
    </message>
    <message>
        <source>Re&amp;corded words</source>
        <translation>Mots enre&amp;gistrés</translation>
    </message>
    <message>
        <source>Speak the time with the clock&apos;s recorded words</source>
        <translation>Dire l’heure avec les mots enregistrés de l’horloge</translation>
    </message>
    <message>
        <source>S&amp;ystem voice</source>
        <translation>Voix du s&amp;ystème</translation>
    </message>
    <message>
        <source>Speak the time with the screen reader&apos;s voice, after what it is saying</source>
        <translation>Dire l’heure avec la voix du lecteur d’écran, après ce qu’il est en train de dire</translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation>Heures de silence</translation>
    </message>
    <message>
        <source>&amp;Quiet hours</source>
        <translation>&amp;Heures de silence</translation>
    </message>
    <message>
        <source>Keep the interval voice and sound silent between From and To</source>
        <translation>Garder l’annonce et le son muets entre De et À</translation>
    </message>
    <message>
        <source>F&amp;rom</source>
        <translation>&amp;De</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silence de</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;À</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Silence jusqu’à</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <source>The days the quiet hours apply to</source>
        <translation>Les jours où les heures de silence s’appliquent</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Week-ends</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Voic&amp;e volume</source>
        <translation>Voi&amp;x</translation>
    </message>
    <message>
        <source>Voice volume</source>
        <translation>Volume de la voix</translation>
    </message>
    <message>
        <source>A&amp;larm volume</source>
        <translation>A&amp;larmes</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Volume des alarmes</translation>
    </message>
    <message>
        <source>Fade &amp;in alarm sounds over</source>
        <translation>Monter le son des alarmes s&amp;ur</translation>
    </message>
    <message>
        <source>Seconds an alarm sound takes to rise to its volume</source>
        <translation>Secondes que met le son d’une alarme pour atteindre son volume</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Style de la police</translation>
    </message>
    <message>
        <source>Clock face outside style</source>
        <translation>Bordure extérieure du cadran</translation>
    </message>
    <message>
        <source>Clock face inner style</source>
        <translation>Bordure intérieure du cadran</translation>
    </message>
    <message>
        <source>Clock face outside border width</source>
        <translation>Largeur de la bordure extérieure</translation>
    </message>
    <message>
        <source>Clock face inside border width</source>
        <translation>Largeur de la bordure intérieure</translation>
    </message>
    <message>
        <source>Sample Clock face</source>
        <translation>Aperçu du cadran</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Au-&amp;dessus</translation>
    </message>
    <message>
        <source>Keep Horavox on Top of all windows</source>
        <translation>Garder Horavox au-dessus de toutes les fenêtres</translation>
    </message>
    <message>
        <source>&amp;Auto Start</source>
        <translation>&amp;Démarrage</translation>
    </message>
    <message>
        <source>Start Alarms when Horavox is launched</source>
        <translation>Ouvrir les alarmes au lancement de Horavox</translation>
    </message>
    <message>
        <source>&amp;Show Seconds</source>
        <translation>&amp;Secondes</translation>
    </message>
    <message>
        <source>Display seconds on display and title bar</source>
        <translation>Afficher les secondes sur le cadran et dans la barre de titre</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>&amp;Infobulles</translation>
    </message>
    <message>
        <source>Turn off / on Hints</source>
        <translation>Activer ou désactiver les infobulles</translation>
    </message>
    <message>
        <source>Noti&amp;fications</source>
        <translation>Noti&amp;fications</translation>
    </message>
    <message>
        <source>Show alarms and finished timers in the desktop&apos;s notifications too</source>
        <translation>Afficher aussi les alarmes et les minuteurs terminés dans les notifications du bureau</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>I&amp;cône</translation>
    </message>
    <message>
        <source>An icon in the desktop&apos;s tray; closing the clock hides it there</source>
        <translation>Une icône dans la zone de notification du bureau ; fermer l’horloge l’y cache</translation>
    </message>
    <message>
        <source>Menu Bar Options</source>
        <translation>Options de la barre de titre</translation>
    </message>
    <message>
        <source>Title Bar &amp;Resources</source>
        <translation>&amp;Ressources en titre</translation>
    </message>
    <message>
        <source>Display System Resources on Title Bars</source>
        <translation>Afficher les ressources du système dans les barres de titre</translation>
    </message>
    <message>
        <source>Title Bar &amp;Clock</source>
        <translation>&amp;Heure en titre</translation>
    </message>
    <message>
        <source>Display the time on Title Bars</source>
        <translation>Afficher l’heure dans les barres de titre</translation>
    </message>
    <message>
        <source>On Wayland: X11 programs only.</source>
        <translation>Wayland : X11 seulement.</translation>
    </message>
    <message>
        <source>Parent Control</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>All &amp;Windows</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>Show Title Bar info on All Windows</source>
        <translation>Afficher les informations dans la barre de titre de toutes les fenêtres</translation>
    </message>
    <message>
        <source>&amp;Parent only</source>
        <translation>&amp;Principale</translation>
    </message>
    <message>
        <source>Show Title info on the Parent (Main) program windows only</source>
        <translation>Afficher les informations seulement dans les fenêtres principales des programmes</translation>
    </message>
    <message>
        <source>Sn&amp;ooze minutes</source>
        <translation>Minutes de ra&amp;ppel</translation>
    </message>
    <message>
        <source>Minutes until a snoozed message comes back</source>
        <translation>Minutes avant qu’un message reporté revienne</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Facturation</translation>
    </message>
    <message>
        <source>Ro&amp;und to:</source>
        <translation>Arron&amp;dir :</translation>
    </message>
    <message>
        <source>Round the billed time of a count-up to this step</source>
        <translation>Arrondir le temps facturé d’un chronomètre à ce pas</translation>
    </message>
    <message>
        <source>Round to</source>
        <translation>Arrondir à</translation>
    </message>
    <message>
        <source>Mo&amp;de:</source>
        <translation>M&amp;ode :</translation>
    </message>
    <message>
        <source>Round up, to the nearest step or down</source>
        <translation>Arrondir au-dessus, au plus proche ou au-dessous</translation>
    </message>
    <message>
        <source>Round mode</source>
        <translation>Mode d’arrondi</translation>
    </message>
    <message>
        <source>Mi&amp;nimum minutes:</source>
        <translation>Mi&amp;nutes minimum :</translation>
    </message>
    <message>
        <source>The least time a count-up bills, in minutes</source>
        <translation>Le temps minimum que facture un chronomètre, en minutes</translation>
    </message>
    <message>
        <source>Minimum minutes</source>
        <translation>Minutes minimum</translation>
    </message>
    <message>
        <source>Spea&amp;k now:</source>
        <translation>Par&amp;ler :</translation>
    </message>
    <message>
        <source>A key that speaks the time from any window: twice the date, three times the next alarm</source>
        <translation>Une touche qui dit l’heure depuis n’importe quelle fenêtre : deux fois la date, trois fois la prochaine alarme</translation>
    </message>
    <message>
        <source>Speak now key</source>
        <translation>Touche « Parler maintenant »</translation>
    </message>
    <message>
        <source>Speak alarm &amp;messages</source>
        <translation>Lire les &amp;alarmes</translation>
    </message>
    <message>
        <source>Say a message alarm aloud as it rings, and again each minute until OK</source>
        <translation>Lire à voix haute un message d&apos;alarme quand il sonne, puis chaque minute jusqu&apos;à OK</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Lancer à l&apos;ouv&amp;erture de session</translation>
    </message>
    <message>
        <source>Start Horavox at every login, as horavox --autostart=on does</source>
        <translation>Lancer Horavox à chaque ouverture de session, comme le fait horavox --autostart=on</translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>unbalanced quote</source>
        <translation>guillemet non fermé</translation>
    </message>
    <message>
        <source>not a program</source>
        <translation>pas un programme</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 (not overwritten)</source>
        <translation>%1 (non écrasé)</translation>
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
        <translation>Utilisation : horavox [options]
Une horloge parlante avec alarmes et minuteurs.

Options :
  -h, --help          Afficher cette aide et quitter.
  -v, --version       Afficher la version et quitter.
  --autostart=on|off  Lancer l’horloge à chaque connexion (ou ne plus le faire) et quitter.

Demandes à l’horloge en cours (une à la fois ; l’horloge démarre pour elles
si aucune ne tourne) :
  --say=time|date|next    Dire l’heure, la date, ou la prochaine alarme et les
                          minuteurs en cours ; sans horloge en cours, dire et quitter.
  --count-down=DURÉE      Ouvrir un compte à rebours réglé sur DURÉE et le lancer :
                          secondes (90), unités (5m, 1h30m) ou h:mm:ss (0:10:00).
  --count-up[=TARIF]      Ouvrir un chronomètre et le lancer, en facturant TARIF
                          de l’heure s’il est donné.
  --show                  Faire apparaître l’horloge.
  --alarms                Ouvrir l’éditeur d’alarmes.
  --options               Ouvrir les options.
  --quit                  Fermer l’horloge en cours.
</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>cannot name this program in an autostart entry: &quot;%1&quot;</source>
        <translation>impossible de nommer ce programme dans une entrée de démarrage automatique : « %1 »</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart prend on ou off, pas « %1 ».</translation>
    </message>
    <message>
        <source>One request at a time.</source>
        <translation>Une seule demande à la fois.</translation>
    </message>
    <message>
        <source>--say takes time, date or next, not &apos;%1&apos;.</source>
        <translation>--say prend time, date ou next, pas « %1 ».</translation>
    </message>
    <message>
        <source>--count-down takes 1 second to 99:59:59 as 90, 5m, 1h30m or 0:10:00, not &apos;%1&apos;.</source>
        <translation>--count-down prend de 1 seconde à 99:59:59, comme 90, 5m, 1h30m ou 0:10:00, pas « %1 ».</translation>
    </message>
    <message>
        <source>--count-up takes an hourly rate from 0 to 999999999.99, not &apos;%1&apos;.</source>
        <translation>--count-up prend un tarif horaire de 0 à 999999999.99, pas « %1 ».</translation>
    </message>
    <message>
        <source>running through XWayland; the title-bar display cannot write the titles of native Wayland windows</source>
        <translation>fonctionne via XWayland ; l’affichage dans les barres de titre ne peut pas écrire les titres des fenêtres Wayland natives</translation>
    </message>
    <message>
        <source>no X display, and Qt&apos;s Wayland support is not installed (package qt6-wayland)</source>
        <translation>pas d’affichage X, et la prise en charge de Wayland par Qt n’est pas installée (paquet qt6-wayland)</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>pas d’affichage : ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings not loaded, the defaults are used: %1</source>
        <translation>Réglages non chargés, les valeurs par défaut s’appliquent : %1</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Réglages non enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Horavox is not started: %1 is a symbolic link, not the clock&apos;s lock file. Remove it if you did not make it.</source>
        <translation>Horavox n’est pas lancé : %1 est un lien symbolique, pas le fichier de verrou de l’horloge. Supprimez-le si vous ne l’avez pas créé.</translation>
    </message>
    <message>
        <source>Horavox is not started: no lock file against a second clock can be had (%1).</source>
        <translation>Horavox n’est pas lancé : aucun fichier de verrou contre une seconde horloge ne peut être obtenu (%1).</translation>
    </message>
</context>
<context>
    <name>Splashform</name>
    <message>
        <source>Horavox is starting</source>
        <translation>Horavox démarre</translation>
    </message>
    <message>
        <source>© 2026 The Horavox developers</source>
        <translation>© 2026 Les auteurs de Horavox</translation>
    </message>
</context>
<context>
    <name>SpokenMessage</name>
    <message>
        <source>Alarm.</source>
        <translation>Alarme.</translation>
    </message>
    <message>
        <source>Alarm. %1</source>
        <translation>Alarme. %1</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>no system voice: %1</source>
        <translation>pas de voix du système : %1</translation>
    </message>
    <message>
        <source>speech-dispatcher did not answer</source>
        <translation>speech-dispatcher n’a pas répondu</translation>
    </message>
</context>
<context>
    <name>TAlarmSet</name>
    <message>
        <source>Alarm has changed.  Save Changes?</source>
        <translation>L’alarme a été modifiée. Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this alarm?</source>
        <translation>Voulez-vous vraiment supprimer cette alarme ?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Executibles|*.exe|Batch files|*.bat|Wav Files|*.wav</source>
        <translation>Programmes|*.exe|Fichiers de commandes|*.bat|Fichiers WAV|*.wav</translation>
    </message>
    <message>
        <source>wave files|*.wav</source>
        <translation>Fichiers WAV|*.wav</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Speed bar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Show Speedbar</source>
        <translation>Afficher la barre d’outils</translation>
    </message>
    <message>
        <source>Count up </source>
        <translation>Chronomètre </translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Alarms</source>
        <translation>&amp;Alarmes</translation>
    </message>
    <message>
        <source>Count &amp;up</source>
        <translation>&amp;Chronomètre</translation>
    </message>
    <message>
        <source>Count &amp;Down</source>
        <translation>Compte à re&amp;bours</translation>
    </message>
    <message>
        <source>A&amp;bout Horavox</source>
        <translation>À pro&amp;pos de Horavox</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Hide Speedbar</source>
        <translation>Masquer la barre d’outils</translation>
    </message>
</context>
<context>
    <name>TMsgAlrm</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Rappel à %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>TOption</name>
    <message>
        <source>Up</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Au plus proche</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Au-dessous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>BoldItalic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>En relief</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>En creux</translation>
    </message>
    <message>
        <source>Clear the Speak now key</source>
        <translation>Effacer la touche « Parler maintenant »</translation>
    </message>
    <message>
        <source>Wav Files | *.wav</source>
        <translation>Fichiers WAV | *.wav</translation>
    </message>
    <message>
        <source>Horavox cannot change its start at login: %1</source>
        <translation>Horavox ne peut pas modifier son lancement à l&apos;ouverture de session : %1</translation>
    </message>
</context>
<context>
    <name>TTimerDown</name>
    <message>
        <source>Count-down finished</source>
        <translation>Compte à rebours terminé</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Mettre le minuteur en pause</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message>
        <source>Count down finished</source>
        <translation>Compte à rebours terminé</translation>
    </message>
    <message>
        <source>The count-down of %1 has run out.</source>
        <translation>Le compte à rebours de %1 est écoulé.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Wave files|*.wav</source>
        <translation>Fichiers WAV|*.wav</translation>
    </message>
</context>
<context>
    <name>TTimerUp</name>
    <message>
        <source>Timer started</source>
        <translation>Minuteur démarré</translation>
    </message>
    <message>
        <source>Timer paused at %1</source>
        <translation>Minuteur en pause à %1</translation>
    </message>
    <message>
        <source>Timer finished: under a second, nothing logged</source>
        <translation>Minuteur terminé : moins d’une seconde, rien n’est consigné</translation>
    </message>
    <message>
        <source>Timer finished: %1, %2, logged in %3</source>
        <translation>Minuteur terminé : %1, %2, consigné dans %3</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Open log</source>
        <translation>&amp;Ouvrir le journal</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Remettre à zéro...</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>Mettre le minuteur en pause</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message>
        <source>Use Dollar Amount</source>
        <translation>Utiliser le montant en dollars</translation>
    </message>
    <message>
        <source>See Elapsed Time</source>
        <translation>Voir le temps écoulé</translation>
    </message>
    <message>
        <source>Count-up not logged, its window stays open: %1</source>
        <translation>Chronomètre non journalisé, sa fenêtre reste ouverte : %1</translation>
    </message>
    <message>
        <source>Count-up not logged: %1
It counted %2.</source>
        <translation>Chronomètre non journalisé : %1
Il a compté %2.</translation>
    </message>
    <message>
        <source>Count-up not logged: %1
It counted %2 for &quot;%3&quot;.</source>
        <translation>Chronomètre non journalisé : %1
Il a compté %2 pour « %3 ».</translation>
    </message>
    <message>
        <source>Count-up not logged</source>
        <translation>Chronomètre non journalisé</translation>
    </message>
    <message>
        <source>Nothing is logged yet: %1 is made when the first count-up is finished.</source>
        <translation>Rien n’est encore journalisé : %1 est créé quand le premier chronomètre est terminé.</translation>
    </message>
    <message>
        <source>Cannot open %1: no program to show it was found. Open it in a spreadsheet or a text editor.</source>
        <translation>Impossible d’ouvrir %1 : aucun programme pour l’afficher n’a été trouvé. Ouvrez-le dans un tableur ou un éditeur de texte.</translation>
    </message>
    <message>
        <source>Reset the count to 00:00:00? The %1 counted so far are not logged.</source>
        <translation>Remettre le compte à 00:00:00 ? Les %1 comptées jusqu’ici ne sont pas journalisées.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
</context>
<context>
    <name>TimerDown</name>
    <message>
        <source>Down</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Time to count down</source>
        <translation>Durée à décompter</translation>
    </message>
    <message>
        <source>Set hours</source>
        <translation>Régler les heures</translation>
    </message>
    <message>
        <source>Set minutes</source>
        <translation>Régler les minutes</translation>
    </message>
    <message>
        <source>Set seconds</source>
        <translation>Régler les secondes</translation>
    </message>
    <message>
        <source>Set timer time</source>
        <translation>Régler la durée du minuteur</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TimerUp</name>
    <message>
        <source>Up</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Dollar Amount Per Hour</source>
        <translation>Montant en dollars par heure</translation>
    </message>
    <message>
        <source>Use dollar amount</source>
        <translation>Utiliser le montant en dollars</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock does not answer requests</source>
        <translation>l’horloge en cours ne répond pas aux demandes</translation>
    </message>
    <message>
        <source>another clock runs, but it could not be brought up: it answers no request and shows no window titled Horavox</source>
        <translation>une autre horloge tourne, mais elle n’a pas pu être affichée : elle ne répond à aucune demande et ne montre aucune fenêtre nommée Horavox</translation>
    </message>
</context>
</TS>
