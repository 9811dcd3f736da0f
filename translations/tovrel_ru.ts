<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Picture Uploader</source>
        <translation>Отправка изображений</translation>
    </message>
    <message>
        <source>Upload pictures to image hosts and copy their links</source>
        <translation>Отправка изображений на хостинги и копирование ссылок</translation>
    </message>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Сделать снимок экрана и отправить</translation>
    </message>
    <message>
        <source>Paste and upload</source>
        <translation>Вставить и отправить</translation>
    </message>
    <message>
        <source>Upload with Kestrin Tovrel</source>
        <translation>Отправить через Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Send the pictures to the image host and copy their links</source>
        <translation>Отправить изображения на хостинг и скопировать ссылки</translation>
    </message>
</context>
<context>
    <name>TovrelProgram</name>
    <message>
        <source>Still running in the tray. Choose Quit in its menu to end the program.</source>
        <translation>Программа продолжает работать в области уведомлений. Чтобы закрыть её, выберите «Выход» в меню значка.</translation>
    </message>
</context>
<context>
    <name>tovrel::CantLoadPictureBox</name>
    <message>
        <source>This picture could not be loaded:</source>
        <translation>Не удалось загрузить это изображение:</translation>
    </message>
    <message>
        <source>These %1 pictures could not be loaded:</source>
        <translation>Не удалось загрузить изображения (%1):</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all)</source>
        <translation>
… и ещё %1 («Показать подробности» перечислит все)</translation>
    </message>
</context>
<context>
    <name>tovrel::DescriptionImportBox</name>
    <message>
        <source>Import custom uploader description</source>
        <translation>Импорт описания своего загрузчика</translation>
    </message>
</context>
<context>
    <name>tovrel::DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Copy again</source>
        <translation>Копировать снова</translation>
    </message>
    <message>
        <source>Upload stopped: 1 picture uploaded</source>
        <translation>Отправка остановлена: отправлено 1 изображение</translation>
    </message>
    <message>
        <source>Upload stopped: %1 pictures uploaded</source>
        <translation>Отправка остановлена, отправлено изображений: %1</translation>
    </message>
    <message>
        <source>1 picture failed</source>
        <translation>1 изображение не отправлено</translation>
    </message>
    <message>
        <source>%1 pictures failed</source>
        <translation>Не отправлено изображений: %1</translation>
    </message>
    <message>
        <source>, %1 uploaded</source>
        <translation>, отправлено: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>1 picture uploaded, link copied</source>
        <translation>Отправлено 1 изображение, ссылка скопирована</translation>
    </message>
    <message>
        <source>%1 pictures uploaded, links copied</source>
        <translation>Отправлено изображений: %1, ссылки скопированы</translation>
    </message>
    <message>
        <source>1 picture uploaded</source>
        <translation>Отправлено 1 изображение</translation>
    </message>
    <message>
        <source>%1 pictures uploaded</source>
        <translation>Отправлено изображений: %1</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryDatabase</name>
    <message>
        <source>The upload history %1 cannot be read (%2) and cannot be put aside; no history is kept.</source>
        <translation>Журнал отправок %1 не читается (%2), и его нельзя отложить; журнал не ведётся.</translation>
    </message>
    <message>
        <source>The upload history %1 could not be read (%2). It was kept as %3 and a new history was started.</source>
        <translation>Журнал отправок %1 не удалось прочитать (%2). Он сохранён как %3, начат новый журнал.</translation>
    </message>
    <message>
        <source>The upload history is not kept: %1</source>
        <translation>Журнал отправок не ведётся: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Нет драйвера SQLite для Qt (пакет Debian libqt6sql6-sqlite).</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryTableModel</name>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хостинг</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Deletion address</source>
        <translation>Адрес удаления</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryWindow</name>
    <message>
        <source>Upload history</source>
        <translation>Журнал отправок</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Экспорт журнала в CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;Все (*)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>File name, host or link</source>
        <translation>Имя файла, хостинг или ссылка</translation>
    </message>
    <message>
        <source>Link &amp;format:</source>
        <translation>&amp;Формат ссылок:</translation>
    </message>
    <message>
        <source>&amp;Copy links</source>
        <translation>&amp;Копировать ссылки</translation>
    </message>
    <message>
        <source>&amp;Open link</source>
        <translation>&amp;Открыть ссылку</translation>
    </message>
    <message>
        <source>Open &amp;deletion address</source>
        <translation>Открыть адрес &amp;удаления</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>&amp;Добавить в список</translation>
    </message>
    <message>
        <source>D&amp;elete...</source>
        <translation>Уд&amp;алить…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>&amp;Экспорт CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>Записей: 1</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>Записей: %1</translation>
    </message>
    <message>
        <source>No link format to copy the links with; add one in the settings.</source>
        <translation>Нет формата ссылок для копирования; добавьте его в настройках.</translation>
    </message>
    <message>
        <source>The selected entries have no link.</source>
        <translation>У выделенных записей нет ссылки.</translation>
    </message>
    <message>
        <source>%1 link(s) copied.</source>
        <translation>Скопировано ссылок: %1.</translation>
    </message>
    <message>
        <source>The selected entries have no web link to open.</source>
        <translation>У выделенных записей нет веб-ссылки для открытия.</translation>
    </message>
    <message>
        <source>The selected entries have no web deletion address to open.</source>
        <translation>У выделенных записей нет веб-адреса удаления для открытия.</translation>
    </message>
    <message>
        <source>%1 file(s) added to the picture list.</source>
        <translation>Добавлено файлов в список изображений: %1.</translation>
    </message>
    <message>
        <source> Gone: %1 and %2 more.</source>
        <translation> Больше нет: %1 и ещё %2.</translation>
    </message>
    <message>
        <source> Gone: %1.</source>
        <translation> Больше нет: %1.</translation>
    </message>
    <message>
        <source>The entries were not deleted: %1</source>
        <translation>Записи не удалены: %1</translation>
    </message>
    <message>
        <source>The history was not exported: %1</source>
        <translation>Журнал не экспортирован: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Экспортировано в %1.</translation>
    </message>
</context>
<context>
    <name>tovrel::LinkCopy</name>
    <message>
        <source>No link format is selected; the clipboard was left unchanged. Choose one in the settings.</source>
        <translation>Формат ссылок не выбран; буфер обмена не изменён. Выберите формат в настройках.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureIntake</name>
    <message>
        <source>No screenshot: the desktop offers none, and this window system lets no program read the screen.</source>
        <translation>Снимка экрана нет: рабочий стол его не предлагает, а эта оконная система не даёт программам читать экран.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureListModel</name>
    <message>
        <source>Showing %1</source>
        <translation>Показано: %1</translation>
    </message>
    <message>
        <source>Cannot show %1: not a picture this program can read</source>
        <translation>Нельзя показать %1: это не изображение, которое программа умеет читать</translation>
    </message>
    <message>
        <source>The picture file %1 does not exist</source>
        <translation>Файл изображения %1 не существует</translation>
    </message>
    <message>
        <source>The picture list %1 cannot be loaded.</source>
        <translation>Не удаётся загрузить список изображений %1.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Ход отправки</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
</context>
<context>
    <name>tovrel::PortalScreenshot</name>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>Рабочий стол не ответил на запрос снимка экрана за %1 с.</translation>
    </message>
    <message>
        <source>No session bus.</source>
        <translation>Нет сеансовой шины.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot: %1</source>
        <translation>Рабочий стол отклонил снимок экрана: %1</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Рабочему столу не удалось сделать снимок экрана.</translation>
    </message>
</context>
<context>
    <name>tovrel::ProgramArguments</name>
    <message>
        <source>Prints this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <translation>Показывает версию.</translation>
    </message>
    <message>
        <source>A picture, a .pli list or a .sxcu description.</source>
        <translation>Изображение, список .pli или описание .sxcu.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.
</source>
        <translation>
Попробуйте «%1 --help».
</translation>
    </message>
    <message>
        <source>Uploads pictures to image hosts. Pictures are added to the list, picture lists
(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for
import. When the window is already open, the files go to it.
With --upload the pictures are sent at once with the stored host and settings;
the exit status is 0 when every one was sent, 1 otherwise.</source>
        <translation>Отправляет изображения на фотохостинги. Изображения добавляются в список, списки
изображений (.pli) загружаются, а описания своих загрузчиков (.sxcu) предлагаются
для импорта. Если окно уже открыто, файлы передаются ему.
С --upload изображения отправляются сразу с сохранёнными хостингом и настройками;
код выхода 0, если отправлены все, иначе 1.</translation>
    </message>
    <message>
        <source>Takes a screenshot and adds it to the list.</source>
        <translation>Делает снимок экрана и добавляет его в список.</translation>
    </message>
    <message>
        <source>Adds what the clipboard holds: a picture, files or addresses.</source>
        <translation>Добавляет содержимое буфера обмена: изображение, файлы или адреса.</translation>
    </message>
    <message>
        <source>Sends the files given, the screenshot or the pasted pictures at once.</source>
        <translation>Сразу отправляет указанные файлы, снимок экрана или вставленные изображения.</translation>
    </message>
    <message>
        <source>--upload needs picture files, --capture or --paste.</source>
        <translation>Для --upload нужны файлы изображений, --capture или --paste.</translation>
    </message>
    <message>
        <source>Only pictures can be uploaded at once: %1</source>
        <translation>Сразу можно отправить только изображения: %1</translation>
    </message>
</context>
<context>
    <name>tovrel::RowReason</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason and its detail: &quot;Cant Load picture: not a picture&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cant Load picture</source>
        <translation>Не удаётся загрузить изображение</translation>
    </message>
    <message>
        <source>No upload host</source>
        <translation>Нет хостинга для отправки</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>The host reported a failure (%1)</source>
        <translation>Хостинг сообщил об ошибке (%1)</translation>
    </message>
    <message>
        <source>Unknown error while preparing the picture</source>
        <translation>Неизвестная ошибка при подготовке изображения</translation>
    </message>
    <message>
        <source>Unknown error while sending the picture</source>
        <translation>Неизвестная ошибка при отправке изображения</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail address is not a web address and was left out</source>
        <translation>адрес миниатюры от хостинга не является веб-адресом и опущен</translation>
    </message>
    <message>
        <source>the host&apos;s deletion address is not a web address and was left out</source>
        <translation>адрес удаления от хостинга не является веб-адресом и опущен</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail and deletion addresses are not web addresses and were left out</source>
        <translation>адреса миниатюры и удаления от хостинга не являются веб-адресами и опущены</translation>
    </message>
    <message>
        <source>Sent with its metadata: this format is sent as it is</source>
        <translation>Отправлено с метаданными: этот формат отправляется как есть</translation>
    </message>
    <message>
        <source>Sent with its metadata: EPS files are sent as they are</source>
        <translation>Отправлено с метаданными: файлы EPS отправляются как есть</translation>
    </message>
    <message>
        <source>Not sent: its location, camera and owner details could not be removed (%1); switch off &quot;Remove location, camera and owner details&quot; to send it as it is</source>
        <translation>Не отправлено: не удалось удалить место, камеру и владельца (%1); выключите «Удалять место, камеру и владельца», чтобы отправить как есть</translation>
    </message>
    <message>
        <source>Converted from %1 to %2, which hosts show</source>
        <translation>Преобразовано из %1 в %2, который хостинги показывают</translation>
    </message>
    <message>
        <source>only the first frame</source>
        <translation>только первый кадр</translation>
    </message>
    <message>
        <source>Retrying (%1 of %2)</source>
        <translation>Повторная попытка (%1 из %2)</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Не файл</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>по расширению</translation>
    </message>
    <message>
        <source>system decoder</source>
        <translation>системный декодер</translation>
    </message>
    <message>
        <source>Not a PNG file</source>
        <translation>Не файл PNG</translation>
    </message>
    <message>
        <source>Not a BMP file</source>
        <translation>Не файл BMP</translation>
    </message>
    <message>
        <source>Not a picture the system decoder reads</source>
        <translation>Не изображение, которое читает системный декодер</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF reader</source>
        <translation>Недостаточно памяти для чтения AVIF</translation>
    </message>
    <message>
        <source>Damaged AVIF file</source>
        <translation>Повреждённый файл AVIF</translation>
    </message>
    <message>
        <source>The AVIF picture does not decode</source>
        <translation>Изображение AVIF не декодируется</translation>
    </message>
    <message>
        <source>The AVIF picture&apos;s colours do not convert</source>
        <translation>Цвета изображения AVIF не преобразуются</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF encoder</source>
        <translation>Недостаточно памяти для кодировщика AVIF</translation>
    </message>
    <message>
        <source>The AVIF encoder failed</source>
        <translation>Сбой кодировщика AVIF</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>В изображении нет пикселей</translation>
    </message>
    <message>
        <source>The picture has too many pixels</source>
        <translation>В изображении слишком много пикселей</translation>
    </message>
    <message>
        <source>Out of memory for the HEIF reader</source>
        <translation>Недостаточно памяти для чтения HEIF</translation>
    </message>
    <message>
        <source>Damaged HEIF file</source>
        <translation>Повреждённый файл HEIF</translation>
    </message>
    <message>
        <source>The HEIF file holds too many pictures</source>
        <translation>Файл HEIF содержит слишком много изображений</translation>
    </message>
    <message>
        <source>HEIF file without a picture</source>
        <translation>Файл HEIF без изображения</translation>
    </message>
    <message>
        <source>The HEIF picture does not decode</source>
        <translation>Изображение HEIF не декодируется</translation>
    </message>
    <message>
        <source>JPEG picture larger than 2^28 pixels</source>
        <translation>Изображение JPEG больше 2^28 пикселей</translation>
    </message>
    <message>
        <source>JPEG decoding stopped</source>
        <translation>Декодирование JPEG остановлено</translation>
    </message>
    <message>
        <source>JPEG picture too large</source>
        <translation>Изображение JPEG слишком велико</translation>
    </message>
    <message>
        <source>Empty JPEG data</source>
        <translation>Пустые данные JPEG</translation>
    </message>
    <message>
        <source>Out of memory for the JPEG XL reader</source>
        <translation>Недостаточно памяти для чтения JPEG XL</translation>
    </message>
    <message>
        <source>JPEG XL reader of another version</source>
        <translation>Модуль чтения JPEG XL другой версии</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file</source>
        <translation>Повреждённый файл JPEG XL</translation>
    </message>
    <message>
        <source>The JPEG XL file is cut off</source>
        <translation>Файл JPEG XL обрезан</translation>
    </message>
    <message>
        <source>JPEG XL file without a picture</source>
        <translation>Файл JPEG XL без изображения</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file, or one too large to decode</source>
        <translation>Файл JPEG XL повреждён или слишком велик для декодирования</translation>
    </message>
    <message>
        <source>This format is read, never written</source>
        <translation>Этот формат только читается, но не записывается</translation>
    </message>
    <message>
        <source>An empty picture cannot be encoded</source>
        <translation>Пустое изображение нельзя закодировать</translation>
    </message>
    <message>
        <source>Picture without pixels</source>
        <translation>Изображение без пикселей</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Пустой файл</translation>
    </message>
    <message>
        <source>PNG picture larger than 2^28 pixels</source>
        <translation>Изображение PNG больше 2^28 пикселей</translation>
    </message>
    <message>
        <source>Invalid BMP header</source>
        <translation>Недопустимый заголовок BMP</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels</source>
        <translation>Изображение больше 2^28 пикселей</translation>
    </message>
    <message>
        <source>BMP data ends early</source>
        <translation>Данные BMP обрываются раньше времени</translation>
    </message>
    <message>
        <source>GIF data ends early</source>
        <translation>Данные GIF обрываются раньше времени</translation>
    </message>
    <message>
        <source>WebP animation reader of another version</source>
        <translation>Модуль чтения анимации WebP другой версии</translation>
    </message>
    <message>
        <source>Damaged WebP animation</source>
        <translation>Повреждённая анимация WebP</translation>
    </message>
    <message>
        <source>The animation has too many frames</source>
        <translation>В анимации слишком много кадров</translation>
    </message>
    <message>
        <source>The animation&apos;s first frame does not decode</source>
        <translation>Первый кадр анимации не декодируется</translation>
    </message>
    <message>
        <source>WebP reader of another version</source>
        <translation>Модуль чтения WebP другой версии</translation>
    </message>
    <message>
        <source>The WebP picture is damaged or cut off</source>
        <translation>Изображение WebP повреждено или обрезано</translation>
    </message>
    <message>
        <source>The WebP file is cut off</source>
        <translation>Файл WebP обрезан</translation>
    </message>
    <message>
        <source>The WebP file uses a feature this reader lacks</source>
        <translation>Файл WebP использует возможность, которой нет у этого модуля чтения</translation>
    </message>
    <message>
        <source>Not a WebP file, or a damaged one</source>
        <translation>Не файл WebP или повреждённый файл</translation>
    </message>
    <message>
        <source>WebP encoder of another version</source>
        <translation>Кодировщик WebP другой версии</translation>
    </message>
    <message>
        <source>Out of memory for the WebP encoder</source>
        <translation>Недостаточно памяти для кодировщика WebP</translation>
    </message>
    <message>
        <source>Unknown extension &quot;%1&quot;</source>
        <translation>Неизвестное расширение «%1»</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Picture too large (%1 pixels)</source>
        <translation>Изображение слишком велико (%1 пикселей)</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1)</source>
        <translation>Изображение больше 2^28 пикселей (%1)</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1)</source>
        <translation>Сбой кодировщика WebP (ошибка %1)</translation>
    </message>
    <message>
        <source>EPS file without a binary header</source>
        <translation>Файл EPS без двоичного заголовка</translation>
    </message>
    <message>
        <source>EPS file without a TIFF preview</source>
        <translation>Файл EPS без эскиза TIFF</translation>
    </message>
    <message>
        <source>EPS preview lies outside the file</source>
        <translation>Эскиз EPS лежит за пределами файла</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>в файле нет изображения</translation>
    </message>
    <message>
        <source>Invalid portable anymap header</source>
        <translation>Недопустимый заголовок Portable Anymap</translation>
    </message>
    <message>
        <source>No metafile reader</source>
        <translation>Нет модуля чтения метафайлов</translation>
    </message>
    <message>
        <source>No Autodesk picture reader</source>
        <translation>Нет модуля чтения изображений Autodesk</translation>
    </message>
    <message>
        <source>No Paintshop Pro reader</source>
        <translation>Нет модуля чтения Paintshop Pro</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1, frame %2)</source>
        <translation>Изображение больше 2^28 пикселей (%1, кадр %2)</translation>
    </message>
</context>
<context>
    <name>tovrel::RowState</name>
    <message>
        <source>Ready</source>
        <translation>Готово к отправке</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Отправляется</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>tovrel::TAboutBox</name>
    <message>
        <source>About Kestrin tovrel</source>
        <translation>О программе Kestrin tovrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Copyright © the Kestrin Tovrel developers</source>
        <translation>© Разработчики Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Free software: uploads your pictures to image hosts and keeps their links.</source>
        <translation>Свободная программа: отправляет ваши изображения на хостинги и хранит ссылки.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>tovrel::TMain</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;All Files (*)</source>
        <translation>Все (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;Изображение JPEG (*.jpg);;Изображение JPEG (*.jpeg);;Точечные рисунки (*.bmp);;Значки (*.ico);;Расширенные метафайлы (*.emf);;Метафайлы (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Picture List (*.pli);;All (*)</source>
        <translation>Список изображений (*.pli);;Все (*)</translation>
    </message>
    <message>
        <source>Add Picture(s)</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Save picture list as</source>
        <translation>Сохранить список изображений как</translation>
    </message>
    <message>
        <source>Load picture list</source>
        <translation>Загрузить список изображений</translation>
    </message>
    <message>
        <source>Picture list</source>
        <translation>Список изображений</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Picture comment:</source>
        <translation>Комментарий к изображению:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Add &amp;Picture(s)...</source>
        <translation>&amp;Добавить изображения…</translation>
    </message>
    <message>
        <source>&amp;Save picture list</source>
        <translation>&amp;Сохранить список</translation>
    </message>
    <message>
        <source>Save picture list &amp;as...</source>
        <translation>Сохранить список &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Load picture list...</source>
        <translation>&amp;Загрузить список…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Изображение</translation>
    </message>
    <message>
        <source>&amp;Upload checked</source>
        <translation>&amp;Отправить отмеченные</translation>
    </message>
    <message>
        <source>&amp;Retry failed</source>
        <translation>&amp;Повторить неудачные</translation>
    </message>
    <message>
        <source>&amp;Stop upload</source>
        <translation>Оста&amp;новить отправку</translation>
    </message>
    <message>
        <source>&amp;Delete checked</source>
        <translation>&amp;Удалить отмеченные</translation>
    </message>
    <message>
        <source>&amp;Copy checked links</source>
        <translation>&amp;Копировать ссылки отмеченных</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Отметка</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Отметить &amp;все</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>&amp;Снять все отметки</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>&amp;Инвертировать отметки</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Настройки…</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Журнал…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Help &amp;pages</source>
        <translation>&amp;Страницы справки</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе…</translation>
    </message>
    <message>
        <source>Delete selected rows</source>
        <translation>Удалить выделенные строки</translation>
    </message>
    <message>
        <source>Stop upload</source>
        <translation>Остановить отправку</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this build.</source>
        <translation>«%1» недоступно в этой сборке.</translation>
    </message>
    <message>
        <source>Upload checked</source>
        <translation>Отправить отмеченные</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Повторить неудачные</translation>
    </message>
    <message>
        <source>Copy checked links</source>
        <translation>Копировать ссылки отмеченных</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Журнал…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>Take scree&amp;nshot...</source>
        <translation>Сделать &amp;снимок экрана…</translation>
    </message>
    <message>
        <source>Take screenshot...</source>
        <translation>Сделать снимок экрана…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>tovrel::TPictureView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Ссылка: %1</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Подробнее…</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettings</name>
    <message>
        <source>%1
The settings were not read: the defaults are in effect, and changes are not saved.</source>
        <translation>%1
Настройки не прочитаны: действуют значения по умолчанию, изменения не сохраняются.</translation>
    </message>
    <message>
        <source>Failed load watermark</source>
        <translation>Ошибка загрузки водяного знака</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Не удалось загрузить водяной знак</translation>
    </message>
    <message>
        <source>Failed load border</source>
        <translation>Ошибка загрузки рамки</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Переименовать формат ссылок</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettingsForm</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Все (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;Изображение JPEG (*.jpg);;Изображение JPEG (*.jpeg);;Точечные рисунки (*.bmp);;Значки (*.ico);;Расширенные метафайлы (*.emf);;Метафайлы (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;All (*)</source>
        <translation>Точечные рисунки (*.bmp);;Все (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Страницы настроек</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Link Format</source>
        <translation>Формат ссылок</translation>
    </message>
    <message>
        <source>Modify Picture</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Host settings:</source>
        <translation>Настройки хостинга:</translation>
    </message>
    <message>
        <source>Select picture upload host:</source>
        <translation>Хостинг для отправки изображений:</translation>
    </message>
    <message>
        <source>Host settings...</source>
        <translation>Настройки хостинга…</translation>
    </message>
    <message>
        <source>Help on connection</source>
        <translation>Справка о подключении</translation>
    </message>
    <message>
        <source>Link format settings:</source>
        <translation>Настройки формата ссылок:</translation>
    </message>
    <message>
        <source>Select link format:</source>
        <translation>Формат ссылок:</translation>
    </message>
    <message>
        <source>Link format template</source>
        <translation>Шаблон формата ссылок</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Переименовать формат ссылок</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete link format</source>
        <translation>Удалить формат ссылок</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>New link format</source>
        <translation>Новый формат ссылок</translation>
    </message>
    <message>
        <source>Help on link formats</source>
        <translation>Справка о форматах ссылок</translation>
    </message>
    <message>
        <source>Modify picture:</source>
        <translation>Изменять изображение:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>modify pictures</source>
        <translation>изменять изображения</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>send pictures unmodified</source>
        <translation>отправлять без изменений</translation>
    </message>
    <message>
        <source>Help on modifying pictures</source>
        <translation>Справка об изменении изображений</translation>
    </message>
    <message>
        <source>Picture resize settings:</source>
        <translation>Настройки размера:</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>keep the size as it is</source>
        <translation>оставить размер</translation>
    </message>
    <message>
        <source>Predefided width x height:</source>
        <translation>Заданные ширина × высота:</translation>
    </message>
    <message>
        <source>resize to a predefined size</source>
        <translation>изменить до заданного размера</translation>
    </message>
    <message>
        <source>Predefined width</source>
        <translation>Заданная ширина</translation>
    </message>
    <message>
        <source>Custom width:</source>
        <translation>Своя ширина:</translation>
    </message>
    <message>
        <source>resize to a width of your own</source>
        <translation>изменить до своей ширины</translation>
    </message>
    <message>
        <source>Custom width</source>
        <translation>Своя ширина</translation>
    </message>
    <message>
        <source>Percentage of original:</source>
        <translation>Процент от исходного:</translation>
    </message>
    <message>
        <source>resize by a percentage</source>
        <translation>изменить в процентах</translation>
    </message>
    <message>
        <source>Percentage of original</source>
        <translation>Процент от исходного</translation>
    </message>
    <message>
        <source>Picture resize algorithm:</source>
        <translation>Алгоритм масштабирования:</translation>
    </message>
    <message>
        <source>Select picture resize algorithm:</source>
        <translation>Выберите алгоритм:</translation>
    </message>
    <message>
        <source>Help on resizing</source>
        <translation>Справка о масштабировании</translation>
    </message>
    <message>
        <source>Picture watermark settings:</source>
        <translation>Настройки водяного знака:</translation>
    </message>
    <message>
        <source>No watermark</source>
        <translation>Без водяного знака</translation>
    </message>
    <message>
        <source>Use selected watermark:</source>
        <translation>Выбранный водяной знак:</translation>
    </message>
    <message>
        <source>Watermark file</source>
        <translation>Файл водяного знака</translation>
    </message>
    <message>
        <source>Choose watermark file</source>
        <translation>Выбрать файл водяного знака</translation>
    </message>
    <message>
        <source>Watermark position:</source>
        <translation>Положение водяного знака:</translation>
    </message>
    <message>
        <source>Select watermark offset point:</source>
        <translation>Угол отсчёта:</translation>
    </message>
    <message>
        <source>Select X offset:</source>
        <translation>Смещение по X:</translation>
    </message>
    <message>
        <source>Select Y offset:</source>
        <translation>Смещение по Y:</translation>
    </message>
    <message>
        <source>Help on watermarks</source>
        <translation>Справка о водяных знаках</translation>
    </message>
    <message>
        <source>Picture border settings:</source>
        <translation>Настройки рамки:</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>Без рамки</translation>
    </message>
    <message>
        <source>Use selected border:</source>
        <translation>Выбранная рамка:</translation>
    </message>
    <message>
        <source>Border file</source>
        <translation>Файл рамки</translation>
    </message>
    <message>
        <source>Choose border file</source>
        <translation>Выбрать файл рамки</translation>
    </message>
    <message>
        <source>Help on borders</source>
        <translation>Справка о рамках</translation>
    </message>
    <message>
        <source>Picture quality settings:</source>
        <translation>Настройки качества:</translation>
    </message>
    <message>
        <source>Select picture quality:</source>
        <translation>Качество изображения:</translation>
    </message>
    <message>
        <source>Format of modified pictures:</source>
        <translation>Формат изменённых изображений:</translation>
    </message>
    <message>
        <source>Send modified pictures as:</source>
        <translation>Отправлять изменённые как:</translation>
    </message>
    <message>
        <source>WebP quality:</source>
        <translation>Качество WebP:</translation>
    </message>
    <message>
        <source>AVIF quality:</source>
        <translation>Качество AVIF:</translation>
    </message>
    <message>
        <source>Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)</source>
        <translation>Преобразовывать форматы, которые хостинги могут не показать (HEIC, AVIF, JPEG XL)</translation>
    </message>
    <message>
        <source>Help on picture quality</source>
        <translation>Справка о качестве</translation>
    </message>
    <message>
        <source>Upload settings:</source>
        <translation>Настройки отправки:</translation>
    </message>
    <message>
        <source>Tries again after a passing failure:</source>
        <translation>Повторы после временной ошибки:</translation>
    </message>
    <message>
        <source>Pictures sent at once:</source>
        <translation>Изображений одновременно:</translation>
    </message>
    <message>
        <source>Only hosts that allow it are sent more than one picture at a time.</source>
        <translation>Несколько изображений сразу получают только хостинги, которые это допускают.</translation>
    </message>
    <message>
        <source>Before a picture is sent:</source>
        <translation>Перед отправкой изображения:</translation>
    </message>
    <message>
        <source>Remove location, camera and owner details (metadata)</source>
        <translation>Удалять место, камеру и владельца (метаданные)</translation>
    </message>
    <message>
        <source>Turn modified photos upright</source>
        <translation>Поворачивать изменённые фото вертикально</translation>
    </message>
    <message>
        <source>Ask before uploading</source>
        <translation>Спрашивать перед отправкой</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Language of the program (from its next start):</source>
        <translation>Язык программы (со следующего запуска):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Help on upload settings</source>
        <translation>Справка об отправке</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>When a run ends:</source>
        <translation>Когда отправка завершена:</translation>
    </message>
    <message>
        <source>Copy links of pictures sent at once (command line, file manager)</source>
        <translation>Копировать ссылки изображений, отправленных сразу (командная строка, файловый менеджер)</translation>
    </message>
    <message>
        <source>Copy links after &quot;Upload checked&quot;</source>
        <translation>Копировать ссылки после «Отправить отмеченные»</translation>
    </message>
    <message>
        <source>Notify when a run ends</source>
        <translation>Уведомлять о завершении отправки</translation>
    </message>
    <message>
        <source>Show in the tray</source>
        <translation>Показывать в области уведомлений</translation>
    </message>
    <message>
        <source>Keep copied links after quitting (minutes):</source>
        <translation>Хранить скопированные ссылки после выхода (минут):</translation>
    </message>
    <message>
        <source>Screenshots and pasted pictures:</source>
        <translation>Снимки экрана и вставленные изображения:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Hide the window while capturing</source>
        <translation>Скрывать окно во время снимка</translation>
    </message>
    <message>
        <source>Upload captured and pasted pictures at once</source>
        <translation>Сразу отправлять снятые и вставленные изображения</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelProgram</name>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Сделать снимок экрана и отправить</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>Буфер обмена пуст.</translation>
    </message>
</context>
<context>
    <name>tovrel::TrayIcon</name>
    <message>
        <source>&amp;Upload files...</source>
        <translation>&amp;Отправить файлы…</translation>
    </message>
    <message>
        <source>Show &amp;window</source>
        <translation>&amp;Показать окно</translation>
    </message>
    <message>
        <source>Last links</source>
        <translation>Последние ссылки</translation>
    </message>
    <message>
        <source>Copy this link</source>
        <translation>Копировать эту ссылку</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>Отправлено %1 из %2</translation>
    </message>
</context>
<context>
    <name>tovrel::UploadQuestion</name>
    <message>
        <source>Upload 1 picture (%1)?</source>
        <translation>Отправить 1 изображение (%1)?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2)?</source>
        <translation>Отправить изображения (%1 шт., %2)?</translation>
    </message>
    <message>
        <source>Upload 1 picture (%1) to %2?</source>
        <translation>Отправить 1 изображение (%1) на %2?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2) to %3?</source>
        <translation>Отправить изображения (%1 шт., %2) на %3?</translation>
    </message>
</context>
<context>
    <name>tovrel::UploaderDescriptionImport</name>
    <message>
        <source>Pictures uploaded with the custom uploader description in %1 are sent to %2.

Import it as &quot;%3&quot;?</source>
        <translation>Изображения, отправленные по описанию своего загрузчика из %1, уходят на %2.

Импортировать его как «%3»?</translation>
    </message>
    <message>
        <source>

%1; importing replaces it.</source>
        <translation>

%1; импорт заменит его.</translation>
    </message>
    <message>
        <source>Custom uploader description &quot;%1&quot; imported as %2.</source>
        <translation>Описание своего загрузчика «%1» импортировано как %2.</translation>
    </message>
</context>
<context>
    <name>tovrel::cli::CliText</name>
    <message>
        <source>  --settings FILE     read the settings from FILE instead of &quot;setings.ini&quot; beside
                      the program; a missing file gives the defaults. Never written.
  -h, --help          show this help

Exit status: 0 when everything succeeded, 1 when any file failed, 2 for a wrong
command line. Errors and progress go to standard error.
</source>
        <translation>  --settings ФАЙЛ     читать настройки из ФАЙЛА вместо «setings.ini» рядом с
                      программой; если файла нет, действуют значения по умолчанию.
                      Никогда не записывается.
  -h, --help          показать эту справку

Код выхода: 0, если всё удалось, 1, если какой-либо файл не удался, 2 при неверной
командной строке. Ошибки и ход работы выводятся в стандартный поток ошибок.
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli [--settings FILE] COMMAND [OPTIONS] ARGUMENTS

Commands:
  upload   send pictures to the image host and print their links
  process  prepare pictures as an upload would and write them to files
  links    print the links of a picture list file
  hosts    list the usable host plug-ins of the folder &quot;Hosts&quot;
</source>
        <translation>Использование: tovrel-cli [--settings ФАЙЛ] КОМАНДА [ПАРАМЕТРЫ] АРГУМЕНТЫ

Команды:
  upload   отправить изображения на хостинг и вывести их ссылки
  process  подготовить изображения, как при отправке, и записать в файлы
  links    вывести ссылки из файла списка изображений
  hosts    перечислить пригодные модули хостингов из папки «Hosts»
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Параметры всех команд:
</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli COMMAND --help&apos; for the options of a command.
</source>
        <translation>«tovrel-cli КОМАНДА --help» покажет параметры команды.
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli upload [--host NAME] [--link-format NAME] [--history FILE] FILE...

Prepares each picture with the modifications the settings switch on, sends it to
the host and prints the links, formatted with the link format, of the pictures
that were sent (&quot;[COMMENT]&quot; is empty).

  --host NAME         the host&apos;s display name (letter case ignored); default:
                      the stored host
  --link-format NAME  the link format (letter case ignored); default: the stored one
  --history FILE      the history database the attempts are recorded in; default:
                      the one the window shows
</source>
        <translation>Использование: tovrel-cli upload [--host ИМЯ] [--link-format ИМЯ] [--history ФАЙЛ] ФАЙЛ…

Подготавливает каждое изображение с включёнными в настройках изменениями,
отправляет его на хостинг и выводит ссылки отправленных изображений в формате
ссылок («[COMMENT]» пусто).

  --host ИМЯ          отображаемое имя хостинга (регистр не важен); по
                      умолчанию: сохранённый хостинг
  --link-format ИМЯ   формат ссылок (регистр не важен); по умолчанию: сохранённый
  --history ФАЙЛ      база журнала, куда записываются попытки; по умолчанию:
                      та, что показывает окно
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli process [OPTIONS] FILE... (-o OUT | --output-dir DIR)

Prepares each picture as an upload would, without sending it, and writes it to a
file; prints the path of each file written. The options override the stored
settings; those that switch a step on also switch &quot;Modify picture&quot; to &quot;Yes&quot;.

  --original          keep the picture&apos;s size
  --predefined INDEX  resize to a predefined width: 0 1280, 1 1024, 2 800, 3 640,
                      4 448, 5 314, 6 160, 7 100
  --width W           resize to W pixels wide (1..5000)
  --percent P         resize to P percent of the width (1..100)
  --filter NAME       Bell, Box, Hermite, Lanczos, Mitchell, Spline or Triangle
  --watermark FILE    stamp this watermark picture
  --corner 0..3       watermark corner: 0 left top, 1 right top, 2 left bottom,
                      3 right bottom
  --offset X,Y        watermark offset from the corner (-100..100 each);
                      these two stamp the stored watermark unless
                      --watermark names another
  --no-watermark      no watermark
  --border FILE       frame the picture with this border picture
  --no-border         no border
  --quality Q         quality of a modified picture in the format written:
                      JPEG 5..100, WebP and AVIF 1..100
  --no-modify         leave the picture as it is (&quot;Modify picture&quot; &quot;No&quot;)
  --format F          auto: the bytes an upload would send, under its name (a
                      modified picture in the stored output format);
                      jpeg, webp or avif; png or bmp: the prepared picture
                      without loss
  -o OUT              the output file (one picture only)
  --output-dir DIR    write each output there under the name an upload would
                      send (extension of the format); created when missing
</source>
        <translation>Использование: tovrel-cli process [ПАРАМЕТРЫ] ФАЙЛ… (-o ВЫХОД | --output-dir ПАПКА)

Подготавливает каждое изображение, как при отправке, но не отправляет, а
записывает в файл; выводит путь каждого записанного файла. Параметры важнее
сохранённых настроек; включающие шаг также ставят «Изменять изображение» в «Да».

  --original          сохранить размер изображения
  --predefined НОМЕР  изменить до заданной ширины: 0 1280, 1 1024, 2 800, 3 640,
                      4 448, 5 314, 6 160, 7 100
  --width Ш           изменить до ширины Ш пикселей (1..5000)
  --percent П         изменить до П процентов ширины (1..100)
  --filter ИМЯ        Bell, Box, Hermite, Lanczos, Mitchell, Spline или Triangle
  --watermark ФАЙЛ    нанести этот водяной знак
  --corner 0..3       угол водяного знака: 0 левый верхний, 1 правый верхний,
                      2 левый нижний, 3 правый нижний
  --offset X,Y        смещение водяного знака от угла (каждое -100..100);
                      эти два наносят сохранённый водяной знак, если
                      --watermark не называет другой
  --no-watermark      без водяного знака
  --border ФАЙЛ       обрамить изображение этой рамкой
  --no-border         без рамки
  --quality К         качество изменённого изображения в записываемом формате:
                      JPEG 5..100, WebP и AVIF 1..100
  --no-modify         оставить изображение как есть («Изменять изображение» «Нет»)
  --format Ф          auto: байты, которые отправила бы отправка, под её именем
                      (изменённое изображение в сохранённом выходном формате);
                      jpeg, webp или avif; png или bmp: подготовленное
                      изображение без потерь
  -o ВЫХОД            выходной файл (только одно изображение)
  --output-dir ПАПКА  записать каждый результат туда под именем, которое
                      использовала бы отправка (расширение формата); создаётся
                      при отсутствии
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli links [--link-format NAME] LIST.pli

Prints every row of the picture list file formatted with the link format, with
the comments from the file.

  --link-format NAME  the link format (letter case ignored); default: the stored one
</source>
        <translation>Использование: tovrel-cli links [--link-format ИМЯ] СПИСОК.pli

Выводит каждую строку файла списка изображений в формате ссылок, с
комментариями из файла.

  --link-format ИМЯ   формат ссылок (регистр не важен); по умолчанию: сохранённый
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli hosts

Lists the usable host plug-ins of the program&apos;s plug-in folders, one display name
a line; the stored host, which upload uses, is marked with &apos;*&apos;. Standard error
names each plug-in file that is not listed, or cannot upload, and why.

</source>
        <translation>Использование: tovrel-cli hosts

Перечисляет пригодные модули хостингов из папок модулей программы, по одному
отображаемому имени в строке; сохранённый хостинг, который использует upload,
отмечен «*». Поток ошибок называет каждый файл модуля, который не указан или не
может отправлять, и причину.

</translation>
    </message>
    <message>
        <source>Done %1/%2: %3</source>
        <translation>Готово %1/%2: %3</translation>
    </message>
    <message>
        <source>Done %1/%2: %3 (%4)</source>
        <translation>Готово %1/%2: %3 (%4)</translation>
    </message>
    <message>
        <source>%1% %2/%3 done, %4 sending</source>
        <translation>%1 % %2/%3 готово, %4 отправляется</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A picture whose upload failed: %1 its file, %2 why.</extracomment>
        <translation>%1: не отправлено: %2</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli %1--help&apos; for the usage.</source>
        <translation>«tovrel-cli %1--help» покажет использование.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (options other than --settings and --help follow the command)</source>
        <translation>неизвестный параметр «%1» (кроме --settings и --help, параметры идут после команды)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>неизвестный параметр «%1» для %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>параметру «%1» нужно целое число от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>option &apos;--offset&apos; needs X,Y with whole numbers from -100 to 100, not &apos;%1&apos;</source>
        <translation>параметру «--offset» нужно X,Y — целые числа от -100 до 100, а не «%1»</translation>
    </message>
    <message>
        <source>unknown filter &apos;%1&apos; (one of %2)</source>
        <translation>неизвестный фильтр «%1» (один из: %2)</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (auto, jpeg, webp, avif, png or bmp)</source>
        <translation>неизвестный формат «%1» (auto, jpeg, webp, avif, png или bmp)</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be combined</source>
        <translation>параметры «%1» и «%2» нельзя сочетать</translation>
    </message>
    <message>
        <source>option &apos;--quality&apos; needs a whole number from 5 to 100 for JPEG, not &apos;%1&apos;</source>
        <translation>параметру «--quality» для JPEG нужно целое число от 5 до 100, а не «%1»</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>no picture file given</source>
        <translation>файл изображения не указан</translation>
    </message>
    <message>
        <source>say where to write: -o FILE or --output-dir DIR</source>
        <translation>укажите, куда записать: -o ФАЙЛ или --output-dir ПАПКА</translation>
    </message>
    <message>
        <source>-o takes one picture; use --output-dir DIR for several</source>
        <translation>-o принимает одно изображение; для нескольких используйте --output-dir ПАПКА</translation>
    </message>
    <message>
        <source>&apos;--no-watermark&apos; cannot be combined with --watermark, --corner or --offset</source>
        <translation>«--no-watermark» нельзя сочетать с --watermark, --corner или --offset</translation>
    </message>
    <message>
        <source>no picture list file given</source>
        <translation>файл списка изображений не указан</translation>
    </message>
    <message>
        <source>links takes one picture list file</source>
        <translation>links принимает один файл списка изображений</translation>
    </message>
    <message>
        <source>hosts takes no arguments</source>
        <translation>hosts не принимает аргументов</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>папка %1</translation>
    </message>
    <message>
        <source>the folders %1 and %2</source>
        <translation>папки %1 и %2</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Не удалось загрузить водяной знак</translation>
    </message>
    <message>
        <source>Failed to load border</source>
        <translation>Не удалось загрузить рамку</translation>
    </message>
    <message>
        <source>no host named &quot;%1&quot;; %2 have %3</source>
        <translation>нет хостинга «%1»; хостинги (%2): %3</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in (&quot;%2&quot; %3)</source>
        <translation>%1: нет пригодного модуля хостинга («%2» %3)</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in</source>
        <translation>%1: нет пригодного модуля хостинга</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>the output %1 would replace the picture itself</source>
        <translation>вывод %1 заменил бы само изображение</translation>
    </message>
    <message>
        <source>the output %1 was already written for another picture</source>
        <translation>вывод %1 уже записан для другого изображения</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>the plug-in could not be loaded again</source>
        <translation>модуль не удалось загрузить повторно</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: папки нет</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>пропущено: %1</translation>
    </message>
    <message>
        <source>cannot upload: %1</source>
        <translation>не может отправлять: %1</translation>
    </message>
    <message>
        <source>%1: no usable host plug-in</source>
        <translation>%1: нет пригодного модуля хостинга</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>no link format is selected in the settings</source>
        <translation>в настройках не выбран формат ссылок</translation>
    </message>
    <message>
        <source>no link format named &quot;%1&quot;; the settings have %2</source>
        <translation>нет формата ссылок «%1»; в настройках есть: %2</translation>
    </message>
</context>
</TS>
