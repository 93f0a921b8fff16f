// The version history shown in the changelog dialog. It is German in every
// interface language and not part of the text table.
//
// The stored order is the shown order and must not be sorted by version
// number: when the program got its name Ankerpad the version count started
// again at 1.0.0, so the older releases 1.5.1 to 1.4.0 stand after 1.0.0.
const entry = (version, date, changes) => Object.freeze({ version, date, changes: Object.freeze(changes) });

export const CHANGELOG = Object.freeze([
  entry('1.3.0', '30.08.2026', [
    'Notizen bekommen eigene Namen: Klick auf 🖊️ im Notizkopf oder doppelklicke auf den Titel. Ein leerer Name holt den Standardtitel zurück.',
    'Einzelne Karten teilen 📤: Im Bearbeitungsmodus hat jede Karte einen 📤-Knopf, der genau diese eine Karte als Datei speichert. Der Kollege importiert sie über 📥 mit „Zusammenführen“ – seine eigenen Karten bleiben unberührt. Funktioniert auch mit älteren Ankerpad-Versionen.',
  ]),
  entry('1.2.0', '30.08.2026', [
    'Ankerpad spricht jetzt sechs Sprachen – umschaltbar gleich unter dem Nachtmodus-Schalter. Oberfläche, Hilfe und Tray-Menü wechseln sofort und die Wahl wird gespeichert; Karten, Notizen und dieser Changelog bleiben, wie sie geschrieben sind.',
  ]),
  entry('1.1.3', '10.08.2026', [
    'Der Notizbereich wird zur Pinnwand: Darauf abgelegte Notizen wandern mit, wenn das Deck wächst. Hineinziehen heftet eine Notiz an, Herausziehen löst sie wieder; Notizen, die dort schon liegen, werden beim ersten Start angeheftet.',
  ]),
  entry('1.1.2', '10.08.2026', [
    'Neu: ein Notizbereich unter den Karten. Zieh seine Leiste nach unten, um Platz zu schaffen – ein Doppelklick klappt ihn wieder zu, und seine Höhe wird gespeichert.',
  ]),
  entry('1.1.1', '10.08.2026', [
    'Die Symbolauswahl ist überarbeitet: oben eine Reihe mit Favoriten, dahinter unter „Mehr Symbole anzeigen“ die ganze Liste mit jetzt 100 statt 60 Symbolen. Das Raster läuft nicht mehr über den Rand.',
    'Neu: „∅ Ohne Symbol“ – Karten und Tools lassen sich bewusst ganz ohne Emoji anlegen. Gilt überall: auf der Karte, in der Suche und im Tray-Menü.',
  ]),
  entry('1.1.0', '06.08.2026', [
    'Schnellsuche 🔍: Strg+F springt ins Suchfeld, beim Tippen wird das Deck gefiltert. Enter startet den ersten Treffer, Esc leert die Suche.',
    'Tote Links ⚠️: Programme und Pfade, die es nicht mehr gibt, werden im Hintergrund erkannt und rot markiert.',
    'Kartenfarben 🎨: Jede Karte kann eine Akzentfarbe bekommen, die oben an der Karte leuchtet.',
    'Checklisten ☑️: Jede Notiz lässt sich in eine Checkliste zum Abhaken umwandeln – und wieder zurück in Text.',
  ]),
  entry('1.0.2', '06.08.2026', [
    'Pfade in Anführungszeichen funktionieren: Die Anführungszeichen werden beim Speichern und beim Starten entfernt, auch bei schon gespeicherten Einträgen.',
    'Verknüpfungen (.lnk) funktionieren als Pfad-Tools.',
  ]),
  entry('1.0.1', '22.07.2026', [
    'Drag & Drop funktioniert jetzt auch im Desktop-Fenster: Das Fenster fängt gezogene Inhalte nicht mehr für seine eigene Dateiablage ab.',
    'Neu in der Fusszeile: das Signet der Tallwick Werkstatt. Es leuchtet unter dem Mauszeiger auf und öffnet per Klick die Website der Werkstatt.',
  ]),
  entry('1.0.0', '22.07.2026', [
    'Neuer Name: Ab jetzt heisst das Programm Ankerpad, und die Versionszählung beginnt wieder bei 1.0.0.',
    'Ankerpad startet mit einem frischen, leeren Deck. Deine bisherigen Setups holst du per Export und Import herüber – auch aus älteren Exportdateien.',
  ]),
  entry('1.5.1', '22.07.2026', [
    'Kein Datenverlust mehr, wenn das Fenster gleich nach dem Start den Fokus verliert: Gespeichert wird erst, wenn das Laden fertig ist.',
    'Unveränderte Daten werden nicht neu geschrieben – so bleibt die Sicherungskopie eine echte Sicherung.',
    'Die Import-Vorschau ist robuster gegen fehlerhafte oder manipulierte Dateien.',
    'Aufräumarbeiten unter der Haube.',
  ]),
  entry('1.5.0', '22.07.2026', [
    'Ganze Karten lassen sich an ihrem Griff ⠿ verschieben.',
    'Der Nachthimmel füllt jetzt jeden Bildschirm und folgt dem Fenster, wenn es sich verändert.',
    'Es gibt nur noch eine Desktop-Hülle statt mehrerer.',
    'Die Fusszeile ist aufgeräumt.',
  ]),
  entry('1.4.1', '11.06.2026', [
    'Ein Klick auf ein gelbes Programm-Tool ohne Pfad öffnet den Tool-Dialog, damit du den Pfad gleich eintragen kannst.',
    'Deine Einstellungen sind durch eine Sicherungskopie und sicheres Schreiben geschützt.',
    'Tools lassen sich auch in leere Karten und ans Ende einer Karte ziehen.',
    'Ankerpad läuft in einer leichteren Desktop-Hülle.',
    'Speicherfehler werden gemeldet, und offene Änderungen werden gespeichert, sobald das Fenster den Fokus verliert.',
    'Notizen verdecken keine Dialoge mehr; fremde Drag-Inhalte und ungültige IDs bringen nichts mehr durcheinander.',
  ]),
  entry('1.4.0', '22.05.2026', [
    'Notizen lassen sich so klein machen, wie du willst.',
    'Neuer Tool-Typ 📂 für Dateien, Ordner und Netzlaufwerke.',
    'Alte Laufwerkseinträge werden beim Start automatisch auf den neuen Pfad-Typ umgestellt.',
    'Notizen verschwinden nicht mehr, wenn das Fenster kleiner wird.',
    'Hilfetexte und Hinweise sind auf dem neuesten Stand.',
  ]),
]);
