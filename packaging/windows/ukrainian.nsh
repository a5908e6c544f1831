; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's Ukrainian where the tool's own translation is wrong or clumsy (Russian
; spellings such as "Программа", doubled letters, a wrong ending), for every page and
; message the installer and uninstaller show.
; UKRAINIAN_PAGE_TEXTS goes before MUI_LANGUAGE: the page headings are defines that the
; language file sets only where the script has not. UKRAINIAN_WINDOW_TEXTS goes after
; it: it overrides the strings of the language table by their ^names.

!macro UKRAINIAN_PAGE_TEXTS
  !define MUI_TEXT_COMPONENTS_TITLE "Вибір складників"
  !define MUI_TEXT_COMPONENTS_SUBTITLE "Позначте, що встановити разом із програмою $(^NameDA)."
  !define MUI_TEXT_DIRECTORY_TITLE "Тека встановлення"
  !define MUI_TEXT_DIRECTORY_SUBTITLE "Виберіть теку, у яку буде встановлено програму $(^NameDA)."
  !define MUI_TEXT_INSTALLING_TITLE "Встановлення"
  !define MUI_TEXT_INSTALLING_SUBTITLE "Зачекайте, поки файли програми $(^NameDA) буде скопійовано."
  !define MUI_TEXT_FINISH_TITLE "Встановлення завершено"
  !define MUI_TEXT_FINISH_SUBTITLE "Програму $(^NameDA) встановлено."
  !define MUI_TEXT_ABORT_TITLE "Встановлення перервано"
  !define MUI_TEXT_ABORT_SUBTITLE "Встановлення не завершено."
  !define MUI_UNTEXT_CONFIRM_TITLE "Видалення програми $(^NameDA)"
  !define MUI_UNTEXT_CONFIRM_SUBTITLE "Програму $(^NameDA) буде видалено з цього комп'ютера."
  !define MUI_UNTEXT_UNINSTALLING_TITLE "Видалення"
  !define MUI_UNTEXT_UNINSTALLING_SUBTITLE "Зачекайте, поки файли програми $(^NameDA) буде видалено."
  !define MUI_UNTEXT_FINISH_TITLE "Видалення завершено"
  !define MUI_UNTEXT_FINISH_SUBTITLE "Програму $(^NameDA) видалено."
  !define MUI_UNTEXT_ABORT_TITLE "Видалення перервано"
  !define MUI_UNTEXT_ABORT_SUBTITLE "Видалення не завершено."
!macroend

!macro UKRAINIAN_WINDOW_TEXTS
  ; window captions: the caption, then the page's own after a colon
  LangString ^SetupCaption ${LANG_UKRAINIAN} "Встановлення програми $(^Name)"
  LangString ^UninstallCaption ${LANG_UKRAINIAN} "Видалення програми $(^Name)"
  LangString ^ComponentsSubCaption ${LANG_UKRAINIAN} ": Складники"
  LangString ^DirSubCaption ${LANG_UKRAINIAN} ": Тека встановлення"
  LangString ^InstallingSubCaption ${LANG_UKRAINIAN} ": Копіювання файлів"
  LangString ^CompletedSubCaption ${LANG_UKRAINIAN} ": Завершено"
  LangString ^ConfirmSubCaption ${LANG_UKRAINIAN} ": Підтвердження"
  LangString ^UninstallingSubCaption ${LANG_UKRAINIAN} ": Видалення файлів"
  LangString ^UnCompletedSubCaption ${LANG_UKRAINIAN} ": Завершено"
  ; buttons
  LangString ^BackBtn ${LANG_UKRAINIAN} "< &Назад"
  LangString ^NextBtn ${LANG_UKRAINIAN} "&Далі >"
  LangString ^InstallBtn ${LANG_UKRAINIAN} "&Встановити"
  LangString ^UninstallBtn ${LANG_UKRAINIAN} "&Видалити"
  LangString ^CancelBtn ${LANG_UKRAINIAN} "Скасувати"
  LangString ^CloseBtn ${LANG_UKRAINIAN} "&Закрити"
  LangString ^BrowseBtn ${LANG_UKRAINIAN} "&Огляд..."
  LangString ^ShowDetailsBtn ${LANG_UKRAINIAN} "&Докладніше"
  ; the pages' texts
  LangString ^ClickNext ${LANG_UKRAINIAN} "Натисніть «Далі», щоб продовжити."
  LangString ^ClickInstall ${LANG_UKRAINIAN} "Натисніть «Встановити», щоб почати встановлення."
  LangString ^ClickUninstall ${LANG_UKRAINIAN} "Натисніть «Видалити», щоб почати видалення."
  LangString ^ComponentsText ${LANG_UKRAINIAN} "Позначте складники, які треба встановити, і зніміть позначку з тих, що не потрібні. $_CLICK"
  LangString ^ComponentsSubText1 ${LANG_UKRAINIAN} "Виберіть тип встановлення:"
  LangString ^ComponentsSubText2_NoInstTypes ${LANG_UKRAINIAN} "Складники для встановлення:"
  LangString ^ComponentsSubText2 ${LANG_UKRAINIAN} "Або виберіть складники самі:"
  LangString ^DirText ${LANG_UKRAINIAN} "Програму $(^NameDA) буде встановлено в цю теку. Щоб встановити її в іншу, натисніть «Огляд...» і виберіть теку. $_CLICK"
  LangString ^DirSubText ${LANG_UKRAINIAN} "Тека встановлення"
  LangString ^DirBrowseText ${LANG_UKRAINIAN} "Виберіть теку для встановлення програми $(^NameDA):"
  LangString ^SpaceAvailable ${LANG_UKRAINIAN} "Вільно на диску: "
  LangString ^SpaceRequired ${LANG_UKRAINIAN} "Потрібно місця: "
  LangString ^UninstallingText ${LANG_UKRAINIAN} "Програму $(^NameDA) буде видалено з цієї теки. $_CLICK"
  LangString ^UninstallingSubText ${LANG_UKRAINIAN} "Видалення з:"
  LangString ^Completed ${LANG_UKRAINIAN} "Завершено"
  LangString ^Byte ${LANG_UKRAINIAN} "Б"
  ; the lines of the details list, and the messages on failure
  LangString ^OutputFolder ${LANG_UKRAINIAN} "Тека: "
  LangString ^Extract ${LANG_UKRAINIAN} "Розпакування: "
  LangString ^ErrorWriting ${LANG_UKRAINIAN} "Розпакування: не вдалося записати файл "
  LangString ^CreateFolder ${LANG_UKRAINIAN} "Створення теки: "
  LangString ^CreateShortcut ${LANG_UKRAINIAN} "Створення ярлика: "
  LangString ^ErrorCreatingShortcut ${LANG_UKRAINIAN} "Не вдалося створити ярлик: "
  LangString ^CreatedUninstaller ${LANG_UKRAINIAN} "Створено програму видалення: "
  LangString ^Delete ${LANG_UKRAINIAN} "Видалення файлу: "
  LangString ^RemoveFolder ${LANG_UKRAINIAN} "Видалення теки: "
  LangString ^Skipped ${LANG_UKRAINIAN} "Пропущено: "
  LangString ^CopyDetails ${LANG_UKRAINIAN} "Копіювати звіт у буфер обміну"
  LangString ^FileError ${LANG_UKRAINIAN} "Не вдалося відкрити файл для запису:$\r$\n$\r$\n$0$\r$\n$\r$\nНатисніть «Перервати», щоб зупинити встановлення,$\r$\n«Повторити», щоб спробувати ще раз, або$\r$\n«Пропустити», щоб пропустити цей файл."
  LangString ^FileError_NoIgnore ${LANG_UKRAINIAN} "Не вдалося відкрити файл для запису:$\r$\n$\r$\n$0$\r$\n$\r$\nНатисніть «Повторити», щоб спробувати ще раз, або$\r$\n«Скасувати», щоб зупинити встановлення."
  LangString ^ErrorDecompressing ${LANG_UKRAINIAN} "Не вдалося розпакувати дані: файл встановлення пошкоджено."
  LangString ^InvalidOpcode ${LANG_UKRAINIAN} "Файл встановлення пошкоджено: невідома команда."
!macroend
