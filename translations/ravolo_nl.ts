<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Board</name>
    <message>
        <source>Files</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Chalk board</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>Tumble dice</source>
        <translation>Rollende dobbelstenen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>Match Play</source>
        <translation>Tegen elkaar spelen</translation>
    </message>
    <message>
        <source>Saving and Loading</source>
        <translation>Opslaan en laden</translation>
    </message>
    <message>
        <source>The score board</source>
        <translation>Het scorebord</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dobbelstenen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Ravolo Pro</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <translation>%1, aangevinkt</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, niet aangevinkt</translation>
    </message>
    <message>
        <source>%1 menu: %2</source>
        <translation>Menu %1: %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Before the roll, from the flaps still down: expected final score %1, chance of a Ravolo %2%.</source>
        <translation>Vóór de worp, met de kleppen die nog omlaag staan: verwachte eindscore %1, kans op een Ravolo %2%.</translation>
    </message>
    <message>
        <source>Nothing fits the roll of %1. Concede: the flaps still down score %2.</source>
        <translation>Niets past bij de worp %1. Geef op: de kleppen die nog omlaag staan, zijn samen %2 waard.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Advies</translation>
    </message>
    <message>
        <source>Advice for %1</source>
        <translation>Advies voor %1</translation>
    </message>
    <message>
        <source>Best for the roll of %1: flip %2.</source>
        <translation>Het beste bij de worp %1: klap %2 omhoog.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2, flipped up: commit.</source>
        <translation>Het beste bij de worp %1: %2, al omhooggeklapt: bevestig.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down.</source>
        <translation>Het beste bij de worp %1: %2. Klap %3 weer omlaag.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Flip %3.</source>
        <translation>Het beste bij de worp %1: %2. Klap %3 omhoog.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down, then flip %4.</source>
        <translation>Het beste bij de worp %1: %2. Klap %3 weer omlaag en daarna %4 omhoog.</translation>
    </message>
    <message>
        <source>Playing for a Ravolo alone: %1, chance of a Ravolo %2.</source>
        <translation>Speel je alleen op een Ravolo: %1, kans op een Ravolo %2.</translation>
    </message>
    <message>
        <source>Expected final score of each choice, best first:</source>
        <translation>Verwachte eindscore van elke keuze, de beste eerst:</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Kleppen</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Eindscore</translation>
    </message>
    <message>
        <source>Ravolo</source>
        <translation>Ravolo</translation>
    </message>
    <message>
        <source>best</source>
        <translation>de beste</translation>
    </message>
    <message>
        <source>for a Ravolo</source>
        <translation>voor een Ravolo</translation>
    </message>
    <message>
        <source>%1: expected final score %2, chance of a Ravolo %3</source>
        <translation>%1: verwachte eindscore %2, kans op een Ravolo %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a choice and its mark</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Eindscores</translation>
    </message>
    <message>
        <source>Final score %1 for sure.</source>
        <translation>Eindscore zeker %1.</translation>
    </message>
    <message>
        <source>Chance of each final score after %1, with the best play: expected %2.</source>
        <translation>Kans op elke eindscore na %1, met het beste spel: verwacht %2.</translation>
    </message>
    <message>
        <source>Chance of each final score from the flaps still down, with the best play: expected %1.</source>
        <translation>Kans op elke eindscore met de kleppen die nog omlaag staan en het beste spel: verwacht %1.</translation>
    </message>
    <message>
        <source>score %1: %2</source>
        <translation>score %1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of the chart in words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Last decision</source>
        <translation>Laatste beslissing</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Nog geen beslissing.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: the best, error %4.</source>
        <translation>%1 bevestigde %2 bij de worp %3: de beste keuze, fout %4.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: error %4; the best was %5.</source>
        <translation>%1 bevestigde %2 bij de worp %3: fout %4; het beste was %5.</translation>
    </message>
    <message>
        <source>%1 conceded before the roll: error %2.</source>
        <translation>%1 gaf op vóór de worp: fout %2.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2, which nothing fitted: error %3.</source>
        <translation>%1 gaf op bij de worp %2, waar niets bij paste: fout %3.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2: error %3; the best was %4.</source>
        <translation>%1 gaf op bij de worp %2: fout %3; het beste was %4.</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Laatste ronde</translation>
    </message>
    <message>
        <source>No round over yet.</source>
        <translation>Nog geen ronde voorbij.</translation>
    </message>
    <message>
        <source>%1 ended the round with %2 against %3 expected at its first roll.</source>
        <translation>%1 eindigde de ronde met %2, tegen %3 verwacht bij de eerste worp.</translation>
    </message>
    <message>
        <source>Skill: the errors cost %1.</source>
        <translation>Vaardigheid: de fouten kostten %1.</translation>
    </message>
    <message>
        <source>Luck: the dice cost %1.</source>
        <translation>Geluk: de dobbelstenen kostten %1.</translation>
    </message>
    <message>
        <source>Luck: the dice saved %1.</source>
        <translation>Geluk: de dobbelstenen bespaarden %1.</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Sinds de start</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Per ronde</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Geluk</translation>
    </message>
    <message>
        <source>%1: rounds %2, errors %3, errors a round %4, luck %5</source>
        <translation>%1: rondes %2, fouten %3, fouten per ronde %4, geluk %5</translation>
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
        <translation>Gebruik: ravolo [OPTIE]
Ravolo Pro, een dobbelspel met kleppen voor één tot vier spelers.
Zonder optie gaat het venster van het spel open.

  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>ravolo: unknown argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: onbekend argument “%1”; zie “ravolo --help”</translation>
    </message>
    <message>
        <source>ravolo: unexpected argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: overbodig argument “%1”; zie “ravolo --help”</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>     Oops?</source>
        <translation>     Oeps, dat klopt niet!</translation>
    </message>
    <message>
        <source>Congratulations, You got a Ravolo!</source>
        <translation>Gefeliciteerd, je hebt een Ravolo!</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <translation>%1 geeft op met %2%.</translation>
    </message>
    <message>
        <source>I can&apos;t find a match!</source>
        <translation>Ik vind geen combinatie die past!</translation>
    </message>
    <message>
        <source>Cheat mode=%1</source>
        <translation>Valsspeelmodus: %1</translation>
    </message>
    <message>
        <source>Save game as?</source>
        <translation>Spel opslaan als</translation>
    </message>
    <message>
        <source>Load a saved game?</source>
        <translation>Een opgeslagen spel laden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Type or pick a name without &quot;*&quot; or &quot;?&quot; to save the game; nothing was saved.</source>
        <translation>“%1” is geen bestandsnaam. Typ of kies een naam zonder “*” of “?” om het spel op te slaan. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>The game could not be saved to &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Het spel kon niet worden opgeslagen in “%1”. %2. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Pick the saved game to load; nothing was loaded.</source>
        <translation>“%1” is geen bestandsnaam. Kies het opgeslagen spel dat je wilt laden. Er is niets geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2. Nothing was loaded.</source>
        <translation>Het bestand “%1” kon niet worden geopend. %2. Er is niets geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read. Nothing was loaded.</source>
        <translation>Het bestand “%1” kon niet worden gelezen. Er is niets geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends inside a player&apos;s block of eight lines. Nothing was loaded.</source>
        <translation>Het bestand “%1” houdt op midden in de acht regels van een speler. Er is niets geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (a line is longer than 1 MiB). Nothing was loaded.</source>
        <translation>Het bestand “%1” is geen opgeslagen spel (een regel is langer dan 1&#xa0;MiB). Er is niets geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end with a carriage return alone). Nothing was loaded.</source>
        <translation>Het bestand “%1” is geen opgeslagen spel (de regels eindigen op alleen een wagenterugloop). Er is niets geladen.</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <comment>%1 is empty</comment>
        <translation>De ronde eindigt met %2%.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Het bestand “%1” is geen opgeslagen spel (de regels eindigen deels op een wagenterugloop en een regelopvoer, deels op alleen een wagenterugloop). Er is niets geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a line feed alone, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Het bestand “%1” is geen opgeslagen spel (de regels eindigen deels op alleen een regelopvoer, deels op alleen een wagenterugloop). Er is niets geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a line feed alone and partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Het bestand “%1” is geen opgeslagen spel (de regels eindigen deels op een wagenterugloop en een regelopvoer, deels op alleen een regelopvoer en deels op alleen een wagenterugloop). Er is niets geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does). Nothing was loaded.</source>
        <translation>Het bestand “%1” is geen opgeslagen spel (het bevat NUL-bytes, zoals UTF-16-tekst zonder bytevolgordemarkering). Er is niets geladen.</translation>
    </message>
</context>
<context>
    <name>Gfile</name>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>De map “%1” kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>Mappen in %1</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Bestanden in %1</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Bestandsnaam: %1</translation>
    </message>
</context>
<context>
    <name>Gplayer</name>
    <message>
        <source>Select players</source>
        <translation>Spelers kiezen</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>vs PC</source>
        <translation>als pc</translation>
    </message>
    <message>
        <source>Computer&apos;s name</source>
        <translation>Naam van de computer</translation>
    </message>
    <message>
        <source>The four names are cleared.</source>
        <translation>De vier namen zijn gewist.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Try to match rolls of the dice by flipping up the numbered flaps.<byte value="xd"/><byte value="xd"/>For example if you roll a 5, you could flip up flaps 4&amp;1, or 3&amp;2, or just 5.<byte value="xd"/><byte value="xd"/>Keep rolling and flipping until all the flaps are up. That&apos;s a Ravolo!<byte value="xd"/><byte value="xd"/>If no match is possible then click Concede (%). The total of the remaining flaps is your score. Lowest score, or most Ravolos wins!<byte value="xd"/><byte value="xd"/>Click on or drag&amp;drop the dice to Roll.<byte value="xd"/><byte value="xd"/>Click on the Flap to flip up or down<byte value="xd"/><byte value="xd"/>When finished, click the number next to the pound (#) sign, (your score).<byte value="xd"/><byte value="xd"/>To Concede click the number next to the percent (%) sign, (your average).</source>
        <translation>Probeer de worp van de dobbelstenen te halen door genummerde kleppen omhoog te klappen.<byte value="xd"/><byte value="xd"/>Gooi je bijvoorbeeld een 5, dan kun je de kleppen 4&#xa0;en&#xa0;1, of 3&#xa0;en&#xa0;2, of alleen de&#xa0;5 omhoogklappen.<byte value="xd"/><byte value="xd"/>Blijf gooien en klappen tot alle kleppen omhoog staan. Dat is een Ravolo!<byte value="xd"/><byte value="xd"/>Past er geen combinatie meer, geef dan op: klik op het getal naast het procentteken (%). De som van de kleppen die nog omlaag staan, is je score. De laagste score, of de meeste Ravolo’s, wint!<byte value="xd"/><byte value="xd"/>Klik op de dobbelstenen of sleep ze naar de tafel om te gooien.<byte value="xd"/><byte value="xd"/>Klik op een klep om hem omhoog of omlaag te klappen.<byte value="xd"/><byte value="xd"/>Ben je klaar, klik dan op het getal naast het hekje (#): de som van de omhooggeklapte kleppen.<byte value="xd"/><byte value="xd"/>Om op te geven klik je op het getal naast het procentteken (%): het percentage van de 45 punten dat je deze ronde al hebt vergrendeld.</translation>
    </message>
    <message>
        <source>To play against an opponent, select Match Play from the Files menu.<byte value="xd"/><byte value="xd"/>Enter the names for up to 4 players, or Click the check box to play against the computer,<byte value="xd"/><byte value="xd"/>Tip! Any player name beginning with an asterisk (*) is treated as a computer player, allowing for breathtaking PC vs PC competition!</source>
        <translation>Om tegen anderen te spelen, kies je “Nieuw spel” in het menu “Bestand”.<byte value="xd"/><byte value="xd"/>Vul de namen van maximaal 4 spelers in, of vink het vakje aan om tegen de computer te spelen.<byte value="xd"/><byte value="xd"/>Tip! Elke spelersnaam die met een sterretje (*) begint, hoort bij een computerspeler: zo zijn adembenemende duels pc tegen pc mogelijk!</translation>
    </message>
    <message>
        <source>To save the current game select Save Game from the Files menu. The default extension for saved game files is *.SAV<byte value="xd"/><byte value="xd"/>To continue a previous game, select Load Game from the Files menu.<byte value="xd"/><byte value="xd"/>New game resets the board and all scores.</source>
        <translation>Om het huidige spel op te slaan, kies je “Spel opslaan” in het menu “Bestand”. Opgeslagen spellen krijgen standaard de extensie *.SAV.<byte value="xd"/><byte value="xd"/>Om een eerder spel voort te zetten, kies je “Spel laden” in het menu “Bestand”.<byte value="xd"/><byte value="xd"/>“Nieuw spel” zet de tafel en alle scores terug op nul.</translation>
    </message>
    <message>
        <source>To view the scores, select Score Board from the Options menu.</source>
        <translation>Kies “Scorebord” in het menu “Opties” om de scores te zien.</translation>
    </message>
    <message>
        <source>Selecting Tumble from the Options menu allows the dice to roll in random directions.</source>
        <translation>Met “Rollende dobbelstenen” in het menu “Opties” rollen de dobbelstenen in willekeurige richtingen.</translation>
    </message>
    <message>
        <source>Ravolo has the ability to play a sound effects.<byte value="xd"/><byte value="xd"/>By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. <byte value="xd"/><byte value="xd"/>You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV files. <byte value="xd"/><byte value="xd"/></source>
        <translation>Ravolo kan geluidseffecten afspelen.<byte value="xd"/><byte value="xd"/>Standaard zoekt Ravolo in %1 en speelt het de meegeleverde bestanden (RAVOLOx.WAV) af.<byte value="xd"/><byte value="xd"/>Je kunt ze vervangen door RAVOLOx.WAV simpelweg te overschrijven met je eigen WAV-bestanden.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>   Ravolo Pro v1.2002.<byte value="xd"/>     Brought to you by<byte value="xd"/>      the Ravolo team</source>
        <translation>   Ravolo Pro v1.2002.<byte value="xd"/>     Aangeboden door<byte value="xd"/>      het Ravolo-team</translation>
    </message>
    <message>
        <source>Space or Return rolls the dice, or presses what the focus ring is on.<byte value="xd"/><byte value="xd"/>The digits 1 to 9 flip their flaps. &quot;#&quot; (or Enter) commits the flaps that are up; &quot;%&quot; concedes.<byte value="xd"/><byte value="xd"/>&quot;=&quot; tells the dice, the flaps and the percentage again. H shows the coach beside the table; H again moves the keys into it, and Escape gives them back.<byte value="xd"/><byte value="xd"/>Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside &quot;%&quot; and the number beside &quot;#&quot;.<byte value="xd"/><byte value="xd"/>F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the rules. Escape closes a window as Cancel.<byte value="xd"/><byte value="xd"/>Orca keeps the keypad for itself: with Orca, commit with &quot;#&quot; and concede with &quot;%&quot;.</source>
        <translation>Spatie of Return gooit de dobbelstenen, of drukt op waar het focuskader op staat.<byte value="xd"/><byte value="xd"/>De cijfers 1 tot en met 9 zetten hun klep omhoog of omlaag. „#” (of Enter) bevestigt de kleppen die omhoog staan; „%” geeft op.<byte value="xd"/><byte value="xd"/>„=” noemt de dobbelstenen, de kleppen en het percentage opnieuw. H toont de coach naast de tafel; nog een keer H geeft hem het toetsenbord, en Escape geeft het terug aan de tafel.<byte value="xd"/><byte value="xd"/>Tab en Shift+Tab verplaatsen het focuskader over de dobbelstenen, de kleppen, het getal naast „%” en het getal naast „#”.<byte value="xd"/><byte value="xd"/>F10 opent de menu&apos;s, en de pijltoetsen bewegen erin. Ctrl+N begint een nieuw spel, Ctrl+S bewaart het spel, Ctrl+O laadt er een, Ctrl+Q sluit het programma en F1 toont de spelregels. Escape sluit een venster zoals Annuleren.<byte value="xd"/><byte value="xd"/>Orca houdt het numerieke toetsenblok voor zichzelf: bevestig met Orca met „#” en geef op met „%”.</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>it is a folder</source>
        <translation>Het is een map</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>Het is een named pipe, geen bestand</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>Het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>Het is een socket, geen bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is marked read-only</source>
        <translation>Het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>Het is een koppeling naar een bestand dat niet bestaat</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>De map van het bestand kon niet worden gesynchroniseerd (%1)</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Begint een nieuw spel</translation>
    </message>
    <message>
        <source>%1 The round scores %2.</source>
        <translation>%1 De ronde telt %2 punten.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>    Player     Rounds    Score    Average    Ravolos</source>
        <translation>    Speler     Rondes    Score    Gemiddeld    Ravolo’s</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>%1, next to play</source>
        <translation>%1, hierna aan de beurt</translation>
    </message>
    <message numerus="yes">
        <source>Rounds %n</source>
        <translation>
            <numerusform>%n ronde</numerusform>
            <numerusform>%n rondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ravolos %n</source>
        <translation>
            <numerusform>%n Ravolo</numerusform>
            <numerusform>%n Ravolo’s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound: the sound server cannot be reached (%1)</source>
        <translation>Geen geluid: de geluidsserver is niet bereikbaar (%1)</translation>
    </message>
    <message>
        <source>The sound server does not answer: not waiting for it</source>
        <translation>De geluidsserver antwoordt niet: het spel wacht er niet langer op</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Flap %1</source>
        <translation>Klep %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dobbelsteen %1</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Concede</source>
        <translation>Opgeven</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>vergrendeld</translation>
    </message>
    <message>
        <source>up</source>
        <translation>omhoog</translation>
    </message>
    <message>
        <source>down</source>
        <translation>omlaag</translation>
    </message>
    <message>
        <source>Flips the flap up or down</source>
        <translation>Klapt de klep omhoog of omlaag</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Gooit de dobbelstenen</translation>
    </message>
    <message>
        <source>Locks the flaps that are up when they add up to the roll</source>
        <translation>Vergrendelt de omhooggeklapte kleppen als hun som gelijk is aan de worp</translation>
    </message>
    <message>
        <source>Ends the turn with the flaps still down as the score</source>
        <translation>Beëindigt de beurt; de kleppen die nog omlaag staan, vormen de score</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>sum %1 of %2</source>
        <translation>som %1 van %2</translation>
    </message>
    <message>
        <source>Locked %1, %2%.</source>
        <translation>Vergrendeld %1, %2%.</translation>
    </message>
    <message>
        <source>%1 and %2, total %3.</source>
        <translation>%1 en %2, samen %3.</translation>
    </message>
    <message>
        <source>Up %1, %2.</source>
        <translation>Omhoog %1, %2.</translation>
    </message>
    <message>
        <source>Roll again.</source>
        <translation>Gooi opnieuw.</translation>
    </message>
    <message>
        <source>%1, roll again.</source>
        <translation>%1, gooi opnieuw.</translation>
    </message>
    <message>
        <source>Space rolls the dice.</source>
        <translation>Spatie gooit de dobbelstenen.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 is aan de beurt.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolled %1, no match.</source>
        <translation>%1 gegooid, niets past.</translation>
    </message>
    <message>
        <source>Rolled %1, flipped %2.</source>
        <translation>%1 gegooid, %2 omhooggeklapt.</translation>
    </message>
    <message>
        <source>Flap %1 is locked.</source>
        <translation>Klep %1 is vergrendeld.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Gooi eerst de dobbelstenen.</translation>
    </message>
    <message>
        <source>Rolled already: flip flaps that add up to %1, or concede with &quot;%&quot;.</source>
        <translation>Al gegooid: zet kleppen omhoog die samen %1 zijn, of geef op met „%”.</translation>
    </message>
</context>
<context>
    <name>Windowing</name>
    <message>
        <source>ravolo: cannot open the game&apos;s window: neither an X display nor a Wayland compositor could be reached (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)</source>
        <translation>ravolo: het venster van het spel kan niet worden geopend: er is geen X-display en geen Wayland-compositor bereikbaar (zie DISPLAY, WAYLAND_DISPLAY en QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>ravolo: cannot open the game&apos;s window: the platform &quot;%1&quot; named by QT_QPA_PLATFORM does not exist</source>
        <translation>ravolo: het venster van het spel kan niet worden geopend: het in QT_QPA_PLATFORM genoemde platform “%1” bestaat niet</translation>
    </message>
</context>
</TS>
