// English.
export const EN = {
  btn_edit: '✏️ Edit menu',
  btn_done: '✅ Done',
  btn_new_card: '➕ New card',
  btn_new_note: '📝 New note',
  btn_help: '❓ Help',
  search_ph: '🔍 Search…  (Ctrl+F)',
  search_none: '🔍 No match for “{q}” – otherwise Enter launches the first hit',
  edit_bar:
    '✏️ Edit mode active – click 🖊️ to edit tools, 🗑️ to delete them, drag tools to reorder them, or drag whole cards by the grip ⠿ to change their order',

  empty_title: 'Welcome aboard!',
  empty_text: 'Your deck is empty. Create your first card, import a colleague’s setup or add a note.',
  empty_first: '➕ Create first card',
  empty_import: '📥 Import setup',
  add_tool: '➕ Add tool',
  add_card_ph: '➕ Create new card',
  unnamed: 'Unnamed',
  title_edit_card: 'Rename card',
  title_del_card: 'Delete card',
  title_drag_card: 'Move card',
  title_edit: 'Edit',
  title_delete: 'Delete',
  title_share_card: 'Export card as a file – to share with colleagues',
  no_path_suffix: ' – path not set',
  dead_tip: '⚠️ Target not found – check the path (moved, renamed or drive not connected?)',

  tm_add_title: '➕ Add tool',
  tm_add_sub: 'Add a new tool to this card',
  tm_edit_title: '🖊️ Edit tool',
  tm_edit_sub: 'Change the details of this tool',
  label_emoji: 'Emoji icon',
  emoji_ph: 'Type an emoji or pick one below',
  emoji_hint: '👆 Click an emoji or type one yourself',
  label_name: 'Name',
  name_ph: 'e.g. My Wrike folder',
  label_target: 'Link, path to the app, file or folder',
  target_ph: 'https://…   or   C:\\Folder\\File   or   \\\\Server\\Share',
  target_hint:
    '🌐 Web link (https://)&nbsp;·&nbsp;💻 Program (.exe)&nbsp;·&nbsp;📂 File, folder or network drive (C:\\… or \\\\Server\\…)',
  btn_cancel: 'Cancel',
  btn_save: '💾 Save',

  cm_add_title: '➕ Create new card',
  cm_edit_title: '🖊️ Edit card',
  cm_sub: 'Create a new group for your tools',
  label_card_name: 'Card name',
  card_name_ph: 'e.g. My tools',
  label_card_color: 'Card colour <span class="label-dim">(accent at the top of the card)</span>',
  btn_create: '💾 Create',
  color_none: 'None',
  color_teal: 'Teal',
  color_blue: 'Blue',
  color_violet: 'Violet',
  color_green: 'Green',
  color_yellow: 'Yellow',
  color_red: 'Red',
  color_pink: 'Pink',
  color_gray: 'Grey',

  more_sym: '▾ Show more symbols',
  less_sym: '▴ Show fewer symbols',
  none_sym_title: 'No symbol — card/tool deliberately without emoji',

  alert_name: 'Please enter a name!',
  alert_cardname: 'Please enter a card name!',
  confirm_del_tool: 'Really delete this tool?',
  confirm_del_card: 'Really delete this card and all its tools?',
  confirm_reset: 'Really delete ALL cards & tools?\n\nYou will start with an empty deck.\nYour notes are kept.',
  confirm_note: 'Really close this note? Its content will be lost!',
  confirm_replace: '♻️ Really overwrite ALL cards and tools?\n\nYour notes are kept – only cards/tools are replaced.',
  save_fail_pre: '⚠️ Your changes could not be saved!\n\nError: ',
  save_fail_post: '\n\nPlease restart Ankerpad. This notice appears only once per session.',
  load_fail:
    'Your saved settings could not be loaded ({e}). To keep them from being overwritten, nothing will be saved in this session.',
  err_start: '❌ Launch failed.',
  err_open: '❌ Could not open.',
  err_no_path: '❌ No path is set for this tool.',
  err_copy: '❌ Copy failed.',
  err_export: '❌ Export failed: ',
  err_prefix: '❌ Error: ',

  exp_title: '📤 Export settings',
  exp_sub: 'Save your cards & tools as a JSON file – ideal for sharing with colleagues',
  exp_notes: '📝 Export notes too',
  exp_notes_hint: '⚠️ Notes may contain private content – better leave OFF when sharing.',
  exp_save: '💾 Save file',
  exp_overview: '📋 Export overview:',
  exp_cards: 'cards',
  exp_tools: 'tools',
  exp_notes_in: 'notes (included)',
  exp_notes_out: 'Notes NOT exported',

  imp_title: '📥 Import settings',
  imp_sub: 'Load a colleague’s JSON file or your own backup',
  imp_file: 'Choose JSON file',
  imp_mode: 'What should happen to your current data?',
  imp_merge: '<b>🔗 Merge</b> – imported cards are added to your deck (yours are kept)',
  imp_replace: '<b>♻️ Replace</b> – your current cards/tools are completely overwritten (notes are kept!)',
  imp_notes: '📝 Import notes from the file too',
  imp_notes_hint: 'The file contains notes. Default: OFF – so your own notes don’t get mixed up.',
  imp_btn: '📥 Import',
  imp_read: '✅ File read:',
  imp_exported: 'Exported on: ',
  imp_ok: '✅ Import successful!',
  err_json: '❌ File is not valid JSON.',
  err_nocards: 'File contains no "cards" array – is this really a Ankerpad export?',
  err_cardformat: 'A card has an invalid format.',
  err_notesarr: 'Notes field exists but is not an array.',
  err_fileread: '❌ File could not be read.',
  err_notobj: 'File is not a valid JSON object.',
  word_notes: 'notes',

  note_title: '📝 Note',
  check_title: '☑️ Checklist',
  note_ph: 'Type here…',
  check_add_ph: '＋ Add item (Enter)',
  item_del: 'Delete item',
  copy_title: 'Copy text',
  close_title: 'Close note',
  pin_on: '📌 Pinned – click to unpin (note will scroll with the page)',
  pin_off: '📍 Not pinned – click to pin (stays while scrolling)',
  to_check: 'Turn into a checklist',
  to_text: 'Turn back into a text note',
  note_rename_tip: 'Double-click to rename',
  note_rename_btn: 'Rename note',
  note_name_ph: 'Note name…',
  board_grip: '📌 ⇕ Pin board',
  board_title:
    'Pin board: drag down to make room for notes — notes placed on it move with the board. Double-click to fold it away',

  cl_title: '🆕 Changelog',
  cl_sub: 'Version history – what changed in Ankerpad',
  cl_ok: '✅ Got it',
  badge_title: 'Changelog – what’s new?',
  theme_title: 'Toggle night mode',
  lang_title: 'Language',
  tagline: '⚓ Harbour Edition · made by Tallwick Werkstatt. Enjoy turning chaos into order.',
  footer_help: '❓ How does Ankerpad work?',
  help: {
    title: '❓ How does Ankerpad work?',
    subtitle: 'Your personal tool launcher – quickly explained',
    sections: [
      {
        heading: '🖱️ Opening tools',
        steps: [
          {
            badge: '🖱️',
            lead: 'Click a tool',
            text: '– web links open in your browser, programs start right away, files and folders open with their Windows program.',
          },
        ],
      },
      {
        heading: '🆕 New in version 1.1',
        steps: [
          {
            badge: '🔍',
            lead: 'Quick search',
            text: '– Ctrl+F jumps to the search box. Start typing: Enter launches the first hit, Esc clears the search again.',
          },
          {
            badge: '⚠️',
            lead: 'Dead links',
            text: '– programs, files and folders that can no longer be found are marked red. Point at one with the mouse for a hint.',
          },
          {
            badge: '🎨',
            lead: 'Card colours',
            text: '– give each card an accent colour in the card dialog; it shows along the top of the card.',
          },
          {
            badge: '☑️',
            lead: 'Checklists',
            text: '– ☑️ in a note’s header turns it into a checklist to tick off, 📝 turns it back into a text note.',
          },
          {
            badge: '📌',
            lead: 'Pin board',
            text: '– drag the “📌 ⇕ Pin board” bar below the cards down to make room for notes. Notes placed there move along when the deck grows; a double click on the bar folds the pin board away.',
          },
        ],
      },
      {
        heading: '🆕 New in version 1.3',
        steps: [
          {
            badge: '🏷️',
            lead: 'Naming notes',
            text: '– click 🖊️ in the note’s header or double-click its title. An empty name brings back the default title.',
          },
          {
            badge: '📤',
            lead: 'Sharing single cards',
            text: '– in edit mode, 📤 on a card saves exactly that card as a file. Your colleague imports it with “Merge” – their own cards stay as they are.',
          },
        ],
      },
      {
        heading: '✏️ Edit mode',
        steps: [
          {
            badge: '1',
            text: 'Click “✏️ Edit menu” at the top to switch edit mode on.',
          },
          {
            badge: '2',
            text: 'Use 🖊️ to edit a tool: symbol, name and target.',
          },
          {
            badge: '3',
            text: 'Use 🗑️ to delete a tool or a whole card – you’ll be asked to confirm first.',
          },
          {
            badge: '4',
            text: 'Drag tools to another place, even into another card. Move whole cards by their grip ⠿.',
          },
          { badge: '5', text: 'Click “✅ Done” to leave edit mode.' },
        ],
      },
      {
        heading: '➕ Adding tools & cards',
        steps: [
          {
            badge: '1',
            text: 'In edit mode, every card has an “➕ Add tool” button below its tools.',
          },
          {
            badge: '2',
            text: 'Create new cards with “➕ New card” at the top, or in edit mode with the dashed tile after the last card.',
          },
          {
            badge: '3',
            text: 'Pick a symbol from the favourites or the full list (“▾ Show more symbols”), type one yourself – or choose ∅ for no symbol at all.',
          },
        ],
      },
      {
        heading: '🌐 Web link · 💻 Program · 📂 File & folder',
        tips: [
          {
            icon: '🌐',
            lead: 'Web link',
            text: '– starts with https:// and opens in your browser.',
          },
          {
            icon: '💻',
            lead: 'Program',
            text: '– the full path of the .exe, e.g. C:\\Program Files\\…\\app.exe',
          },
          {
            icon: '📂',
            lead: 'File & folder',
            text: '– files, folders and network drives open with their Windows program, e.g. C:\\Projects\\Plan.pdf, C:\\Projects or \\\\Server\\Share',
          },
          {
            icon: '🟨',
            lead: 'Yellow background?',
            text: '– This program still has no path. Clicking it opens the tool dialog, where you can enter it.',
          },
        ],
      },
      {
        heading: '⚓ Quick access via the system tray',
        tips: [
          {
            icon: '⚓',
            text: 'The anchor icon in the taskbar’s notification area: a right click shows all cards and tools, ready to launch.',
          },
          {
            icon: '🖱️',
            text: 'A left click on the anchor brings the window back.',
          },
          {
            icon: '❌',
            text: 'Closed the window? Ankerpad keeps running in the tray. To quit for good, use “❌ Quit Ankerpad” in the tray menu.',
          },
        ],
      },
      {
        heading: '💡 Tips',
        tips: [
          {
            icon: '💾',
            text: 'Every change is saved automatically – you don’t need a save button.',
          },
          {
            icon: '✉️',
            text: 'Questions or ideas? Write to us at hallo@tallwick.example',
          },
        ],
      },
      {
        heading: '📤 Share or back up your settings',
        tips: [
          {
            icon: '💡',
            text: 'Export your cards as a file – as a backup or to share with colleagues. When importing, you choose whether the cards are added or replace yours.',
          },
        ],
        actions: [
          { action: 'export', label: '📤 Export' },
          { action: 'import', label: '📥 Import' },
        ],
      },
      {
        heading: '🗑️ Clear deck',
        tips: [
          {
            icon: '⚠️',
            warn: true,
            text: 'Deletes all cards and tools – your notes are kept. Export a backup first, just in case!',
          },
        ],
        actions: [{ action: 'reset', label: '🗑️ Clear deck' }],
      },
    ],
    close: '✅ Got it – let’s go!',
  },
};
