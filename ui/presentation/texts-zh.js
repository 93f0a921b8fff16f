// Simplified Chinese.
export const ZH = {
  btn_edit: "✏️ 编辑菜单",
  btn_done: "✅ 完成",
  btn_new_card: "➕ 新建卡片",
  btn_new_note: "📝 新建便签",
  btn_help: "❓ 帮助",
  search_ph: "🔍 搜索…（Ctrl+F）",
  search_none: "🔍 没有与“{q}”匹配的结果——有结果时，按 Enter 会启动第一个结果",
  edit_bar:
    "✏️ 编辑模式已开启——点击 🖊️ 编辑工具，点击 🗑️ 删除工具，拖动工具可调整顺序，拖动卡片的手柄 ⠿ 可调整卡片顺序",

  empty_title: "欢迎登船！",
  empty_text:
    "你的卡组还是空的。创建第一张卡片、导入同事的配置，或者新建一条便签吧。",
  empty_first: "➕ 创建第一张卡片",
  empty_import: "📥 导入配置",
  add_tool: "➕ 添加工具",
  add_card_ph: "➕ 创建新卡片",
  unnamed: "未命名",
  title_edit_card: "重命名卡片",
  title_del_card: "删除卡片",
  title_drag_card: "移动卡片",
  title_edit: "编辑",
  title_delete: "删除",
  title_share_card: "将卡片导出为文件——方便与同事分享",
  no_path_suffix: " – 未设置路径",
  dead_tip:
    "⚠️ 找不到目标——请检查路径（是否已被移动、重命名，或驱动器未连接？）",

  tm_add_title: "➕ 添加工具",
  tm_add_sub: "向这张卡片添加新工具",
  tm_edit_title: "🖊️ 编辑工具",
  tm_edit_sub: "修改这个工具的信息",
  label_emoji: "表情图标",
  emoji_ph: "输入表情符号，或在下方选择",
  emoji_hint: "👆 点击选择一个表情符号，或自己输入一个",
  label_name: "名称",
  name_ph: "例如：我的 Wrike 文件夹",
  label_target: "链接、程序路径、文件或文件夹",
  target_ph: "https://…   或   C:\\文件夹\\文件   或   \\\\服务器\\共享",
  target_hint:
    "🌐 网页链接（https://）&nbsp;·&nbsp;💻 程序（.exe）&nbsp;·&nbsp;📂 文件、文件夹或网络驱动器（C:\\… 或 \\\\服务器\\…）",
  btn_cancel: "取消",
  btn_save: "💾 保存",

  cm_add_title: "➕ 创建新卡片",
  cm_edit_title: "🖊️ 编辑卡片",
  cm_sub: "为你的工具创建一个新分组",
  label_card_name: "卡片名称",
  card_name_ph: "例如：我的工具",
  label_card_color:
    '卡片颜色<span class="label-dim">（卡片顶部的强调色）</span>',
  btn_create: "💾 创建",
  color_none: "无",
  color_teal: "青绿色",
  color_blue: "蓝色",
  color_violet: "紫色",
  color_green: "绿色",
  color_yellow: "黄色",
  color_red: "红色",
  color_pink: "粉色",
  color_gray: "灰色",

  more_sym: "▾ 显示更多符号",
  less_sym: "▴ 显示更少符号",
  none_sym_title: "无符号——卡片/工具刻意不使用表情符号",

  alert_name: "请输入名称！",
  alert_cardname: "请输入卡片名称！",
  confirm_del_tool: "确定删除此工具？",
  confirm_del_card: "确定删除此卡片及其中的所有工具？",
  confirm_reset:
    "确定删除所有卡片和工具？\n\n之后你将从一个空卡组开始。\n你的便签会保留。",
  confirm_note: "确定关闭此便签？内容将丢失！",
  confirm_replace:
    "♻️ 确定覆盖全部卡片和工具？\n\n你的便签会保留——只替换卡片/工具。",
  save_fail_pre: "⚠️ 你的更改未能保存！\n\n错误：",
  save_fail_post: "\n\n请重新启动 Ankerpad。此提示每次会话只显示一次。",
  load_fail:
    "无法加载已保存的设置（{e}）。为避免这些设置被覆盖，本次会话不会保存任何内容。",
  err_start: "❌ 启动失败。",
  err_open: "❌ 打开失败。",
  err_no_path: "❌ 此工具未设置路径。",
  err_copy: "❌ 复制失败。",
  err_export: "❌ 导出失败：",
  err_prefix: "❌ 错误：",

  exp_title: "📤 导出设置",
  exp_sub: "将你的卡片和工具保存为 JSON 文件——非常适合与同事分享",
  exp_notes: "📝 同时导出便签",
  exp_notes_hint: "⚠️ 便签可能包含私人内容——与他人分享时最好不要勾选。",
  exp_save: "💾 保存文件",
  exp_overview: "📋 导出概览：",
  exp_cards: "张卡片",
  exp_tools: "个工具",
  exp_notes_in: "条便签（一并导出）",
  exp_notes_out: "不导出便签",

  imp_title: "📥 导入设置",
  imp_sub: "加载同事的 JSON 文件或你自己的备份",
  imp_file: "选择 JSON 文件",
  imp_mode: "你当前的数据要如何处理？",
  imp_merge: "<b>🔗 合并</b> – 导入的卡片会额外添加进来（你的卡片保持不变）",
  imp_replace: "<b>♻️ 替换</b> – 你当前的卡片/工具将被完全覆盖（便签会保留！）",
  imp_notes: "📝 同时导入文件中的便签",
  imp_notes_hint: "文件中包含便签。默认：不导入——以免与你现有的便签混在一起。",
  imp_btn: "📥 导入",
  imp_read: "✅ 已读取文件：",
  imp_exported: "导出日期：",
  imp_ok: "✅ 导入成功！",
  err_json: "❌ 文件不是有效的 JSON。",
  err_nocards: '文件中没有 "cards" 数组——这真的是 Ankerpad 导出的文件吗？',
  err_cardformat: "有一张卡片的格式无效。",
  err_notesarr: "文件中有便签字段，但它不是数组。",
  err_fileread: "❌ 无法读取文件。",
  err_notobj: "文件不是有效的 JSON 对象。",
  word_notes: "条便签",

  note_title: "📝 便签",
  check_title: "☑️ 清单",
  note_ph: "在此输入…",
  check_add_ph: "＋ 添加条目（Enter）",
  item_del: "删除条目",
  copy_title: "复制文本",
  close_title: "关闭便签",
  pin_on: "📌 已固定——点击取消固定（便签将随页面滚动）",
  pin_off: "📍 未固定——点击固定（滚动时保持不动）",
  to_check: "转换为清单",
  to_text: "转回文本便签",
  note_rename_tip: "双击重命名",
  note_rename_btn: "重命名便签",
  note_name_ph: "便签名称…",
  board_grip: "📌 ⇕ 便签板",
  board_title:
    "便签板：向下拖动可为便签腾出空间——放在上面的便签会随便签板一起移动。双击可将其收起",

  cl_title: "🆕 更新日志",
  cl_sub: "版本历史——Ankerpad 有哪些变化",
  cl_ok: "✅ 知道了",
  badge_title: "更新日志——有什么新内容？",
  theme_title: "切换夜间模式",
  lang_title: "语言",
  tagline:
    "⚓ Harbour Edition · 由 Tallwick Werkstatt 打造。祝你乐在其中，把混乱变得井井有条。",
  footer_help: "❓ Ankerpad 怎么用？",
  help: {
    title: "❓ Ankerpad 怎么用？",
    subtitle: "你的个人工具启动器——快速上手",
    sections: [
      {
        heading: "🖱️ 打开工具",
        steps: [
          {
            badge: "🖱️",
            lead: "点击工具",
            text: "– 网页链接在浏览器中打开，程序直接启动，文件和文件夹用系统中关联的程序打开。",
          },
        ],
      },
      {
        heading: "🆕 1.1 版新功能",
        steps: [
          {
            badge: "🔍",
            lead: "快速搜索",
            text: "– Ctrl+F 跳到搜索框。直接输入：Enter 启动第一个结果，Esc 清空搜索。",
          },
          {
            badge: "⚠️",
            lead: "失效链接",
            text: "– 找不到的程序、文件和文件夹会标成红色。把鼠标指向它即可查看提示。",
          },
          {
            badge: "🎨",
            lead: "卡片颜色",
            text: "– 在卡片对话框中为每张卡片设置一种强调色，它会显示在卡片顶部。",
          },
          {
            badge: "☑️",
            lead: "清单",
            text: "– 点击便签标题栏中的 ☑️ 可将它变成可勾选的清单，点击 📝 则变回文本便签。",
          },
          {
            badge: "📌",
            lead: "便签板",
            text: "– 把卡片下方的“📌 ⇕ 便签板”横条向下拖，就能为便签腾出空间。放在那里的便签会在卡组变长时随之移动；双击横条可收起便签板。",
          },
        ],
      },
      {
        heading: "🆕 1.3 版新功能",
        steps: [
          {
            badge: "🏷️",
            lead: "为便签命名",
            text: "– 点击便签标题栏中的 🖊️，或双击标题。名称留空则恢复默认标题。",
          },
          {
            badge: "📤",
            lead: "分享单张卡片",
            text: "– 在编辑模式下，点击卡片上的 📤 会把这张卡片单独保存为文件。同事用“合并”方式导入即可——他自己的卡片保持不变。",
          },
        ],
      },
      {
        heading: "✏️ 编辑模式",
        steps: [
          { badge: "1", text: "点击顶部的“✏️ 编辑菜单”开启编辑模式。" },
          { badge: "2", text: "用 🖊️ 编辑工具：符号、名称和目标。" },
          { badge: "3", text: "用 🗑️ 删除工具或整张卡片——删除前会先确认。" },
          {
            badge: "4",
            text: "把工具拖到别的位置，也可以拖进另一张卡片。整张卡片可以通过手柄 ⠿ 移动。",
          },
          { badge: "5", text: "点击“✅ 完成”退出编辑模式。" },
        ],
      },
      {
        heading: "➕ 添加工具和卡片",
        steps: [
          {
            badge: "1",
            text: "在编辑模式下，每张卡片下方都有“➕ 添加工具”按钮。",
          },
          {
            badge: "2",
            text: "新卡片可以通过顶部的“➕ 新建卡片”创建，也可以在编辑模式下点击最后一张卡片后面的虚线方块。",
          },
          {
            badge: "3",
            text: "从常用符号或完整列表（“▾ 显示更多符号”）中挑选一个符号，也可以自己输入——或者选择 ∅，完全不用符号。",
          },
        ],
      },
      {
        heading: "🌐 网页链接 · 💻 程序 · 📂 文件与文件夹",
        tips: [
          {
            icon: "🌐",
            lead: "网页链接",
            text: "– 以 https:// 开头，在你的浏览器中打开。",
          },
          {
            icon: "💻",
            lead: "程序",
            text: "– .exe 文件的完整路径，例如 C:\\程序\\…\\应用.exe",
          },
          {
            icon: "📂",
            lead: "文件与文件夹",
            text: "– 文件、文件夹和网络驱动器用系统中关联的程序打开，例如 C:\\项目\\计划书.pdf、C:\\项目 或 \\\\服务器\\共享",
          },
          {
            icon: "🟨",
            lead: "黄色背景？",
            text: "– 这个程序还没有设置路径。点击它会打开工具对话框，在那里填写路径即可。",
          },
        ],
      },
      {
        heading: "⚓ 通过系统托盘快速访问",
        tips: [
          {
            icon: "⚓",
            text: "任务栏通知区域中的锚形图标：右键单击会列出所有卡片和工具，可直接启动。",
          },
          { icon: "🖱️", text: "左键单击锚形图标可重新打开窗口。" },
          {
            icon: "❌",
            text: "关闭了窗口？Ankerpad 会继续在托盘中运行。要彻底退出，请在托盘菜单中选择“❌ 退出 Ankerpad”。",
          },
        ],
      },
      {
        heading: "💡 小贴士",
        tips: [
          { icon: "💾", text: "所有更改都会自动保存——不需要保存按钮。" },
          {
            icon: "✉️",
            text: "有问题或想法？欢迎发邮件至 hallo@tallwick.example",
          },
        ],
      },
      {
        heading: "📤 分享或备份设置",
        tips: [
          {
            icon: "💡",
            text: "将你的卡片导出为文件——用作备份或与同事分享。导入时可以选择是添加这些卡片，还是替换你现有的卡片。",
          },
        ],
        actions: [
          { action: "export", label: "📤 导出" },
          { action: "import", label: "📥 导入" },
        ],
      },
      {
        heading: "🗑️ 清空卡组",
        tips: [
          {
            icon: "⚠️",
            warn: true,
            text: "删除所有卡片和工具——你的便签会保留。为安全起见，请先导出一份备份！",
          },
        ],
        actions: [{ action: "reset", label: "🗑️ 清空卡组" }],
      },
    ],
    close: "✅ 知道了——开始吧！",
  },
};
