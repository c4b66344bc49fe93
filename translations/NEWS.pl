Nowości z NEWS po polsku: te same wpisy, te same punkty w tej samej kolejności.

Next release
  - Mówi po francusku, hiszpańsku, włosku, portugalsku (w odmianie
    brazylijskiej), niderlandzku, polsku, rosyjsku i japońsku, a nie tylko po
    niemiecku, w każdym języku tak, jak piszą rodzimi użytkownicy, z pełną
    stroną podręcznika w każdym z nich.
  - Trener obok stołu: Opcje > Trener albo klawisz H otwiera okno, które
    śledzi grę, rysuje szanse każdego wyniku końcowego i ocenia każdą decyzję
    względem najlepszej, z podsumowaniem każdej rundy.
  - Wczytuje zapisy gier, które edytory Windows zapisały w UTF-16, oraz pliki
    kończące się znacznikiem końca DOS lub bajtami NUL; plik o mieszanych
    końcach wierszy zostaje odrzucony z komunikatem, który je wymienia.
  - Zapisuje na pendrive’ach z FAT, informuje, gdy limit rozmiaru pliku
    uniemożliwia zapis, i nigdy nie bierze pliku, którego przed chwilą
    odmówiła wczytać, za cel następnego zapisu; nazwy z „?” lub „*” wybrane
    z listy plików dają się wczytać i zapisać.
  - Czytniki ekranu, takie jak Orca, słyszą kości, sumę, czyja jest kolej,
    fokus na stole i wiersze tablicy wyników; menu są nazywane, gdy klawisze
    przechodzą między nimi, pola tekstowe są odczytywane w całości, temat
    pomocy Klawisze wymienia każdy klawisz, a każdy ruch jest opisany o połowę
    krócej.
  - Działa natywnie w Wayland; okna dialogowe i okna pozostają związane ze
    stołem.
  - Kości, wskaźnik przeciągania, linia paska menu i okna komunikatów są
    rysowane w całości i równo przy skalach pośrednich, takich jak 125 i 150%.
  - Wczytuje i zapisuje pliki, których nazwy nie są w UTF-8, nazwy do
    255 bajtów i nazwy starych zapisów gier w Windows-1252.
  - Menu otwierają się po pierwszym kliknięciu; Zakończ zamyka grę w ciągu
    sekundy, nawet gdy serwer dźwięku się zawiesi.
  - Ikony w rozmiarach 16, 22 i 24 pikseli oraz ikona symboliczna.
  - Pakiet jest taki sam bez względu na to, kto go buduje i przy jakiej
    umask, a instalację w prefiksie można cofnąć celem uninstall.

1.2002.109, 2026-12-20
  - Pierwsze wydanie na pulpity Linuksa: gra w kości z dziewięcioma klapkami
    dla jednego do czterech graczy, z których każdego może prowadzić komputer.
  - Tablica wyników z rundami, sumami, średnimi i Ravolo każdego gracza.
  - Gry zapisywane i wczytywane jako zwykłe pliki tekstowe.
  - Toczące się kości i dźwięk przy każdym ruchu, przez serwer dźwięku
    pulpitu, z własnymi dźwiękami gracza zamiast wbudowanych.
  - Gra samą myszą albo samą klawiaturą, po angielsku lub po niemiecku.
  - Pakiet Debiana ze stroną podręcznika, wpisem pulpitu i wpisem dla
    centrów oprogramowania.
