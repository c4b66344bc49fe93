<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>Files</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Chalk board</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Tumble dice</source>
        <translation>Hacer rodar los dados</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Match Play</source>
        <translation>Jugar contra otros</translation>
    </message>
    <message>
        <source>Saving and Loading</source>
        <translation>Guardar y cargar</translation>
    </message>
    <message>
        <source>The score board</source>
        <translation>El marcador</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Ravolo Pro</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <translation>%1, activado</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, desactivado</translation>
    </message>
    <message>
        <source>%1 menu: %2</source>
        <translation>Menú %1: %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Before the roll, from the flaps still down: expected final score %1, chance of a Ravolo %2%.</source>
        <translation>Antes de tirar, con las tapas que siguen bajadas: puntuación final esperada %1, probabilidad de un Ravolo %2 %.</translation>
    </message>
    <message>
        <source>Nothing fits the roll of %1. Concede: the flaps still down score %2.</source>
        <translation>Nada encaja con la tirada de %1. Plántate: las tapas que siguen bajadas suman&#xa0;%2.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Advice for %1</source>
        <translation>Consejo para %1</translation>
    </message>
    <message>
        <source>Best for the roll of %1: flip %2.</source>
        <translation>Lo mejor para la tirada de %1: levanta %2.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2, flipped up: commit.</source>
        <translation>Lo mejor para la tirada de %1: %2, ya levantadas: confirma.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down.</source>
        <translation>Lo mejor para la tirada de %1: %2. Vuelve a bajar %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Flip %3.</source>
        <translation>Lo mejor para la tirada de %1: %2. Levanta %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down, then flip %4.</source>
        <translation>Lo mejor para la tirada de %1: %2. Vuelve a bajar %3 y luego levanta %4.</translation>
    </message>
    <message>
        <source>Playing for a Ravolo alone: %1, chance of a Ravolo %2.</source>
        <translation>Jugando solo a por un Ravolo: %1, probabilidad de un Ravolo %2.</translation>
    </message>
    <message>
        <source>Expected final score of each choice, best first:</source>
        <translation>Puntuación final esperada de cada opción, la mejor primero:</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Tapas</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Puntuación final</translation>
    </message>
    <message>
        <source>Ravolo</source>
        <translation>Ravolo</translation>
    </message>
    <message>
        <source>best</source>
        <translation>la mejor</translation>
    </message>
    <message>
        <source>for a Ravolo</source>
        <translation>para un Ravolo</translation>
    </message>
    <message>
        <source>%1: expected final score %2, chance of a Ravolo %3</source>
        <translation>%1: puntuación final esperada %2, probabilidad de un Ravolo %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a choice and its mark</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Puntuaciones finales</translation>
    </message>
    <message>
        <source>Final score %1 for sure.</source>
        <translation>Puntuación final %1 con seguridad.</translation>
    </message>
    <message>
        <source>Chance of each final score after %1, with the best play: expected %2.</source>
        <translation>Probabilidad de cada puntuación final tras %1, con el mejor juego: esperada %2.</translation>
    </message>
    <message>
        <source>Chance of each final score from the flaps still down, with the best play: expected %1.</source>
        <translation>Probabilidad de cada puntuación final con las tapas que siguen bajadas y el mejor juego: esperada %1.</translation>
    </message>
    <message>
        <source>score %1: %2</source>
        <translation>puntuación %1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of the chart in words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Last decision</source>
        <translation>Última decisión</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Aún no hay ninguna decisión.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: the best, error %4.</source>
        <translation>%1 confirmó %2 para la tirada de %3: la mejor opción, error %4.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: error %4; the best was %5.</source>
        <translation>%1 confirmó %2 para la tirada de %3: error %4; lo mejor era %5.</translation>
    </message>
    <message>
        <source>%1 conceded before the roll: error %2.</source>
        <translation>%1 se plantó antes de tirar: error %2.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2, which nothing fitted: error %3.</source>
        <translation>%1 se plantó en la tirada de %2, con la que nada encajaba: error %3.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2: error %3; the best was %4.</source>
        <translation>%1 se plantó en la tirada de %2: error %3; lo mejor era %4.</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Última ronda</translation>
    </message>
    <message>
        <source>No round over yet.</source>
        <translation>Aún no ha terminado ninguna ronda.</translation>
    </message>
    <message>
        <source>%1 ended the round with %2 against %3 expected at its first roll.</source>
        <translation>%1 terminó la ronda con %2, frente a %3 esperados en su primera tirada.</translation>
    </message>
    <message>
        <source>Skill: the errors cost %1.</source>
        <translation>Habilidad: los errores costaron %1.</translation>
    </message>
    <message>
        <source>Luck: the dice cost %1.</source>
        <translation>Suerte: los dados costaron %1.</translation>
    </message>
    <message>
        <source>Luck: the dice saved %1.</source>
        <translation>Suerte: los dados ahorraron %1.</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Desde el inicio</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Por ronda</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>%1: rounds %2, errors %3, errors a round %4, luck %5</source>
        <translation>%1: rondas %2, errores %3, errores por ronda %4, suerte %5</translation>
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
        <translation>Uso: ravolo [OPCIÓN]
Ravolo Pro, un juego de dados con tapas para uno a cuatro jugadores.
Sin opciones, se abre la ventana del juego.

  -h, --help     muestra esta ayuda y finaliza
  -v, --version  muestra la versión y finaliza</translation>
    </message>
    <message>
        <source>ravolo: unknown argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: argumento desconocido «%1»; prueba con «ravolo --help»</translation>
    </message>
    <message>
        <source>ravolo: unexpected argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: argumento de más «%1»; prueba con «ravolo --help»</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>     Oops?</source>
        <translation>     ¡Uy, eso no cuadra!</translation>
    </message>
    <message>
        <source>Congratulations, You got a Ravolo!</source>
        <translation>¡Enhorabuena, has conseguido un Ravolo!</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <translation>%1 termina la ronda con un %2 %.</translation>
    </message>
    <message>
        <source>I can&apos;t find a match!</source>
        <translation>¡No encuentro ninguna combinación!</translation>
    </message>
    <message>
        <source>Cheat mode=%1</source>
        <translation>Modo trampa: %1</translation>
    </message>
    <message>
        <source>Save game as?</source>
        <translation>Guardar partida como</translation>
    </message>
    <message>
        <source>Load a saved game?</source>
        <translation>Cargar una partida guardada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Type or pick a name without &quot;*&quot; or &quot;?&quot; to save the game; nothing was saved.</source>
        <translation>«%1» no es un nombre de fichero. Para guardar la partida, escribe o elige un nombre sin «*» ni «?». No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The game could not be saved to &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>No se ha podido guardar la partida en «%1». %2. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Pick the saved game to load; nothing was loaded.</source>
        <translation>«%1» no es un nombre de fichero. Elige la partida guardada que quieres cargar. No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2. Nothing was loaded.</source>
        <translation>No se ha podido abrir «%1». %2. No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read. Nothing was loaded.</source>
        <translation>No se ha podido leer el fichero «%1». No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends inside a player&apos;s block of eight lines. Nothing was loaded.</source>
        <translation>El fichero «%1» termina en mitad de las ocho líneas de un jugador. No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (a line is longer than 1 MiB). Nothing was loaded.</source>
        <translation>El fichero «%1» no es una partida guardada (una línea ocupa más de 1 MiB). No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end with a carriage return alone). Nothing was loaded.</source>
        <translation>El fichero «%1» no es una partida guardada (sus líneas terminan solo con un retorno de carro). No se ha cargado nada.</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <comment>%1 is empty</comment>
        <translation>La ronda termina con un %2 %.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>El fichero «%1» no es una partida guardada (sus líneas terminan unas con un retorno de carro y un salto de línea, otras solo con un retorno de carro). No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a line feed alone, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>El fichero «%1» no es una partida guardada (sus líneas terminan unas solo con un salto de línea, otras solo con un retorno de carro). No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a line feed alone and partly with a carriage return alone). Nothing was loaded.</source>
        <translation>El fichero «%1» no es una partida guardada (sus líneas terminan unas con un retorno de carro y un salto de línea, otras solo con un salto de línea y otras solo con un retorno de carro). No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does). Nothing was loaded.</source>
        <translation>El fichero «%1» no es una partida guardada (contiene bytes NUL, como el texto UTF-16 sin marca de orden de bytes). No se ha cargado nada.</translation>
    </message>
</context>
<context>
    <name>Gfile</name>
    <message>
        <source>Files</source>
        <translation>Ficheros</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>No se puede abrir la carpeta «%1».</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del fichero</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>Carpetas en %1</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Ficheros en %1</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Nombre del archivo: %1</translation>
    </message>
</context>
<context>
    <name>Gplayer</name>
    <message>
        <source>Select players</source>
        <translation>Elegir jugadores</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>vs PC</source>
        <translation>vs. PC</translation>
    </message>
    <message>
        <source>Computer&apos;s name</source>
        <translation>Nombre del ordenador</translation>
    </message>
    <message>
        <source>The four names are cleared.</source>
        <translation>Se han borrado los cuatro nombres.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Try to match rolls of the dice by flipping up the numbered flaps.<byte value="xd"/><byte value="xd"/>For example if you roll a 5, you could flip up flaps 4&amp;1, or 3&amp;2, or just 5.<byte value="xd"/><byte value="xd"/>Keep rolling and flipping until all the flaps are up. That&apos;s a Ravolo!<byte value="xd"/><byte value="xd"/>If no match is possible then click Concede (%). The total of the remaining flaps is your score. Lowest score, or most Ravolos wins!<byte value="xd"/><byte value="xd"/>Click on or drag&amp;drop the dice to Roll.<byte value="xd"/><byte value="xd"/>Click on the Flap to flip up or down<byte value="xd"/><byte value="xd"/>When finished, click the number next to the pound (#) sign, (your score).<byte value="xd"/><byte value="xd"/>To Concede click the number next to the percent (%) sign, (your average).</source>
        <translation>Levanta las tapas numeradas hasta sumar lo que marcan los dados.<byte value="xd"/><byte value="xd"/>Por ejemplo, si sacas un&#xa0;5, puedes levantar las tapas 4&#xa0;y&#xa0;1, o 3&#xa0;y&#xa0;2, o solo el&#xa0;5.<byte value="xd"/><byte value="xd"/>Sigue tirando y levantando hasta que todas las tapas estén arriba. ¡Eso es un Ravolo!<byte value="xd"/><byte value="xd"/>Si ya no hay ninguna combinación posible, plántate: haz clic en el número junto al signo de porcentaje (%). La suma de las tapas que quedan abajo es tu puntuación. ¡Gana la puntuación más baja, o quien haga más Ravolos!<byte value="xd"/><byte value="xd"/>Haz clic en los dados o arrástralos al tapete para tirar.<byte value="xd"/><byte value="xd"/>Haz clic en una tapa para levantarla o bajarla.<byte value="xd"/><byte value="xd"/>Cuando termines, haz clic en el número junto a la almohadilla (#): la suma de las tapas levantadas.<byte value="xd"/><byte value="xd"/>Para plantarte, haz clic en el número junto al signo de porcentaje (%): el porcentaje de los 45 puntos que ya has bloqueado en esta ronda.</translation>
    </message>
    <message>
        <source>To play against an opponent, select Match Play from the Files menu.<byte value="xd"/><byte value="xd"/>Enter the names for up to 4 players, or Click the check box to play against the computer,<byte value="xd"/><byte value="xd"/>Tip! Any player name beginning with an asterisk (*) is treated as a computer player, allowing for breathtaking PC vs PC competition!</source>
        <translation>Para jugar contra otros, elige «Nueva partida» en el menú «Archivo».<byte value="xd"/><byte value="xd"/>Escribe los nombres de hasta 4 jugadores, o marca la casilla para jugar contra el ordenador.<byte value="xd"/><byte value="xd"/>¡Un consejo! Todo jugador cuyo nombre empiece por un asterisco (*) lo juega el ordenador: ¡así puedes montar duelos de infarto PC contra PC!</translation>
    </message>
    <message>
        <source>To save the current game select Save Game from the Files menu. The default extension for saved game files is *.SAV<byte value="xd"/><byte value="xd"/>To continue a previous game, select Load Game from the Files menu.<byte value="xd"/><byte value="xd"/>New game resets the board and all scores.</source>
        <translation>Para guardar la partida actual, elige «Guardar partida» en el menú «Archivo». Las partidas guardadas llevan por defecto la extensión *.SAV<byte value="xd"/><byte value="xd"/>Para seguir con una partida anterior, elige «Cargar partida» en el menú «Archivo».<byte value="xd"/><byte value="xd"/>«Nueva partida» deja el tapete y todas las puntuaciones a cero.</translation>
    </message>
    <message>
        <source>To view the scores, select Score Board from the Options menu.</source>
        <translation>Para ver las puntuaciones, elige «Marcador» en el menú «Opciones».</translation>
    </message>
    <message>
        <source>Selecting Tumble from the Options menu allows the dice to roll in random directions.</source>
        <translation>Con «Hacer rodar los dados» en el menú «Opciones», los dados ruedan en direcciones al azar.</translation>
    </message>
    <message>
        <source>   Ravolo Pro v1.2002.<byte value="xd"/>     Brought to you by<byte value="xd"/>      the Ravolo team</source>
        <translation>   Ravolo Pro v1.2002.<byte value="xd"/>          Creado por<byte value="xd"/>      el equipo Ravolo</translation>
    </message>
    <message>
        <source>Ravolo has the ability to play a sound effects.<byte value="xd"/><byte value="xd"/>By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. <byte value="xd"/><byte value="xd"/>You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV files. <byte value="xd"/><byte value="xd"/></source>
        <translation>Ravolo puede reproducir efectos de sonido.<byte value="xd"/><byte value="xd"/>Por defecto, Ravolo busca en %1 y reproduce los ficheros incluidos (RAVOLOx.WAV).<byte value="xd"/><byte value="xd"/>Puedes sustituirlos simplemente sobrescribiendo RAVOLOx.WAV con tus propios ficheros WAV.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Space or Return rolls the dice, or presses what the focus ring is on.<byte value="xd"/><byte value="xd"/>The digits 1 to 9 flip their flaps. &quot;#&quot; (or Enter) commits the flaps that are up; &quot;%&quot; concedes.<byte value="xd"/><byte value="xd"/>&quot;=&quot; tells the dice, the flaps and the percentage again. H shows the coach beside the table; H again moves the keys into it, and Escape gives them back.<byte value="xd"/><byte value="xd"/>Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside &quot;%&quot; and the number beside &quot;#&quot;.<byte value="xd"/><byte value="xd"/>F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the rules. Escape closes a window as Cancel.<byte value="xd"/><byte value="xd"/>Orca keeps the keypad for itself: with Orca, commit with &quot;#&quot; and concede with &quot;%&quot;.</source>
        <translation>Espacio o Intro tira los dados, o pulsa lo que tenga el marco del foco.<byte value="xd"/><byte value="xd"/>Las cifras del 1 al 9 levantan o bajan sus tapas. «#» (o Intro del teclado numérico) confirma las tapas levantadas; «%» termina la ronda.<byte value="xd"/><byte value="xd"/>«=» vuelve a decir los dados, las tapas y el porcentaje. H muestra el entrenador junto a la mesa; otra H le pasa el teclado, y Escape se lo devuelve a la mesa.<byte value="xd"/><byte value="xd"/>Tab y Mayús+Tab mueven el marco del foco por los dados, las tapas, el número junto a «%» y el número junto a «#».<byte value="xd"/><byte value="xd"/>F10 abre los menús, y las flechas se mueven por ellos. Ctrl+N empieza una nueva partida, Ctrl+S guarda la partida, Ctrl+O carga una, Ctrl+Q cierra el programa y F1 muestra las reglas. Escape cierra una ventana como Cancelar.<byte value="xd"/><byte value="xd"/>Orca se queda con el teclado numérico: con Orca, confirma con «#» y termina la ronda con «%».</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>it is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>Es una tubería con nombre, no un fichero</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>Es un dispositivo, no un fichero</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>Es un socket, no un fichero</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>No es un fichero normal</translation>
    </message>
    <message>
        <source>the file is marked read-only</source>
        <translation>El fichero es de solo lectura</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>Es un enlace a un fichero que no existe</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>No se ha podido sincronizar la carpeta del fichero (%1)</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Empieza una nueva partida</translation>
    </message>
    <message>
        <source>%1 The round scores %2.</source>
        <translation>%1 La ronda suma %2 puntos.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>    Player     Rounds    Score    Average    Ravolos</source>
        <translation>    Jugador    Rondas    Puntos    Promedio    Ravolos</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>%1, next to play</source>
        <translation>%1, juega a continuación</translation>
    </message>
    <message numerus="yes">
        <source>Rounds %n</source>
        <translation>
            <numerusform>%n ronda</numerusform>
            <numerusform>%n rondas</numerusform>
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
        <translation>Sin sonido: no se puede contactar con el servidor de sonido (%1)</translation>
    </message>
    <message>
        <source>The sound server does not answer: not waiting for it</source>
        <translation>El servidor de sonido no responde: el juego deja de esperarlo</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Flap %1</source>
        <translation>Tapa %1</translation>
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
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueada</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>Flips the flap up or down</source>
        <translation>Levanta o baja la tapa</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Tira los dados</translation>
    </message>
    <message>
        <source>Locks the flaps that are up when they add up to the roll</source>
        <translation>Bloquea las tapas levantadas cuando suman lo mismo que la tirada</translation>
    </message>
    <message>
        <source>Ends the turn with the flaps still down as the score</source>
        <translation>Termina la ronda; las tapas que siguen abajo son la puntuación</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>sum %1 of %2</source>
        <translation>suma %1 de %2</translation>
    </message>
    <message>
        <source>Locked %1, %2%.</source>
        <translation>Bloqueadas %1, %2 %.</translation>
    </message>
    <message>
        <source>%1 and %2, total %3.</source>
        <translation>%1 y %2, total %3.</translation>
    </message>
    <message>
        <source>Up %1, %2.</source>
        <translation>Levantadas %1, %2.</translation>
    </message>
    <message>
        <source>Roll again.</source>
        <translation>Vuelve a tirar.</translation>
    </message>
    <message>
        <source>%1, roll again.</source>
        <translation>%1, vuelve a tirar.</translation>
    </message>
    <message>
        <source>Space rolls the dice.</source>
        <translation>Espacio tira los dados.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolled %1, no match.</source>
        <translation>Tirada de %1, nada encaja.</translation>
    </message>
    <message>
        <source>Rolled %1, flipped %2.</source>
        <translation>Tirada de %1, levanta %2.</translation>
    </message>
    <message>
        <source>Flap %1 is locked.</source>
        <translation>La tapa %1 está bloqueada.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Primero tira los dados.</translation>
    </message>
    <message>
        <source>Rolled already: flip flaps that add up to %1, or concede with &quot;%&quot;.</source>
        <translation>Ya has tirado: levanta tapas que sumen %1 o plántate con «%».</translation>
    </message>
</context>
<context>
    <name>Windowing</name>
    <message>
        <source>ravolo: cannot open the game&apos;s window: neither an X display nor a Wayland compositor could be reached (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)</source>
        <translation>ravolo: no se puede abrir la ventana del juego: no se encuentra ni una pantalla X ni un compositor Wayland (mira DISPLAY, WAYLAND_DISPLAY y QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>ravolo: cannot open the game&apos;s window: the platform &quot;%1&quot; named by QT_QPA_PLATFORM does not exist</source>
        <translation>ravolo: no se puede abrir la ventana del juego: no existe la plataforma «%1» que indica QT_QPA_PLATFORM</translation>
    </message>
</context>
</TS>
