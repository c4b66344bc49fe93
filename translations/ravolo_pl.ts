<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Board</name>
    <message>
        <source>Files</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Wczytaj grę</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Chalk board</source>
        <translation>Tablica wyników</translation>
    </message>
    <message>
        <source>Tumble dice</source>
        <translation>Toczące się kości</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>Match Play</source>
        <translation>Gra z&#xa0;innymi</translation>
    </message>
    <message>
        <source>Saving and Loading</source>
        <translation>Zapisywanie i&#xa0;wczytywanie</translation>
    </message>
    <message>
        <source>The score board</source>
        <translation>Tablica wyników</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Kości</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie Ravolo Pro</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <translation>%1, zaznaczone</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, niezaznaczone</translation>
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
        <translation>Przed rzutem, z&#xa0;klapkami, które są jeszcze opuszczone: oczekiwany wynik końcowy %1, szansa na Ravolo %2%.</translation>
    </message>
    <message>
        <source>Nothing fits the roll of %1. Concede: the flaps still down score %2.</source>
        <translation>Nic nie pasuje do rzutu %1. Poddaj się: wynik z&#xa0;opuszczonych klapek to %2.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Advice for %1</source>
        <translation>Rada dla gracza %1</translation>
    </message>
    <message>
        <source>Best for the roll of %1: flip %2.</source>
        <translation>Najlepiej przy rzucie %1: podnieś %2.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2, flipped up: commit.</source>
        <translation>Najlepiej przy rzucie %1: %2, już podniesione: zatwierdź.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down.</source>
        <translation>Najlepiej przy rzucie %1: %2. Opuść %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Flip %3.</source>
        <translation>Najlepiej przy rzucie %1: %2. Podnieś %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down, then flip %4.</source>
        <translation>Najlepiej przy rzucie %1: %2. Opuść %3, a&#xa0;potem podnieś %4.</translation>
    </message>
    <message>
        <source>Playing for a Ravolo alone: %1, chance of a Ravolo %2.</source>
        <translation>Gdy grasz tylko na Ravolo: %1, szansa na Ravolo %2.</translation>
    </message>
    <message>
        <source>Expected final score of each choice, best first:</source>
        <translation>Oczekiwany wynik końcowy każdego wyboru, od najlepszego:</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Klapki</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Wynik końcowy</translation>
    </message>
    <message>
        <source>Ravolo</source>
        <translation>Ravolo</translation>
    </message>
    <message>
        <source>best</source>
        <translation>najlepszy</translation>
    </message>
    <message>
        <source>for a Ravolo</source>
        <translation>na Ravolo</translation>
    </message>
    <message>
        <source>%1: expected final score %2, chance of a Ravolo %3</source>
        <translation>%1: oczekiwany wynik końcowy %2, szansa na Ravolo %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a choice and its mark</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Wyniki końcowe</translation>
    </message>
    <message>
        <source>Final score %1 for sure.</source>
        <translation>Wynik końcowy na pewno %1.</translation>
    </message>
    <message>
        <source>Chance of each final score after %1, with the best play: expected %2.</source>
        <translation>Szansa na każdy wynik końcowy po %1 przy najlepszej grze: oczekiwany %2.</translation>
    </message>
    <message>
        <source>Chance of each final score from the flaps still down, with the best play: expected %1.</source>
        <translation>Szansa na każdy wynik końcowy z&#xa0;klapkami, które są jeszcze opuszczone, przy najlepszej grze: oczekiwany %1.</translation>
    </message>
    <message>
        <source>score %1: %2</source>
        <translation>wynik %1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of the chart in words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Last decision</source>
        <translation>Ostatnia decyzja</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Nie ma jeszcze żadnej decyzji.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: the best, error %4.</source>
        <translation>%1 zatwierdza %2 przy rzucie %3: najlepszy wybór, błąd %4.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: error %4; the best was %5.</source>
        <translation>%1 zatwierdza %2 przy rzucie %3: błąd %4; najlepszy wybór to %5.</translation>
    </message>
    <message>
        <source>%1 conceded before the roll: error %2.</source>
        <translation>%1 poddaje się przed rzutem: błąd %2.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2, which nothing fitted: error %3.</source>
        <translation>%1 poddaje się przy rzucie %2, do którego nic nie pasuje: błąd %3.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2: error %3; the best was %4.</source>
        <translation>%1 poddaje się przy rzucie %2: błąd %3; najlepszy wybór to %4.</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Ostatnia runda</translation>
    </message>
    <message>
        <source>No round over yet.</source>
        <translation>Żadna runda jeszcze się nie skończyła.</translation>
    </message>
    <message>
        <source>%1 ended the round with %2 against %3 expected at its first roll.</source>
        <translation>%1 kończy rundę z&#xa0;wynikiem %2, a&#xa0;przy pierwszym rzucie oczekiwany był %3.</translation>
    </message>
    <message>
        <source>Skill: the errors cost %1.</source>
        <translation>Umiejętności: błędy kosztowały %1.</translation>
    </message>
    <message>
        <source>Luck: the dice cost %1.</source>
        <translation>Szczęście: kości kosztowały %1.</translation>
    </message>
    <message>
        <source>Luck: the dice saved %1.</source>
        <translation>Szczęście: kości zaoszczędziły %1.</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Od uruchomienia</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Na rundę</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Szczęście</translation>
    </message>
    <message>
        <source>%1: rounds %2, errors %3, errors a round %4, luck %5</source>
        <translation>%1: rundy %2, błędy %3, błędy na rundę %4, szczęście %5</translation>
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
        <translation>Użycie: ravolo [OPCJA]
Ravolo Pro, gra w&#xa0;kości z&#xa0;klapkami dla jednej do czterech osób.
Bez opcji otwiera się okno gry.

  -h, --help     wyświetla tę pomoc i&#xa0;kończy działanie
  -v, --version  wyświetla wersję i&#xa0;kończy działanie</translation>
    </message>
    <message>
        <source>ravolo: unknown argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: nieznany argument „%1”; zobacz „ravolo --help”</translation>
    </message>
    <message>
        <source>ravolo: unexpected argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: zbędny argument „%1”; zobacz „ravolo --help”</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>     Oops?</source>
        <translation>     Ups, to się nie zgadza!</translation>
    </message>
    <message>
        <source>Congratulations, You got a Ravolo!</source>
        <translation>Gratulacje, masz Ravolo!</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <translation>%1 kończy rundę z&#xa0;%2%.</translation>
    </message>
    <message>
        <source>I can&apos;t find a match!</source>
        <translation>Nie mogę znaleźć pasującej kombinacji!</translation>
    </message>
    <message>
        <source>Cheat mode=%1</source>
        <translation>Tryb oszusta: %1</translation>
    </message>
    <message>
        <source>Save game as?</source>
        <translation>Zapisz grę jako</translation>
    </message>
    <message>
        <source>Load a saved game?</source>
        <translation>Wczytaj zapisaną grę</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Type or pick a name without &quot;*&quot; or &quot;?&quot; to save the game; nothing was saved.</source>
        <translation>„%1” to nie jest nazwa pliku. Aby zapisać grę, wpisz lub wybierz nazwę bez „*” i&#xa0;„?”. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The game could not be saved to &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Nie udało się zapisać gry w&#xa0;„%1”. %2. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Pick the saved game to load; nothing was loaded.</source>
        <translation>„%1” to nie jest nazwa pliku. Wybierz zapisaną grę do wczytania. Nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2. Nothing was loaded.</source>
        <translation>Nie udało się otworzyć pliku „%1”. %2. Nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read. Nothing was loaded.</source>
        <translation>Nie udało się odczytać pliku „%1”. Nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends inside a player&apos;s block of eight lines. Nothing was loaded.</source>
        <translation>Plik „%1” kończy się w&#xa0;środku ośmiu wierszy gracza. Nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (a line is longer than 1 MiB). Nothing was loaded.</source>
        <translation>Plik „%1” nie jest zapisaną grą (jeden z&#xa0;wierszy jest dłuższy niż 1&#xa0;MiB). Nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end with a carriage return alone). Nothing was loaded.</source>
        <translation>Plik „%1” nie jest zapisaną grą (jego wiersze kończą się samym znakiem powrotu karetki). Nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <comment>%1 is empty</comment>
        <translation>Runda kończy się z&#xa0;%2%.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Plik „%1” nie jest zapisaną grą (jego wiersze kończą się w&#xa0;części znakami powrotu karetki i&#xa0;wysuwu wiersza, a&#xa0;w&#xa0;części samym znakiem powrotu karetki). Nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a line feed alone, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Plik „%1” nie jest zapisaną grą (jego wiersze kończą się w&#xa0;części samym znakiem wysuwu wiersza, a&#xa0;w&#xa0;części samym znakiem powrotu karetki). Nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a line feed alone and partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Plik „%1” nie jest zapisaną grą (jego wiersze kończą się w&#xa0;części znakami powrotu karetki i&#xa0;wysuwu wiersza, w&#xa0;części samym znakiem wysuwu wiersza, a&#xa0;w&#xa0;części samym znakiem powrotu karetki). Nic nie zostało wczytane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does). Nothing was loaded.</source>
        <translation>Plik „%1” nie jest zapisaną grą (zawiera bajty NUL, tak jak tekst UTF-16 bez znacznika kolejności bajtów). Nic nie zostało wczytane.</translation>
    </message>
</context>
<context>
    <name>Gfile</name>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Nie można otworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Napędy</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>Foldery w&#xa0;%1</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Pliki w&#xa0;%1</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Nazwa pliku: %1</translation>
    </message>
</context>
<context>
    <name>Gplayer</name>
    <message>
        <source>Select players</source>
        <translation>Wybierz graczy</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>vs PC</source>
        <translation>z PC</translation>
    </message>
    <message>
        <source>Computer&apos;s name</source>
        <translation>Nazwa komputera</translation>
    </message>
    <message>
        <source>The four names are cleared.</source>
        <translation>Wszystkie cztery imiona zostały wyczyszczone.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Try to match rolls of the dice by flipping up the numbered flaps.<byte value="xd"/><byte value="xd"/>For example if you roll a 5, you could flip up flaps 4&amp;1, or 3&amp;2, or just 5.<byte value="xd"/><byte value="xd"/>Keep rolling and flipping until all the flaps are up. That&apos;s a Ravolo!<byte value="xd"/><byte value="xd"/>If no match is possible then click Concede (%). The total of the remaining flaps is your score. Lowest score, or most Ravolos wins!<byte value="xd"/><byte value="xd"/>Click on or drag&amp;drop the dice to Roll.<byte value="xd"/><byte value="xd"/>Click on the Flap to flip up or down<byte value="xd"/><byte value="xd"/>When finished, click the number next to the pound (#) sign, (your score).<byte value="xd"/><byte value="xd"/>To Concede click the number next to the percent (%) sign, (your average).</source>
        <translation>Podnoś ponumerowane klapki tak, aby ich suma była równa liczbie oczek na kościach.<byte value="xd"/><byte value="xd"/>Jeśli na przykład wyrzucisz 5, możesz podnieść klapki 4 i&#xa0;1, 3 i&#xa0;2 albo po prostu 5.<byte value="xd"/><byte value="xd"/>Rzucaj i&#xa0;podnoś dalej, aż wszystkie klapki będą w&#xa0;górze. To jest Ravolo!<byte value="xd"/><byte value="xd"/>Jeśli żadna kombinacja nie pasuje, poddaj się: kliknij liczbę obok znaku procentu (%). Suma klapek, które zostały opuszczone, to twój wynik. Wygrywa najniższy wynik albo najwięcej Ravolo!<byte value="xd"/><byte value="xd"/>Kliknij kości albo przeciągnij je na stół, aby rzucić.<byte value="xd"/><byte value="xd"/>Kliknij klapkę, aby ją podnieść lub opuścić.<byte value="xd"/><byte value="xd"/>Gdy skończysz, kliknij liczbę obok krzyżyka (#): to suma podniesionych klapek.<byte value="xd"/><byte value="xd"/>Aby się poddać, kliknij liczbę obok znaku procentu (%): pokazuje, jaki procent z&#xa0;45 punktów masz już zablokowany w&#xa0;tej rundzie.</translation>
    </message>
    <message>
        <source>To play against an opponent, select Match Play from the Files menu.<byte value="xd"/><byte value="xd"/>Enter the names for up to 4 players, or Click the check box to play against the computer,<byte value="xd"/><byte value="xd"/>Tip! Any player name beginning with an asterisk (*) is treated as a computer player, allowing for breathtaking PC vs PC competition!</source>
        <translation>Aby zagrać z&#xa0;innymi, wybierz „Nowa gra” z&#xa0;menu „Plik”.<byte value="xd"/><byte value="xd"/>Wpisz imiona maksymalnie 4 graczy albo zaznacz pole, aby grać z&#xa0;komputerem.<byte value="xd"/><byte value="xd"/>Wskazówka! Każdy gracz, którego imię zaczyna się od gwiazdki (*), jest graczem komputerowym – to pozwala na zapierające dech w&#xa0;piersiach pojedynki PC kontra PC!</translation>
    </message>
    <message>
        <source>To save the current game select Save Game from the Files menu. The default extension for saved game files is *.SAV<byte value="xd"/><byte value="xd"/>To continue a previous game, select Load Game from the Files menu.<byte value="xd"/><byte value="xd"/>New game resets the board and all scores.</source>
        <translation>Aby zapisać bieżącą grę, wybierz „Zapisz grę” z&#xa0;menu „Plik”. Zapisane gry mają domyślnie rozszerzenie *.SAV.<byte value="xd"/><byte value="xd"/>Aby kontynuować wcześniejszą grę, wybierz „Wczytaj grę” z&#xa0;menu „Plik”.<byte value="xd"/><byte value="xd"/>„Nowa gra” zeruje stół i&#xa0;wszystkie wyniki.</translation>
    </message>
    <message>
        <source>To view the scores, select Score Board from the Options menu.</source>
        <translation>Aby zobaczyć wyniki, wybierz „Tablica wyników” z&#xa0;menu „Opcje”.</translation>
    </message>
    <message>
        <source>Selecting Tumble from the Options menu allows the dice to roll in random directions.</source>
        <translation>Po wybraniu „Toczące się kości” z&#xa0;menu „Opcje” kości toczą się w&#xa0;losowych kierunkach.</translation>
    </message>
    <message>
        <source>Ravolo has the ability to play a sound effects.<byte value="xd"/><byte value="xd"/>By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. <byte value="xd"/><byte value="xd"/>You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV files. <byte value="xd"/><byte value="xd"/></source>
        <translation>Ravolo potrafi odtwarzać efekty dźwiękowe.<byte value="xd"/><byte value="xd"/>Domyślnie Ravolo szuka w&#xa0;%1 i&#xa0;odtwarza dołączone pliki (RAVOLOx.WAV).<byte value="xd"/><byte value="xd"/>Możesz je zastąpić, po prostu nadpisując RAVOLOx.WAV własnymi plikami WAV.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>   Ravolo Pro v1.2002.<byte value="xd"/>     Brought to you by<byte value="xd"/>      the Ravolo team</source>
        <translation>   Ravolo Pro v1.2002.<byte value="xd"/>   Przygotował dla was<byte value="xd"/>        zespół Ravolo</translation>
    </message>
    <message>
        <source>Space or Return rolls the dice, or presses what the focus ring is on.<byte value="xd"/><byte value="xd"/>The digits 1 to 9 flip their flaps. &quot;#&quot; (or Enter) commits the flaps that are up; &quot;%&quot; concedes.<byte value="xd"/><byte value="xd"/>&quot;=&quot; tells the dice, the flaps and the percentage again. H shows the coach beside the table; H again moves the keys into it, and Escape gives them back.<byte value="xd"/><byte value="xd"/>Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside &quot;%&quot; and the number beside &quot;#&quot;.<byte value="xd"/><byte value="xd"/>F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the rules. Escape closes a window as Cancel.<byte value="xd"/><byte value="xd"/>Orca keeps the keypad for itself: with Orca, commit with &quot;#&quot; and concede with &quot;%&quot;.</source>
        <translation>Spacja lub Return rzuca kośćmi albo naciska to, na czym stoi ramka fokusu.<byte value="xd"/><byte value="xd"/>Cyfry od 1 do 9 podnoszą lub opuszczają swoje klapki. „#” (lub Enter) zatwierdza podniesione klapki; „%” kończy rundę.<byte value="xd"/><byte value="xd"/>„=” podaje ponownie kości, klapki i procent. H pokazuje trenera obok stołu; ponowne H przekazuje mu klawiaturę, a Escape oddaje ją stołowi.<byte value="xd"/><byte value="xd"/>Tab i Shift+Tab przesuwają ramkę fokusu po kościach, klapkach, liczbie obok „%” i liczbie obok „#”.<byte value="xd"/><byte value="xd"/>F10 otwiera menu, a klawisze strzałek poruszają się po nim. Ctrl+N rozpoczyna nową grę, Ctrl+S zapisuje grę, Ctrl+O wczytuje grę, Ctrl+Q zamyka program, a F1 pokazuje zasady. Escape zamyka okno jak Anuluj.<byte value="xd"/><byte value="xd"/>Orca zatrzymuje klawiaturę numeryczną dla siebie: z Orcą zatwierdzaj klawiszem „#”, a poddawaj się klawiszem „%”.</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>it is a folder</source>
        <translation>To jest folder</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>To jest potok nazwany, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>To jest urządzenie, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>To jest gniazdo, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the file is marked read-only</source>
        <translation>Plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>To jest dowiązanie do pliku, który nie istnieje</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>Nie udało się zsynchronizować folderu pliku (%1)</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Rozpoczyna nową grę</translation>
    </message>
    <message>
        <source>%1 The round scores %2.</source>
        <translation>%1 Runda daje %2 pkt.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>    Player     Rounds    Score    Average    Ravolos</source>
        <translation>    Gracz     Rundy    Punkty    Średnia    Ravolo</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Tablica wyników</translation>
    </message>
    <message>
        <source>%1, next to play</source>
        <translation>%1, gra jako następny</translation>
    </message>
    <message numerus="yes">
        <source>Rounds %n</source>
        <translation>
            <numerusform>%n runda</numerusform>
            <numerusform>%n rundy</numerusform>
            <numerusform>%n rund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ravolos %n</source>
        <translation>
            <numerusform>%n Ravolo</numerusform>
            <numerusform>%n Ravolo</numerusform>
            <numerusform>%n Ravolo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound: the sound server cannot be reached (%1)</source>
        <translation>Brak dźwięku: nie można połączyć się z&#xa0;serwerem dźwięku (%1)</translation>
    </message>
    <message>
        <source>The sound server does not answer: not waiting for it</source>
        <translation>Serwer dźwięku nie odpowiada: gra dłużej na niego nie czeka</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Flap %1</source>
        <translation>Klapka %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Kość %1</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Concede</source>
        <translation>Poddaj się</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zablokowana</translation>
    </message>
    <message>
        <source>up</source>
        <translation>podniesiona</translation>
    </message>
    <message>
        <source>down</source>
        <translation>opuszczona</translation>
    </message>
    <message>
        <source>Flips the flap up or down</source>
        <translation>Podnosi lub opuszcza klapkę</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Rzuca kośćmi</translation>
    </message>
    <message>
        <source>Locks the flaps that are up when they add up to the roll</source>
        <translation>Blokuje podniesione klapki, gdy ich suma jest równa rzutowi</translation>
    </message>
    <message>
        <source>Ends the turn with the flaps still down as the score</source>
        <translation>Kończy turę; wynikiem są klapki, które zostały opuszczone</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Stół</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i&#xa0;%2</translation>
    </message>
    <message>
        <source>sum %1 of %2</source>
        <translation>suma %1 z&#xa0;%2</translation>
    </message>
    <message>
        <source>Locked %1, %2%.</source>
        <translation>Zablokowane %1, %2%.</translation>
    </message>
    <message>
        <source>%1 and %2, total %3.</source>
        <translation>%1 i&#xa0;%2, razem %3.</translation>
    </message>
    <message>
        <source>Up %1, %2.</source>
        <translation>Podniesione %1, %2.</translation>
    </message>
    <message>
        <source>Roll again.</source>
        <translation>Rzuć jeszcze raz.</translation>
    </message>
    <message>
        <source>%1, roll again.</source>
        <translation>%1, rzuć jeszcze raz.</translation>
    </message>
    <message>
        <source>Space rolls the dice.</source>
        <translation>Spacja rzuca kośćmi.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Kolej: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolled %1, no match.</source>
        <translation>Rzut %1, nic nie pasuje.</translation>
    </message>
    <message>
        <source>Rolled %1, flipped %2.</source>
        <translation>Rzut %1, podnosi %2.</translation>
    </message>
    <message>
        <source>Flap %1 is locked.</source>
        <translation>Klapka %1 jest zablokowana.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Najpierw rzuć kośćmi.</translation>
    </message>
    <message>
        <source>Rolled already: flip flaps that add up to %1, or concede with &quot;%&quot;.</source>
        <translation>Już rzucone: podnieś klapki, które dają razem %1, albo poddaj się klawiszem „%”.</translation>
    </message>
</context>
<context>
    <name>Windowing</name>
    <message>
        <source>ravolo: cannot open the game&apos;s window: neither an X display nor a Wayland compositor could be reached (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)</source>
        <translation>ravolo: nie można otworzyć okna gry: nie udało się połączyć ani z&#xa0;ekranem X, ani z&#xa0;kompozytorem Wayland (zobacz DISPLAY, WAYLAND_DISPLAY i&#xa0;QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>ravolo: cannot open the game&apos;s window: the platform &quot;%1&quot; named by QT_QPA_PLATFORM does not exist</source>
        <translation>ravolo: nie można otworzyć okna gry: platforma „%1” wskazana w&#xa0;QT_QPA_PLATFORM nie istnieje</translation>
    </message>
</context>
</TS>
