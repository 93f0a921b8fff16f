// French.
export const FR = {
  btn_edit: '✏️ Modifier le menu',
  btn_done: '✅ Terminé',
  btn_new_card: '➕ Nouvelle carte',
  btn_new_note: '📝 Nouvelle note',
  btn_help: '❓ Aide',
  search_ph: '🔍 Chercher… (Ctrl+F)',
  search_none: '🔍 Aucun résultat pour « {q} » – sinon, Entrée lance le premier résultat',
  edit_bar:
    '✏️ Mode édition actif – clique sur 🖊️ pour modifier les outils, sur 🗑️ pour les supprimer, fais glisser les outils pour les réorganiser, ou fais glisser des cartes entières par la poignée ⠿ pour changer leur ordre',

  empty_title: 'Bienvenue à bord !',
  empty_text: 'Ton deck est vide. Crée ta première carte, importe la configuration d’un collègue ou ajoute une note.',
  empty_first: '➕ Créer la première carte',
  empty_import: '📥 Importer une configuration',
  add_tool: '➕ Ajouter un outil',
  add_card_ph: '➕ Créer une nouvelle carte',
  unnamed: 'Sans nom',
  title_edit_card: 'Renommer la carte',
  title_del_card: 'Supprimer la carte',
  title_drag_card: 'Déplacer la carte',
  title_edit: 'Modifier',
  title_delete: 'Supprimer',
  title_share_card: 'Exporter la carte dans un fichier – pour la partager avec des collègues',
  no_path_suffix: ' – chemin non défini',
  dead_tip: '⚠️ Cible introuvable – vérifie le chemin (déplacé, renommé ou lecteur non connecté ?)',

  tm_add_title: '➕ Ajouter un outil',
  tm_add_sub: 'Ajoute un nouvel outil à cette carte',
  tm_edit_title: '🖊️ Modifier l’outil',
  tm_edit_sub: 'Modifie les informations de cet outil',
  label_emoji: 'Icône emoji',
  emoji_ph: 'Saisis un emoji ou choisis-en un ci-dessous',
  emoji_hint: '👆 Clique sur un emoji ou saisis-en un toi-même',
  label_name: 'Nom',
  name_ph: 'p. ex. Mon dossier Wrike',
  label_target: 'Lien, chemin d’appli, de fichier ou de dossier',
  target_ph: 'https://…   ou   C:\\Dossier\\Fichier   ou   \\\\Serveur\\Partage',
  target_hint:
    '🌐 Lien web (https://)&nbsp;·&nbsp;💻 Programme (.exe)&nbsp;·&nbsp;📂 Fichier, dossier ou lecteur réseau (C:\\… ou \\\\Serveur\\…)',
  btn_cancel: 'Annuler',
  btn_save: '💾 Enregistrer',

  cm_add_title: '➕ Créer une nouvelle carte',
  cm_edit_title: '🖊️ Modifier la carte',
  cm_sub: 'Crée un nouveau groupe pour tes outils',
  label_card_name: 'Nom de la carte',
  card_name_ph: 'p. ex. Mes outils',
  label_card_color: 'Couleur de la carte <span class="label-dim">(accent en haut de la carte)</span>',
  btn_create: '💾 Créer',
  color_none: 'Aucune',
  color_teal: 'Turquoise',
  color_blue: 'Bleu',
  color_violet: 'Violet',
  color_green: 'Vert',
  color_yellow: 'Jaune',
  color_red: 'Rouge',
  color_pink: 'Rose',
  color_gray: 'Gris',

  more_sym: '▾ Afficher plus de symboles',
  less_sym: '▴ Afficher moins de symboles',
  none_sym_title: 'Sans symbole — carte/outil volontairement sans emoji',

  alert_name: 'Merci de saisir un nom !',
  alert_cardname: 'Merci de saisir un nom de carte !',
  confirm_del_tool: 'Vraiment supprimer cet outil ?',
  confirm_del_card: 'Vraiment supprimer cette carte et tous ses outils ?',
  confirm_reset:
    'Vraiment supprimer toutes les cartes et tous les outils ?\n\nTu repartiras ensuite d’un deck vide.\nTes notes sont conservées.',
  confirm_note: 'Vraiment fermer cette note ? Son contenu sera perdu !',
  confirm_replace:
    '♻️ Vraiment écraser TOUTES les cartes et tous les outils ?\n\nTes notes sont conservées – seuls les cartes et outils sont remplacés.',
  save_fail_pre: '⚠️ Tes modifications n’ont pas pu être enregistrées !\n\nErreur : ',
  save_fail_post: '\n\nMerci de redémarrer Ankerpad. Ce message n’apparaît qu’une fois par session.',
  load_fail:
    'Les paramètres enregistrés n’ont pas pu être chargés ({e}). Pour qu’ils ne soient pas écrasés, rien ne sera enregistré pendant cette session.',
  err_start: '❌ Échec du lancement.',
  err_open: '❌ Échec de l’ouverture.',
  err_no_path: '❌ Aucun chemin n’est défini pour cet outil.',
  err_copy: '❌ Échec de la copie.',
  err_export: '❌ Échec de l’export : ',
  err_prefix: '❌ Erreur : ',

  exp_title: '📤 Exporter les paramètres',
  exp_sub: 'Enregistre tes cartes et outils dans un fichier JSON – idéal pour les partager avec des collègues',
  exp_notes: '📝 Exporter aussi les notes',
  exp_notes_hint:
    '⚠️ Les notes peuvent contenir des informations privées – en cas de partage, mieux vaut laisser l’option DÉSACTIVÉE.',
  exp_save: '💾 Enregistrer le fichier',
  exp_overview: '📋 Aperçu de l’export :',
  exp_cards: 'cartes',
  exp_tools: 'outils',
  exp_notes_in: 'notes (incluses)',
  exp_notes_out: 'Notes NON exportées',

  imp_title: '📥 Importer des paramètres',
  imp_sub: 'Charge le fichier JSON d’un collègue ou ta propre sauvegarde',
  imp_file: 'Choisir un fichier JSON',
  imp_mode: 'Que faire de tes données actuelles ?',
  imp_merge: '<b>🔗 Fusionner</b> – les cartes importées viennent s’ajouter (les tiennes sont conservées)',
  imp_replace: '<b>♻️ Remplacer</b> – tes cartes et outils actuels sont entièrement écrasés (les notes restent !)',
  imp_notes: '📝 Importer aussi les notes du fichier',
  imp_notes_hint:
    'Le fichier contient des notes. Par défaut : DÉSACTIVÉ – pour ne pas les mélanger avec tes notes existantes.',
  imp_btn: '📥 Importer',
  imp_read: '✅ Fichier lu :',
  imp_exported: 'Exporté le : ',
  imp_ok: '✅ Import réussi !',
  err_json: '❌ Le fichier n’est pas un JSON valide.',
  err_nocards: 'Le fichier ne contient pas de tableau "cards" – est-ce vraiment un export Ankerpad ?',
  err_cardformat: 'Une carte a un format non valide.',
  err_notesarr: 'Le champ "notes" existe, mais ce n’est pas un tableau.',
  err_fileread: '❌ Impossible de lire le fichier.',
  err_notobj: 'Le fichier n’est pas un objet JSON valide.',
  word_notes: 'notes',

  note_title: '📝 Note',
  check_title: '☑️ Checklist',
  note_ph: 'Écris ici…',
  check_add_ph: '＋ Ajouter un élément (Entrée)',
  item_del: 'Supprimer l’élément',
  copy_title: 'Copier le texte',
  close_title: 'Fermer la note',
  pin_on: '📌 Épinglée – clique pour la détacher (la note défilera avec la page)',
  pin_off: '📍 Non épinglée – clique pour l’épingler (reste en place au défilement)',
  to_check: 'Transformer en checklist',
  to_text: 'Revenir à une note texte',
  note_rename_tip: 'Double-clic pour renommer',
  note_rename_btn: 'Renommer la note',
  note_name_ph: 'Nom de la note…',
  board_grip: '📌 ⇕ Tableau d’épingles',
  board_title:
    'Tableau d’épingles : tire vers le bas pour faire de la place aux notes — les notes posées dessus se déplacent avec le tableau. Un double-clic le replie',

  cl_title: '🆕 Journal des modifications',
  cl_sub: 'Historique des versions – ce qui a changé dans Ankerpad',
  cl_ok: '✅ Compris',
  badge_title: 'Journal des modifications – quoi de neuf ?',
  theme_title: 'Activer ou désactiver le mode nuit',
  lang_title: 'Langue',
  tagline: '⚓ Harbour Edition · conçu par Tallwick Werkstatt. Amuse-toi bien à mettre de l’ordre dans le chaos.',
  footer_help: '❓ Comment fonctionne Ankerpad ?',
  btn_settings: '⚙️ Paramètres',
  title_open_all: 'Ouvrir tous les outils de cette carte',
  confirm_open_all: 'Vraiment ouvrir les {n} outils de cette carte ?',
  set_title: '⚙️ Paramètres',
  set_sub: 'Appeler Ankerpad de partout et le lancer avec la session',
  set_hotkey: '⌨️ Raccourci clavier global',
  set_hotkey_ph: 'Appuie sur une combinaison de touches…',
  set_hotkey_off: 'Désactiver',
  set_hotkey_hint:
    'Clique dans le champ et appuie sur la nouvelle combinaison (p. ex. Ctrl+Alt+Espace). Elle amène Ankerpad au premier plan, champ de recherche prêt – ou le masque s’il est déjà devant.',
  set_hk_active: '✅ Actif',
  set_hk_off: 'Désactivé – aucun raccourci global',
  set_hk_taken: '⚠️ Cette combinaison est déjà prise par un autre programme. Choisis-en une autre.',
  set_hk_invalid:
    '⚠️ Inutilisable ainsi : ajoute Ctrl, Alt ou la touche Windows (seules F1 à F24 fonctionnent aussi seules).',
  set_hk_unsupported: '⚠️ Cet environnement de bureau ne propose pas de raccourcis globaux : ',
  set_hk_failed: '⚠️ Le système a refusé le raccourci : ',
  set_autostart: '🚀 Lancer avec la session',
  set_autostart_hint:
    'Ankerpad démarre à l’ouverture de session et attend dans la zone de notification, sans afficher sa fenêtre.',
  set_as_failed: '⚠️ Impossible de modifier le lancement avec la session : ',
  set_as_unknown: '⚠️ Impossible de savoir si Ankerpad se lance avec la session : ',
  set_no_host: 'Disponible uniquement dans le programme Ankerpad.',
  set_close: '✅ Terminé',
  help: {
    title: '❓ Comment fonctionne Ankerpad ?',
    subtitle: 'Ton lanceur d’outils personnel – expliqué en bref',
    sections: [
      {
        heading: '🖱️ Ouvrir les outils',
        steps: [
          {
            badge: '🖱️',
            lead: 'Clique sur un outil',
            text: '– les liens web s’ouvrent dans le navigateur, les programmes démarrent directement, les fichiers et dossiers s’ouvrent avec leur programme Windows.',
          },
        ],
      },
      {
        heading: '🆕 Nouveautés de la version 1.1',
        steps: [
          {
            badge: '🔍',
            lead: 'Recherche rapide',
            text: '– Ctrl+F place le curseur dans le champ de recherche. Commence à taper : Entrée lance le premier résultat, Échap vide la recherche.',
          },
          {
            badge: '⚠️',
            lead: 'Liens morts',
            text: '– les programmes, fichiers et dossiers introuvables sont marqués en rouge. Passe la souris dessus pour obtenir une indication.',
          },
          {
            badge: '🎨',
            lead: 'Couleurs des cartes',
            text: '– dans la fenêtre de la carte, donne à chaque carte une couleur d’accent qui s’affiche en haut de celle-ci.',
          },
          {
            badge: '☑️',
            lead: 'Checklists',
            text: '– avec ☑️ dans l’en-tête d’une note, celle-ci devient une checklist à cocher ; avec 📝, elle redevient une note texte.',
          },
          {
            badge: '📌',
            lead: 'Tableau d’épingles',
            text: '– tire vers le bas la barre « 📌 ⇕ Tableau d’épingles » sous les cartes pour faire de la place aux notes. Les notes posées là suivent quand le deck s’agrandit ; un double-clic sur la barre replie le tableau.',
          },
        ],
      },
      {
        heading: '🆕 Nouveautés de la version 1.3',
        steps: [
          {
            badge: '🏷️',
            lead: 'Nommer les notes',
            text: '– clique sur 🖊️ dans l’en-tête de la note ou double-clique sur son titre. Un nom vide rétablit le titre par défaut.',
          },
          {
            badge: '📤',
            lead: 'Partager une seule carte',
            text: '– en mode édition, 📤 sur une carte enregistre exactement cette carte dans un fichier. Ton collègue l’importe avec « Fusionner » – ses propres cartes sont conservées.',
          },
        ],
      },
      {
        heading: '✏️ Mode édition',
        steps: [
          {
            badge: '1',
            text: 'Clique en haut sur « ✏️ Modifier le menu » pour activer le mode édition.',
          },
          {
            badge: '2',
            text: 'Avec 🖊️, tu modifies un outil : symbole, nom et cible.',
          },
          {
            badge: '3',
            text: 'Avec 🗑️, tu supprimes un outil ou une carte entière – une confirmation t’est demandée avant.',
          },
          {
            badge: '4',
            text: 'Fais glisser les outils à un autre endroit, même dans une autre carte. Les cartes entières se déplacent par leur poignée ⠿.',
          },
          {
            badge: '5',
            text: 'Avec « ✅ Terminé », tu quittes le mode édition.',
          },
        ],
      },
      {
        heading: '➕ Ajouter des outils et des cartes',
        steps: [
          {
            badge: '1',
            text: 'En mode édition, le bouton « ➕ Ajouter un outil » se trouve sous chaque carte.',
          },
          {
            badge: '2',
            text: 'Crée de nouvelles cartes en haut avec « ➕ Nouvelle carte », ou en mode édition avec la tuile en pointillés après la dernière carte.',
          },
          {
            badge: '3',
            text: 'Choisis un symbole parmi les favoris ou dans la liste complète (« ▾ Afficher plus de symboles »), saisis-en un toi-même – ou sélectionne ∅ pour n’avoir aucun symbole.',
          },
        ],
      },
      {
        heading: '🌐 Lien web · 💻 Programme · 📂 Fichier & dossier',
        tips: [
          {
            icon: '🌐',
            lead: 'Lien web',
            text: '– commence par https:// et s’ouvre dans ton navigateur.',
          },
          {
            icon: '💻',
            lead: 'Programme',
            text: '– le chemin complet du .exe, p. ex. C:\\Programmes\\…\\app.exe',
          },
          {
            icon: '📂',
            lead: 'Fichier & dossier',
            text: '– les fichiers, dossiers et lecteurs réseau s’ouvrent avec leur programme Windows, p. ex. C:\\Projets\\Plan.pdf, C:\\Projets ou \\\\Serveur\\Partage',
          },
          {
            icon: '🟨',
            lead: 'Fond jaune ?',
            text: '– Il manque encore le chemin de ce programme. Un clic dessus ouvre la fenêtre de l’outil, où tu peux le saisir.',
          },
        ],
      },
      {
        heading: '⚓ Accès rapide via la zone de notification',
        tips: [
          {
            icon: '⚓',
            text: 'L’icône d’ancre dans la zone de notification de la barre des tâches : un clic droit affiche toutes les cartes et tous les outils, prêts à être lancés.',
          },
          {
            icon: '🖱️',
            text: 'Un clic gauche sur l’ancre fait réapparaître la fenêtre.',
          },
          {
            icon: '❌',
            text: 'Tu fermes la fenêtre ? Ankerpad continue de tourner dans la zone de notification. Pour le quitter complètement, choisis « ❌ Quitter Ankerpad » dans le menu de l’ancre.',
          },
        ],
      },
      {
        heading: '💡 Astuces',
        tips: [
          {
            icon: '💾',
            text: 'Toutes les modifications sont enregistrées automatiquement – pas besoin de bouton Enregistrer.',
          },
          {
            icon: '✉️',
            text: 'Des questions ou des idées ? Écris-nous à hallo@tallwick.example',
          },
        ],
      },
      {
        heading: '📤 Partager ou sauvegarder les paramètres',
        tips: [
          {
            icon: '💡',
            text: 'Exporte tes cartes dans un fichier – comme sauvegarde ou pour les partager avec des collègues. À l’importation, tu choisis si les cartes s’ajoutent aux tiennes ou les remplacent.',
          },
        ],
        actions: [
          { action: 'export', label: '📤 Exporter' },
          { action: 'import', label: '📥 Importer' },
        ],
      },
      {
        heading: '🗑️ Vider le deck',
        tips: [
          {
            icon: '⚠️',
            warn: true,
            text: 'Supprime toutes les cartes et tous les outils – tes notes sont conservées. Par précaution, exporte d’abord une sauvegarde !',
          },
        ],
        actions: [{ action: 'reset', label: '🗑️ Vider le deck' }],
      },
    ],
    close: '✅ Compris – c’est parti !',
  },
};
