<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>Files</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salvar jogo</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Carregar jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Chalk board</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Tumble dice</source>
        <translation>Rolar os dados</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Match Play</source>
        <translation>Jogar contra outros</translation>
    </message>
    <message>
        <source>Saving and Loading</source>
        <translation>Salvar e carregar</translation>
    </message>
    <message>
        <source>The score board</source>
        <translation>O placar</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Ravolo Pro</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Treinador</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <translation>%1, marcado</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, desmarcado</translation>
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
        <translation>Antes da jogada, com as abas ainda abaixadas: pontuação final esperada %1, chance de um Ravolo %2%.</translation>
    </message>
    <message>
        <source>Nothing fits the roll of %1. Concede: the flaps still down score %2.</source>
        <translation>Nada serve para a jogada de %1. Desista: as abas ainda abaixadas valem %2.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Treinador</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Conselho</translation>
    </message>
    <message>
        <source>Advice for %1</source>
        <translation>Conselho para %1</translation>
    </message>
    <message>
        <source>Best for the roll of %1: flip %2.</source>
        <translation>O melhor para a jogada de %1: levante %2.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2, flipped up: commit.</source>
        <translation>O melhor para a jogada de %1: %2, já levantadas: confirme.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down.</source>
        <translation>O melhor para a jogada de %1: %2. Abaixe %3 de novo.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Flip %3.</source>
        <translation>O melhor para a jogada de %1: %2. Levante %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down, then flip %4.</source>
        <translation>O melhor para a jogada de %1: %2. Abaixe %3 de novo e depois levante %4.</translation>
    </message>
    <message>
        <source>Playing for a Ravolo alone: %1, chance of a Ravolo %2.</source>
        <translation>Jogando só por um Ravolo: %1, chance de um Ravolo %2.</translation>
    </message>
    <message>
        <source>Expected final score of each choice, best first:</source>
        <translation>Pontuação final esperada de cada escolha, a melhor primeiro:</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Abas</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Pontuação final</translation>
    </message>
    <message>
        <source>Ravolo</source>
        <translation>Ravolo</translation>
    </message>
    <message>
        <source>best</source>
        <translation>a melhor</translation>
    </message>
    <message>
        <source>for a Ravolo</source>
        <translation>para um Ravolo</translation>
    </message>
    <message>
        <source>%1: expected final score %2, chance of a Ravolo %3</source>
        <translation>%1: pontuação final esperada %2, chance de um Ravolo %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a choice and its mark</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Pontuações finais</translation>
    </message>
    <message>
        <source>Final score %1 for sure.</source>
        <translation>Pontuação final %1 com certeza.</translation>
    </message>
    <message>
        <source>Chance of each final score after %1, with the best play: expected %2.</source>
        <translation>Chance de cada pontuação final depois de %1, com o melhor jogo: esperada %2.</translation>
    </message>
    <message>
        <source>Chance of each final score from the flaps still down, with the best play: expected %1.</source>
        <translation>Chance de cada pontuação final com as abas ainda abaixadas e o melhor jogo: esperada %1.</translation>
    </message>
    <message>
        <source>score %1: %2</source>
        <translation>pontuação %1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of the chart in words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Last decision</source>
        <translation>Última decisão</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Ainda nenhuma decisão.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: the best, error %4.</source>
        <translation>%1 confirmou %2 para a jogada de %3: a melhor escolha, erro %4.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: error %4; the best was %5.</source>
        <translation>%1 confirmou %2 para a jogada de %3: erro %4; o melhor era %5.</translation>
    </message>
    <message>
        <source>%1 conceded before the roll: error %2.</source>
        <translation>%1 desistiu antes da jogada: erro %2.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2, which nothing fitted: error %3.</source>
        <translation>%1 desistiu na jogada de %2, para a qual nada servia: erro %3.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2: error %3; the best was %4.</source>
        <translation>%1 desistiu na jogada de %2: erro %3; o melhor era %4.</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Última rodada</translation>
    </message>
    <message>
        <source>No round over yet.</source>
        <translation>Nenhuma rodada terminou ainda.</translation>
    </message>
    <message>
        <source>%1 ended the round with %2 against %3 expected at its first roll.</source>
        <translation>%1 terminou a rodada com %2, contra %3 esperados na primeira jogada.</translation>
    </message>
    <message>
        <source>Skill: the errors cost %1.</source>
        <translation>Habilidade: os erros custaram %1.</translation>
    </message>
    <message>
        <source>Luck: the dice cost %1.</source>
        <translation>Sorte: os dados custaram %1.</translation>
    </message>
    <message>
        <source>Luck: the dice saved %1.</source>
        <translation>Sorte: os dados pouparam %1.</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Desde o início</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Por rodada</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <source>%1: rounds %2, errors %3, errors a round %4, luck %5</source>
        <translation>%1: rodadas %2, erros %3, erros por rodada %4, sorte %5</translation>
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
        <translation>Uso: ravolo [OPÇÃO]
Ravolo Pro, um jogo de dados com abas de um a quatro jogadores.
Sem opção, a janela do jogo se abre.

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai</translation>
    </message>
    <message>
        <source>ravolo: unknown argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: argumento desconhecido “%1”; tente “ravolo --help”</translation>
    </message>
    <message>
        <source>ravolo: unexpected argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: argumento a mais “%1”; tente “ravolo --help”</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>     Oops?</source>
        <translation>     Opa, a conta não bate!</translation>
    </message>
    <message>
        <source>Congratulations, You got a Ravolo!</source>
        <translation>Parabéns, você fez um Ravolo!</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <translation>%1 termina a rodada com %2%.</translation>
    </message>
    <message>
        <source>I can&apos;t find a match!</source>
        <translation>Não encontro nenhuma combinação!</translation>
    </message>
    <message>
        <source>Cheat mode=%1</source>
        <translation>Modo trapaça: %1</translation>
    </message>
    <message>
        <source>Save game as?</source>
        <translation>Salvar jogo como</translation>
    </message>
    <message>
        <source>Load a saved game?</source>
        <translation>Carregar um jogo salvo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Type or pick a name without &quot;*&quot; or &quot;?&quot; to save the game; nothing was saved.</source>
        <translation>“%1” não é um nome de arquivo. Para salvar o jogo, digite ou escolha um nome sem “*” nem “?”. Nada foi salvo.</translation>
    </message>
    <message>
        <source>The game could not be saved to &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Não foi possível salvar o jogo em “%1”. %2. Nada foi salvo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Pick the saved game to load; nothing was loaded.</source>
        <translation>“%1” não é um nome de arquivo. Escolha o jogo salvo que você quer carregar. Nada foi carregado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2. Nothing was loaded.</source>
        <translation>Não foi possível abrir “%1”. %2. Nada foi carregado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read. Nothing was loaded.</source>
        <translation>Não foi possível ler o arquivo “%1”. Nada foi carregado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends inside a player&apos;s block of eight lines. Nothing was loaded.</source>
        <translation>O arquivo “%1” termina no meio das oito linhas de um jogador. Nada foi carregado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (a line is longer than 1 MiB). Nothing was loaded.</source>
        <translation>O arquivo “%1” não é um jogo salvo (uma linha passa de 1 MiB). Nada foi carregado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end with a carriage return alone). Nothing was loaded.</source>
        <translation>O arquivo “%1” não é um jogo salvo (as linhas dele terminam só com um retorno de carro). Nada foi carregado.</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <comment>%1 is empty</comment>
        <translation>A rodada termina com %2%.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>O arquivo “%1” não é um jogo salvo (as linhas dele terminam em parte com um retorno de carro e um avanço de linha, em parte só com um retorno de carro). Nada foi carregado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a line feed alone, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>O arquivo “%1” não é um jogo salvo (as linhas dele terminam em parte só com um avanço de linha, em parte só com um retorno de carro). Nada foi carregado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a line feed alone and partly with a carriage return alone). Nothing was loaded.</source>
        <translation>O arquivo “%1” não é um jogo salvo (as linhas dele terminam em parte com um retorno de carro e um avanço de linha, em parte só com um avanço de linha e em parte só com um retorno de carro). Nada foi carregado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does). Nothing was loaded.</source>
        <translation>O arquivo “%1” não é um jogo salvo (ele contém bytes NUL, como um texto UTF-16 sem marca de ordem de bytes). Nada foi carregado.</translation>
    </message>
</context>
<context>
    <name>Gfile</name>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Não foi possível abrir a pasta “%1”.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>Pastas em %1</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Arquivos em %1</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Nome do arquivo: %1</translation>
    </message>
</context>
<context>
    <name>Gplayer</name>
    <message>
        <source>Select players</source>
        <translation>Escolher jogadores</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>vs PC</source>
        <translation>vs PC</translation>
    </message>
    <message>
        <source>Computer&apos;s name</source>
        <translation>Nome do computador</translation>
    </message>
    <message>
        <source>The four names are cleared.</source>
        <translation>Os quatro nomes foram apagados.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Try to match rolls of the dice by flipping up the numbered flaps.<byte value="xd"/><byte value="xd"/>For example if you roll a 5, you could flip up flaps 4&amp;1, or 3&amp;2, or just 5.<byte value="xd"/><byte value="xd"/>Keep rolling and flipping until all the flaps are up. That&apos;s a Ravolo!<byte value="xd"/><byte value="xd"/>If no match is possible then click Concede (%). The total of the remaining flaps is your score. Lowest score, or most Ravolos wins!<byte value="xd"/><byte value="xd"/>Click on or drag&amp;drop the dice to Roll.<byte value="xd"/><byte value="xd"/>Click on the Flap to flip up or down<byte value="xd"/><byte value="xd"/>When finished, click the number next to the pound (#) sign, (your score).<byte value="xd"/><byte value="xd"/>To Concede click the number next to the percent (%) sign, (your average).</source>
        <translation>Levante as abas numeradas cuja soma dá o valor tirado nos dados.<byte value="xd"/><byte value="xd"/>Por exemplo, se você tirar 5, pode levantar as abas 4 e 1, ou 3 e 2, ou só a 5.<byte value="xd"/><byte value="xd"/>Continue jogando e levantando até todas as abas estarem para cima. Isso é um Ravolo!<byte value="xd"/><byte value="xd"/>Se nenhuma combinação for possível, desista: clique no número ao lado do sinal de porcentagem (%). A soma das abas que ficaram abaixadas é a sua pontuação. Ganha a menor pontuação, ou quem fizer mais Ravolos!<byte value="xd"/><byte value="xd"/>Clique nos dados ou arraste-os até a mesa para lançá-los.<byte value="xd"/><byte value="xd"/>Clique em uma aba para levantá-la ou abaixá-la.<byte value="xd"/><byte value="xd"/>Quando terminar, clique no número ao lado da cerquilha (#): a soma das abas levantadas.<byte value="xd"/><byte value="xd"/>Para desistir, clique no número ao lado do sinal de porcentagem (%): a porcentagem dos 45 pontos que você já travou nesta rodada.</translation>
    </message>
    <message>
        <source>To play against an opponent, select Match Play from the Files menu.<byte value="xd"/><byte value="xd"/>Enter the names for up to 4 players, or Click the check box to play against the computer,<byte value="xd"/><byte value="xd"/>Tip! Any player name beginning with an asterisk (*) is treated as a computer player, allowing for breathtaking PC vs PC competition!</source>
        <translation>Para jogar contra outras pessoas, escolha “Novo jogo” no menu “Arquivo”.<byte value="xd"/><byte value="xd"/>Digite os nomes de até 4 jogadores, ou marque a caixa para jogar contra o computador.<byte value="xd"/><byte value="xd"/>Dica! Todo jogador cujo nome começa com um asterisco (*) é jogado pelo computador: dá para armar disputas de tirar o fôlego entre PC e PC!</translation>
    </message>
    <message>
        <source>To save the current game select Save Game from the Files menu. The default extension for saved game files is *.SAV<byte value="xd"/><byte value="xd"/>To continue a previous game, select Load Game from the Files menu.<byte value="xd"/><byte value="xd"/>New game resets the board and all scores.</source>
        <translation>Para salvar o jogo atual, escolha “Salvar jogo” no menu “Arquivo”. Os jogos salvos têm por padrão a extensão *.SAV<byte value="xd"/><byte value="xd"/>Para continuar um jogo anterior, escolha “Carregar jogo” no menu “Arquivo”.<byte value="xd"/><byte value="xd"/>“Novo jogo” zera a mesa e todas as pontuações.</translation>
    </message>
    <message>
        <source>To view the scores, select Score Board from the Options menu.</source>
        <translation>Para ver as pontuações, escolha “Placar” no menu “Opções”.</translation>
    </message>
    <message>
        <source>Selecting Tumble from the Options menu allows the dice to roll in random directions.</source>
        <translation>Com “Rolar os dados” no menu “Opções”, os dados rolam em direções aleatórias.</translation>
    </message>
    <message>
        <source>   Ravolo Pro v1.2002.<byte value="xd"/>     Brought to you by<byte value="xd"/>      the Ravolo team</source>
        <translation>   Ravolo Pro v1.2002.<byte value="xd"/>           Feito pela<byte value="xd"/>        equipe Ravolo</translation>
    </message>
    <message>
        <source>Ravolo has the ability to play a sound effects.<byte value="xd"/><byte value="xd"/>By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. <byte value="xd"/><byte value="xd"/>You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV files. <byte value="xd"/><byte value="xd"/></source>
        <translation>O Ravolo pode tocar efeitos sonoros.<byte value="xd"/><byte value="xd"/>Por padrão, o Ravolo procura em %1 e toca os arquivos incluídos (RAVOLOx.WAV).<byte value="xd"/><byte value="xd"/>Você pode substituí-los simplesmente sobrescrevendo RAVOLOx.WAV com os seus próprios arquivos WAV.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Space or Return rolls the dice, or presses what the focus ring is on.<byte value="xd"/><byte value="xd"/>The digits 1 to 9 flip their flaps. &quot;#&quot; (or Enter) commits the flaps that are up; &quot;%&quot; concedes.<byte value="xd"/><byte value="xd"/>&quot;=&quot; tells the dice, the flaps and the percentage again. H shows the coach beside the table; H again moves the keys into it, and Escape gives them back.<byte value="xd"/><byte value="xd"/>Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside &quot;%&quot; and the number beside &quot;#&quot;.<byte value="xd"/><byte value="xd"/>F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the rules. Escape closes a window as Cancel.<byte value="xd"/><byte value="xd"/>Orca keeps the keypad for itself: with Orca, commit with &quot;#&quot; and concede with &quot;%&quot;.</source>
        <translation>Espaço ou Enter joga os dados, ou aperta o que estiver com a moldura de foco.<byte value="xd"/><byte value="xd"/>Os algarismos de 1 a 9 levantam ou abaixam as suas abas. “#” (ou o Enter do teclado numérico) confirma as abas levantadas; “%” termina a rodada.<byte value="xd"/><byte value="xd"/>“=” repete os dados, as abas e a porcentagem. H mostra o treinador ao lado da mesa; outro H passa o teclado para ele, e Esc o devolve à mesa.<byte value="xd"/><byte value="xd"/>Tab e Shift+Tab movem a moldura de foco pelos dados, pelas abas, pelo número ao lado de “%” e pelo número ao lado de “#”.<byte value="xd"/><byte value="xd"/>F10 abre os menus, e as setas se movem neles. Ctrl+N começa um novo jogo, Ctrl+S salva o jogo, Ctrl+O carrega um, Ctrl+Q fecha o programa e F1 mostra as regras. Esc fecha uma janela como Cancelar.<byte value="xd"/><byte value="xd"/>O Orca fica com o teclado numérico: com o Orca, confirme com “#” e termine a rodada com “%”.</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>it is a folder</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>É um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>É um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>É um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is marked read-only</source>
        <translation>O arquivo é somente leitura</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>É um link para um arquivo que não existe</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>A pasta do arquivo não pôde ser sincronizada (%1)</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Começa um novo jogo</translation>
    </message>
    <message>
        <source>%1 The round scores %2.</source>
        <translation>%1 A rodada soma %2 pontos.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>    Player     Rounds    Score    Average    Ravolos</source>
        <translation>    Jogador    Rodadas    Pontos    Média    Ravolos</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>%1, next to play</source>
        <translation>%1, joga a seguir</translation>
    </message>
    <message numerus="yes">
        <source>Rounds %n</source>
        <translation>
            <numerusform>%n rodada</numerusform>
            <numerusform>%n rodadas</numerusform>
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
        <translation>Sem som: não foi possível falar com o servidor de som (%1)</translation>
    </message>
    <message>
        <source>The sound server does not answer: not waiting for it</source>
        <translation>O servidor de som não responde: o jogo não vai esperar por ele</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Flap %1</source>
        <translation>Aba %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Concede</source>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>travada</translation>
    </message>
    <message>
        <source>up</source>
        <translation>levantada</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abaixada</translation>
    </message>
    <message>
        <source>Flips the flap up or down</source>
        <translation>Levanta ou abaixa a aba</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Joga os dados</translation>
    </message>
    <message>
        <source>Locks the flaps that are up when they add up to the roll</source>
        <translation>Trava as abas levantadas quando a soma delas dá o valor dos dados</translation>
    </message>
    <message>
        <source>Ends the turn with the flaps still down as the score</source>
        <translation>Termina a rodada; as abas ainda abaixadas contam como pontuação</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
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
        <translation>soma %1 de %2</translation>
    </message>
    <message>
        <source>Locked %1, %2%.</source>
        <translation>Travadas %1, %2%.</translation>
    </message>
    <message>
        <source>%1 and %2, total %3.</source>
        <translation>%1 e %2, total %3.</translation>
    </message>
    <message>
        <source>Up %1, %2.</source>
        <translation>Levantadas %1, %2.</translation>
    </message>
    <message>
        <source>Roll again.</source>
        <translation>Jogue de novo.</translation>
    </message>
    <message>
        <source>%1, roll again.</source>
        <translation>%1, jogue de novo.</translation>
    </message>
    <message>
        <source>Space rolls the dice.</source>
        <translation>Espaço joga os dados.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Vez de %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolled %1, no match.</source>
        <translation>Jogada %1, nada serve.</translation>
    </message>
    <message>
        <source>Rolled %1, flipped %2.</source>
        <translation>Jogada %1, levantadas %2.</translation>
    </message>
    <message>
        <source>Flap %1 is locked.</source>
        <translation>A aba %1 está travada.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Primeiro jogue os dados.</translation>
    </message>
    <message>
        <source>Rolled already: flip flaps that add up to %1, or concede with &quot;%&quot;.</source>
        <translation>Os dados já foram jogados: levante abas que somem %1 ou desista com “%”.</translation>
    </message>
</context>
<context>
    <name>Windowing</name>
    <message>
        <source>ravolo: cannot open the game&apos;s window: neither an X display nor a Wayland compositor could be reached (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)</source>
        <translation>ravolo: não foi possível abrir a janela do jogo: nem um display X nem um compositor Wayland está acessível (veja DISPLAY, WAYLAND_DISPLAY e QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>ravolo: cannot open the game&apos;s window: the platform &quot;%1&quot; named by QT_QPA_PLATFORM does not exist</source>
        <translation>ravolo: não foi possível abrir a janela do jogo: a plataforma “%1” indicada em QT_QPA_PLATFORM não existe</translation>
    </message>
</context>
</TS>
