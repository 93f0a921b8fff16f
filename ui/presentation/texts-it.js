// Italian.
export const IT = {
  btn_edit: '✏️ Modifica menu',
  btn_done: '✅ Fatto',
  btn_new_card: '➕ Nuova scheda',
  btn_new_note: '📝 Nuova nota',
  btn_help: '❓ Aiuto',
  search_ph: '🔍 Cerca…  (Ctrl+F)',
  search_none: '🔍 Nessun risultato per “{q}” – altrimenti Invio avvia il primo risultato',
  edit_bar:
    '✏️ Modalità modifica attiva – clicca su 🖊️ per modificare gli strumenti, su 🗑️ per eliminarli, trascina gli strumenti per riordinarli oppure trascina intere schede dalla maniglia ⠿ per cambiarne l’ordine',

  empty_title: 'Benvenuto a bordo!',
  empty_text:
    'Il tuo mazzo è vuoto. Crea la tua prima scheda, importa la configurazione di un collega oppure aggiungi una nota.',
  empty_first: '➕ Crea la prima scheda',
  empty_import: '📥 Importa configurazione',
  add_tool: '➕ Aggiungi strumento',
  add_card_ph: '➕ Crea nuova scheda',
  unnamed: 'Senza nome',
  title_edit_card: 'Rinomina scheda',
  title_del_card: 'Elimina scheda',
  title_drag_card: 'Sposta scheda',
  title_edit: 'Modifica',
  title_delete: 'Elimina',
  title_share_card: 'Esporta la scheda come file – per condividerla con i colleghi',
  no_path_suffix: ' – percorso non impostato',
  dead_tip: '⚠️ Destinazione non trovata – controlla il percorso (spostato, rinominato o unità non collegata?)',

  tm_add_title: '➕ Aggiungi strumento',
  tm_add_sub: 'Aggiungi un nuovo strumento a questa scheda',
  tm_edit_title: '🖊️ Modifica strumento',
  tm_edit_sub: 'Modifica i dati di questo strumento',
  label_emoji: 'Icona emoji',
  emoji_ph: 'Digita un’emoji o scegline una qui sotto',
  emoji_hint: '👆 Clicca su un’emoji o digitane una tu',
  label_name: 'Nome',
  name_ph: 'es. La mia cartella Wrike',
  label_target: 'Link, percorso dell’app, file o cartella',
  target_ph: 'https://…   oppure   C:\\Cartella\\File   oppure   \\\\Server\\Condivisione',
  target_hint:
    '🌐 Link web (https://)&nbsp;·&nbsp;💻 Programma (.exe)&nbsp;·&nbsp;📂 File, cartella o unità di rete (C:\\… o \\\\Server\\…)',
  btn_cancel: 'Annulla',
  btn_save: '💾 Salva',

  cm_add_title: '➕ Crea nuova scheda',
  cm_edit_title: '🖊️ Modifica scheda',
  cm_sub: 'Crea un nuovo gruppo per i tuoi strumenti',
  label_card_name: 'Nome della scheda',
  card_name_ph: 'es. I miei strumenti',
  label_card_color: 'Colore della scheda <span class="label-dim">(bordo colorato in cima alla scheda)</span>',
  btn_create: '💾 Crea',
  color_none: 'Nessuno',
  color_teal: 'Turchese',
  color_blue: 'Blu',
  color_violet: 'Viola',
  color_green: 'Verde',
  color_yellow: 'Giallo',
  color_red: 'Rosso',
  color_pink: 'Rosa',
  color_gray: 'Grigio',

  more_sym: '▾ Mostra più simboli',
  less_sym: '▴ Mostra meno simboli',
  none_sym_title: 'Nessun simbolo — scheda/strumento volutamente senza emoji',

  alert_name: 'Inserisci un nome!',
  alert_cardname: 'Inserisci un nome per la scheda!',
  confirm_del_tool: 'Eliminare davvero questo strumento?',
  confirm_del_card: 'Eliminare davvero la scheda e tutti i suoi strumenti?',
  confirm_reset:
    'Eliminare davvero tutte le schede e gli strumenti?\n\nDopo ripartirai da un mazzo vuoto.\nLe tue note restano intatte.',
  confirm_note: 'Chiudere davvero questa nota? Il contenuto andrà perso!',
  confirm_replace:
    '♻️ Sovrascrivere davvero TUTTE le schede e gli strumenti?\n\nLe tue note restano intatte – si sostituiscono solo le schede e gli strumenti.',
  save_fail_pre: '⚠️ Impossibile salvare le tue modifiche!\n\nErrore: ',
  save_fail_post: '\n\nRiavvia Ankerpad. Questo avviso compare una sola volta per sessione.',
  load_fail:
    'Impossibile caricare le impostazioni salvate ({e}). Per non sovrascriverle, in questa sessione non verrà salvato nulla.',
  err_start: '❌ Avvio non riuscito.',
  err_open: '❌ Apertura non riuscita.',
  err_no_path: '❌ Per questo strumento non è impostato alcun percorso.',
  err_copy: '❌ Copia non riuscita.',
  err_export: '❌ Esportazione non riuscita: ',
  err_prefix: '❌ Errore: ',

  exp_title: '📤 Esporta impostazioni',
  exp_sub: 'Salva le tue schede e i tuoi strumenti come file JSON – ideale per condividerli con i colleghi',
  exp_notes: '📝 Esporta anche le note',
  exp_notes_hint:
    '⚠️ Le note possono contenere informazioni private – se condividi il file con altri, meglio lasciare l’opzione DISATTIVATA.',
  exp_save: '💾 Salva file',
  exp_overview: '📋 Riepilogo esportazione:',
  exp_cards: 'schede',
  exp_tools: 'strumenti',
  exp_notes_in: 'note (incluse)',
  exp_notes_out: 'note NON esportate',

  imp_title: '📥 Importa impostazioni',
  imp_sub: 'Carica il file JSON di un collega o un tuo backup',
  imp_file: 'Scegli il file JSON',
  imp_mode: 'Cosa deve succedere ai tuoi dati attuali?',
  imp_merge: '<b>🔗 Unisci</b> – le schede importate si aggiungono a quelle esistenti (le tue restano intatte)',
  imp_replace:
    '<b>♻️ Sostituisci</b> – le tue schede e i tuoi strumenti attuali vengono sovrascritti del tutto (le note restano!)',
  imp_notes: '📝 Importa anche le note dal file',
  imp_notes_hint: 'Il file contiene note. Predefinito: DISATTIVATO – per non mescolarle con le tue note esistenti.',
  imp_btn: '📥 Importa',
  imp_read: '✅ File letto:',
  imp_exported: 'Esportato il: ',
  imp_ok: '✅ Importazione riuscita!',
  err_json: '❌ Il file non è un JSON valido.',
  err_nocards: 'Il file non contiene un array "cards" – è davvero un’esportazione di Ankerpad?',
  err_cardformat: 'Una scheda ha un formato non valido.',
  err_notesarr: 'Il campo "notes" è presente, ma non è un array.',
  err_fileread: '❌ Impossibile leggere il file.',
  err_notobj: 'Il file non è un oggetto JSON valido.',
  word_notes: 'note',

  note_title: '📝 Nota',
  check_title: '☑️ Checklist',
  note_ph: 'Scrivi qui…',
  check_add_ph: '＋ Aggiungi voce (Invio)',
  item_del: 'Elimina voce',
  copy_title: 'Copia testo',
  close_title: 'Chiudi nota',
  pin_on: '📌 Fissata – clicca per staccarla (poi la nota scorre con la pagina)',
  pin_off: '📍 Non fissata – clicca per fissarla (resta ferma durante lo scorrimento)',
  to_check: 'Trasforma in checklist',
  to_text: 'Ritrasforma in nota di testo',
  note_rename_tip: 'Doppio clic per rinominare',
  note_rename_btn: 'Rinomina nota',
  note_name_ph: 'Nome della nota…',
  board_grip: '📌 ⇕ Bacheca',
  board_title:
    'Bacheca: trascinala verso il basso per fare spazio alle note — le note posate qui si spostano insieme alla bacheca. Un doppio clic la richiude',

  cl_title: '🆕 Registro delle modifiche',
  cl_sub: 'Cronologia delle versioni – cosa è cambiato in Ankerpad',
  cl_ok: '✅ Capito',
  badge_title: 'Registro delle modifiche – cosa c’è di nuovo?',
  theme_title: 'Attiva/disattiva la modalità notte',
  lang_title: 'Lingua',
  tagline: '⚓ Harbour Edition · creato da Tallwick Werkstatt. Divertiti a mettere ordine nel caos.',
  footer_help: '❓ Come funziona Ankerpad?',
  btn_settings: '⚙️ Impostazioni',
  title_open_all: 'Apri tutti gli strumenti di questa scheda',
  confirm_open_all:
    'Aprire tutti i {n} strumenti della scheda «{card}»?\n\n💻 Programmi: {programs}\n📂 Percorsi: {paths}\n🔗 Link: {links}',
  open_all_progress: 'Apertura di «{card}»: {done} di {n}',
  open_all_stop: '⏹ Ferma',
  title_open_all_stop: 'Interrompi l’apertura (Esc)',
  set_title: '⚙️ Impostazioni',
  set_sub: 'Richiama Ankerpad da qualsiasi punto e avvialo con la sessione',
  set_hotkey: '⌨️ Scorciatoia da tastiera globale',
  set_hotkey_ph: 'Premi una combinazione di tasti…',
  set_hotkey_off: 'Disattiva',
  set_hotkey_hint:
    'Fai clic nel campo e premi la nuova combinazione (ad es. Ctrl+Alt+Spazio). Porta Ankerpad in primo piano con il campo di ricerca pronto – oppure lo nasconde se è già davanti.',
  set_hk_active: '✅ Attiva',
  set_hk_off: 'Disattivata – nessuna scorciatoia globale',
  set_hk_taken: '⚠️ Questa combinazione è già usata da un altro programma. Scegline un’altra.',
  set_hk_invalid:
    '⚠️ Così non si può usare: aggiungi Ctrl, Alt o il tasto Windows (solo F1–F24 funzionano anche da soli).',
  set_hk_unsupported: '⚠️ Questo ambiente desktop non offre scorciatoie globali: ',
  set_hk_failed: '⚠️ Il sistema ha rifiutato la scorciatoia: ',
  set_autostart: '🚀 Avvia con la sessione',
  set_autostart_hint:
    'Ankerpad si avvia all’accesso e resta in attesa nell’area di notifica, senza mostrare la finestra.',
  set_as_failed: '⚠️ Impossibile modificare l’avvio con la sessione: ',
  set_as_unknown: '⚠️ Impossibile stabilire se Ankerpad si avvia con la sessione: ',
  set_no_host: 'Disponibile solo nel programma Ankerpad.',
  set_close: '✅ Fatto',
  imp_file_hint: 'Si possono importare anche i segnalibri del browser, esportati come file HTML.',
  bm_read: '✅ Segnalibri letti:',
  word_links: 'link',
  bm_left_out: '{n} voci escluse:',
  bm_skip_script: 'indirizzi di script (javascript:)',
  bm_skip_data: 'indirizzi di dati (data:)',
  bm_skip_place: 'ricerche del browser (place:)',
  bm_skip_other: 'altri indirizzi (non una pagina web)',
  err_no_bookmarks: '❌ Il file non è né un file di Ankerpad né un file di segnalibri di un browser.',
  drop_title: '📥 Aggiungi strumenti',
  drop_sub: 'Questi {n} strumenti andranno alla fine della scheda «{card}»:',
  drop_add_all: '➕ Aggiungi tutti',
  drop_skipped_head: 'Esclusi:',
  drop_nothing: 'Da questo non si può creare alcuno strumento – non è stato aggiunto nulla.',
  drop_too_many: 'Troppi elementi in una volta ({n}). Rilasciane al massimo {max} alla volta.',
  drop_failed: '❌ Non è stato possibile controllare i file rilasciati: ',
  drop_skip_script: 'indirizzo che eseguirebbe uno script (javascript:, data:)',
  drop_skip_notAddress: 'testo senza link né file',
  drop_skip_vanished: 'il file non esiste più',
  drop_skip_badEntry: 'collegamento senza nulla da avviare',
  drop_skip_noPath: 'posizione del file sconosciuta',
  move_tool_pos: '{name}: posizione {pos} di {count} in «{card}»',
  move_card_pos: 'Scheda {name}: posizione {pos} di {count}',
  move_edge: 'Non si può andare oltre.',

  help: {
    title: '❓ Come funziona Ankerpad?',
    subtitle: 'Il tuo launcher personale di strumenti – spiegato in breve',
    sections: [
      {
        heading: '🖱️ Aprire gli strumenti',
        steps: [
          {
            badge: '🖱️',
            lead: 'Clicca su uno strumento',
            text: '– i link web si aprono nel browser, i programmi si avviano subito, file e cartelle si aprono con il relativo programma di Windows.',
          },
        ],
      },
      {
        heading: '🆕 Novità della versione 1.1',
        steps: [
          {
            badge: '🔍',
            lead: 'Ricerca rapida',
            text: '– Ctrl+F ti porta nel campo di ricerca. Inizia a digitare: Invio avvia il primo risultato, Esc azzera la ricerca.',
          },
          {
            badge: '⚠️',
            lead: 'Link interrotti',
            text: '– programmi, file e cartelle che non si trovano più sono segnati in rosso. Passaci sopra con il mouse per vedere un suggerimento.',
          },
          {
            badge: '🎨',
            lead: 'Colori delle schede',
            text: '– nella finestra della scheda puoi dare a ogni scheda un colore d’accento, che risalta sul suo bordo superiore.',
          },
          {
            badge: '☑️',
            lead: 'Checklist',
            text: '– con ☑️ nell’intestazione di una nota la trasformi in una checklist da spuntare, con 📝 torna a essere una nota di testo.',
          },
          {
            badge: '📌',
            lead: 'Bacheca',
            text: '– trascina verso il basso la barra “📌 ⇕ Bacheca” sotto le schede per fare spazio alle note. Le note posate lì si spostano con la bacheca quando il mazzo cresce; un doppio clic sulla barra la richiude.',
          },
        ],
      },
      {
        heading: '🆕 Novità della versione 1.3',
        steps: [
          {
            badge: '🏷️',
            lead: 'Dare un nome alle note',
            text: '– clicca su 🖊️ nell’intestazione della nota o fai doppio clic sul titolo. Un nome vuoto ripristina il titolo predefinito.',
          },
          {
            badge: '📤',
            lead: 'Condividere singole schede',
            text: '– in modalità modifica, 📤 su una scheda salva proprio quella scheda come file. Il tuo collega la importa con “Unisci” – le sue schede restano intatte.',
          },
        ],
      },
      {
        heading: '✏️ Modalità modifica',
        steps: [
          {
            badge: '1',
            text: 'Clicca in alto su “✏️ Modifica menu” per attivare la modalità modifica.',
          },
          {
            badge: '2',
            text: 'Con 🖊️ modifichi uno strumento: simbolo, nome e destinazione.',
          },
          {
            badge: '3',
            text: 'Con 🗑️ elimini uno strumento o un’intera scheda – prima ti viene chiesta conferma.',
          },
          {
            badge: '4',
            text: 'Trascina gli strumenti in un altro punto, anche in un’altra scheda. Le schede intere le sposti dalla maniglia ⠿.',
          },
          { badge: '5', text: 'Con “✅ Fatto” esci dalla modalità modifica.' },
        ],
      },
      {
        heading: '➕ Aggiungere strumenti e schede',
        steps: [
          {
            badge: '1',
            text: 'In modalità modifica, sotto ogni scheda trovi il pulsante “➕ Aggiungi strumento”.',
          },
          {
            badge: '2',
            text: 'Le nuove schede le crei in alto con “➕ Nuova scheda” oppure, in modalità modifica, con il riquadro tratteggiato dopo l’ultima scheda.',
          },
          {
            badge: '3',
            text: 'Scegli un simbolo tra i preferiti o nell’elenco completo (“▾ Mostra più simboli”), digitane uno tu – oppure scegli ∅ per non averne nessuno.',
          },
        ],
      },
      {
        heading: '🌐 Link web · 💻 Programma · 📂 File & cartella',
        tips: [
          {
            icon: '🌐',
            lead: 'Link web',
            text: '– inizia con https:// e si apre nel tuo browser.',
          },
          {
            icon: '💻',
            lead: 'Programma',
            text: '– il percorso completo del file .exe, es. C:\\Programmi\\…\\app.exe',
          },
          {
            icon: '📂',
            lead: 'File & cartella',
            text: '– file, cartelle e unità di rete si aprono con il relativo programma di Windows, es. C:\\Progetti\\Piano.pdf, C:\\Progetti oppure \\\\Server\\Condivisione',
          },
          {
            icon: '🟨',
            lead: 'Sfondo giallo?',
            text: '– A questo programma manca ancora il percorso. Un clic apre la finestra dello strumento, dove puoi inserirlo.',
          },
        ],
      },
      {
        heading: '⚓ Accesso rapido dall’area di notifica',
        tips: [
          {
            icon: '⚓',
            text: 'L’icona dell’ancora nell’area di notifica della barra delle applicazioni: un clic destro mostra tutte le schede e gli strumenti, pronti da avviare.',
          },
          {
            icon: '🖱️',
            text: 'Un clic sinistro sull’ancora riporta in primo piano la finestra.',
          },
          {
            icon: '❌',
            text: 'Hai chiuso la finestra? Ankerpad continua a funzionare nell’area di notifica. Per chiuderlo del tutto, usa “❌ Chiudi Ankerpad” nel menu dell’ancora.',
          },
        ],
      },
      {
        heading: '💡 Suggerimenti',
        tips: [
          {
            icon: '💾',
            text: 'Tutte le modifiche vengono salvate automaticamente – non ti serve nessun pulsante Salva.',
          },
          {
            icon: '✉️',
            text: 'Domande o idee? Scrivici a hallo@tallwick.example',
          },
        ],
      },
      {
        heading: '📤 Condividere le impostazioni o farne un backup',
        tips: [
          {
            icon: '💡',
            text: 'Esporta le tue schede come file – come backup o per condividerle con i colleghi. Durante l’importazione scegli se le schede si aggiungono alle tue o le sostituiscono.',
          },
        ],
        actions: [
          { action: 'export', label: '📤 Esporta' },
          { action: 'import', label: '📥 Importa' },
        ],
      },
      {
        heading: '🗑️ Svuota mazzo',
        tips: [
          {
            icon: '⚠️',
            warn: true,
            text: 'Elimina tutte le schede e gli strumenti – le tue note restano intatte. Per sicurezza, esporta prima un backup!',
          },
        ],
        actions: [{ action: 'reset', label: '🗑️ Svuota mazzo' }],
      },
    ],
    close: '✅ Capito – si parte!',
  },
};
