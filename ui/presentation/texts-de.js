// German: the default language and the fallback for every other one.
// Rich texts (markup, trusted constants): target_hint, label_card_color,
// imp_merge, imp_replace. `help` is structured plain text (title, subtitle,
// sections of steps or tips, the button actions, the closing button) that a
// view builds into the help dialog; every language gives it the same shape.
export const DE = {
  btn_edit: '✏️ Menü bearbeiten',
  btn_done: '✅ Fertig',
  btn_new_card: '➕ Neue Karte',
  btn_new_note: '📝 Neue Notiz',
  btn_help: '❓ Hilfe',
  search_ph: '🔍 Suchen…  (Strg+F)',
  search_none: '🔍 Kein Treffer für „{q}“ – Enter startet sonst den ersten Treffer',
  edit_bar:
    '✏️ Bearbeitungsmodus aktiv – Klicke auf 🖊️ um Tools zu bearbeiten, auf 🗑️ um sie zu löschen, ziehe Tools um sie umzusortieren, oder ziehe ganze Karten am Griff ⠿ um die Reihenfolge zu ändern',

  empty_title: 'Willkommen an Bord!',
  empty_text:
    'Dein Deck ist leer. Lege deine erste Karte an, importiere ein Setup eines Kollegen oder erstelle eine Notiz.',
  empty_first: '➕ Erste Karte erstellen',
  empty_import: '📥 Setup importieren',
  add_tool: '➕ Tool hinzufügen',
  add_card_ph: '➕ Neue Karte erstellen',
  unnamed: 'Unbenannt',
  title_edit_card: 'Karte umbenennen',
  title_del_card: 'Karte löschen',
  title_drag_card: 'Karte verschieben',
  title_edit: 'Bearbeiten',
  title_delete: 'Löschen',
  title_share_card: 'Karte als Datei exportieren – zum Teilen mit Kollegen',
  no_path_suffix: ' – Pfad nicht gesetzt',
  dead_tip: '⚠️ Ziel nicht gefunden – Pfad prüfen (verschoben, umbenannt oder Laufwerk nicht verbunden?)',

  tm_add_title: '➕ Tool hinzufügen',
  tm_add_sub: 'Neues Tool zu dieser Karte hinzufügen',
  tm_edit_title: '🖊️ Tool bearbeiten',
  tm_edit_sub: 'Ändere die Angaben für dieses Tool',
  label_emoji: 'Emoji Icon',
  emoji_ph: 'Emoji eingeben oder unten wählen',
  emoji_hint: '👆 Klicke ein Emoji an oder tippe selbst eines ein',
  label_name: 'Name',
  name_ph: 'z.B. Mein Wrike Ordner',
  label_target: 'Link, Pfad zur App, Datei oder Ordner',
  target_ph: 'https://…   oder   C:\\Ordner\\Datei   oder   \\\\Server\\Freigabe',
  target_hint:
    '🌐 Weblink (https://)&nbsp;·&nbsp;💻 Programm (.exe)&nbsp;·&nbsp;📂 Datei, Ordner oder Netzlaufwerk (C:\\… oder \\\\Server\\…)',
  btn_cancel: 'Abbrechen',
  btn_save: '💾 Speichern',

  cm_add_title: '➕ Neue Karte erstellen',
  cm_edit_title: '🖊️ Karte bearbeiten',
  cm_sub: 'Erstelle eine neue Gruppe für deine Tools',
  label_card_name: 'Kartenname',
  card_name_ph: 'z.B. Meine Tools',
  label_card_color: 'Kartenfarbe <span class="label-dim">(Akzent oben an der Karte)</span>',
  btn_create: '💾 Erstellen',
  color_none: 'Keine',
  color_teal: 'Türkis',
  color_blue: 'Blau',
  color_violet: 'Violett',
  color_green: 'Grün',
  color_yellow: 'Gelb',
  color_red: 'Rot',
  color_pink: 'Pink',
  color_gray: 'Grau',

  more_sym: '▾ Mehr Symbole anzeigen',
  less_sym: '▴ Weniger Symbole anzeigen',
  none_sym_title: 'Ohne Symbol — Karte/Tool bewusst ohne Emoji',

  alert_name: 'Bitte einen Namen eingeben!',
  alert_cardname: 'Bitte einen Kartennamen eingeben!',
  confirm_del_tool: 'Tool wirklich löschen?',
  confirm_del_card: 'Karte und alle Tools darin wirklich löschen?',
  confirm_reset:
    'Wirklich alle Karten & Tools löschen?\n\nDu startest danach mit einem leeren Deck.\nDeine Notizen bleiben erhalten.',
  confirm_note: 'Notiz wirklich schliessen? Inhalt geht verloren!',
  confirm_replace:
    '♻️ Wirklich ALLE Karten und Tools überschreiben?\n\nDeine Notizen bleiben erhalten – nur Karten/Tools werden ersetzt.',
  save_fail_pre: '⚠️ Deine Änderungen konnten nicht gespeichert werden!\n\nFehler: ',
  save_fail_post: '\n\nBitte Ankerpad neu starten. Dieser Hinweis erscheint nur einmal pro Sitzung.',
  load_fail:
    'Die gespeicherten Einstellungen konnten nicht geladen werden ({e}). Damit sie nicht überschrieben werden, wird in dieser Sitzung nichts gespeichert.',
  err_start: '❌ Start fehlgeschlagen.',
  err_open: '❌ Öffnen fehlgeschlagen.',
  err_no_path: '❌ Für dieses Tool ist kein Pfad hinterlegt.',
  err_copy: '❌ Kopieren fehlgeschlagen.',
  err_export: '❌ Export fehlgeschlagen: ',
  err_prefix: '❌ Fehler: ',

  exp_title: '📤 Einstellungen exportieren',
  exp_sub: 'Speichere deine Karten & Tools als JSON-Datei – ideal zum Teilen mit Kollegen',
  exp_notes: '📝 Notizen mit exportieren',
  exp_notes_hint: '⚠️ Notizen können private Inhalte haben – beim Teilen mit anderen besser AUS lassen.',
  exp_save: '💾 Datei speichern',
  exp_overview: '📋 Export-Übersicht:',
  exp_cards: 'Karten',
  exp_tools: 'Tools',
  exp_notes_in: 'Notizen (mit dabei)',
  exp_notes_out: 'Notizen NICHT mit exportiert',

  imp_title: '📥 Einstellungen importieren',
  imp_sub: 'Lade eine JSON-Datei eines Kollegen oder dein eigenes Backup',
  imp_file: 'JSON-Datei auswählen',
  imp_mode: 'Was soll mit deinen aktuellen Daten passieren?',
  imp_merge: '<b>🔗 Zusammenführen</b> – importierte Karten werden zusätzlich hinzugefügt (deine bleiben erhalten)',
  imp_replace: '<b>♻️ Ersetzen</b> – deine aktuellen Karten/Tools werden komplett überschrieben (Notizen bleiben!)',
  imp_notes: '📝 Notizen aus Datei mit importieren',
  imp_notes_hint: 'Datei enthält Notizen. Standard: AUS – um deine bestehenden Notizen nicht zu vermischen.',
  imp_btn: '📥 Importieren',
  imp_read: '✅ Datei gelesen:',
  imp_exported: 'Exportiert am: ',
  imp_ok: '✅ Import erfolgreich!',
  err_json: '❌ Datei ist kein gültiges JSON.',
  err_nocards: 'Datei enthält kein "cards"-Array – ist das wirklich ein Ankerpad-Export?',
  err_cardformat: 'Eine Karte hat ein ungültiges Format.',
  err_notesarr: 'Notes-Feld ist vorhanden, aber kein Array.',
  err_fileread: '❌ Datei konnte nicht gelesen werden.',
  err_notobj: 'Datei ist kein gültiges JSON-Objekt.',
  word_notes: 'Notizen',

  note_title: '📝 Notiz',
  check_title: '☑️ Checkliste',
  note_ph: 'Hier tippen…',
  check_add_ph: '＋ Punkt hinzufügen (Enter)',
  item_del: 'Punkt löschen',
  copy_title: 'Text kopieren',
  close_title: 'Notiz schliessen',
  pin_on: '📌 Angeheftet – klick zum Lösen (Notiz scrollt dann mit)',
  pin_off: '📍 Nicht angeheftet – klick zum Anheften (bleibt beim Scrollen)',
  to_check: 'In Checkliste umwandeln',
  to_text: 'Zurück in Text-Notiz umwandeln',
  note_rename_tip: 'Doppelklick zum Umbenennen',
  note_rename_btn: 'Notiz umbenennen',
  note_name_ph: 'Name der Notiz…',
  board_grip: '📌 ⇕ Pinnwand',
  board_title:
    'Pinnwand: nach unten ziehen schafft Platz für Notizen — abgelegte Notizen wandern mit der Pinnwand mit. Doppelklick klappt sie wieder zu',

  cl_title: '🆕 Changelog',
  cl_sub: 'Versionsverlauf – was sich in Ankerpad geändert hat',
  cl_ok: '✅ Verstanden',
  badge_title: 'Changelog – was ist neu?',
  theme_title: 'Nachtmodus umschalten',
  lang_title: 'Sprache / Language',
  tagline: '⚓ Harbour Edition · gebaut von der Tallwick Werkstatt. Viel Spaß beim Ordnung-ins-Chaos-bringen.',
  footer_help: '❓ Wie funktioniert Ankerpad?',
  btn_settings: '⚙️ Einstellungen',
  title_open_all: 'Alle Tools dieser Karte öffnen',
  confirm_open_all: 'Wirklich alle {n} Tools dieser Karte öffnen?',
  set_title: '⚙️ Einstellungen',
  set_sub: 'Ankerpad von überall aufrufen und mit der Sitzung starten',
  set_hotkey: '⌨️ Globales Tastenkürzel',
  set_hotkey_ph: 'Tastenkombination drücken…',
  set_hotkey_off: 'Ausschalten',
  set_hotkey_hint:
    'Ins Feld klicken und die neue Kombination drücken (z. B. Strg+Alt+Leertaste). Sie holt Ankerpad mit dem Suchfeld nach vorn – oder blendet es aus, wenn es schon vorne ist.',
  set_hk_active: '✅ Aktiv',
  set_hk_off: 'Aus – kein globales Tastenkürzel',
  set_hk_taken: '⚠️ Diese Kombination ist schon von einem anderen Programm belegt. Bitte wähle eine andere.',
  set_hk_invalid: '⚠️ So nicht nutzbar: Nimm Strg, Alt oder die Windows-Taste dazu (nur F1 bis F24 gehen auch allein).',
  set_hk_unsupported: '⚠️ Diese Arbeitsumgebung bietet keine globalen Tastenkürzel: ',
  set_hk_failed: '⚠️ Das System hat das Tastenkürzel abgelehnt: ',
  set_autostart: '🚀 Mit der Sitzung starten',
  set_autostart_hint: 'Ankerpad startet bei der Anmeldung und wartet im Tray, ohne sein Fenster zu zeigen.',
  set_as_failed: '⚠️ Der Start mit der Sitzung ließ sich nicht ändern: ',
  set_as_unknown: '⚠️ Ob Ankerpad mit der Sitzung startet, lässt sich nicht lesen: ',
  set_no_host: 'Nur im Ankerpad-Programm verfügbar.',
  set_close: '✅ Fertig',
  help: {
    title: '❓ Wie funktioniert Ankerpad?',
    subtitle: 'Dein persönlicher Tool-Launcher – schnell erklärt',
    sections: [
      {
        heading: '🖱️ Tools öffnen',
        steps: [
          {
            badge: '🖱️',
            lead: 'Klick aufs Tool',
            text: '– Weblinks öffnen sich im Browser, Programme starten direkt, Dateien und Ordner öffnen sich mit ihrem Windows-Programm.',
          },
        ],
      },
      {
        heading: '🆕 Neu in Version 1.1',
        steps: [
          {
            badge: '🔍',
            lead: 'Schnellsuche',
            text: '– Strg+F springt ins Suchfeld. Tippe los: Enter startet den ersten Treffer, Esc leert die Suche wieder.',
          },
          {
            badge: '⚠️',
            lead: 'Tote Links',
            text: '– Programme, Dateien und Ordner, die nicht mehr gefunden werden, sind rot markiert. Zeig mit der Maus darauf für einen Hinweis.',
          },
          {
            badge: '🎨',
            lead: 'Kartenfarben',
            text: '– Gib jeder Karte im Karten-Dialog eine Akzentfarbe, die oben an der Karte leuchtet.',
          },
          {
            badge: '☑️',
            lead: 'Checklisten',
            text: '– Mit ☑️ im Kopf einer Notiz wird sie zur Checkliste zum Abhaken, mit 📝 wieder zur Text-Notiz.',
          },
          {
            badge: '📌',
            lead: 'Pinnwand',
            text: '– Zieh die Leiste „📌 ⇕ Pinnwand“ unter den Karten nach unten, dann haben Notizen Platz. Dort abgelegte Notizen wandern mit, wenn das Deck wächst; ein Doppelklick auf die Leiste klappt die Pinnwand zu.',
          },
        ],
      },
      {
        heading: '🆕 Neu in Version 1.3',
        steps: [
          {
            badge: '🏷️',
            lead: 'Notizen benennen',
            text: '– Klick auf 🖊️ im Notizkopf oder doppelklicke auf den Titel. Ein leerer Name holt den Standardtitel zurück.',
          },
          {
            badge: '📤',
            lead: 'Einzelne Karten teilen',
            text: '– Im Bearbeitungsmodus speichert 📤 an einer Karte genau diese Karte als Datei. Dein Kollege importiert sie mit „Zusammenführen“ – seine eigenen Karten bleiben erhalten.',
          },
        ],
      },
      {
        heading: '✏️ Bearbeitungsmodus',
        steps: [
          {
            badge: '1',
            text: 'Klick oben auf „✏️ Menü bearbeiten“, um den Bearbeitungsmodus einzuschalten.',
          },
          {
            badge: '2',
            text: 'Mit 🖊️ bearbeitest du ein Tool: Symbol, Name und Ziel.',
          },
          {
            badge: '3',
            text: 'Mit 🗑️ löschst du ein Tool oder eine ganze Karte – vorher wird nachgefragt.',
          },
          {
            badge: '4',
            text: 'Zieh Tools an eine andere Stelle, auch in eine andere Karte. Ganze Karten verschiebst du am Griff ⠿.',
          },
          {
            badge: '5',
            text: 'Mit „✅ Fertig“ verlässt du den Bearbeitungsmodus.',
          },
        ],
      },
      {
        heading: '➕ Tools & Karten hinzufügen',
        steps: [
          {
            badge: '1',
            text: 'Im Bearbeitungsmodus steht unter jeder Karte der Knopf „➕ Tool hinzufügen“.',
          },
          {
            badge: '2',
            text: 'Neue Karten legst du oben mit „➕ Neue Karte“ an oder im Bearbeitungsmodus über die gestrichelte Kachel nach der letzten Karte.',
          },
          {
            badge: '3',
            text: 'Such dir ein Symbol aus den Favoriten oder der ganzen Liste („▾ Mehr Symbole anzeigen“) aus, tippe selbst eines ein – oder wähle ∅ für gar kein Symbol.',
          },
        ],
      },
      {
        heading: '🌐 Weblink · 💻 Programm · 📂 Datei & Ordner',
        tips: [
          {
            icon: '🌐',
            lead: 'Weblink',
            text: '– beginnt mit https:// und öffnet sich in deinem Browser.',
          },
          {
            icon: '💻',
            lead: 'Programm',
            text: '– der vollständige Pfad zur .exe, z.B. C:\\Programme\\…\\app.exe',
          },
          {
            icon: '📂',
            lead: 'Datei & Ordner',
            text: '– Dateien, Ordner und Netzlaufwerke öffnen sich mit ihrem Windows-Programm, z.B. C:\\Projekte\\Plan.pdf, C:\\Projekte oder \\\\Server\\Freigabe',
          },
          {
            icon: '🟨',
            lead: 'Gelb hinterlegt?',
            text: '– Diesem Programm fehlt noch der Pfad. Ein Klick darauf öffnet den Tool-Dialog, dort trägst du ihn ein.',
          },
        ],
      },
      {
        heading: '⚓ Quick-Access via System-Tray',
        tips: [
          {
            icon: '⚓',
            text: 'Das Anker-Symbol im Infobereich der Taskleiste: Ein Rechtsklick zeigt alle Karten und Tools zum direkten Starten.',
          },
          {
            icon: '🖱️',
            text: 'Ein Linksklick auf den Anker holt das Fenster zurück.',
          },
          {
            icon: '❌',
            text: 'Fenster schliessen? Ankerpad läuft im Tray weiter. Ganz beenden kannst du es im Tray-Menü mit „❌ Ankerpad beenden“.',
          },
        ],
      },
      {
        heading: '💡 Tipps',
        tips: [
          {
            icon: '💾',
            text: 'Alle Änderungen werden automatisch gespeichert – einen Speichern-Knopf brauchst du nicht.',
          },
          {
            icon: '✉️',
            text: 'Fragen oder Ideen? Schreib uns an hallo@tallwick.example',
          },
        ],
      },
      {
        heading: '📤 Einstellungen teilen oder sichern',
        tips: [
          {
            icon: '💡',
            text: 'Exportiere deine Karten als Datei – als Backup oder zum Teilen mit Kollegen. Beim Importieren wählst du, ob die Karten dazukommen oder deine ersetzen.',
          },
        ],
        actions: [
          { action: 'export', label: '📤 Exportieren' },
          { action: 'import', label: '📥 Importieren' },
        ],
      },
      {
        heading: '🗑️ Deck leeren',
        tips: [
          {
            icon: '⚠️',
            warn: true,
            text: 'Löscht alle Karten und Tools – deine Notizen bleiben erhalten. Exportiere vorher zur Sicherheit ein Backup!',
          },
        ],
        actions: [{ action: 'reset', label: '🗑️ Deck leeren' }],
      },
    ],
    close: "✅ Verstanden – Los geht's!",
  },
};
