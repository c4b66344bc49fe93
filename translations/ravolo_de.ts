<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>Files</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Chalk board</source>
        <translation>Punktetafel</translation>
    </message>
    <message>
        <source>Tumble dice</source>
        <translation>Würfel kullern lassen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Match Play</source>
        <translation>Wettkampf</translation>
    </message>
    <message>
        <source>Saving and Loading</source>
        <translation>Speichern und Laden</translation>
    </message>
    <message>
        <source>The score board</source>
        <translation>Die Punktetafel</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Ravolo Pro</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <translation>%1, aktiviert</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, nicht aktiviert</translation>
    </message>
    <message>
        <source>%1 menu: %2</source>
        <translation>Menü %1: %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Before the roll, from the flaps still down: expected final score %1, chance of a Ravolo %2%.</source>
        <translation>Vor dem Wurf, mit den Klappen, die noch unten sind: erwartete Punktzahl am Ende %1, Chance auf ein Ravolo %2&#xa0;%.</translation>
    </message>
    <message>
        <source>Nothing fits the roll of %1. Concede: the flaps still down score %2.</source>
        <translation>Zum Wurf %1 passt nichts. Gib auf: Die Klappen, die noch unten sind, zählen %2 Punkte.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>Advice for %1</source>
        <translation>Rat für %1</translation>
    </message>
    <message>
        <source>Best for the roll of %1: flip %2.</source>
        <translation>Am besten zum Wurf %1: %2 hochklappen.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2, flipped up: commit.</source>
        <translation>Am besten zum Wurf %1: %2, schon hochgeklappt: bestätigen.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down.</source>
        <translation>Am besten zum Wurf %1: %2. %3 wieder herunterklappen.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Flip %3.</source>
        <translation>Am besten zum Wurf %1: %2. %3 hochklappen.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down, then flip %4.</source>
        <translation>Am besten zum Wurf %1: %2. Erst %3 wieder herunterklappen, dann %4 hochklappen.</translation>
    </message>
    <message>
        <source>Playing for a Ravolo alone: %1, chance of a Ravolo %2.</source>
        <translation>Wer nur auf ein Ravolo spielt: %1, Chance auf ein Ravolo %2.</translation>
    </message>
    <message>
        <source>Expected final score of each choice, best first:</source>
        <translation>Erwartete Punktzahl am Ende für jede Wahl, die beste zuerst:</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Klappen</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Punkte am Ende</translation>
    </message>
    <message>
        <source>Ravolo</source>
        <translation>Ravolo</translation>
    </message>
    <message>
        <source>best</source>
        <translation>die beste</translation>
    </message>
    <message>
        <source>for a Ravolo</source>
        <translation>für ein Ravolo</translation>
    </message>
    <message>
        <source>%1: expected final score %2, chance of a Ravolo %3</source>
        <translation>%1: erwartete Punktzahl am Ende %2, Chance auf ein Ravolo %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a choice and its mark</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Punktzahlen am Ende</translation>
    </message>
    <message>
        <source>Final score %1 for sure.</source>
        <translation>Punktzahl am Ende sicher %1.</translation>
    </message>
    <message>
        <source>Chance of each final score after %1, with the best play: expected %2.</source>
        <translation>Chance jeder Punktzahl am Ende nach %1, mit dem besten Spiel: erwartet %2.</translation>
    </message>
    <message>
        <source>Chance of each final score from the flaps still down, with the best play: expected %1.</source>
        <translation>Chance jeder Punktzahl am Ende mit den Klappen, die noch unten sind, und dem besten Spiel: erwartet %1.</translation>
    </message>
    <message>
        <source>score %1: %2</source>
        <translation>%1 Punkte: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of the chart in words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Last decision</source>
        <translation>Letzte Entscheidung</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Noch keine Entscheidung.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: the best, error %4.</source>
        <translation>%1 hat zum Wurf %3 %2 bestätigt: die beste Wahl, Fehler %4.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: error %4; the best was %5.</source>
        <translation>%1 hat zum Wurf %3 %2 bestätigt: Fehler %4; am besten war %5.</translation>
    </message>
    <message>
        <source>%1 conceded before the roll: error %2.</source>
        <translation>%1 hat vor dem Wurf aufgegeben: Fehler %2.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2, which nothing fitted: error %3.</source>
        <translation>%1 hat beim Wurf %2 aufgegeben, zu dem nichts passte: Fehler %3.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2: error %3; the best was %4.</source>
        <translation>%1 hat beim Wurf %2 aufgegeben: Fehler %3; am besten war %4.</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Letzte Runde</translation>
    </message>
    <message>
        <source>No round over yet.</source>
        <translation>Noch keine Runde zu Ende.</translation>
    </message>
    <message>
        <source>%1 ended the round with %2 against %3 expected at its first roll.</source>
        <translation>%1 hat die Runde mit %2 beendet, erwartet waren beim ersten Wurf %3.</translation>
    </message>
    <message>
        <source>Skill: the errors cost %1.</source>
        <translation>Können: Die Fehler haben %1 gekostet.</translation>
    </message>
    <message>
        <source>Luck: the dice cost %1.</source>
        <translation>Glück: Die Würfel haben %1 gekostet.</translation>
    </message>
    <message>
        <source>Luck: the dice saved %1.</source>
        <translation>Glück: Die Würfel haben %1 erspart.</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Seit dem Start</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Je Runde</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>%1: rounds %2, errors %3, errors a round %4, luck %5</source>
        <translation>%1: Runden %2, Fehler %3, Fehler je Runde %4, Glück %5</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: ravolo [OPTION]
Ravolo Pro, a dice game of flaps for one to four players.
With no option, the game&apos;s window opens.

  -h, --help     show this help and exit
  -v, --version  show the version and exit</source>
        <translation>Aufruf: ravolo [OPTION]
Ravolo Pro, ein Würfelspiel mit Klappen für einen bis vier Spieler.
Ohne Option öffnet sich das Fenster des Spiels.

  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  Versionsinformation anzeigen und beenden</translation>
    </message>
    <message>
        <source>ravolo: unknown argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: unbekanntes Argument „%1“; Hilfe mit „ravolo --help“</translation>
    </message>
    <message>
        <source>ravolo: unexpected argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: überzähliges Argument „%1“; Hilfe mit „ravolo --help“</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>     Oops?</source>
        <translation>     Ups, das passt nicht!</translation>
    </message>
    <message>
        <source>Congratulations, You got a Ravolo!</source>
        <translation>Glückwunsch, du hast ein Ravolo geschafft!</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <translation>%1 beendet die Runde mit %2 %.</translation>
    </message>
    <message>
        <source>I can&apos;t find a match!</source>
        <translation>Ich finde keine passende Kombination!</translation>
    </message>
    <message>
        <source>Cheat mode=%1</source>
        <translation>Schummelmodus: %1</translation>
    </message>
    <message>
        <source>Save game as?</source>
        <translation>Spiel speichern unter</translation>
    </message>
    <message>
        <source>Load a saved game?</source>
        <translation>Gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Type or pick a name without &quot;*&quot; or &quot;?&quot; to save the game; nothing was saved.</source>
        <translation>„%1“ ist kein Dateiname. Gib einen Namen ohne „*“ und „?“ ein oder wähle einen aus, um das Spiel zu speichern. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The game could not be saved to &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Das Spiel konnte nicht unter „%1“ gespeichert werden: %2. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Pick the saved game to load; nothing was loaded.</source>
        <translation>„%1“ ist kein Dateiname. Wähle das gespeicherte Spiel aus, das geladen werden soll. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2. Nothing was loaded.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read. Nothing was loaded.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends inside a player&apos;s block of eight lines. Nothing was loaded.</source>
        <translation>Die Datei „%1“ endet mitten in den acht Zeilen eines Spielers. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (a line is longer than 1 MiB). Nothing was loaded.</source>
        <translation>Die Datei „%1“ ist kein gespeichertes Spiel (eine Zeile ist länger als 1 MiB). Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end with a carriage return alone). Nothing was loaded.</source>
        <translation>Die Datei „%1“ ist kein gespeichertes Spiel (ihre Zeilen enden nur mit einem Wagenrücklauf). Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <comment>%1 is empty</comment>
        <translation>Die Runde endet mit %2 %.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Die Datei „%1“ ist kein gespeichertes Spiel (ihre Zeilen enden teils mit Wagenrücklauf und Zeilenvorschub, teils nur mit einem Wagenrücklauf). Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a line feed alone, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Die Datei „%1“ ist kein gespeichertes Spiel (ihre Zeilen enden teils nur mit einem Zeilenvorschub, teils nur mit einem Wagenrücklauf). Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a line feed alone and partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Die Datei „%1“ ist kein gespeichertes Spiel (ihre Zeilen enden teils mit Wagenrücklauf und Zeilenvorschub, teils nur mit einem Zeilenvorschub und teils nur mit einem Wagenrücklauf). Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does). Nothing was loaded.</source>
        <translation>Die Datei „%1“ ist kein gespeichertes Spiel (sie enthält NUL-Bytes wie UTF-16-Text ohne Byte-Order-Mark). Es wurde nichts geladen.</translation>
    </message>
</context>
<context>
    <name>Gfile</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Der Ordner „%1“ lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>Ordner in %1</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Dateien in %1</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Dateiname: %1</translation>
    </message>
</context>
<context>
    <name>Gplayer</name>
    <message>
        <source>Select players</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>vs PC</source>
        <translation>als PC</translation>
    </message>
    <message>
        <source>Computer&apos;s name</source>
        <translation>Name des Computers</translation>
    </message>
    <message>
        <source>The four names are cleared.</source>
        <translation>Die vier Namen sind gelöscht.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Try to match rolls of the dice by flipping up the numbered flaps.<byte value="xd"/><byte value="xd"/>For example if you roll a 5, you could flip up flaps 4&amp;1, or 3&amp;2, or just 5.<byte value="xd"/><byte value="xd"/>Keep rolling and flipping until all the flaps are up. That&apos;s a Ravolo!<byte value="xd"/><byte value="xd"/>If no match is possible then click Concede (%). The total of the remaining flaps is your score. Lowest score, or most Ravolos wins!<byte value="xd"/><byte value="xd"/>Click on or drag&amp;drop the dice to Roll.<byte value="xd"/><byte value="xd"/>Click on the Flap to flip up or down<byte value="xd"/><byte value="xd"/>When finished, click the number next to the pound (#) sign, (your score).<byte value="xd"/><byte value="xd"/>To Concede click the number next to the percent (%) sign, (your average).</source>
        <translation>Klappe nummerierte Klappen hoch, deren Zahlen zusammen die Augenzahl der Würfel ergeben.<byte value="xd"/><byte value="xd"/>Würfelst du zum Beispiel eine 5, kannst du die Klappen 4 und 1, 3 und 2 oder einfach die 5 hochklappen.<byte value="xd"/><byte value="xd"/>Würfle und klappe weiter, bis alle Klappen oben sind. Das ist ein Ravolo!<byte value="xd"/><byte value="xd"/>Passt keine Kombination mehr, gib auf: Klicke auf die Zahl neben dem Prozentzeichen (%). Die Summe der Klappen, die noch unten sind, ist deine Punktzahl. Die niedrigste Punktzahl oder die meisten Ravolos gewinnen!<byte value="xd"/><byte value="xd"/>Klicke auf die Würfel oder ziehe sie auf den Tisch, um zu würfeln.<byte value="xd"/><byte value="xd"/>Klicke auf eine Klappe, um sie hoch- oder herunterzuklappen.<byte value="xd"/><byte value="xd"/>Wenn du fertig bist, klicke auf die Zahl neben der Raute (#) – die Summe der hochgeklappten Klappen.<byte value="xd"/><byte value="xd"/>Zum Aufgeben klicke auf die Zahl neben dem Prozentzeichen (%) – sie sagt, wie viel Prozent der 45 Punkte du in dieser Runde schon gesperrt hast.</translation>
    </message>
    <message>
        <source>To play against an opponent, select Match Play from the Files menu.<byte value="xd"/><byte value="xd"/>Enter the names for up to 4 players, or Click the check box to play against the computer,<byte value="xd"/><byte value="xd"/>Tip! Any player name beginning with an asterisk (*) is treated as a computer player, allowing for breathtaking PC vs PC competition!</source>
        <translation>Um gegen andere zu spielen, wähle im Menü „Datei“ den Eintrag „Neues Spiel“.<byte value="xd"/><byte value="xd"/>Gib die Namen von bis zu 4 Spielern ein oder kreuze das Kästchen an, um gegen den Computer zu spielen.<byte value="xd"/><byte value="xd"/>Tipp! Jeder Spielername, der mit einem Sternchen (*) beginnt, gehört einem Computerspieler – so sind atemberaubende Duelle PC gegen PC möglich!</translation>
    </message>
    <message>
        <source>To save the current game select Save Game from the Files menu. The default extension for saved game files is *.SAV<byte value="xd"/><byte value="xd"/>To continue a previous game, select Load Game from the Files menu.<byte value="xd"/><byte value="xd"/>New game resets the board and all scores.</source>
        <translation>Um das laufende Spiel zu speichern, wähle im Menü „Datei“ den Eintrag „Spiel speichern“. Gespeicherte Spiele tragen standardmäßig die Endung *.SAV.<byte value="xd"/><byte value="xd"/>Um ein früheres Spiel fortzusetzen, wähle im Menü „Datei“ den Eintrag „Spiel laden“.<byte value="xd"/><byte value="xd"/>„Neues Spiel“ setzt den Tisch und alle Punktestände zurück.</translation>
    </message>
    <message>
        <source>To view the scores, select Score Board from the Options menu.</source>
        <translation>Um die Punktestände zu sehen, wähle im Menü „Optionen“ den Eintrag „Punktetafel“.</translation>
    </message>
    <message>
        <source>Selecting Tumble from the Options menu allows the dice to roll in random directions.</source>
        <translation>Mit „Würfel kullern lassen“ im Menü „Optionen“ rollen die Würfel in zufällige Richtungen.</translation>
    </message>
    <message>
        <source>Ravolo has the ability to play a sound effects.<byte value="xd"/><byte value="xd"/>By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. <byte value="xd"/><byte value="xd"/>You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV files. <byte value="xd"/><byte value="xd"/></source>
        <translation>Ravolo kann Klangeffekte abspielen.<byte value="xd"/><byte value="xd"/>Standardmäßig sucht Ravolo in %1 und spielt die mitgelieferten Dateien (RAVOLOx.WAV) ab.<byte value="xd"/><byte value="xd"/>Du kannst sie ersetzen, indem du RAVOLOx.WAV einfach mit deinen eigenen WAV-Dateien überschreibst.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>   Ravolo Pro v1.2002.<byte value="xd"/>     Brought to you by<byte value="xd"/>      the Ravolo team</source>
        <translation>   Ravolo Pro v1.2002.<byte value="xd"/>      Präsentiert vom<byte value="xd"/>         Ravolo-Team</translation>
    </message>
    <message>
        <source>Space or Return rolls the dice, or presses what the focus ring is on.<byte value="xd"/><byte value="xd"/>The digits 1 to 9 flip their flaps. &quot;#&quot; (or Enter) commits the flaps that are up; &quot;%&quot; concedes.<byte value="xd"/><byte value="xd"/>&quot;=&quot; tells the dice, the flaps and the percentage again. H shows the coach beside the table; H again moves the keys into it, and Escape gives them back.<byte value="xd"/><byte value="xd"/>Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside &quot;%&quot; and the number beside &quot;#&quot;.<byte value="xd"/><byte value="xd"/>F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the rules. Escape closes a window as Cancel.<byte value="xd"/><byte value="xd"/>Orca keeps the keypad for itself: with Orca, commit with &quot;#&quot; and concede with &quot;%&quot;.</source>
        <translation>Leertaste oder Eingabe würfelt oder drückt, worauf der Fokusrahmen steht.<byte value="xd"/><byte value="xd"/>Die Ziffern 1 bis 9 klappen ihre Klappen hoch und herunter. „#“ (oder Enter) bestätigt die hochgeklappten Klappen, „%“ beendet die Runde.<byte value="xd"/><byte value="xd"/>„=“ nennt Würfel, Klappen und Prozentzahl noch einmal. H zeigt den Trainer neben dem Tisch; noch einmal H gibt ihm die Tastatur, und Escape gibt sie dem Tisch zurück.<byte value="xd"/><byte value="xd"/>Tab und Umschalt+Tab bewegen den Fokusrahmen über die Würfel, die Klappen, die Zahl neben „%“ und die Zahl neben „#“.<byte value="xd"/><byte value="xd"/>F10 öffnet die Menüs, die Pfeiltasten bewegen sich darin. Strg+N beginnt ein neues Spiel, Strg+S speichert das Spiel, Strg+O lädt eines, Strg+Q beendet das Programm und F1 zeigt die Spielregeln. Escape schließt ein Fenster wie Abbrechen.<byte value="xd"/><byte value="xd"/>Orca behält den Ziffernblock für sich: Mit Orca bestätigst du mit „#“ und beendest die Runde mit „%“.</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>it is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>Es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>Es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>Es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is marked read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>Es ist eine Verknüpfung zu einer Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>Der Ordner der Datei konnte nicht synchronisiert werden (%1)</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>%1 The round scores %2.</source>
        <translation>%1 Die Runde zählt %2 Punkte.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>    Player     Rounds    Score    Average    Ravolos</source>
        <translation>    Spieler    Runden    Punkte    Schnitt    Ravolos</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Punktetafel</translation>
    </message>
    <message>
        <source>%1, next to play</source>
        <translation>%1, als Nächstes am Zug</translation>
    </message>
    <message numerus="yes">
        <source>Rounds %n</source>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ravolos %n</source>
        <translation>
            <numerusform>%n Ravolo</numerusform>
            <numerusform>%n Ravolos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound: the sound server cannot be reached (%1)</source>
        <translation>Kein Ton: Der Soundserver ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>The sound server does not answer: not waiting for it</source>
        <translation>Der Soundserver antwortet nicht: Das Spiel wartet nicht länger auf ihn</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Flap %1</source>
        <translation>Klappe %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Concede</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Flips the flap up or down</source>
        <translation>Klappt die Klappe hoch oder herunter</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Würfelt mit beiden Würfeln</translation>
    </message>
    <message>
        <source>Locks the flaps that are up when they add up to the roll</source>
        <translation>Sperrt die hochgeklappten Klappen, wenn ihre Summe dem Wurf entspricht</translation>
    </message>
    <message>
        <source>Ends the turn with the flaps still down as the score</source>
        <translation>Beendet die Runde; die Klappen, die noch unten sind, zählen als Punkte</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>sum %1 of %2</source>
        <translation>Summe %1 von %2</translation>
    </message>
    <message>
        <source>Locked %1, %2%.</source>
        <translation>Gesperrt %1, %2 %.</translation>
    </message>
    <message>
        <source>%1 and %2, total %3.</source>
        <translation>%1 und %2, zusammen %3.</translation>
    </message>
    <message>
        <source>Up %1, %2.</source>
        <translation>Oben %1, %2.</translation>
    </message>
    <message>
        <source>Roll again.</source>
        <translation>Noch einmal würfeln.</translation>
    </message>
    <message>
        <source>%1, roll again.</source>
        <translation>%1, noch einmal würfeln.</translation>
    </message>
    <message>
        <source>Space rolls the dice.</source>
        <translation>Die Leertaste würfelt.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolled %1, no match.</source>
        <translation>%1 gewürfelt, nichts passt.</translation>
    </message>
    <message>
        <source>Rolled %1, flipped %2.</source>
        <translation>%1 gewürfelt, %2 hochgeklappt.</translation>
    </message>
    <message>
        <source>Flap %1 is locked.</source>
        <translation>Klappe %1 ist gesperrt.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Zuerst würfeln.</translation>
    </message>
    <message>
        <source>Rolled already: flip flaps that add up to %1, or concede with &quot;%&quot;.</source>
        <translation>Schon gewürfelt: Klappen mit der Summe %1 hochklappen oder mit „%“ aufgeben.</translation>
    </message>
</context>
<context>
    <name>Windowing</name>
    <message>
        <source>ravolo: cannot open the game&apos;s window: neither an X display nor a Wayland compositor could be reached (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)</source>
        <translation>ravolo: Das Fenster des Spiels lässt sich nicht öffnen: Weder ein X-Display noch ein Wayland-Compositor ist erreichbar (siehe DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>ravolo: cannot open the game&apos;s window: the platform &quot;%1&quot; named by QT_QPA_PLATFORM does not exist</source>
        <translation>ravolo: Das Fenster des Spiels lässt sich nicht öffnen: Die in QT_QPA_PLATFORM genannte Plattform „%1“ gibt es nicht</translation>
    </message>
</context>
</TS>
