<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Board</name>
    <message>
        <source>Files</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Загрузить игру</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Chalk board</source>
        <translation>Таблица очков</translation>
    </message>
    <message>
        <source>Tumble dice</source>
        <translation>Катящиеся кубики</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Match Play</source>
        <translation>Игра с соперниками</translation>
    </message>
    <message>
        <source>Saving and Loading</source>
        <translation>Сохранение и загрузка</translation>
    </message>
    <message>
        <source>The score board</source>
        <translation>Таблица очков</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе Ravolo Pro</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <translation>%1, отмечено</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, не отмечено</translation>
    </message>
    <message>
        <source>%1 menu: %2</source>
        <translation>Меню «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Before the roll, from the flaps still down: expected final score %1, chance of a Ravolo %2%.</source>
        <translation>До броска, по створкам, которые ещё опущены: ожидаемый итог %1, шанс на Раволо %2&#xa0;%.</translation>
    </message>
    <message>
        <source>Nothing fits the roll of %1. Concede: the flaps still down score %2.</source>
        <translation>Под бросок %1 ничего не подходит. Сдавайся: опущенные створки дают в сумме %2.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Совет</translation>
    </message>
    <message>
        <source>Advice for %1</source>
        <translation>Совет для игрока %1</translation>
    </message>
    <message>
        <source>Best for the roll of %1: flip %2.</source>
        <translation>Лучше всего при броске %1: подними %2.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2, flipped up: commit.</source>
        <translation>Лучше всего при броске %1: %2, уже подняты: подтверди.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down.</source>
        <translation>Лучше всего при броске %1: %2. Опусти %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Flip %3.</source>
        <translation>Лучше всего при броске %1: %2. Подними %3.</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down, then flip %4.</source>
        <translation>Лучше всего при броске %1: %2. Опусти %3, затем подними %4.</translation>
    </message>
    <message>
        <source>Playing for a Ravolo alone: %1, chance of a Ravolo %2.</source>
        <translation>Если играть только на Раволо: %1, шанс на Раволо %2.</translation>
    </message>
    <message>
        <source>Expected final score of each choice, best first:</source>
        <translation>Ожидаемый итог каждого варианта, от лучшего:</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Створки</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Ravolo</source>
        <translation>Раволо</translation>
    </message>
    <message>
        <source>best</source>
        <translation>лучший</translation>
    </message>
    <message>
        <source>for a Ravolo</source>
        <translation>на Раволо</translation>
    </message>
    <message>
        <source>%1: expected final score %2, chance of a Ravolo %3</source>
        <translation>%1: ожидаемый итог %2, шанс на Раволо %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a choice and its mark</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Итоги</translation>
    </message>
    <message>
        <source>Final score %1 for sure.</source>
        <translation>Итог наверняка %1.</translation>
    </message>
    <message>
        <source>Chance of each final score after %1, with the best play: expected %2.</source>
        <translation>Шанс каждого итога после %1 при лучшей игре: ожидается %2.</translation>
    </message>
    <message>
        <source>Chance of each final score from the flaps still down, with the best play: expected %1.</source>
        <translation>Шанс каждого итога по створкам, которые ещё опущены, при лучшей игре: ожидается %1.</translation>
    </message>
    <message>
        <source>score %1: %2</source>
        <translation>итог %1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of the chart in words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Last decision</source>
        <translation>Последнее решение</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Решений пока нет.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: the best, error %4.</source>
        <translation>%1 подтверждает %2 при броске %3: лучший вариант, ошибка %4.</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: error %4; the best was %5.</source>
        <translation>%1 подтверждает %2 при броске %3: ошибка %4; лучше было %5.</translation>
    </message>
    <message>
        <source>%1 conceded before the roll: error %2.</source>
        <translation>%1 сдаётся до броска: ошибка %2.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2, which nothing fitted: error %3.</source>
        <translation>%1 сдаётся при броске %2, под который ничего не подходит: ошибка %3.</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2: error %3; the best was %4.</source>
        <translation>%1 сдаётся при броске %2: ошибка %3; лучше было %4.</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Последний раунд</translation>
    </message>
    <message>
        <source>No round over yet.</source>
        <translation>Ни один раунд ещё не закончен.</translation>
    </message>
    <message>
        <source>%1 ended the round with %2 against %3 expected at its first roll.</source>
        <translation>%1 заканчивает раунд с итогом %2, а при первом броске ожидалось %3.</translation>
    </message>
    <message>
        <source>Skill: the errors cost %1.</source>
        <translation>Мастерство: ошибки стоили %1.</translation>
    </message>
    <message>
        <source>Luck: the dice cost %1.</source>
        <translation>Удача: кубики стоили %1.</translation>
    </message>
    <message>
        <source>Luck: the dice saved %1.</source>
        <translation>Удача: кубики сберегли %1.</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>С запуска</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Раунды</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>За раунд</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Удача</translation>
    </message>
    <message>
        <source>%1: rounds %2, errors %3, errors a round %4, luck %5</source>
        <translation>%1: раунды %2, ошибки %3, ошибки за раунд %4, удача %5</translation>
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
        <translation>Использование: ravolo [ПАРАМЕТР]
Ravolo Pro — игра в кубики со створками для одного–четырёх игроков.
Без параметров открывается окно игры.

  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти</translation>
    </message>
    <message>
        <source>ravolo: unknown argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: неизвестный аргумент «%1»; см. «ravolo --help»</translation>
    </message>
    <message>
        <source>ravolo: unexpected argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: лишний аргумент «%1»; см. «ravolo --help»</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>     Oops?</source>
        <translation>     Ой, не сходится!</translation>
    </message>
    <message>
        <source>Congratulations, You got a Ravolo!</source>
        <translation>Поздравляем, у тебя Раволо!</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <translation>%1 сдаётся с результатом %2&#xa0;%.</translation>
    </message>
    <message>
        <source>I can&apos;t find a match!</source>
        <translation>Не могу найти подходящую комбинацию!</translation>
    </message>
    <message>
        <source>Cheat mode=%1</source>
        <translation>Режим жульничества: %1</translation>
    </message>
    <message>
        <source>Save game as?</source>
        <translation>Сохранить игру как</translation>
    </message>
    <message>
        <source>Load a saved game?</source>
        <translation>Загрузить сохранённую игру</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Type or pick a name without &quot;*&quot; or &quot;?&quot; to save the game; nothing was saved.</source>
        <translation>«%1» — это не имя файла. Чтобы сохранить игру, введи или выбери имя без «*» и «?». Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The game could not be saved to &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Не удалось сохранить игру в «%1». %2. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Pick the saved game to load; nothing was loaded.</source>
        <translation>«%1» — это не имя файла. Выбери сохранённую игру, которую нужно загрузить. Ничего не загружено.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2. Nothing was loaded.</source>
        <translation>Не удалось открыть файл «%1». %2. Ничего не загружено.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read. Nothing was loaded.</source>
        <translation>Не удалось прочитать файл «%1». Ничего не загружено.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends inside a player&apos;s block of eight lines. Nothing was loaded.</source>
        <translation>Файл «%1» обрывается посреди восьми строк игрока. Ничего не загружено.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (a line is longer than 1 MiB). Nothing was loaded.</source>
        <translation>Файл «%1» — не сохранённая игра (одна из строк длиннее 1&#xa0;МиБ). Ничего не загружено.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end with a carriage return alone). Nothing was loaded.</source>
        <translation>Файл «%1» — не сохранённая игра (его строки заканчиваются одним только возвратом каретки). Ничего не загружено.</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <comment>%1 is empty</comment>
        <translation>Раунд заканчивается с результатом %2&#xa0;%.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Файл «%1» — не сохранённая игра (одни его строки заканчиваются возвратом каретки и переводом строки, другие — одним только возвратом каретки). Ничего не загружено.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a line feed alone, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Файл «%1» — не сохранённая игра (одни его строки заканчиваются одним только переводом строки, другие — одним только возвратом каретки). Ничего не загружено.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a line feed alone and partly with a carriage return alone). Nothing was loaded.</source>
        <translation>Файл «%1» — не сохранённая игра (одни его строки заканчиваются возвратом каретки и переводом строки, другие — одним только переводом строки, третьи — одним только возвратом каретки). Ничего не загружено.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does). Nothing was loaded.</source>
        <translation>Файл «%1» — не сохранённая игра (в нём есть байты NUL, как в тексте UTF-16 без маркера порядка байтов). Ничего не загружено.</translation>
    </message>
</context>
<context>
    <name>Gfile</name>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Не удаётся открыть папку «%1».</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>Папки в %1</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Файлы в %1</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Имя файла: %1</translation>
    </message>
</context>
<context>
    <name>Gplayer</name>
    <message>
        <source>Select players</source>
        <translation>Выбор игроков</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>vs PC</source>
        <translation>с ПК</translation>
    </message>
    <message>
        <source>Computer&apos;s name</source>
        <translation>Имя компьютера</translation>
    </message>
    <message>
        <source>The four names are cleared.</source>
        <translation>Все четыре имени стёрты.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Try to match rolls of the dice by flipping up the numbered flaps.<byte value="xd"/><byte value="xd"/>For example if you roll a 5, you could flip up flaps 4&amp;1, or 3&amp;2, or just 5.<byte value="xd"/><byte value="xd"/>Keep rolling and flipping until all the flaps are up. That&apos;s a Ravolo!<byte value="xd"/><byte value="xd"/>If no match is possible then click Concede (%). The total of the remaining flaps is your score. Lowest score, or most Ravolos wins!<byte value="xd"/><byte value="xd"/>Click on or drag&amp;drop the dice to Roll.<byte value="xd"/><byte value="xd"/>Click on the Flap to flip up or down<byte value="xd"/><byte value="xd"/>When finished, click the number next to the pound (#) sign, (your score).<byte value="xd"/><byte value="xd"/>To Concede click the number next to the percent (%) sign, (your average).</source>
        <translation>Поднимай пронумерованные створки так, чтобы их сумма совпала с числом очков на кубиках.<byte value="xd"/><byte value="xd"/>Например, если выпало 5, можно поднять створки 4&#xa0;и&#xa0;1, 3&#xa0;и&#xa0;2 или просто 5.<byte value="xd"/><byte value="xd"/>Бросай и поднимай дальше, пока все створки не окажутся наверху. Это Раволо!<byte value="xd"/><byte value="xd"/>Если ни одна комбинация не подходит, сдавайся: нажми на число рядом со знаком процента (%). Сумма створок, которые остались опущенными, — твой счёт. Побеждает наименьший счёт или больше всего Раволо!<byte value="xd"/><byte value="xd"/>Нажми на кубики или перетащи их на стол, чтобы бросить.<byte value="xd"/><byte value="xd"/>Нажми на створку, чтобы поднять или опустить её.<byte value="xd"/><byte value="xd"/>Когда закончишь, нажми на число рядом со знаком решётки (#): это сумма поднятых створок.<byte value="xd"/><byte value="xd"/>Чтобы сдаться, нажми на число рядом со знаком процента (%): оно показывает, сколько процентов из 45 очков уже закреплено в этом раунде.</translation>
    </message>
    <message>
        <source>To play against an opponent, select Match Play from the Files menu.<byte value="xd"/><byte value="xd"/>Enter the names for up to 4 players, or Click the check box to play against the computer,<byte value="xd"/><byte value="xd"/>Tip! Any player name beginning with an asterisk (*) is treated as a computer player, allowing for breathtaking PC vs PC competition!</source>
        <translation>Чтобы сыграть с соперниками, выбери «Новая игра» в меню «Файл».<byte value="xd"/><byte value="xd"/>Введи имена до 4&#xa0;игроков или отметь флажок, чтобы играть против компьютера.<byte value="xd"/><byte value="xd"/>Совет! Любой игрок, чьё имя начинается со звёздочки (*), считается компьютерным — так можно устраивать захватывающие дуэли компьютера с компьютером!</translation>
    </message>
    <message>
        <source>To save the current game select Save Game from the Files menu. The default extension for saved game files is *.SAV<byte value="xd"/><byte value="xd"/>To continue a previous game, select Load Game from the Files menu.<byte value="xd"/><byte value="xd"/>New game resets the board and all scores.</source>
        <translation>Чтобы сохранить текущую игру, выбери «Сохранить игру» в меню «Файл». Сохранённые игры по умолчанию получают расширение *.SAV.<byte value="xd"/><byte value="xd"/>Чтобы продолжить прежнюю игру, выбери «Загрузить игру» в меню «Файл».<byte value="xd"/><byte value="xd"/>«Новая игра» сбрасывает стол и все очки.</translation>
    </message>
    <message>
        <source>To view the scores, select Score Board from the Options menu.</source>
        <translation>Чтобы посмотреть очки, выбери «Таблица очков» в меню «Параметры».</translation>
    </message>
    <message>
        <source>Selecting Tumble from the Options menu allows the dice to roll in random directions.</source>
        <translation>С пунктом «Катящиеся кубики» в меню «Параметры» кубики катятся в случайных направлениях.</translation>
    </message>
    <message>
        <source>Ravolo has the ability to play a sound effects.<byte value="xd"/><byte value="xd"/>By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. <byte value="xd"/><byte value="xd"/>You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV files. <byte value="xd"/><byte value="xd"/></source>
        <translation>Ravolo умеет проигрывать звуковые эффекты.<byte value="xd"/><byte value="xd"/>По умолчанию Ravolo ищет в %1 и проигрывает прилагаемые файлы (RAVOLOx.WAV).<byte value="xd"/><byte value="xd"/>Их можно заменить, просто перезаписав RAVOLOx.WAV своими файлами WAV.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>   Ravolo Pro v1.2002.<byte value="xd"/>     Brought to you by<byte value="xd"/>      the Ravolo team</source>
        <translation>   Ravolo Pro v1.2002.<byte value="xd"/>   Для вас старалась<byte value="xd"/>      команда Ravolo</translation>
    </message>
    <message>
        <source>Space or Return rolls the dice, or presses what the focus ring is on.<byte value="xd"/><byte value="xd"/>The digits 1 to 9 flip their flaps. &quot;#&quot; (or Enter) commits the flaps that are up; &quot;%&quot; concedes.<byte value="xd"/><byte value="xd"/>&quot;=&quot; tells the dice, the flaps and the percentage again. H shows the coach beside the table; H again moves the keys into it, and Escape gives them back.<byte value="xd"/><byte value="xd"/>Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside &quot;%&quot; and the number beside &quot;#&quot;.<byte value="xd"/><byte value="xd"/>F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the rules. Escape closes a window as Cancel.<byte value="xd"/><byte value="xd"/>Orca keeps the keypad for itself: with Orca, commit with &quot;#&quot; and concede with &quot;%&quot;.</source>
        <translation>Пробел или Return бросает кубики или нажимает то, на чём стоит рамка фокуса.<byte value="xd"/><byte value="xd"/>Цифры от 1 до 9 поднимают и опускают свои створки. «#» (или Enter) подтверждает поднятые створки; «%» — сдаться.<byte value="xd"/><byte value="xd"/>«=» снова называет кубики, створки и процент. H показывает тренера рядом со столом; повторное H передаёт ему клавиатуру, а Escape возвращает её столу.<byte value="xd"/><byte value="xd"/>Tab и Shift+Tab переводят рамку фокуса по кубикам, створкам, числу рядом с «%» и числу рядом с «#».<byte value="xd"/><byte value="xd"/>F10 открывает меню, а клавиши со стрелками двигают по нему. Ctrl+N начинает новую игру, Ctrl+S сохраняет игру, Ctrl+O загружает игру, Ctrl+Q закрывает программу, F1 показывает правила. Escape закрывает окно, как «Отмена».<byte value="xd"/><byte value="xd"/>Orca оставляет цифровую клавиатуру себе: с Orca подтверждай клавишей «#» и сдавайся клавишей «%».</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>it is a folder</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>Это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>Это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>Это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>the file is marked read-only</source>
        <translation>Файл доступен только для чтения</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>Это ссылка на несуществующий файл</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>Не удалось синхронизировать папку файла (%1)</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Начинает новую игру</translation>
    </message>
    <message>
        <source>%1 The round scores %2.</source>
        <translation>%1 Очки за раунд: %2.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>    Player     Rounds    Score    Average    Ravolos</source>
        <translation>    Игрок     Раунды    Очки    Среднее    Раволо</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Таблица очков</translation>
    </message>
    <message>
        <source>%1, next to play</source>
        <translation>%1, ходит следующим</translation>
    </message>
    <message numerus="yes">
        <source>Rounds %n</source>
        <translation>
            <numerusform>%n раунд</numerusform>
            <numerusform>%n раунда</numerusform>
            <numerusform>%n раундов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ravolos %n</source>
        <translation>
            <numerusform>%n Раволо</numerusform>
            <numerusform>%n Раволо</numerusform>
            <numerusform>%n Раволо</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound: the sound server cannot be reached (%1)</source>
        <translation>Нет звука: звуковой сервер недоступен (%1)</translation>
    </message>
    <message>
        <source>The sound server does not answer: not waiting for it</source>
        <translation>Звуковой сервер не отвечает: игра его больше не ждёт</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Flap %1</source>
        <translation>Створка %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Кубик %1</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Concede</source>
        <translation>Сдаться</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>закреплена</translation>
    </message>
    <message>
        <source>up</source>
        <translation>поднята</translation>
    </message>
    <message>
        <source>down</source>
        <translation>опущена</translation>
    </message>
    <message>
        <source>Flips the flap up or down</source>
        <translation>Поднимает или опускает створку</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Бросает кубики</translation>
    </message>
    <message>
        <source>Locks the flaps that are up when they add up to the roll</source>
        <translation>Закрепляет поднятые створки, если их сумма равна броску</translation>
    </message>
    <message>
        <source>Ends the turn with the flaps still down as the score</source>
        <translation>Завершает ход; опущенные створки идут в счёт</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>sum %1 of %2</source>
        <translation>сумма %1 из %2</translation>
    </message>
    <message>
        <source>Locked %1, %2%.</source>
        <translation>Закреплены %1, %2&#xa0;%.</translation>
    </message>
    <message>
        <source>%1 and %2, total %3.</source>
        <translation>%1 и %2, всего %3.</translation>
    </message>
    <message>
        <source>Up %1, %2.</source>
        <translation>Подняты %1, %2.</translation>
    </message>
    <message>
        <source>Roll again.</source>
        <translation>Бросай снова.</translation>
    </message>
    <message>
        <source>%1, roll again.</source>
        <translation>%1, бросай снова.</translation>
    </message>
    <message>
        <source>Space rolls the dice.</source>
        <translation>Пробел бросает кубики.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Ходит %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolled %1, no match.</source>
        <translation>Выпало %1, ничего не подходит.</translation>
    </message>
    <message>
        <source>Rolled %1, flipped %2.</source>
        <translation>Выпало %1, поднимает %2.</translation>
    </message>
    <message>
        <source>Flap %1 is locked.</source>
        <translation>Створка %1 закреплена.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Сначала брось кубики.</translation>
    </message>
    <message>
        <source>Rolled already: flip flaps that add up to %1, or concede with &quot;%&quot;.</source>
        <translation>Кубики уже брошены: подними створки с суммой %1 или сдайся клавишей «%».</translation>
    </message>
</context>
<context>
    <name>Windowing</name>
    <message>
        <source>ravolo: cannot open the game&apos;s window: neither an X display nor a Wayland compositor could be reached (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)</source>
        <translation>ravolo: не удаётся открыть окно игры: недоступен ни X-дисплей, ни композитор Wayland (см. DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>ravolo: cannot open the game&apos;s window: the platform &quot;%1&quot; named by QT_QPA_PLATFORM does not exist</source>
        <translation>ravolo: не удаётся открыть окно игры: платформы «%1», указанной в QT_QPA_PLATFORM, не существует</translation>
    </message>
</context>
</TS>
