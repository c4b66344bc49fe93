<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>Files</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Chalk board</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>Tumble dice</source>
        <translation>Dés roulants</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Match Play</source>
        <translation>Jouer à plusieurs</translation>
    </message>
    <message>
        <source>Saving and Loading</source>
        <translation>Enregistrer et charger</translation>
    </message>
    <message>
        <source>The score board</source>
        <translation>Le tableau des scores</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Ravolo Pro</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <translation>%1, coché</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, non coché</translation>
    </message>
    <message>
        <source>%1 menu: %2</source>
        <translation>Menu %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Before the roll, from the flaps still down: expected final score %1, chance of a Ravolo %2%.</source>
        <translation>Avant le lancer, avec les volets encore baissés&#xa0;: score final attendu %1, chance d’un Ravolo %2&#xa0;%.</translation>
    </message>
    <message>
        <source>Nothing fits the roll of %1. Concede: the flaps still down score %2.</source>
        <translation>Rien ne convient au lancer de %1. Abandonne&#xa0;: les volets encore baissés comptent %2.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Advice for %1</source>
        <translation>Conseil pour %1</translation>
    </message>
    <message>
        <source>Best for the roll of %1: flip %2.</source>
        <translation>Le mieux pour le lancer de %1&#xa0;: lève %2.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2, flipped up: commit.</source>
        <translation>Le mieux pour le lancer de %1&#xa0;: %2, déjà levés&#xa0;: valide.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down.</source>
        <translation>Le mieux pour le lancer de %1&#xa0;: %2. Rabaisse %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Flip %3.</source>
        <translation>Le mieux pour le lancer de %1&#xa0;: %2. Lève %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down, then flip %4.</source>
        <translation>Le mieux pour le lancer de %1&#xa0;: %2. Rabaisse %3, puis lève %4.</translation>
    </message>
    <message>
        <source>Playing for a Ravolo alone: %1, chance of a Ravolo %2.</source>
        <translation>En ne visant que le Ravolo : %1, chance d’un Ravolo %2.</translation>
    </message>
    <message>
        <source>Expected final score of each choice, best first:</source>
        <translation>Score final attendu de chaque choix, le meilleur d’abord :</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Volets</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Score final</translation>
    </message>
    <message>
        <source>Ravolo</source>
        <translation>Ravolo</translation>
    </message>
    <message>
        <source>best</source>
        <translation>le meilleur</translation>
    </message>
    <message>
        <source>for a Ravolo</source>
        <translation>pour un Ravolo</translation>
    </message>
    <message>
        <source>%1: expected final score %2, chance of a Ravolo %3</source>
        <translation>%1 : score final attendu %2, chance d’un Ravolo %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a choice and its mark</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Scores finaux</translation>
    </message>
    <message>
        <source>Final score %1 for sure.</source>
        <translation>Score final %1 à coup sûr.</translation>
    </message>
    <message>
        <source>Chance of each final score after %1, with the best play: expected %2.</source>
        <translation>Chance de chaque score final après %1, avec le meilleur jeu : attendu %2.</translation>
    </message>
    <message>
        <source>Chance of each final score from the flaps still down, with the best play: expected %1.</source>
        <translation>Chance de chaque score final avec les volets encore baissés et le meilleur jeu : attendu %1.</translation>
    </message>
    <message>
        <source>score %1: %2</source>
        <translation>score %1 : %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of the chart in words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Last decision</source>
        <translation>Dernière décision</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Pas encore de décision.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: the best, error %4.</source>
        <translation>%1 a validé %2 pour le lancer de %3 : le meilleur choix, erreur %4.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: error %4; the best was %5.</source>
        <translation>%1 a validé %2 pour le lancer de %3 : erreur %4 ; le meilleur était %5.</translation>
    </message>
    <message>
        <source>%1 conceded before the roll: error %2.</source>
        <translation>%1 a abandonné avant le lancer : erreur %2.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2, which nothing fitted: error %3.</source>
        <translation>%1 a abandonné sur le lancer de %2, où rien ne convenait : erreur %3.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2: error %3; the best was %4.</source>
        <translation>%1 a abandonné sur le lancer de %2 : erreur %3 ; le meilleur était %4.</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Dernière manche</translation>
    </message>
    <message>
        <source>No round over yet.</source>
        <translation>Aucune manche encore finie.</translation>
    </message>
    <message>
        <source>%1 ended the round with %2 against %3 expected at its first roll.</source>
        <translation>%1 a fini la manche avec %2, contre %3 attendus à son premier lancer.</translation>
    </message>
    <message>
        <source>Skill: the errors cost %1.</source>
        <translation>Adresse : les erreurs ont coûté %1.</translation>
    </message>
    <message>
        <source>Luck: the dice cost %1.</source>
        <translation>Chance : les dés ont coûté %1.</translation>
    </message>
    <message>
        <source>Luck: the dice saved %1.</source>
        <translation>Chance : les dés ont épargné %1.</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Depuis le lancement</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Par manche</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>%1: rounds %2, errors %3, errors a round %4, luck %5</source>
        <translation>%1 : manches %2, erreurs %3, erreurs par manche %4, chance %5</translation>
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
        <translation>Utilisation&#xa0;: ravolo [OPTION]
Ravolo Pro, un jeu de dés à volets pour un à quatre joueurs.
Sans option, la fenêtre du jeu s’ouvre.

  -h, --help     afficher l’aide et quitter
  -v, --version  afficher la version et quitter</translation>
    </message>
    <message>
        <source>ravolo: unknown argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo&#xa0;: argument inconnu «&#xa0;%1&#xa0;»&#xa0;; voir «&#xa0;ravolo --help&#xa0;»</translation>
    </message>
    <message>
        <source>ravolo: unexpected argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo&#xa0;: argument en trop «&#xa0;%1&#xa0;»&#xa0;; voir «&#xa0;ravolo --help&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>     Oops?</source>
        <translation>     Oups, ça ne colle pas&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations, You got a Ravolo!</source>
        <translation>Bravo, tu as réussi un Ravolo&#xa0;!</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <translation>%1 termine la manche avec %2&#xa0;%.</translation>
    </message>
    <message>
        <source>I can&apos;t find a match!</source>
        <translation>Je ne trouve aucune combinaison&#xa0;!</translation>
    </message>
    <message>
        <source>Cheat mode=%1</source>
        <translation>Mode triche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save game as?</source>
        <translation>Enregistrer la partie sous</translation>
    </message>
    <message>
        <source>Load a saved game?</source>
        <translation>Charger une partie enregistrée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Type or pick a name without &quot;*&quot; or &quot;?&quot; to save the game; nothing was saved.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de fichier. Pour enregistrer la partie, tape ou choisis un nom sans «&#xa0;*&#xa0;» ni «&#xa0;?&#xa0;». Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The game could not be saved to &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Impossible d’enregistrer la partie dans «&#xa0;%1&#xa0;». %2. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Pick the saved game to load; nothing was loaded.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de fichier. Choisis la partie enregistrée à charger. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2. Nothing was loaded.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;». %2. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read. Nothing was loaded.</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends inside a player&apos;s block of eight lines. Nothing was loaded.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» s’arrête au milieu des huit lignes d’un joueur. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (a line is longer than 1 MiB). Nothing was loaded.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une partie enregistrée (une ligne dépasse 1&#xa0;Mio). Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end with a carriage return alone). Nothing was loaded.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une partie enregistrée (ses lignes finissent par un simple retour chariot). Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <comment>%1 is empty</comment>
        <translation>La manche se termine avec %2&#xa0;%.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une partie enregistrée (ses lignes finissent tantôt par un retour chariot et un saut de ligne, tantôt par un simple retour chariot). Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a line feed alone, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une partie enregistrée (ses lignes finissent tantôt par un simple saut de ligne, tantôt par un simple retour chariot). Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a line feed alone and partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une partie enregistrée (ses lignes finissent tantôt par un retour chariot et un saut de ligne, tantôt par un simple saut de ligne, tantôt par un simple retour chariot). Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does). Nothing was loaded.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une partie enregistrée (il contient des octets NUL, comme un texte UTF-16 sans marque d’ordre des octets). Rien n’a été chargé.</translation>
    </message>
</context>
<context>
    <name>Gfile</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Impossible d’ouvrir le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>Dossiers dans %1</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Fichiers dans %1</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Nom du fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Gplayer</name>
    <message>
        <source>Select players</source>
        <translation>Choisir les joueurs</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>vs PC</source>
        <translation>vs PC</translation>
    </message>
    <message>
        <source>Computer&apos;s name</source>
        <translation>Nom de l’ordinateur</translation>
    </message>
    <message>
        <source>The four names are cleared.</source>
        <translation>Les quatre noms sont effacés.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Try to match rolls of the dice by flipping up the numbered flaps.<byte value="xd"/><byte value="xd"/>For example if you roll a 5, you could flip up flaps 4&amp;1, or 3&amp;2, or just 5.<byte value="xd"/><byte value="xd"/>Keep rolling and flipping until all the flaps are up. That&apos;s a Ravolo!<byte value="xd"/><byte value="xd"/>If no match is possible then click Concede (%). The total of the remaining flaps is your score. Lowest score, or most Ravolos wins!<byte value="xd"/><byte value="xd"/>Click on or drag&amp;drop the dice to Roll.<byte value="xd"/><byte value="xd"/>Click on the Flap to flip up or down<byte value="xd"/><byte value="xd"/>When finished, click the number next to the pound (#) sign, (your score).<byte value="xd"/><byte value="xd"/>To Concede click the number next to the percent (%) sign, (your average).</source>
        <translation>Lève les volets numérotés dont la somme fait le total des dés.<byte value="xd"/><byte value="xd"/>Par exemple, si tu fais 5, tu peux lever les volets 4 et 1, ou 3 et 2, ou simplement le 5.<byte value="xd"/><byte value="xd"/>Continue à lancer et à lever jusqu’à ce que tous les volets soient levés. C’est un Ravolo&#xa0;!<byte value="xd"/><byte value="xd"/>Si aucune combinaison n’est possible, abandonne&#xa0;: clique sur le nombre à côté du signe pour cent (%). La somme des volets restés baissés est ton score. Le plus petit score, ou le plus de Ravolos, l’emporte&#xa0;!<byte value="xd"/><byte value="xd"/>Clique sur les dés ou fais-les glisser sur le tapis pour les lancer.<byte value="xd"/><byte value="xd"/>Clique sur un volet pour le lever ou le baisser.<byte value="xd"/><byte value="xd"/>Quand tu as fini, clique sur le nombre à côté du dièse (#)&#xa0;: la somme des volets levés.<byte value="xd"/><byte value="xd"/>Pour abandonner, clique sur le nombre à côté du signe pour cent (%)&#xa0;: le pourcentage des 45 points déjà verrouillés dans la manche.</translation>
    </message>
    <message>
        <source>To play against an opponent, select Match Play from the Files menu.<byte value="xd"/><byte value="xd"/>Enter the names for up to 4 players, or Click the check box to play against the computer,<byte value="xd"/><byte value="xd"/>Tip! Any player name beginning with an asterisk (*) is treated as a computer player, allowing for breathtaking PC vs PC competition!</source>
        <translation>Pour jouer contre d’autres, choisis «&#xa0;Nouvelle partie&#xa0;» dans le menu «&#xa0;Fichier&#xa0;».<byte value="xd"/><byte value="xd"/>Saisis les noms de 4 joueurs au plus, ou coche la case pour jouer contre l’ordinateur.<byte value="xd"/><byte value="xd"/>Astuce&#xa0;! Tout joueur dont le nom commence par un astérisque (*) est joué par l’ordinateur&#xa0;: de quoi organiser des duels PC contre PC à couper le souffle&#xa0;!</translation>
    </message>
    <message>
        <source>To save the current game select Save Game from the Files menu. The default extension for saved game files is *.SAV<byte value="xd"/><byte value="xd"/>To continue a previous game, select Load Game from the Files menu.<byte value="xd"/><byte value="xd"/>New game resets the board and all scores.</source>
        <translation>Pour enregistrer la partie en cours, choisis «&#xa0;Enregistrer la partie&#xa0;» dans le menu «&#xa0;Fichier&#xa0;». Les parties enregistrées portent par défaut l’extension *.SAV<byte value="xd"/><byte value="xd"/>Pour reprendre une partie, choisis «&#xa0;Charger une partie&#xa0;» dans le menu «&#xa0;Fichier&#xa0;».<byte value="xd"/><byte value="xd"/>«&#xa0;Nouvelle partie&#xa0;» remet le tapis et tous les scores à zéro.</translation>
    </message>
    <message>
        <source>To view the scores, select Score Board from the Options menu.</source>
        <translation>Pour voir les scores, choisis «&#xa0;Tableau des scores&#xa0;» dans le menu «&#xa0;Options&#xa0;».</translation>
    </message>
    <message>
        <source>Selecting Tumble from the Options menu allows the dice to roll in random directions.</source>
        <translation>Avec «&#xa0;Dés roulants&#xa0;» dans le menu «&#xa0;Options&#xa0;», les dés roulent dans des directions au hasard.</translation>
    </message>
    <message>
        <source>   Ravolo Pro v1.2002.<byte value="xd"/>     Brought to you by<byte value="xd"/>      the Ravolo team</source>
        <translation>   Ravolo Pro v1.2002.<byte value="xd"/>         Présenté par<byte value="xd"/>       l’équipe Ravolo</translation>
    </message>
    <message>
        <source>Ravolo has the ability to play a sound effects.<byte value="xd"/><byte value="xd"/>By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. <byte value="xd"/><byte value="xd"/>You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV files. <byte value="xd"/><byte value="xd"/></source>
        <translation>Ravolo sait jouer des effets sonores.<byte value="xd"/><byte value="xd"/>Par défaut, Ravolo cherche dans %1 et joue les fichiers fournis (RAVOLOx.WAV).<byte value="xd"/><byte value="xd"/>Tu peux les remplacer en écrasant tout simplement RAVOLOx.WAV par tes propres fichiers WAV.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Space or Return rolls the dice, or presses what the focus ring is on.<byte value="xd"/><byte value="xd"/>The digits 1 to 9 flip their flaps. &quot;#&quot; (or Enter) commits the flaps that are up; &quot;%&quot; concedes.<byte value="xd"/><byte value="xd"/>&quot;=&quot; tells the dice, the flaps and the percentage again. H shows the coach beside the table; H again moves the keys into it, and Escape gives them back.<byte value="xd"/><byte value="xd"/>Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside &quot;%&quot; and the number beside &quot;#&quot;.<byte value="xd"/><byte value="xd"/>F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the rules. Escape closes a window as Cancel.<byte value="xd"/><byte value="xd"/>Orca keeps the keypad for itself: with Orca, commit with &quot;#&quot; and concede with &quot;%&quot;.</source>
        <translation>Espace ou Entrée lance les dés, ou appuie sur ce que le cadre de focus entoure.<byte value="xd"/><byte value="xd"/>Les chiffres 1 à 9 lèvent ou baissent leurs volets. «&#xa0;#&#xa0;» (ou Entrée du pavé numérique) valide les volets levés&#xa0;; «&#xa0;%&#xa0;» termine la manche.<byte value="xd"/><byte value="xd"/>«&#xa0;=&#xa0;» redit les dés, les volets et le pourcentage. H affiche l’entraîneur à côté de la table&#xa0;; un second H lui passe le clavier, et Échap le rend à la table.<byte value="xd"/><byte value="xd"/>Tab et Maj+Tab déplacent le cadre de focus sur les dés, les volets, le nombre à côté de «&#xa0;%&#xa0;» et le nombre à côté de «&#xa0;#&#xa0;».<byte value="xd"/><byte value="xd"/>F10 ouvre les menus, et les flèches s’y déplacent. Ctrl+N commence une nouvelle partie, Ctrl+S enregistre la partie, Ctrl+O en charge une, Ctrl+Q quitte le programme et F1 affiche les règles du jeu. Échap ferme une fenêtre comme Annuler.<byte value="xd"/><byte value="xd"/>Orca garde le pavé numérique pour lui&#xa0;: avec Orca, valide avec «&#xa0;#&#xa0;» et termine la manche avec «&#xa0;%&#xa0;».</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>it is a folder</source>
        <translation>C’est un dossier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>C’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>C’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>C’est une socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is marked read-only</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>C’est un lien vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>Son dossier n’a pas pu être synchronisé (%1)</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Commence une nouvelle partie</translation>
    </message>
    <message>
        <source>%1 The round scores %2.</source>
        <translation>%1 La manche compte %2 points.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>    Player     Rounds    Score    Average    Ravolos</source>
        <translation>    Joueur     Manches    Points    Moyenne    Ravolos</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>%1, next to play</source>
        <translation>%1, joue ensuite</translation>
    </message>
    <message numerus="yes">
        <source>Rounds %n</source>
        <translation>
            <numerusform>%n manche</numerusform>
            <numerusform>%n manches</numerusform>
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
        <translation>Pas de son&#xa0;: le serveur de son est injoignable (%1)</translation>
    </message>
    <message>
        <source>The sound server does not answer: not waiting for it</source>
        <translation>Le serveur de son ne répond pas&#xa0;: le jeu ne l’attend pas</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Flap %1</source>
        <translation>Volet %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Concede</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>verrouillé</translation>
    </message>
    <message>
        <source>up</source>
        <translation>levé</translation>
    </message>
    <message>
        <source>down</source>
        <translation>baissé</translation>
    </message>
    <message>
        <source>Flips the flap up or down</source>
        <translation>Lève ou baisse le volet</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Lance les dés</translation>
    </message>
    <message>
        <source>Locks the flaps that are up when they add up to the roll</source>
        <translation>Verrouille les volets levés quand leur somme est égale au lancer</translation>
    </message>
    <message>
        <source>Ends the turn with the flaps still down as the score</source>
        <translation>Termine la manche&#xa0;; les volets encore baissés font le score</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>sum %1 of %2</source>
        <translation>somme %1 sur %2</translation>
    </message>
    <message>
        <source>Locked %1, %2%.</source>
        <translation>Verrouillés %1, %2&#xa0;%.</translation>
    </message>
    <message>
        <source>%1 and %2, total %3.</source>
        <translation>%1 et %2, total %3.</translation>
    </message>
    <message>
        <source>Up %1, %2.</source>
        <translation>Levés %1, %2.</translation>
    </message>
    <message>
        <source>Roll again.</source>
        <translation>Relance les dés.</translation>
    </message>
    <message>
        <source>%1, roll again.</source>
        <translation>%1, relance les dés.</translation>
    </message>
    <message>
        <source>Space rolls the dice.</source>
        <translation>Espace lance les dés.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Au tour de %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolled %1, no match.</source>
        <translation>Lancer de %1, aucune combinaison.</translation>
    </message>
    <message>
        <source>Rolled %1, flipped %2.</source>
        <translation>Lancer de %1, lève %2.</translation>
    </message>
    <message>
        <source>Flap %1 is locked.</source>
        <translation>Le volet %1 est verrouillé.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Lance d&apos;abord les dés.</translation>
    </message>
    <message>
        <source>Rolled already: flip flaps that add up to %1, or concede with &quot;%&quot;.</source>
        <translation>Dés déjà lancés&#xa0;: lève des volets dont la somme fait %1, ou abandonne avec «&#xa0;%&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Windowing</name>
    <message>
        <source>ravolo: cannot open the game&apos;s window: neither an X display nor a Wayland compositor could be reached (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)</source>
        <translation>ravolo&#xa0;: impossible d’ouvrir la fenêtre du jeu&#xa0;: ni un affichage X ni un compositeur Wayland n’est joignable (voir DISPLAY, WAYLAND_DISPLAY et QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>ravolo: cannot open the game&apos;s window: the platform &quot;%1&quot; named by QT_QPA_PLATFORM does not exist</source>
        <translation>ravolo&#xa0;: impossible d’ouvrir la fenêtre du jeu&#xa0;: la plateforme «&#xa0;%1&#xa0;» indiquée par QT_QPA_PLATFORM n’existe pas</translation>
    </message>
</context>
</TS>
