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
        <translation>© 2026 Les développeurs de Horavox</translation>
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
        <translation>&amp;Une fois</translation>
    </message>
    <message>
        <source>Set for one time only</source>
        <translation>Une seule fois</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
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
        <translation>&amp;Récurrente</translation>
    </message>
    <message>
        <source>set recurring times</source>
        <translation>Régler des heures récurrentes</translation>
    </message>
    <message>
        <source>Recurs</source>
        <translation>Récurrente</translation>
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
        <translation>&amp;Toutes les</translation>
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
        <translation>&amp;Quotidienne</translation>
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
        <translation>Prochaine :</translation>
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
        <translation>Récurrente</translation>
    </message>
    <message>
        <source>Alarm Text</source>
        <translation>Texte de l’alarme</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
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
        <translation>&amp;5 minutes</translation>
    </message>
    <message>
        <source>Announce time every 5 minutes</source>
        <translation>Annoncer l’heure toutes les 5 minutes</translation>
    </message>
    <message>
        <source>1&amp;0 minute</source>
        <translation>1&amp;0 minutes</translation>
    </message>
    <message>
        <source>Announce time every 10 minutes</source>
        <translation>Annoncer l’heure toutes les 10 minutes</translation>
    </message>
    <message>
        <source>15 &amp;minute</source>
        <translation>15 &amp;minutes</translation>
    </message>
    <message>
        <source>Announce time every 15 minutes</source>
        <translation>Annoncer l’heure toutes les 15 minutes</translation>
    </message>
    <message>
        <source>&amp;30 minute</source>
        <translation>&amp;30 minutes</translation>
    </message>
    <message>
        <source>Announce time every 30 minutes</source>
        <translation>Annoncer l’heure toutes les 30 minutes</translation>
    </message>
    <message>
        <source>&amp;60 minute</source>
        <translation>&amp;60 minutes</translation>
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
        <translation>&amp;Jours</translation>
    </message>
    <message>
        <source>The days the quiet hours apply to</source>
        <translation>Les jours où les heures de silence s’appliquent</translation>
    </message>
    <message>
        <source>Every day</source>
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
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Voic&amp;e volume</source>
        <translation>Volume de la voi&amp;x</translation>
    </message>
    <message>
        <source>Voice volume</source>
        <translation>Volume de la voix</translation>
    </message>
    <message>
        <source>A&amp;larm volume</source>
        <translation>Volume des a&amp;larmes</translation>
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
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>Keep Horavox on Top of all windows</source>
        <translation>Garder Horavox au-dessus de toutes les fenêtres</translation>
    </message>
    <message>
        <source>&amp;Auto Start</source>
        <translation>Démarrage &amp;auto</translation>
    </message>
    <message>
        <source>Start Alarms when Horavox is launched</source>
        <translation>Ouvrir les alarmes au lancement de Horavox</translation>
    </message>
    <message>
        <source>&amp;Show Seconds</source>
        <translation>Afficher les &amp;secondes</translation>
    </message>
    <message>
        <source>Display seconds on display and title bar</source>
        <translation>Afficher les secondes sur le cadran et dans la barre de titre</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>Afficher les &amp;infobulles</translation>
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
        <translation>I&amp;cône de la zone de notification</translation>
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
        <translation>&amp;Ressources dans la barre de titre</translation>
    </message>
    <message>
        <source>Display System Resources on Title Bars</source>
        <translation>Afficher les ressources du système dans les barres de titre</translation>
    </message>
    <message>
        <source>Title Bar &amp;Clock</source>
        <translation>&amp;Heure dans la barre de titre</translation>
    </message>
    <message>
        <source>Display the time on Title Bars</source>
        <translation>Afficher l’heure dans les barres de titre</translation>
    </message>
    <message>
        <source>On Wayland: X11 programs only.</source>
        <translation>Sous Wayland : programmes X11 seulement.</translation>
    </message>
    <message>
        <source>Parent Control</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>All &amp;Windows</source>
        <translation>&amp;Toutes les fenêtres</translation>
    </message>
    <message>
        <source>Show Title Bar info on All Windows</source>
        <translation>Afficher les informations dans la barre de titre de toutes les fenêtres</translation>
    </message>
    <message>
        <source>&amp;Parent only</source>
        <translation>Fenêtre &amp;principale seulement</translation>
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
        <translation>Arron&amp;dir à :</translation>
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
        <translation>Par&amp;ler maintenant :</translation>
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
        <translation>Lire les &amp;messages d&apos;alarme</translation>
    </message>
    <message>
        <source>Say a message alarm aloud as it rings, and again each minute until OK</source>
        <translation>Lire à voix haute un message d&apos;alarme quand il sonne, puis chaque minute jusqu&apos;à OK</translation>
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
        <translation>© 2026 Les développeurs de Horavox</translation>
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
</context>
<context>
    <name>TTimerDown</name>
    <message>
        <source>Count-down finished</source>
        <translation>Compte à rebours terminé</translation>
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
</TS>
