<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Board</name>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Carica partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Chalk board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Tumble dice</source>
        <translation>Dadi rotolanti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Match Play</source>
        <translation>Sfide</translation>
    </message>
    <message>
        <source>Saving and Loading</source>
        <translation>Salvare e caricare</translation>
    </message>
    <message>
        <source>The score board</source>
        <translation>Il tabellone</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su Ravolo Pro</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <translation>%1, selezionato</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, non selezionato</translation>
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
        <translation>Prima del tiro, con le alette ancora abbassate: punteggio finale atteso %1, probabilità di un Ravolo %2%.</translation>
    </message>
    <message>
        <source>Nothing fits the roll of %1. Concede: the flaps still down score %2.</source>
        <translation>Niente va bene per il tiro di %1. Arrenditi: le alette ancora abbassate valgono %2.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Consiglio</translation>
    </message>
    <message>
        <source>Advice for %1</source>
        <translation>Consiglio per %1</translation>
    </message>
    <message>
        <source>Best for the roll of %1: flip %2.</source>
        <translation>La mossa migliore per il tiro di %1: alza %2.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2, flipped up: commit.</source>
        <translation>La mossa migliore per il tiro di %1: %2, già alzate: conferma.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down.</source>
        <translation>La mossa migliore per il tiro di %1: %2. Riabbassa %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Flip %3.</source>
        <translation>La mossa migliore per il tiro di %1: %2. Alza %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down, then flip %4.</source>
        <translation>La mossa migliore per il tiro di %1: %2. Riabbassa %3, poi alza %4.</translation>
    </message>
    <message>
        <source>Playing for a Ravolo alone: %1, chance of a Ravolo %2.</source>
        <translation>Giocando solo per un Ravolo: %1, probabilità di un Ravolo %2.</translation>
    </message>
    <message>
        <source>Expected final score of each choice, best first:</source>
        <translation>Punteggio finale atteso di ogni scelta, la migliore per prima:</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Alette</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Punteggio finale</translation>
    </message>
    <message>
        <source>Ravolo</source>
        <translation>Ravolo</translation>
    </message>
    <message>
        <source>best</source>
        <translation>la migliore</translation>
    </message>
    <message>
        <source>for a Ravolo</source>
        <translation>per un Ravolo</translation>
    </message>
    <message>
        <source>%1: expected final score %2, chance of a Ravolo %3</source>
        <translation>%1: punteggio finale atteso %2, probabilità di un Ravolo %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a choice and its mark</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Punteggi finali</translation>
    </message>
    <message>
        <source>Final score %1 for sure.</source>
        <translation>Punteggio finale %1 di sicuro.</translation>
    </message>
    <message>
        <source>Chance of each final score after %1, with the best play: expected %2.</source>
        <translation>Probabilità di ogni punteggio finale dopo %1, con il gioco migliore: atteso %2.</translation>
    </message>
    <message>
        <source>Chance of each final score from the flaps still down, with the best play: expected %1.</source>
        <translation>Probabilità di ogni punteggio finale con le alette ancora abbassate e il gioco migliore: atteso %1.</translation>
    </message>
    <message>
        <source>score %1: %2</source>
        <translation>punteggio %1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of the chart in words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Last decision</source>
        <translation>Ultima decisione</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Ancora nessuna decisione.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: the best, error %4.</source>
        <translation>%1 ha confermato %2 per il tiro di %3: la scelta migliore, errore %4.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: error %4; the best was %5.</source>
        <translation>%1 ha confermato %2 per il tiro di %3: errore %4; la migliore era %5.</translation>
    </message>
    <message>
        <source>%1 conceded before the roll: error %2.</source>
        <translation>%1 si è arreso prima del tiro: errore %2.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2, which nothing fitted: error %3.</source>
        <translation>%1 si è arreso al tiro di %2, per cui niente andava bene: errore %3.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2: error %3; the best was %4.</source>
        <translation>%1 si è arreso al tiro di %2: errore %3; la migliore era %4.</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Ultimo turno</translation>
    </message>
    <message>
        <source>No round over yet.</source>
        <translation>Ancora nessun turno finito.</translation>
    </message>
    <message>
        <source>%1 ended the round with %2 against %3 expected at its first roll.</source>
        <translation>%1 ha chiuso il turno con %2, contro %3 attesi al primo tiro.</translation>
    </message>
    <message>
        <source>Skill: the errors cost %1.</source>
        <translation>Abilità: gli errori sono costati %1.</translation>
    </message>
    <message>
        <source>Luck: the dice cost %1.</source>
        <translation>Fortuna: i dadi sono costati %1.</translation>
    </message>
    <message>
        <source>Luck: the dice saved %1.</source>
        <translation>Fortuna: i dadi hanno risparmiato %1.</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Dall’avvio</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Turni</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Per turno</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Fortuna</translation>
    </message>
    <message>
        <source>%1: rounds %2, errors %3, errors a round %4, luck %5</source>
        <translation>%1: turni %2, errori %3, errori per turno %4, fortuna %5</translation>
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
        <translation>Uso: ravolo [OPZIONE]
Ravolo Pro, un gioco di dadi con alette da uno a quattro giocatori.
Senza opzioni si apre la finestra del gioco.

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce</translation>
    </message>
    <message>
        <source>ravolo: unknown argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: argomento sconosciuto «%1»; prova «ravolo --help»</translation>
    </message>
    <message>
        <source>ravolo: unexpected argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: argomento di troppo «%1»; prova «ravolo --help»</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>     Oops?</source>
        <translation>     Ops, i conti non tornano!</translation>
    </message>
    <message>
        <source>Congratulations, You got a Ravolo!</source>
        <translation>Complimenti, hai fatto un Ravolo!</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <translation>%1 chiude la mano con il %2%.</translation>
    </message>
    <message>
        <source>I can&apos;t find a match!</source>
        <translation>Non trovo nessuna combinazione!</translation>
    </message>
    <message>
        <source>Cheat mode=%1</source>
        <translation>Modalità trucchi: %1</translation>
    </message>
    <message>
        <source>Save game as?</source>
        <translation>Salva partita come</translation>
    </message>
    <message>
        <source>Load a saved game?</source>
        <translation>Carica una partita salvata</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Type or pick a name without &quot;*&quot; or &quot;?&quot; to save the game; nothing was saved.</source>
        <translation>«%1» non è un nome di file. Per salvare la partita, scrivi o scegli un nome senza «*» né «?». Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The game could not be saved to &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Impossibile salvare la partita in «%1». %2. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Pick the saved game to load; nothing was loaded.</source>
        <translation>«%1» non è un nome di file. Scegli la partita salvata da caricare. Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2. Nothing was loaded.</source>
        <translation>Impossibile aprire «%1». %2. Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read. Nothing was loaded.</source>
        <translation>Impossibile leggere il file «%1». Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends inside a player&apos;s block of eight lines. Nothing was loaded.</source>
        <translation>Il file «%1» finisce a metà delle otto righe di un giocatore. Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (a line is longer than 1 MiB). Nothing was loaded.</source>
        <translation>Il file «%1» non è una partita salvata (una riga supera 1 MiB). Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end with a carriage return alone). Nothing was loaded.</source>
        <translation>Il file «%1» non è una partita salvata (le sue righe finiscono con un semplice ritorno carrello). Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <comment>%1 is empty</comment>
        <translation>La mano si chiude con il %2%.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Il file «%1» non è una partita salvata (le sue righe finiscono in parte con un ritorno carrello e un avanzamento riga, in parte con un semplice ritorno carrello). Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a line feed alone, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Il file «%1» non è una partita salvata (le sue righe finiscono in parte con un semplice avanzamento riga, in parte con un semplice ritorno carrello). Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a line feed alone and partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Il file «%1» non è una partita salvata (le sue righe finiscono in parte con un ritorno carrello e un avanzamento riga, in parte con un semplice avanzamento riga e in parte con un semplice ritorno carrello). Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does). Nothing was loaded.</source>
        <translation>Il file «%1» non è una partita salvata (contiene byte NUL, come un testo UTF-16 senza indicatore dell&apos;ordine dei byte). Non è stato caricato nulla.</translation>
    </message>
</context>
<context>
    <name>Gfile</name>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Impossibile aprire la cartella «%1».</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>Cartelle in %1</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>File in %1</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Nome del file: %1</translation>
    </message>
</context>
<context>
    <name>Gplayer</name>
    <message>
        <source>Select players</source>
        <translation>Scegli i giocatori</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>vs PC</source>
        <translation>vs PC</translation>
    </message>
    <message>
        <source>Computer&apos;s name</source>
        <translation>Nome del computer</translation>
    </message>
    <message>
        <source>The four names are cleared.</source>
        <translation>I quattro nomi sono stati cancellati.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Try to match rolls of the dice by flipping up the numbered flaps.<byte value="xd"/><byte value="xd"/>For example if you roll a 5, you could flip up flaps 4&amp;1, or 3&amp;2, or just 5.<byte value="xd"/><byte value="xd"/>Keep rolling and flipping until all the flaps are up. That&apos;s a Ravolo!<byte value="xd"/><byte value="xd"/>If no match is possible then click Concede (%). The total of the remaining flaps is your score. Lowest score, or most Ravolos wins!<byte value="xd"/><byte value="xd"/>Click on or drag&amp;drop the dice to Roll.<byte value="xd"/><byte value="xd"/>Click on the Flap to flip up or down<byte value="xd"/><byte value="xd"/>When finished, click the number next to the pound (#) sign, (your score).<byte value="xd"/><byte value="xd"/>To Concede click the number next to the percent (%) sign, (your average).</source>
        <translation>Alza le alette numerate in modo che la loro somma sia uguale al tiro dei dadi.<byte value="xd"/><byte value="xd"/>Per esempio, se fai 5 puoi alzare le alette 4 e 1, oppure 3 e 2, o semplicemente la 5.<byte value="xd"/><byte value="xd"/>Continua a tirare e ad alzare finché tutte le alette non sono alzate. Questo è un Ravolo!<byte value="xd"/><byte value="xd"/>Se non c&apos;è più nessuna combinazione possibile, arrenditi: fai clic sul numero accanto al simbolo di percentuale (%). La somma delle alette rimaste giù è il tuo punteggio. Vince il punteggio più basso, o chi fa più Ravolo!<byte value="xd"/><byte value="xd"/>Fai clic sui dadi o trascinali sul tappeto per tirare.<byte value="xd"/><byte value="xd"/>Fai clic su un&apos;aletta per alzarla o abbassarla.<byte value="xd"/><byte value="xd"/>Quando hai finito, fai clic sul numero accanto al cancelletto (#): la somma delle alette alzate.<byte value="xd"/><byte value="xd"/>Per arrenderti, fai clic sul numero accanto al simbolo di percentuale (%): la percentuale dei 45 punti che hai già bloccato in questa mano.</translation>
    </message>
    <message>
        <source>To play against an opponent, select Match Play from the Files menu.<byte value="xd"/><byte value="xd"/>Enter the names for up to 4 players, or Click the check box to play against the computer,<byte value="xd"/><byte value="xd"/>Tip! Any player name beginning with an asterisk (*) is treated as a computer player, allowing for breathtaking PC vs PC competition!</source>
        <translation>Per giocare contro altri, scegli «Nuova partita» dal menu «File».<byte value="xd"/><byte value="xd"/>Inserisci i nomi di 4 giocatori al massimo, oppure spunta la casella per giocare contro il computer.<byte value="xd"/><byte value="xd"/>Un consiglio! Ogni giocatore il cui nome inizia con un asterisco (*) è giocato dal computer: così puoi goderti sfide mozzafiato PC contro PC!</translation>
    </message>
    <message>
        <source>To save the current game select Save Game from the Files menu. The default extension for saved game files is *.SAV<byte value="xd"/><byte value="xd"/>To continue a previous game, select Load Game from the Files menu.<byte value="xd"/><byte value="xd"/>New game resets the board and all scores.</source>
        <translation>Per salvare la partita in corso, scegli «Salva partita» dal menu «File». Le partite salvate hanno di norma l&apos;estensione *.SAV<byte value="xd"/><byte value="xd"/>Per riprendere una partita precedente, scegli «Carica partita» dal menu «File».<byte value="xd"/><byte value="xd"/>«Nuova partita» azzera il tavolo e tutti i punteggi.</translation>
    </message>
    <message>
        <source>To view the scores, select Score Board from the Options menu.</source>
        <translation>Per vedere i punteggi, scegli «Tabellone» dal menu «Opzioni».</translation>
    </message>
    <message>
        <source>Selecting Tumble from the Options menu allows the dice to roll in random directions.</source>
        <translation>Con «Dadi rotolanti» nel menu «Opzioni» i dadi rotolano in direzioni casuali.</translation>
    </message>
    <message>
        <source>   Ravolo Pro v1.2002.<byte value="xd"/>     Brought to you by<byte value="xd"/>      the Ravolo team</source>
        <translation>   Ravolo Pro v1.2002.<byte value="xd"/>        Realizzato dal<byte value="xd"/>         team Ravolo</translation>
    </message>
    <message>
        <source>Ravolo has the ability to play a sound effects.<byte value="xd"/><byte value="xd"/>By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. <byte value="xd"/><byte value="xd"/>You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV files. <byte value="xd"/><byte value="xd"/></source>
        <translation>Ravolo può riprodurre effetti sonori.<byte value="xd"/><byte value="xd"/>Di norma Ravolo cerca in %1 e riproduce i file inclusi (RAVOLOx.WAV).<byte value="xd"/><byte value="xd"/>Puoi sostituirli semplicemente sovrascrivendo RAVOLOx.WAV con i tuoi file WAV.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Space or Return rolls the dice, or presses what the focus ring is on.<byte value="xd"/><byte value="xd"/>The digits 1 to 9 flip their flaps. &quot;#&quot; (or Enter) commits the flaps that are up; &quot;%&quot; concedes.<byte value="xd"/><byte value="xd"/>&quot;=&quot; tells the dice, the flaps and the percentage again. H shows the coach beside the table; H again moves the keys into it, and Escape gives them back.<byte value="xd"/><byte value="xd"/>Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside &quot;%&quot; and the number beside &quot;#&quot;.<byte value="xd"/><byte value="xd"/>F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the rules. Escape closes a window as Cancel.<byte value="xd"/><byte value="xd"/>Orca keeps the keypad for itself: with Orca, commit with &quot;#&quot; and concede with &quot;%&quot;.</source>
        <translation>Spazio o Invio tira i dadi, oppure preme ciò su cui si trova la cornice del focus.<byte value="xd"/><byte value="xd"/>Le cifre da 1 a 9 alzano o abbassano le loro alette. «#» (o Invio del tastierino) conferma le alette alzate; «%» chiude la mano.<byte value="xd"/><byte value="xd"/>«=» ripete i dadi, le alette e la percentuale. H mostra l&apos;allenatore accanto al tavolo; un&apos;altra H gli passa la tastiera, ed Esc la restituisce al tavolo.<byte value="xd"/><byte value="xd"/>Tab e Maiusc+Tab spostano la cornice del focus sui dadi, sulle alette, sul numero accanto a «%» e sul numero accanto a «#».<byte value="xd"/><byte value="xd"/>F10 apre i menu, e i tasti freccia si muovono al loro interno. Ctrl+N inizia una nuova partita, Ctrl+S salva la partita, Ctrl+O ne carica una, Ctrl+Q chiude il programma e F1 mostra le regole. Esc chiude una finestra come Annulla.<byte value="xd"/><byte value="xd"/>Orca tiene il tastierino numerico per sé: con Orca, conferma con «#» e chiudi la mano con «%».</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>it is a folder</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>È una pipe con nome, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>È un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>È un socket, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>the file is marked read-only</source>
        <translation>Il file è di sola lettura</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>È un collegamento a un file che non esiste</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>Non è stato possibile sincronizzare la cartella del file (%1)</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <source>%1 The round scores %2.</source>
        <translation>%1 La mano vale %2 punti.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>    Player     Rounds    Score    Average    Ravolos</source>
        <translation>    Giocatore    Mani    Punti    Media    Ravolo</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>%1, next to play</source>
        <translation>%1, gioca dopo</translation>
    </message>
    <message numerus="yes">
        <source>Rounds %n</source>
        <translation>
            <numerusform>%n mano</numerusform>
            <numerusform>%n mani</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ravolos %n</source>
        <translation>
            <numerusform>%n Ravolo</numerusform>
            <numerusform>%n Ravolo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound: the sound server cannot be reached (%1)</source>
        <translation>Niente audio: il server audio non è raggiungibile (%1)</translation>
    </message>
    <message>
        <source>The sound server does not answer: not waiting for it</source>
        <translation>Il server audio non risponde: il gioco smette di aspettarlo</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Flap %1</source>
        <translation>Aletta %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Concede</source>
        <translation>Arrenditi</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloccata</translation>
    </message>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
    <message>
        <source>Flips the flap up or down</source>
        <translation>Alza o abbassa l&apos;aletta</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Tira i dadi</translation>
    </message>
    <message>
        <source>Locks the flaps that are up when they add up to the roll</source>
        <translation>Blocca le alette alzate quando la loro somma è uguale al tiro</translation>
    </message>
    <message>
        <source>Ends the turn with the flaps still down as the score</source>
        <translation>Chiude la mano; le alette ancora giù sono il punteggio</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>sum %1 of %2</source>
        <translation>somma %1 su %2</translation>
    </message>
    <message>
        <source>Locked %1, %2%.</source>
        <translation>Bloccate %1, %2%.</translation>
    </message>
    <message>
        <source>%1 and %2, total %3.</source>
        <translation>%1 e %2, totale %3.</translation>
    </message>
    <message>
        <source>Up %1, %2.</source>
        <translation>Alzate %1, %2.</translation>
    </message>
    <message>
        <source>Roll again.</source>
        <translation>Tira di nuovo.</translation>
    </message>
    <message>
        <source>%1, roll again.</source>
        <translation>%1, tira di nuovo.</translation>
    </message>
    <message>
        <source>Space rolls the dice.</source>
        <translation>Spazio tira i dadi.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolled %1, no match.</source>
        <translation>Tiro %1, niente va bene.</translation>
    </message>
    <message>
        <source>Rolled %1, flipped %2.</source>
        <translation>Tiro %1, alzate %2.</translation>
    </message>
    <message>
        <source>Flap %1 is locked.</source>
        <translation>L&apos;aletta %1 è bloccata.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Prima tira i dadi.</translation>
    </message>
    <message>
        <source>Rolled already: flip flaps that add up to %1, or concede with &quot;%&quot;.</source>
        <translation>Hai già tirato: alza alette che sommino %1, oppure arrenditi con «%».</translation>
    </message>
</context>
<context>
    <name>Windowing</name>
    <message>
        <source>ravolo: cannot open the game&apos;s window: neither an X display nor a Wayland compositor could be reached (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)</source>
        <translation>ravolo: impossibile aprire la finestra del gioco: non si raggiunge né un display X né un compositor Wayland (vedi DISPLAY, WAYLAND_DISPLAY e QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>ravolo: cannot open the game&apos;s window: the platform &quot;%1&quot; named by QT_QPA_PLATFORM does not exist</source>
        <translation>ravolo: impossibile aprire la finestra del gioco: la piattaforma «%1» indicata da QT_QPA_PLATFORM non esiste</translation>
    </message>
</context>
</TS>
