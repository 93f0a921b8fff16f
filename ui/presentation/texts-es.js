// Spanish.
export const ES = {
  btn_edit: '✏️ Editar menú',
  btn_done: '✅ Listo',
  btn_new_card: '➕ Nueva tarjeta',
  btn_new_note: '📝 Nueva nota',
  btn_help: '❓ Ayuda',
  search_ph: '🔍 Buscar…  (Ctrl+F)',
  search_none: '🔍 Sin resultados para “{q}” – si los hay, Enter abre el primero',
  edit_bar:
    '✏️ Modo de edición activo – haz clic en 🖊️ para editar herramientas, en 🗑️ para eliminarlas, arrastra herramientas para reordenarlas o arrastra tarjetas enteras por el asa ⠿ para cambiar su orden',

  empty_title: '¡Bienvenido a bordo!',
  empty_text: 'Tu mazo está vacío. Crea tu primera tarjeta, importa la configuración de un compañero o añade una nota.',
  empty_first: '➕ Crear primera tarjeta',
  empty_import: '📥 Importar configuración',
  add_tool: '➕ Añadir herramienta',
  add_card_ph: '➕ Crear nueva tarjeta',
  unnamed: 'Sin nombre',
  title_edit_card: 'Cambiar nombre de la tarjeta',
  title_del_card: 'Eliminar tarjeta',
  title_drag_card: 'Mover tarjeta',
  title_edit: 'Editar',
  title_delete: 'Eliminar',
  title_share_card: 'Exportar tarjeta como archivo – para compartirla con compañeros',
  no_path_suffix: ' – ruta no definida',
  dead_tip:
    '⚠️ Destino no encontrado – comprueba la ruta (¿se ha movido, ha cambiado de nombre o la unidad no está conectada?)',

  tm_add_title: '➕ Añadir herramienta',
  tm_add_sub: 'Añade una nueva herramienta a esta tarjeta',
  tm_edit_title: '🖊️ Editar herramienta',
  tm_edit_sub: 'Cambia los datos de esta herramienta',
  label_emoji: 'Icono emoji',
  emoji_ph: 'Escribe un emoji o elige uno abajo',
  emoji_hint: '👆 Haz clic en un emoji o escribe uno directamente',
  label_name: 'Nombre',
  name_ph: 'p. ej. Mi carpeta de Wrike',
  label_target: 'Enlace, ruta a la aplicación, archivo o carpeta',
  target_ph: 'https://…   o   C:\\Carpeta\\Archivo   o   \\\\Servidor\\Compartido',
  target_hint:
    '🌐 Enlace web (https://)&nbsp;·&nbsp;💻 Programa (.exe)&nbsp;·&nbsp;📂 Archivo, carpeta o unidad de red (C:\\… o \\\\Servidor\\…)',
  btn_cancel: 'Cancelar',
  btn_save: '💾 Guardar',

  cm_add_title: '➕ Crear nueva tarjeta',
  cm_edit_title: '🖊️ Editar tarjeta',
  cm_sub: 'Crea un nuevo grupo para tus herramientas',
  label_card_name: 'Nombre de la tarjeta',
  card_name_ph: 'p. ej. Mis herramientas',
  label_card_color: 'Color de la tarjeta <span class="label-dim">(acento en la parte superior)</span>',
  btn_create: '💾 Crear',
  color_none: 'Ninguno',
  color_teal: 'Turquesa',
  color_blue: 'Azul',
  color_violet: 'Violeta',
  color_green: 'Verde',
  color_yellow: 'Amarillo',
  color_red: 'Rojo',
  color_pink: 'Rosa',
  color_gray: 'Gris',

  more_sym: '▾ Mostrar más símbolos',
  less_sym: '▴ Mostrar menos símbolos',
  none_sym_title: 'Sin símbolo — tarjeta/herramienta sin emoji a propósito',

  alert_name: '¡Por favor, introduce un nombre!',
  alert_cardname: '¡Por favor, introduce un nombre para la tarjeta!',
  confirm_del_tool: '¿Eliminar esta herramienta?',
  confirm_del_card: '¿Eliminar esta tarjeta y todas sus herramientas?',
  confirm_reset:
    '¿Eliminar todas las tarjetas y herramientas?\n\nDespués empezarás con un mazo vacío.\nTus notas se conservan.',
  confirm_note: '¿Cerrar esta nota? ¡Su contenido se perderá!',
  confirm_replace:
    '♻️ ¿Sobrescribir TODAS las tarjetas y herramientas?\n\nTus notas se conservan – solo se reemplazan las tarjetas/herramientas.',
  save_fail_pre: '⚠️ ¡No se han podido guardar tus cambios!\n\nError: ',
  save_fail_post: '\n\nPor favor, reinicia Ankerpad. Este aviso solo aparece una vez por sesión.',
  load_fail:
    'No se ha podido cargar la configuración guardada ({e}). Para no sobrescribirla, en esta sesión no se guardará nada.',
  err_start: '❌ Error al iniciar.',
  err_open: '❌ Error al abrir.',
  err_no_path: '❌ Esta herramienta no tiene ninguna ruta definida.',
  err_copy: '❌ Error al copiar.',
  err_export: '❌ Error al exportar: ',
  err_prefix: '❌ Error: ',

  exp_title: '📤 Exportar configuración',
  exp_sub: 'Guarda tus tarjetas y herramientas como archivo JSON – ideal para compartirlas con compañeros',
  exp_notes: '📝 Exportar también las notas',
  exp_notes_hint:
    '⚠️ Las notas pueden tener contenido privado – si vas a compartir el archivo, mejor deja la opción DESACTIVADA.',
  exp_save: '💾 Guardar archivo',
  exp_overview: '📋 Resumen de la exportación:',
  exp_cards: 'tarjetas',
  exp_tools: 'herramientas',
  exp_notes_in: 'notas (incluidas)',
  exp_notes_out: 'Notas NO exportadas',

  imp_title: '📥 Importar configuración',
  imp_sub: 'Carga el archivo JSON de un compañero o tu propia copia de seguridad',
  imp_file: 'Elegir archivo JSON',
  imp_mode: '¿Qué debe pasar con tus datos actuales?',
  imp_merge: '<b>🔗 Combinar</b> – las tarjetas importadas se añaden a las tuyas (las tuyas se conservan)',
  imp_replace:
    '<b>♻️ Reemplazar</b> – tus tarjetas/herramientas actuales se sobrescriben por completo (¡las notas se conservan!)',
  imp_notes: '📝 Importar también las notas del archivo',
  imp_notes_hint: 'El archivo contiene notas. Por defecto: DESACTIVADO – para no mezclarlas con tus notas actuales.',
  imp_btn: '📥 Importar',
  imp_read: '✅ Archivo leído:',
  imp_exported: 'Exportado el: ',
  imp_ok: '✅ ¡Importación correcta!',
  err_json: '❌ El archivo no es un JSON válido.',
  err_nocards: 'El archivo no contiene ningún array "cards" – ¿seguro que es una exportación de Ankerpad?',
  err_cardformat: 'Una tarjeta tiene un formato no válido.',
  err_notesarr: 'El campo "notes" existe, pero no es un array.',
  err_fileread: '❌ No se ha podido leer el archivo.',
  err_notobj: 'El archivo no es un objeto JSON válido.',
  word_notes: 'notas',

  note_title: '📝 Nota',
  check_title: '☑️ Checklist',
  note_ph: 'Escribe aquí…',
  check_add_ph: '＋ Añadir elemento (Enter)',
  item_del: 'Eliminar elemento',
  copy_title: 'Copiar texto',
  close_title: 'Cerrar nota',
  pin_on: '📌 Fijada – haz clic para soltarla (la nota se desplazará con la página)',
  pin_off: '📍 No fijada – haz clic para fijarla (se queda en su sitio al desplazarte)',
  to_check: 'Convertir en checklist',
  to_text: 'Volver a convertir en nota de texto',
  note_rename_tip: 'Doble clic para cambiar el nombre',
  note_rename_btn: 'Cambiar nombre de la nota',
  note_name_ph: 'Nombre de la nota…',
  board_grip: '📌 ⇕ Tablón',
  board_title:
    'Tablón: arrástralo hacia abajo para hacer sitio a las notas — las notas colocadas en él se mueven con el tablón. Doble clic para volver a plegarlo',

  cl_title: '🆕 Registro de cambios',
  cl_sub: 'Historial de versiones – qué ha cambiado en Ankerpad',
  cl_ok: '✅ Entendido',
  badge_title: 'Registro de cambios – ¿qué hay de nuevo?',
  theme_title: 'Activar o desactivar el modo nocturno',
  lang_title: 'Idioma',
  tagline: '⚓ Harbour Edition · creado por Tallwick Werkstatt. Disfruta poniendo orden en el caos.',
  footer_help: '❓ ¿Cómo funciona Ankerpad?',
  btn_settings: '⚙️ Ajustes',
  title_open_all: 'Abrir todas las herramientas de esta tarjeta',
  confirm_open_all: '¿Abrir de verdad las {n} herramientas de esta tarjeta?',
  set_title: '⚙️ Ajustes',
  set_sub: 'Llama a Ankerpad desde cualquier sitio e inícialo con la sesión',
  set_hotkey: '⌨️ Atajo de teclado global',
  set_hotkey_ph: 'Pulsa una combinación de teclas…',
  set_hotkey_off: 'Desactivar',
  set_hotkey_hint:
    'Haz clic en el campo y pulsa la nueva combinación (p. ej. Ctrl+Alt+Espacio). Trae Ankerpad al frente con el buscador listo, o lo oculta si ya está delante.',
  set_hk_active: '✅ Activo',
  set_hk_off: 'Desactivado: sin atajo global',
  set_hk_taken: '⚠️ Otro programa ya usa esta combinación. Elige otra, por favor.',
  set_hk_invalid:
    '⚠️ Así no se puede usar: añade Ctrl, Alt o la tecla Windows (solo F1 a F24 funcionan también solas).',
  set_hk_unsupported: '⚠️ Este entorno de escritorio no ofrece atajos globales: ',
  set_hk_failed: '⚠️ El sistema rechazó el atajo: ',
  set_autostart: '🚀 Iniciar con la sesión',
  set_autostart_hint: 'Ankerpad se inicia al iniciar sesión y espera en la bandeja sin mostrar su ventana.',
  set_as_failed: '⚠️ No se pudo cambiar el inicio con la sesión: ',
  set_as_unknown: '⚠️ No se puede saber si Ankerpad se inicia con la sesión: ',
  set_no_host: 'Solo disponible en el programa Ankerpad.',
  set_close: '✅ Listo',
  help: {
    title: '❓ ¿Cómo funciona Ankerpad?',
    subtitle: 'Tu lanzador personal de herramientas – explicado en un momento',
    sections: [
      {
        heading: '🖱️ Abrir herramientas',
        steps: [
          {
            badge: '🖱️',
            lead: 'Haz clic en una herramienta',
            text: '– los enlaces web se abren en el navegador, los programas se inician directamente y los archivos y carpetas se abren con su programa de Windows.',
          },
        ],
      },
      {
        heading: '🆕 Novedades de la versión 1.1',
        steps: [
          {
            badge: '🔍',
            lead: 'Búsqueda rápida',
            text: '– Ctrl+F te lleva al campo de búsqueda. Empieza a escribir: Enter abre el primer resultado y Esc vacía la búsqueda.',
          },
          {
            badge: '⚠️',
            lead: 'Enlaces rotos',
            text: '– los programas, archivos y carpetas que ya no se encuentran se marcan en rojo. Pasa el ratón por encima para ver un aviso.',
          },
          {
            badge: '🎨',
            lead: 'Colores de tarjeta',
            text: '– en el diálogo de la tarjeta puedes dar a cada tarjeta un color de acento, que brilla en su parte superior.',
          },
          {
            badge: '☑️',
            lead: 'Checklists',
            text: '– con ☑️ en la cabecera de una nota, esta se convierte en una checklist para ir marcando; con 📝 vuelve a ser una nota de texto.',
          },
          {
            badge: '📌',
            lead: 'Tablón',
            text: '– arrastra hacia abajo la barra “📌 ⇕ Tablón” que hay bajo las tarjetas y tendrás sitio para las notas. Las notas que dejes ahí se mueven con él cuando el mazo crece; un doble clic en la barra vuelve a plegar el tablón.',
          },
        ],
      },
      {
        heading: '🆕 Novedades de la versión 1.3',
        steps: [
          {
            badge: '🏷️',
            lead: 'Poner nombre a las notas',
            text: '– haz clic en 🖊️ en la cabecera de la nota o doble clic en su título. Un nombre vacío recupera el título predeterminado.',
          },
          {
            badge: '📤',
            lead: 'Compartir tarjetas sueltas',
            text: '– en el modo de edición, 📤 en una tarjeta guarda justo esa tarjeta como archivo. Tu compañero la importa con “Combinar” – sus propias tarjetas se conservan.',
          },
        ],
      },
      {
        heading: '✏️ Modo de edición',
        steps: [
          {
            badge: '1',
            text: 'Haz clic arriba en “✏️ Editar menú” para activar el modo de edición.',
          },
          {
            badge: '2',
            text: 'Con 🖊️ editas una herramienta: símbolo, nombre y destino.',
          },
          {
            badge: '3',
            text: 'Con 🗑️ eliminas una herramienta o una tarjeta entera – antes se te pide confirmación.',
          },
          {
            badge: '4',
            text: 'Arrastra las herramientas a otro sitio, también a otra tarjeta. Para mover una tarjeta entera, usa su asa ⠿.',
          },
          { badge: '5', text: 'Con “✅ Listo” sales del modo de edición.' },
        ],
      },
      {
        heading: '➕ Añadir herramientas y tarjetas',
        steps: [
          {
            badge: '1',
            text: 'En el modo de edición, debajo de cada tarjeta está el botón “➕ Añadir herramienta”.',
          },
          {
            badge: '2',
            text: 'Las tarjetas nuevas se crean arriba con “➕ Nueva tarjeta” o, en el modo de edición, con el recuadro discontinuo que sigue a la última tarjeta.',
          },
          {
            badge: '3',
            text: 'Elige un símbolo de los favoritos o de la lista completa (“▾ Mostrar más símbolos”), escribe uno directamente – o elige ∅ para no usar ningún símbolo.',
          },
        ],
      },
      {
        heading: '🌐 Enlace web · 💻 Programa · 📂 Archivo y carpeta',
        tips: [
          {
            icon: '🌐',
            lead: 'Enlace web',
            text: '– empieza por https:// y se abre en tu navegador.',
          },
          {
            icon: '💻',
            lead: 'Programa',
            text: '– la ruta completa al .exe, p. ej. C:\\Archivos de programa\\…\\app.exe',
          },
          {
            icon: '📂',
            lead: 'Archivo y carpeta',
            text: '– los archivos, carpetas y unidades de red se abren con su programa de Windows, p. ej. C:\\Proyectos\\Plan.pdf, C:\\Proyectos o \\\\Servidor\\Compartido',
          },
          {
            icon: '🟨',
            lead: '¿Fondo amarillo?',
            text: '– A este programa aún le falta la ruta. Al hacer clic en él se abre el diálogo de la herramienta, donde puedes introducirla.',
          },
        ],
      },
      {
        heading: '⚓ Acceso rápido desde la bandeja del sistema',
        tips: [
          {
            icon: '⚓',
            text: 'El icono del ancla en el área de notificación de la barra de tareas: un clic derecho muestra todas las tarjetas y herramientas para abrirlas directamente.',
          },
          {
            icon: '🖱️',
            text: 'Un clic izquierdo en el ancla vuelve a mostrar la ventana.',
          },
          {
            icon: '❌',
            text: '¿Cierras la ventana? Ankerpad sigue funcionando en la bandeja. Para cerrarlo del todo, usa “❌ Salir de Ankerpad” en el menú de la bandeja.',
          },
        ],
      },
      {
        heading: '💡 Consejos',
        tips: [
          {
            icon: '💾',
            text: 'Todos los cambios se guardan automáticamente – no necesitas ningún botón de guardar.',
          },
          {
            icon: '✉️',
            text: '¿Preguntas o ideas? Escríbenos a hallo@tallwick.example',
          },
        ],
      },
      {
        heading: '📤 Compartir o respaldar tu configuración',
        tips: [
          {
            icon: '💡',
            text: 'Exporta tus tarjetas como archivo – como copia de seguridad o para compartirlas con compañeros. Al importar, eliges si las tarjetas se añaden a las tuyas o las reemplazan.',
          },
        ],
        actions: [
          { action: 'export', label: '📤 Exportar' },
          { action: 'import', label: '📥 Importar' },
        ],
      },
      {
        heading: '🗑️ Vaciar mazo',
        tips: [
          {
            icon: '⚠️',
            warn: true,
            text: 'Elimina todas las tarjetas y herramientas – tus notas se conservan. ¡Por si acaso, exporta antes una copia de seguridad!',
          },
        ],
        actions: [{ action: 'reset', label: '🗑️ Vaciar mazo' }],
      },
    ],
    close: '✅ Entendido – ¡vamos allá!',
  },
};
