<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Board</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>ゲームを保存</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>ゲームを読み込む</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Chalk board</source>
        <translation>スコアボード</translation>
    </message>
    <message>
        <source>Tumble dice</source>
        <translation>サイコロを転がす</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Match Play</source>
        <translation>対戦</translation>
    </message>
    <message>
        <source>Saving and Loading</source>
        <translation>保存と読み込み</translation>
    </message>
    <message>
        <source>The score board</source>
        <translation>スコアボード</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>サイコロ</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Ravolo Proについて</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>コーチ</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <translation>%1、オン</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1、オフ</translation>
    </message>
    <message>
        <source>%1 menu: %2</source>
        <translation>%1メニュー: %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Before the roll, from the flaps still down: expected final score %1, chance of a Ravolo %2%.</source>
        <translation>振る前の見込み（まだ下がっているフラップから）：予想最終スコア%1、ラヴォロの確率%2%。</translation>
    </message>
    <message>
        <source>Nothing fits the roll of %1. Concede: the flaps still down score %2.</source>
        <translation>出目%1に合うフラップがありません。降参してください。まだ下がっているフラップの合計は%2です。</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>コーチ</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>アドバイス</translation>
    </message>
    <message>
        <source>Advice for %1</source>
        <translation>%1へのアドバイス</translation>
    </message>
    <message>
        <source>Best for the roll of %1: flip %2.</source>
        <translation>出目%1の最善手：%2を上げます。</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2, flipped up: commit.</source>
        <translation>出目%1の最善手：%2。上げてあるので確定します。</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down.</source>
        <translation>出目%1の最善手：%2。%3を下げます。</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Flip %3.</source>
        <translation>出目%1の最善手：%2。%3を上げます。</translation>
    </message>
    <message>
        <source>Best for the roll of %1: %2. Put %3 down, then flip %4.</source>
        <translation>出目%1の最善手：%2。%3を下げてから、%4を上げます。</translation>
    </message>
    <message>
        <source>Playing for a Ravolo alone: %1, chance of a Ravolo %2.</source>
        <translation>ラヴォロだけを狙うなら：%1、ラヴォロの確率%2。</translation>
    </message>
    <message>
        <source>Expected final score of each choice, best first:</source>
        <translation>選択ごとの予想最終スコア（良い順）：</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>フラップ</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>最終スコア</translation>
    </message>
    <message>
        <source>Ravolo</source>
        <translation>ラヴォロ</translation>
    </message>
    <message>
        <source>best</source>
        <translation>最善</translation>
    </message>
    <message>
        <source>for a Ravolo</source>
        <translation>ラヴォロ狙い</translation>
    </message>
    <message>
        <source>%1: expected final score %2, chance of a Ravolo %3</source>
        <translation>%1：予想最終スコア%2、ラヴォロの確率%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a choice and its mark</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>最終スコアの分布</translation>
    </message>
    <message>
        <source>Final score %1 for sure.</source>
        <translation>最終スコアは確実に%1です。</translation>
    </message>
    <message>
        <source>Chance of each final score after %1, with the best play: expected %2.</source>
        <translation>%1のあと最善手で進めた場合の各最終スコアの確率：予想%2。</translation>
    </message>
    <message>
        <source>Chance of each final score from the flaps still down, with the best play: expected %1.</source>
        <translation>まだ下がっているフラップから最善手で進めた場合の各最終スコアの確率：予想%1。</translation>
    </message>
    <message>
        <source>score %1: %2</source>
        <translation>スコア%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of the chart in words</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Last decision</source>
        <translation>直前の判断</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>まだ判断はありません。</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: the best, error %4.</source>
        <translation>%1は出目%3で%2を確定しました。最善手です（損失%4）。</translation>
    </message>
    <message>
        <source>%1 committed %2 for the roll of %3: error %4; the best was %5.</source>
        <translation>%1は出目%3で%2を確定しました。損失%4、最善手は%5でした。</translation>
    </message>
    <message>
        <source>%1 conceded before the roll: error %2.</source>
        <translation>%1は振る前に降参しました。損失%2。</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2, which nothing fitted: error %3.</source>
        <translation>%1は合うフラップのない出目%2で降参しました。損失%3。</translation>
    </message>
    <message>
        <source>%1 conceded the roll of %2: error %3; the best was %4.</source>
        <translation>%1は出目%2で降参しました。損失%3、最善手は%4でした。</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>直前のラウンド</translation>
    </message>
    <message>
        <source>No round over yet.</source>
        <translation>終わったラウンドはまだありません。</translation>
    </message>
    <message>
        <source>%1 ended the round with %2 against %3 expected at its first roll.</source>
        <translation>%1はラウンドを%2で終えました。最初に振る前の予想は%3でした。</translation>
    </message>
    <message>
        <source>Skill: the errors cost %1.</source>
        <translation>腕前：ミスで%1損しました。</translation>
    </message>
    <message>
        <source>Luck: the dice cost %1.</source>
        <translation>運：サイコロで%1損しました。</translation>
    </message>
    <message>
        <source>Luck: the dice saved %1.</source>
        <translation>運：サイコロで%1得しました。</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>起動してから</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>ラウンド</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>損失</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>運</translation>
    </message>
    <message>
        <source>%1: rounds %2, errors %3, errors a round %4, luck %5</source>
        <translation>%1：ラウンド%2、損失%3、1ラウンドあたりの損失%4、運%5</translation>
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
        <translation>使い方: ravolo [オプション]
Ravolo Pro：1～4人で遊ぶ、フラップ付きのサイコロゲームです。
オプションを付けずに起動すると、ゲームのウィンドウが開きます。

  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>ravolo: unknown argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: 不明な引数「%1」です。「ravolo --help」を参照してください</translation>
    </message>
    <message>
        <source>ravolo: unexpected argument &apos;%1&apos;; try &apos;ravolo --help&apos;</source>
        <translation>ravolo: 余分な引数「%1」です。「ravolo --help」を参照してください</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>     Oops?</source>
        <translation>     おっと、合いません！</translation>
    </message>
    <message>
        <source>Congratulations, You got a Ravolo!</source>
        <translation>おめでとうございます、ラヴォロです！</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <translation>%1は%2%で降参しました。</translation>
    </message>
    <message>
        <source>I can&apos;t find a match!</source>
        <translation>合う組み合わせが見つかりません！</translation>
    </message>
    <message>
        <source>Cheat mode=%1</source>
        <translation>チートモード：%1</translation>
    </message>
    <message>
        <source>Save game as?</source>
        <translation>名前を付けてゲームを保存</translation>
    </message>
    <message>
        <source>Load a saved game?</source>
        <translation>保存したゲームを読み込む</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Type or pick a name without &quot;*&quot; or &quot;?&quot; to save the game; nothing was saved.</source>
        <translation>「%1」はファイル名ではありません。ゲームを保存するには、「*」や「?」を含まない名前を入力するか選んでください。何も保存されていません。</translation>
    </message>
    <message>
        <source>The game could not be saved to &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>ゲームを「%1」に保存できませんでした。%2。何も保存されていません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name. Pick the saved game to load; nothing was loaded.</source>
        <translation>「%1」はファイル名ではありません。読み込む保存済みのゲームを選んでください。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2. Nothing was loaded.</source>
        <translation>ファイル「%1」を開けませんでした。%2。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read. Nothing was loaded.</source>
        <translation>ファイル「%1」を読み取れませんでした。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends inside a player&apos;s block of eight lines. Nothing was loaded.</source>
        <translation>ファイル「%1」は、プレイヤー1人分の8行の途中で終わっています。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (a line is longer than 1 MiB). Nothing was loaded.</source>
        <translation>ファイル「%1」は保存済みのゲームではありません（1MiBを超える行があります）。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end with a carriage return alone). Nothing was loaded.</source>
        <translation>ファイル「%1」は保存済みのゲームではありません（行が復帰文字だけで区切られています）。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>%1, concedes with %2%.</source>
        <comment>%1 is empty</comment>
        <translation>%2%でラウンドが終わりました。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>ファイル「%1」は保存済みのゲームではありません（復帰文字と改行文字で区切られた行と、復帰文字だけで区切られた行が混在しています）。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a line feed alone, partly with a carriage return alone). Nothing was loaded.</source>
        <translation>ファイル「%1」は保存済みのゲームではありません（改行文字だけで区切られた行と、復帰文字だけで区切られた行が混在しています）。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (its lines end partly with a carriage return and a line feed, partly with a line feed alone and partly with a carriage return alone). Nothing was loaded.</source>
        <translation>ファイル「%1」は保存済みのゲームではありません（復帰文字と改行文字で区切られた行、改行文字だけで区切られた行、復帰文字だけで区切られた行が混在しています）。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a saved game (it holds NUL bytes, as UTF-16 text without a byte-order mark does). Nothing was loaded.</source>
        <translation>ファイル「%1」は保存済みのゲームではありません（バイトオーダーマークのないUTF-16テキストと同じく、NULバイトが含まれています）。何も読み込まれていません。</translation>
    </message>
</context>
<context>
    <name>Gfile</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>フォルダー「%1」を開けません。</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>%1内のフォルダー</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>%1内のファイル</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>ファイル名: %1</translation>
    </message>
</context>
<context>
    <name>Gplayer</name>
    <message>
        <source>Select players</source>
        <translation>プレイヤーの選択</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>プレイヤー%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>vs PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Computer&apos;s name</source>
        <translation>コンピューターの名前</translation>
    </message>
    <message>
        <source>The four names are cleared.</source>
        <translation>4つの名前を消去しました。</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Try to match rolls of the dice by flipping up the numbered flaps.<byte value="xd"/><byte value="xd"/>For example if you roll a 5, you could flip up flaps 4&amp;1, or 3&amp;2, or just 5.<byte value="xd"/><byte value="xd"/>Keep rolling and flipping until all the flaps are up. That&apos;s a Ravolo!<byte value="xd"/><byte value="xd"/>If no match is possible then click Concede (%). The total of the remaining flaps is your score. Lowest score, or most Ravolos wins!<byte value="xd"/><byte value="xd"/>Click on or drag&amp;drop the dice to Roll.<byte value="xd"/><byte value="xd"/>Click on the Flap to flip up or down<byte value="xd"/><byte value="xd"/>When finished, click the number next to the pound (#) sign, (your score).<byte value="xd"/><byte value="xd"/>To Concede click the number next to the percent (%) sign, (your average).</source>
        <translation>番号の付いたフラップを上げて、サイコロの出目に合わせましょう。<byte value="xd"/><byte value="xd"/>たとえば5が出たら、フラップの4と1、3と2、または5だけを上げられます。<byte value="xd"/><byte value="xd"/>すべてのフラップが上がるまで、振っては上げるを繰り返します。これがラヴォロです！<byte value="xd"/><byte value="xd"/>合う組み合わせがなくなったら降参です。パーセント記号（%）の横の数字をクリックしてください。下がったままのフラップの合計がスコアになります。スコアが一番低い人、またはラヴォロが一番多い人の勝ちです！<byte value="xd"/><byte value="xd"/>サイコロをクリックするか、テーブルへドラッグ＆ドロップして振ります。<byte value="xd"/><byte value="xd"/>フラップをクリックすると、上げ下げできます。<byte value="xd"/><byte value="xd"/>上げ終わったら、シャープ記号（#）の横の数字をクリックします。この数字は上げたフラップの合計です。<byte value="xd"/><byte value="xd"/>降参するには、パーセント記号（%）の横の数字をクリックします。この数字は、45点のうちこのラウンドですでに固定した点数の割合です。</translation>
    </message>
    <message>
        <source>To play against an opponent, select Match Play from the Files menu.<byte value="xd"/><byte value="xd"/>Enter the names for up to 4 players, or Click the check box to play against the computer,<byte value="xd"/><byte value="xd"/>Tip! Any player name beginning with an asterisk (*) is treated as a computer player, allowing for breathtaking PC vs PC competition!</source>
        <translation>対戦するには、「ファイル」メニューの「新しいゲーム」を選びます。<byte value="xd"/><byte value="xd"/>最大4人のプレイヤー名を入力するか、チェックボックスをオンにしてコンピューターと対戦します。<byte value="xd"/><byte value="xd"/>ヒント！名前がアスタリスク（*）で始まるプレイヤーはコンピューターが操作するので、手に汗握るPC対PCの勝負も楽しめます！</translation>
    </message>
    <message>
        <source>To save the current game select Save Game from the Files menu. The default extension for saved game files is *.SAV<byte value="xd"/><byte value="xd"/>To continue a previous game, select Load Game from the Files menu.<byte value="xd"/><byte value="xd"/>New game resets the board and all scores.</source>
        <translation>現在のゲームを保存するには、「ファイル」メニューの「ゲームを保存」を選びます。保存したゲームの拡張子は、既定で*.SAVです。<byte value="xd"/><byte value="xd"/>前のゲームを続けるには、「ファイル」メニューの「ゲームを読み込む」を選びます。<byte value="xd"/><byte value="xd"/>「新しいゲーム」を選ぶと、テーブルとすべてのスコアがリセットされます。</translation>
    </message>
    <message>
        <source>To view the scores, select Score Board from the Options menu.</source>
        <translation>スコアを見るには、「オプション」メニューの「スコアボード」を選びます。</translation>
    </message>
    <message>
        <source>Selecting Tumble from the Options menu allows the dice to roll in random directions.</source>
        <translation>「オプション」メニューの「サイコロを転がす」を選ぶと、サイコロがランダムな方向に転がります。</translation>
    </message>
    <message>
        <source>Ravolo has the ability to play a sound effects.<byte value="xd"/><byte value="xd"/>By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. <byte value="xd"/><byte value="xd"/>You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV files. <byte value="xd"/><byte value="xd"/></source>
        <translation>Ravoloは効果音を鳴らせます。<byte value="xd"/><byte value="xd"/>既定では、Ravoloは%1を探し、付属のファイル（RAVOLOx.WAV）を再生します。<byte value="xd"/><byte value="xd"/>RAVOLOx.WAVを自分のWAVファイルで上書きするだけで、音を差し替えられます。<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>   Ravolo Pro v1.2002.<byte value="xd"/>     Brought to you by<byte value="xd"/>      the Ravolo team</source>
        <translation>   Ravolo Pro v1.2002.<byte value="xd"/>                制作<byte value="xd"/>         Ravoloチーム</translation>
    </message>
    <message>
        <source>Space or Return rolls the dice, or presses what the focus ring is on.<byte value="xd"/><byte value="xd"/>The digits 1 to 9 flip their flaps. &quot;#&quot; (or Enter) commits the flaps that are up; &quot;%&quot; concedes.<byte value="xd"/><byte value="xd"/>&quot;=&quot; tells the dice, the flaps and the percentage again. H shows the coach beside the table; H again moves the keys into it, and Escape gives them back.<byte value="xd"/><byte value="xd"/>Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside &quot;%&quot; and the number beside &quot;#&quot;.<byte value="xd"/><byte value="xd"/>F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the rules. Escape closes a window as Cancel.<byte value="xd"/><byte value="xd"/>Orca keeps the keypad for itself: with Orca, commit with &quot;#&quot; and concede with &quot;%&quot;.</source>
        <translation>スペースキーまたはReturnキーでサイコロを振るか、フォーカス枠のある要素を押します。<byte value="xd"/><byte value="xd"/>数字の1から9でそのフラップを上げ下げします。「#」(またはEnter)で上げたフラップを確定し、「%」で降参します。<byte value="xd"/><byte value="xd"/>「=」でサイコロ、フラップ、パーセンテージをもう一度読み上げます。Hでテーブルの横にコーチを表示します。もう一度Hを押すとキー操作がコーチに移り、Escapeでテーブルに戻ります。<byte value="xd"/><byte value="xd"/>TabとShift+Tabでフォーカス枠をサイコロ、フラップ、「%」の横の数字、「#」の横の数字へ移します。<byte value="xd"/><byte value="xd"/>F10でメニューを開き、矢印キーでメニュー内を移動します。Ctrl+Nで新しいゲームを始め、Ctrl+Sでゲームを保存し、Ctrl+Oでゲームを読み込み、Ctrl+Qでプログラムを終了し、F1でルールを表示します。Escapeでウィンドウをキャンセルとして閉じます。<byte value="xd"/><byte value="xd"/>Orcaはテンキーを自分用に使います。Orcaを使っているときは、「#」で確定し、「%」で降参してください。</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>名前付きパイプで、ファイルではありません</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>デバイスで、ファイルではありません</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>ソケットで、ファイルではありません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is marked read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>存在しないファイルへのリンクです</translation>
    </message>
    <message>
        <source>its folder could not be synced (%1)</source>
        <translation>ファイルのあるフォルダーを同期できませんでした（%1）</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>新しいゲームを始めます</translation>
    </message>
    <message>
        <source>%1 The round scores %2.</source>
        <translation>%1 このラウンドの得点は%2点です。</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>    Player     Rounds    Score    Average    Ravolos</source>
        <translation>    プレイヤー    ラウンド    スコア    平均    ラヴォロ</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>スコアボード</translation>
    </message>
    <message>
        <source>%1, next to play</source>
        <translation>%1、次の番</translation>
    </message>
    <message numerus="yes">
        <source>Rounds %n</source>
        <translation>
            <numerusform>%nラウンド</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ravolos %n</source>
        <translation>
            <numerusform>ラヴォロ%n回</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No sound: the sound server cannot be reached (%1)</source>
        <translation>サウンドなし：サウンドサーバーに接続できません（%1）</translation>
    </message>
    <message>
        <source>The sound server does not answer: not waiting for it</source>
        <translation>サウンドサーバーが応答しません。応答を待たずに続けます</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Flap %1</source>
        <translation>フラップ%1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>サイコロ%1</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Concede</source>
        <translation>降参</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Flips the flap up or down</source>
        <translation>フラップを上げ下げします</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>サイコロを振ります</translation>
    </message>
    <message>
        <source>Locks the flaps that are up when they add up to the roll</source>
        <translation>上げたフラップの合計が出目と同じなら、固定します</translation>
    </message>
    <message>
        <source>Ends the turn with the flaps still down as the score</source>
        <translation>下がったままのフラップをスコアにして、ターンを終えます</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>sum %1 of %2</source>
        <translation>合計%1、出目%2</translation>
    </message>
    <message>
        <source>Locked %1, %2%.</source>
        <translation>固定済み%1、%2%。</translation>
    </message>
    <message>
        <source>%1 and %2, total %3.</source>
        <translation>%1と%2、合計%3。</translation>
    </message>
    <message>
        <source>Up %1, %2.</source>
        <translation>上げたフラップ%1、%2。</translation>
    </message>
    <message>
        <source>Roll again.</source>
        <translation>もう一度振ってください。</translation>
    </message>
    <message>
        <source>%1, roll again.</source>
        <translation>%1、もう一度振ってください。</translation>
    </message>
    <message>
        <source>Space rolls the dice.</source>
        <translation>スペースキーでサイコロを振ります。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1の番です。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Rolled %1, no match.</source>
        <translation>出目%1、合うフラップなし。</translation>
    </message>
    <message>
        <source>Rolled %1, flipped %2.</source>
        <translation>出目%1、%2を上げました。</translation>
    </message>
    <message>
        <source>Flap %1 is locked.</source>
        <translation>フラップ%1は固定されています。</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>先にサイコロを振ってください。</translation>
    </message>
    <message>
        <source>Rolled already: flip flaps that add up to %1, or concede with &quot;%&quot;.</source>
        <translation>もう振りました: 合計が%1になるフラップを上げるか、「%」で降参してください。</translation>
    </message>
</context>
<context>
    <name>Windowing</name>
    <message>
        <source>ravolo: cannot open the game&apos;s window: neither an X display nor a Wayland compositor could be reached (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)</source>
        <translation>ravolo: ゲームのウィンドウを開けません。XディスプレイにもWaylandコンポジターにも接続できません（DISPLAY、WAYLAND_DISPLAY、QT_QPA_PLATFORMを確認してください）</translation>
    </message>
    <message>
        <source>ravolo: cannot open the game&apos;s window: the platform &quot;%1&quot; named by QT_QPA_PLATFORM does not exist</source>
        <translation>ravolo: ゲームのウィンドウを開けません。QT_QPA_PLATFORMで指定されたプラットフォーム「%1」は存在しません</translation>
    </message>
</context>
</TS>
