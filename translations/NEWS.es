Las novedades de NEWS en español: las mismas entradas, los mismos puntos en el mismo orden.

Next release
  - Habla francés, español, italiano, portugués de Brasil, neerlandés, polaco,
    ruso y japonés además de alemán, cada uno como lo escriben sus hablantes
    nativos, con la página de manual completa en cada idioma.
  - Un entrenador junto a la mesa: Opciones > Entrenador, o la tecla H, abre
    una ventana que sigue la partida, dibuja la probabilidad de cada
    puntuación final y califica cada decisión frente a la mejor, con un
    repaso de cada ronda.
  - Lee partidas guardadas que los editores de Windows escribieron en UTF-16
    y archivos que terminan con una marca de fin de DOS o con bytes NUL; un
    archivo con finales de línea mezclados se rechaza con un mensaje que los
    indica.
  - Guarda en memorias USB con FAT, avisa cuando un límite de tamaño de
    archivo impide guardar y nunca toma como destino del siguiente guardado
    un archivo que acaba de negarse a cargar; los nombres con «?» o «*»
    elegidos en la lista de archivos se cargan y se guardan.
  - Los lectores de pantalla como Orca anuncian los dados, la suma, a quién le
    toca, el foco de la mesa y las líneas del marcador; los menús se nombran
    al pasar de uno a otro con las teclas, los cuadros de texto se leen
    enteros, un tema de ayuda Teclas enumera todas las teclas y cada jugada se
    cuenta con la mitad de palabras.
  - Funciona de forma nativa en Wayland; los cuadros de diálogo y las ventanas
    siguen unidos a la mesa.
  - Los dados, el puntero al arrastrar, la línea de la barra de menús y los
    cuadros de mensaje se dibujan enteros y parejos con escalas intermedias,
    como 125 y 150 %.
  - Carga y guarda archivos cuyos nombres no están en UTF-8, nombres de hasta
    255 bytes y los nombres en Windows-1252 de partidas guardadas antiguas.
  - Los menús se abren al primer clic; Salir cierra el juego en menos de un
    segundo aunque el servidor de sonido se cuelgue.
  - Iconos de 16, 22 y 24 píxeles y uno simbólico.
  - El paquete sale igual lo construya quien lo construya y con cualquier
    umask, y una instalación en un prefijo se deshace con el objetivo
    uninstall.

1.2002.109, 2026-12-20
  - Primera versión para escritorios Linux: el juego de dados de nueve tapas
    para uno a cuatro jugadores, cualquiera de ellos en manos del ordenador.
  - Un marcador con rondas, totales, promedios y Ravolos de cada jugador.
  - Partidas que se guardan y se cargan como archivos de texto sencillos.
  - Dados que ruedan y un sonido para cada jugada, a través del servidor de
    sonido del escritorio, con los sonidos propios del jugador en lugar de los
    incluidos.
  - Se juega solo con el ratón o solo con el teclado, en inglés o en alemán.
  - Un paquete de Debian con página de manual, entrada de escritorio y ficha
    para los centros de software.
