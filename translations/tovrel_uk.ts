<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Picture Uploader</source>
        <translation>Надсилання зображень</translation>
    </message>
    <message>
        <source>Upload pictures to image hosts and copy their links</source>
        <translation>Надсилання зображень на хостинги й копіювання посилань</translation>
    </message>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Зробити знімок екрана й надіслати</translation>
    </message>
    <message>
        <source>Paste and upload</source>
        <translation>Вставити й надіслати</translation>
    </message>
    <message>
        <source>Upload with Kestrin Tovrel</source>
        <translation>Надіслати через Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Send the pictures to the image host and copy their links</source>
        <translation>Надіслати зображення на хостинг і скопіювати посилання</translation>
    </message>
</context>
<context>
    <name>TovrelProgram</name>
    <message>
        <source>Still running in the tray. Choose Quit in its menu to end the program.</source>
        <translation>Програма далі працює в області сповіщень. Щоб закрити її, виберіть «Вийти» в меню значка.</translation>
    </message>
</context>
<context>
    <name>tovrel::CantLoadPictureBox</name>
    <message>
        <source>This picture could not be loaded:</source>
        <translation>Не вдалося завантажити це зображення:</translation>
    </message>
    <message>
        <source>These %1 pictures could not be loaded:</source>
        <translation>Не вдалося завантажити зображення (%1):</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all)</source>
        <translation>
… і ще %1 («Показати подробиці» перелічить усі)</translation>
    </message>
</context>
<context>
    <name>tovrel::DescriptionImportBox</name>
    <message>
        <source>Import custom uploader description</source>
        <translation>Імпорт опису власного завантажувача</translation>
    </message>
</context>
<context>
    <name>tovrel::DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Copy again</source>
        <translation>Копіювати знову</translation>
    </message>
    <message>
        <source>Upload stopped: 1 picture uploaded</source>
        <translation>Надсилання зупинено: надіслано 1 зображення</translation>
    </message>
    <message>
        <source>Upload stopped: %1 pictures uploaded</source>
        <translation>Надсилання зупинено, надіслано зображень: %1</translation>
    </message>
    <message>
        <source>1 picture failed</source>
        <translation>1 зображення не надіслано</translation>
    </message>
    <message>
        <source>%1 pictures failed</source>
        <translation>Не надіслано зображень: %1</translation>
    </message>
    <message>
        <source>, %1 uploaded</source>
        <translation>, надіслано: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>1 picture uploaded, link copied</source>
        <translation>Надіслано 1 зображення, посилання скопійовано</translation>
    </message>
    <message>
        <source>%1 pictures uploaded, links copied</source>
        <translation>Надіслано зображень: %1, посилання скопійовано</translation>
    </message>
    <message>
        <source>1 picture uploaded</source>
        <translation>Надіслано 1 зображення</translation>
    </message>
    <message>
        <source>%1 pictures uploaded</source>
        <translation>Надіслано зображень: %1</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryDatabase</name>
    <message>
        <source>The upload history %1 cannot be read (%2) and cannot be put aside; no history is kept.</source>
        <translation>Журнал надсилань %1 не читається (%2), і його не можна відкласти; журнал не ведеться.</translation>
    </message>
    <message>
        <source>The upload history %1 could not be read (%2). It was kept as %3 and a new history was started.</source>
        <translation>Журнал надсилань %1 не вдалося прочитати (%2). Його збережено як %3, розпочато новий журнал.</translation>
    </message>
    <message>
        <source>The upload history is not kept: %1</source>
        <translation>Журнал надсилань не ведеться: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Немає драйвера SQLite для Qt (пакет Debian libqt6sql6-sqlite).</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryTableModel</name>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хостинг</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Deletion address</source>
        <translation>Адреса вилучення</translation>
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
        <translation>Журнал надсилань</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Експорт журналу в CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;Усі (*)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Пошук:</translation>
    </message>
    <message>
        <source>File name, host or link</source>
        <translation>Назва файлу, хостинг або посилання</translation>
    </message>
    <message>
        <source>Link &amp;format:</source>
        <translation>&amp;Формат посилань:</translation>
    </message>
    <message>
        <source>&amp;Copy links</source>
        <translation>&amp;Копіювати посилання</translation>
    </message>
    <message>
        <source>&amp;Open link</source>
        <translation>&amp;Відкрити посилання</translation>
    </message>
    <message>
        <source>Open &amp;deletion address</source>
        <translation>Відкрити адресу в&amp;илучення</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>&amp;Додати до списку</translation>
    </message>
    <message>
        <source>D&amp;elete...</source>
        <translation>Вил&amp;учити…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>&amp;Експорт CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Пошук…</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>Записів: 1</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>Записів: %1</translation>
    </message>
    <message>
        <source>No link format to copy the links with; add one in the settings.</source>
        <translation>Немає формату посилань для копіювання; додайте його в налаштуваннях.</translation>
    </message>
    <message>
        <source>The selected entries have no link.</source>
        <translation>Виділені записи не мають посилання.</translation>
    </message>
    <message>
        <source>%1 link(s) copied.</source>
        <translation>Скопійовано посилань: %1.</translation>
    </message>
    <message>
        <source>The selected entries have no web link to open.</source>
        <translation>Виділені записи не мають вебпосилання, яке можна відкрити.</translation>
    </message>
    <message>
        <source>The selected entries have no web deletion address to open.</source>
        <translation>Виділені записи не мають вебадреси вилучення, яку можна відкрити.</translation>
    </message>
    <message>
        <source>%1 file(s) added to the picture list.</source>
        <translation>Додано файлів до списку зображень: %1.</translation>
    </message>
    <message>
        <source> Gone: %1 and %2 more.</source>
        <translation> Більше немає: %1 і ще %2.</translation>
    </message>
    <message>
        <source> Gone: %1.</source>
        <translation> Більше немає: %1.</translation>
    </message>
    <message>
        <source>The entries were not deleted: %1</source>
        <translation>Записи не вилучено: %1</translation>
    </message>
    <message>
        <source>The history was not exported: %1</source>
        <translation>Журнал не експортовано: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Експортовано до %1.</translation>
    </message>
</context>
<context>
    <name>tovrel::LinkCopy</name>
    <message>
        <source>No link format is selected; the clipboard was left unchanged. Choose one in the settings.</source>
        <translation>Формат посилань не вибрано; буфер обміну не змінено. Виберіть формат у налаштуваннях.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureIntake</name>
    <message>
        <source>No screenshot: the desktop offers none, and this window system lets no program read the screen.</source>
        <translation>Знімка екрана немає: стільниця його не пропонує, а ця віконна система не дає програмам читати екран.</translation>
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
        <translation>Не вдається показати %1: це не зображення, яке програма вміє читати</translation>
    </message>
    <message>
        <source>The picture file %1 does not exist</source>
        <translation>Файлу зображення %1 не існує</translation>
    </message>
    <message>
        <source>The picture list %1 cannot be loaded.</source>
        <translation>Не вдається завантажити список зображень %1.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Розмір файлу</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Перебіг надсилання</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
</context>
<context>
    <name>tovrel::PortalScreenshot</name>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>Стільниця не відповіла на запит знімка екрана за %1 с.</translation>
    </message>
    <message>
        <source>No session bus.</source>
        <translation>Немає сеансової шини.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot: %1</source>
        <translation>Стільниця відхилила знімок екрана: %1</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Стільниці не вдалося зробити знімок екрана.</translation>
    </message>
</context>
<context>
    <name>tovrel::ProgramArguments</name>
    <message>
        <source>Prints this help.</source>
        <translation>Показує цю довідку.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <translation>Показує версію.</translation>
    </message>
    <message>
        <source>A picture, a .pli list or a .sxcu description.</source>
        <translation>Зображення, список .pli або опис .sxcu.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.
</source>
        <translation>
Спробуйте «%1 --help».
</translation>
    </message>
    <message>
        <source>Uploads pictures to image hosts. Pictures are added to the list, picture lists
(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for
import. When the window is already open, the files go to it.
With --upload the pictures are sent at once with the stored host and settings;
the exit status is 0 when every one was sent, 1 otherwise.</source>
        <translation>Надсилає зображення на фотохостинги. Зображення додаються до списку, списки
зображень (.pli) завантажуються, а описи власних завантажувачів (.sxcu)
пропонуються для імпорту. Якщо вікно вже відкрите, файли передаються йому.
З --upload зображення надсилаються одразу зі збереженими хостингом і
налаштуваннями; код виходу 0, якщо надіслано всі, інакше 1.</translation>
    </message>
    <message>
        <source>Takes a screenshot and adds it to the list.</source>
        <translation>Робить знімок екрана й додає його до списку.</translation>
    </message>
    <message>
        <source>Adds what the clipboard holds: a picture, files or addresses.</source>
        <translation>Додає вміст буфера обміну: зображення, файли або адреси.</translation>
    </message>
    <message>
        <source>Sends the files given, the screenshot or the pasted pictures at once.</source>
        <translation>Одразу надсилає вказані файли, знімок екрана або вставлені зображення.</translation>
    </message>
    <message>
        <source>--upload needs picture files, --capture or --paste.</source>
        <translation>Для --upload потрібні файли зображень, --capture або --paste.</translation>
    </message>
    <message>
        <source>Only pictures can be uploaded at once: %1</source>
        <translation>Одразу можна надіслати лише зображення: %1</translation>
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
        <translation>Не вдається завантажити зображення</translation>
    </message>
    <message>
        <source>No upload host</source>
        <translation>Немає хостингу для надсилання</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>зупинено</translation>
    </message>
    <message>
        <source>The host reported a failure (%1)</source>
        <translation>Хостинг повідомив про помилку (%1)</translation>
    </message>
    <message>
        <source>Unknown error while preparing the picture</source>
        <translation>Невідома помилка під час підготовки зображення</translation>
    </message>
    <message>
        <source>Unknown error while sending the picture</source>
        <translation>Невідома помилка під час надсилання зображення</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail address is not a web address and was left out</source>
        <translation>адреса мініатюри від хостингу не є вебадресою і її пропущено</translation>
    </message>
    <message>
        <source>the host&apos;s deletion address is not a web address and was left out</source>
        <translation>адреса видалення від хостингу не є вебадресою і її пропущено</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail and deletion addresses are not web addresses and were left out</source>
        <translation>адреси мініатюри й видалення від хостингу не є вебадресами і їх пропущено</translation>
    </message>
    <message>
        <source>Sent with its metadata: this format is sent as it is</source>
        <translation>Надіслано з метаданими: цей формат надсилається як є</translation>
    </message>
    <message>
        <source>Sent with its metadata: EPS files are sent as they are</source>
        <translation>Надіслано з метаданими: файли EPS надсилаються як є</translation>
    </message>
    <message>
        <source>Not sent: its location, camera and owner details could not be removed (%1); switch off &quot;Remove location, camera and owner details&quot; to send it as it is</source>
        <translation>Не надіслано: не вдалося вилучити місце, камеру й власника (%1); вимкніть «Вилучати місце, камеру й власника», щоб надіслати як є</translation>
    </message>
    <message>
        <source>Converted from %1 to %2, which hosts show</source>
        <translation>Перетворено з %1 на %2, який хостинги показують</translation>
    </message>
    <message>
        <source>only the first frame</source>
        <translation>лише перший кадр</translation>
    </message>
    <message>
        <source>Retrying (%1 of %2)</source>
        <translation>Повторна спроба (%1 з %2)</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Не вдається відкрити файл</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Не файл</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл завеликий</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>Не вдається прочитати файл</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>за розширенням</translation>
    </message>
    <message>
        <source>system decoder</source>
        <translation>системний декодер</translation>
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
        <translation>Не зображення, яке читає системний декодер</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF reader</source>
        <translation>Недостатньо пам’яті для читання AVIF</translation>
    </message>
    <message>
        <source>Damaged AVIF file</source>
        <translation>Пошкоджений файл AVIF</translation>
    </message>
    <message>
        <source>The AVIF picture does not decode</source>
        <translation>Зображення AVIF не декодується</translation>
    </message>
    <message>
        <source>The AVIF picture&apos;s colours do not convert</source>
        <translation>Кольори зображення AVIF не перетворюються</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF encoder</source>
        <translation>Недостатньо пам’яті для кодувальника AVIF</translation>
    </message>
    <message>
        <source>The AVIF encoder failed</source>
        <translation>Збій кодувальника AVIF</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>У зображенні немає пікселів</translation>
    </message>
    <message>
        <source>The picture has too many pixels</source>
        <translation>У зображенні забагато пікселів</translation>
    </message>
    <message>
        <source>Out of memory for the HEIF reader</source>
        <translation>Недостатньо пам’яті для читання HEIF</translation>
    </message>
    <message>
        <source>Damaged HEIF file</source>
        <translation>Пошкоджений файл HEIF</translation>
    </message>
    <message>
        <source>The HEIF file holds too many pictures</source>
        <translation>Файл HEIF містить забагато зображень</translation>
    </message>
    <message>
        <source>HEIF file without a picture</source>
        <translation>Файл HEIF без зображення</translation>
    </message>
    <message>
        <source>The HEIF picture does not decode</source>
        <translation>Зображення HEIF не декодується</translation>
    </message>
    <message>
        <source>JPEG picture larger than 2^28 pixels</source>
        <translation>Зображення JPEG більше за 2^28 пікселів</translation>
    </message>
    <message>
        <source>JPEG decoding stopped</source>
        <translation>Декодування JPEG зупинено</translation>
    </message>
    <message>
        <source>JPEG picture too large</source>
        <translation>Зображення JPEG завелике</translation>
    </message>
    <message>
        <source>Empty JPEG data</source>
        <translation>Порожні дані JPEG</translation>
    </message>
    <message>
        <source>Out of memory for the JPEG XL reader</source>
        <translation>Недостатньо пам’яті для читання JPEG XL</translation>
    </message>
    <message>
        <source>JPEG XL reader of another version</source>
        <translation>Модуль читання JPEG XL іншої версії</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file</source>
        <translation>Пошкоджений файл JPEG XL</translation>
    </message>
    <message>
        <source>The JPEG XL file is cut off</source>
        <translation>Файл JPEG XL обрізано</translation>
    </message>
    <message>
        <source>JPEG XL file without a picture</source>
        <translation>Файл JPEG XL без зображення</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file, or one too large to decode</source>
        <translation>Файл JPEG XL пошкоджений або завеликий для декодування</translation>
    </message>
    <message>
        <source>This format is read, never written</source>
        <translation>Цей формат лише читається, але не записується</translation>
    </message>
    <message>
        <source>An empty picture cannot be encoded</source>
        <translation>Порожнє зображення не можна закодувати</translation>
    </message>
    <message>
        <source>Picture without pixels</source>
        <translation>Зображення без пікселів</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Порожній файл</translation>
    </message>
    <message>
        <source>PNG picture larger than 2^28 pixels</source>
        <translation>Зображення PNG більше за 2^28 пікселів</translation>
    </message>
    <message>
        <source>Invalid BMP header</source>
        <translation>Неприпустимий заголовок BMP</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels</source>
        <translation>Зображення більше за 2^28 пікселів</translation>
    </message>
    <message>
        <source>BMP data ends early</source>
        <translation>Дані BMP обриваються завчасно</translation>
    </message>
    <message>
        <source>GIF data ends early</source>
        <translation>Дані GIF обриваються завчасно</translation>
    </message>
    <message>
        <source>WebP animation reader of another version</source>
        <translation>Модуль читання анімації WebP іншої версії</translation>
    </message>
    <message>
        <source>Damaged WebP animation</source>
        <translation>Пошкоджена анімація WebP</translation>
    </message>
    <message>
        <source>The animation has too many frames</source>
        <translation>В анімації забагато кадрів</translation>
    </message>
    <message>
        <source>The animation&apos;s first frame does not decode</source>
        <translation>Перший кадр анімації не декодується</translation>
    </message>
    <message>
        <source>WebP reader of another version</source>
        <translation>Модуль читання WebP іншої версії</translation>
    </message>
    <message>
        <source>The WebP picture is damaged or cut off</source>
        <translation>Зображення WebP пошкоджене або обрізане</translation>
    </message>
    <message>
        <source>The WebP file is cut off</source>
        <translation>Файл WebP обрізано</translation>
    </message>
    <message>
        <source>The WebP file uses a feature this reader lacks</source>
        <translation>Файл WebP використовує можливість, якої немає в цьому модулі читання</translation>
    </message>
    <message>
        <source>Not a WebP file, or a damaged one</source>
        <translation>Не файл WebP або пошкоджений файл</translation>
    </message>
    <message>
        <source>WebP encoder of another version</source>
        <translation>Кодувальник WebP іншої версії</translation>
    </message>
    <message>
        <source>Out of memory for the WebP encoder</source>
        <translation>Недостатньо пам’яті для кодувальника WebP</translation>
    </message>
    <message>
        <source>Unknown extension &quot;%1&quot;</source>
        <translation>Невідоме розширення «%1»</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати в %1</translation>
    </message>
    <message>
        <source>Picture too large (%1 pixels)</source>
        <translation>Зображення завелике (%1 пікселів)</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1)</source>
        <translation>Зображення більше за 2^28 пікселів (%1)</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1)</source>
        <translation>Збій кодувальника WebP (помилка %1)</translation>
    </message>
    <message>
        <source>EPS file without a binary header</source>
        <translation>Файл EPS без двійкового заголовка</translation>
    </message>
    <message>
        <source>EPS file without a TIFF preview</source>
        <translation>Файл EPS без ескізу TIFF</translation>
    </message>
    <message>
        <source>EPS preview lies outside the file</source>
        <translation>Ескіз EPS лежить поза межами файлу</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>у файлі немає зображення</translation>
    </message>
    <message>
        <source>Invalid portable anymap header</source>
        <translation>Неприпустимий заголовок Portable Anymap</translation>
    </message>
    <message>
        <source>No metafile reader</source>
        <translation>Немає модуля читання метафайлів</translation>
    </message>
    <message>
        <source>No Autodesk picture reader</source>
        <translation>Немає модуля читання зображень Autodesk</translation>
    </message>
    <message>
        <source>No Paintshop Pro reader</source>
        <translation>Немає модуля читання Paintshop Pro</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1, frame %2)</source>
        <translation>Зображення більше за 2^28 пікселів (%1, кадр %2)</translation>
    </message>
</context>
<context>
    <name>tovrel::RowState</name>
    <message>
        <source>Ready</source>
        <translation>Готове</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Надсилається</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Надіслано</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>tovrel::TAboutBox</name>
    <message>
        <source>About Kestrin tovrel</source>
        <translation>Про Kestrin tovrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версія: %1</translation>
    </message>
    <message>
        <source>Copyright © the Kestrin Tovrel developers</source>
        <translation>© Розробники Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Free software: uploads your pictures to image hosts and keeps their links.</source>
        <translation>Вільна програма: надсилає ваші зображення на хостинги й зберігає посилання.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>tovrel::TMain</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;All Files (*)</source>
        <translation>Усі (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;Зображення JPEG (*.jpg);;Зображення JPEG (*.jpeg);;Растрові зображення (*.bmp);;Піктограми (*.ico);;Розширені метафайли (*.emf);;Метафайли (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Picture List (*.pli);;All (*)</source>
        <translation>Список зображень (*.pli);;Усі (*)</translation>
    </message>
    <message>
        <source>Add Picture(s)</source>
        <translation>Додати зображення</translation>
    </message>
    <message>
        <source>Save picture list as</source>
        <translation>Зберегти список зображень як</translation>
    </message>
    <message>
        <source>Load picture list</source>
        <translation>Відкрити список зображень</translation>
    </message>
    <message>
        <source>Picture list</source>
        <translation>Список зображень</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Picture comment:</source>
        <translation>Коментар до зображення:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Add &amp;Picture(s)...</source>
        <translation>&amp;Додати зображення…</translation>
    </message>
    <message>
        <source>&amp;Save picture list</source>
        <translation>&amp;Зберегти список</translation>
    </message>
    <message>
        <source>Save picture list &amp;as...</source>
        <translation>Зберегти список &amp;як…</translation>
    </message>
    <message>
        <source>&amp;Load picture list...</source>
        <translation>&amp;Відкрити список…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Зображення</translation>
    </message>
    <message>
        <source>&amp;Upload checked</source>
        <translation>&amp;Надіслати позначені</translation>
    </message>
    <message>
        <source>&amp;Retry failed</source>
        <translation>&amp;Повторити невдалі</translation>
    </message>
    <message>
        <source>&amp;Stop upload</source>
        <translation>&amp;Зупинити надсилання</translation>
    </message>
    <message>
        <source>&amp;Delete checked</source>
        <translation>В&amp;илучити позначені</translation>
    </message>
    <message>
        <source>&amp;Copy checked links</source>
        <translation>&amp;Копіювати посилання позначених</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Позначення</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Позначити &amp;всі</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>&amp;Зняти всі позначки</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>&amp;Інвертувати позначки</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервіс</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Налаштування…</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Журнал…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Help &amp;pages</source>
        <translation>&amp;Сторінки довідки</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про програму…</translation>
    </message>
    <message>
        <source>Delete selected rows</source>
        <translation>Вилучити виділені рядки</translation>
    </message>
    <message>
        <source>Stop upload</source>
        <translation>Зупинити надсилання</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this build.</source>
        <translation>«%1» недоступне в цій збірці.</translation>
    </message>
    <message>
        <source>Upload checked</source>
        <translation>Надіслати позначені</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Повторити невдалі</translation>
    </message>
    <message>
        <source>Copy checked links</source>
        <translation>Копіювати посилання позначених</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Журнал…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>Take scree&amp;nshot...</source>
        <translation>Зробити знімок &amp;екрана…</translation>
    </message>
    <message>
        <source>Take screenshot...</source>
        <translation>Зробити знімок екрана…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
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
        <translation>Посилання: %1</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Подробиці…</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettings</name>
    <message>
        <source>%1
The settings were not read: the defaults are in effect, and changes are not saved.</source>
        <translation>%1
Налаштування не прочитано: діють типові значення, зміни не зберігаються.</translation>
    </message>
    <message>
        <source>Failed load watermark</source>
        <translation>Помилка завантаження водяного знака</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Не вдалося завантажити водяний знак</translation>
    </message>
    <message>
        <source>Failed load border</source>
        <translation>Помилка завантаження рамки</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Перейменувати формат посилань</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettingsForm</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Усі (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;Зображення JPEG (*.jpg);;Зображення JPEG (*.jpeg);;Растрові зображення (*.bmp);;Піктограми (*.ico);;Розширені метафайли (*.emf);;Метафайли (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;All (*)</source>
        <translation>Растрові зображення (*.bmp);;Усі (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Сторінки налаштувань</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>З’єднання</translation>
    </message>
    <message>
        <source>Link Format</source>
        <translation>Формат посилань</translation>
    </message>
    <message>
        <source>Modify Picture</source>
        <translation>Зміна</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Водяний знак</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Надсилання</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Host settings:</source>
        <translation>Налаштування хостингу:</translation>
    </message>
    <message>
        <source>Select picture upload host:</source>
        <translation>Хостинг для надсилання зображень:</translation>
    </message>
    <message>
        <source>Host settings...</source>
        <translation>Налаштування хостингу…</translation>
    </message>
    <message>
        <source>Help on connection</source>
        <translation>Довідка про з’єднання</translation>
    </message>
    <message>
        <source>Link format settings:</source>
        <translation>Налаштування формату посилань:</translation>
    </message>
    <message>
        <source>Select link format:</source>
        <translation>Формат посилань:</translation>
    </message>
    <message>
        <source>Link format template</source>
        <translation>Шаблон формату посилань</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Перейменувати формат посилань</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Delete link format</source>
        <translation>Вилучити формат посилань</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новий</translation>
    </message>
    <message>
        <source>New link format</source>
        <translation>Новий формат посилань</translation>
    </message>
    <message>
        <source>Help on link formats</source>
        <translation>Довідка про формати посилань</translation>
    </message>
    <message>
        <source>Modify picture:</source>
        <translation>Змінювати зображення:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>modify pictures</source>
        <translation>змінювати зображення</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>send pictures unmodified</source>
        <translation>надсилати без змін</translation>
    </message>
    <message>
        <source>Help on modifying pictures</source>
        <translation>Довідка про зміну зображень</translation>
    </message>
    <message>
        <source>Picture resize settings:</source>
        <translation>Налаштування розміру:</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Початковий розмір</translation>
    </message>
    <message>
        <source>keep the size as it is</source>
        <translation>лишити розмір</translation>
    </message>
    <message>
        <source>Predefided width x height:</source>
        <translation>Задані ширина × висота:</translation>
    </message>
    <message>
        <source>resize to a predefined size</source>
        <translation>змінити до заданого розміру</translation>
    </message>
    <message>
        <source>Predefined width</source>
        <translation>Задана ширина</translation>
    </message>
    <message>
        <source>Custom width:</source>
        <translation>Власна ширина:</translation>
    </message>
    <message>
        <source>resize to a width of your own</source>
        <translation>змінити до власної ширини</translation>
    </message>
    <message>
        <source>Custom width</source>
        <translation>Власна ширина</translation>
    </message>
    <message>
        <source>Percentage of original:</source>
        <translation>Відсоток від початкового:</translation>
    </message>
    <message>
        <source>resize by a percentage</source>
        <translation>змінити у відсотках</translation>
    </message>
    <message>
        <source>Percentage of original</source>
        <translation>Відсоток від початкового</translation>
    </message>
    <message>
        <source>Picture resize algorithm:</source>
        <translation>Алгоритм масштабування:</translation>
    </message>
    <message>
        <source>Select picture resize algorithm:</source>
        <translation>Виберіть алгоритм:</translation>
    </message>
    <message>
        <source>Help on resizing</source>
        <translation>Довідка про масштабування</translation>
    </message>
    <message>
        <source>Picture watermark settings:</source>
        <translation>Налаштування водяного знака:</translation>
    </message>
    <message>
        <source>No watermark</source>
        <translation>Без водяного знака</translation>
    </message>
    <message>
        <source>Use selected watermark:</source>
        <translation>Вибраний водяний знак:</translation>
    </message>
    <message>
        <source>Watermark file</source>
        <translation>Файл водяного знака</translation>
    </message>
    <message>
        <source>Choose watermark file</source>
        <translation>Вибрати файл водяного знака</translation>
    </message>
    <message>
        <source>Watermark position:</source>
        <translation>Положення водяного знака:</translation>
    </message>
    <message>
        <source>Select watermark offset point:</source>
        <translation>Кут відліку:</translation>
    </message>
    <message>
        <source>Select X offset:</source>
        <translation>Зсув по X:</translation>
    </message>
    <message>
        <source>Select Y offset:</source>
        <translation>Зсув по Y:</translation>
    </message>
    <message>
        <source>Help on watermarks</source>
        <translation>Довідка про водяні знаки</translation>
    </message>
    <message>
        <source>Picture border settings:</source>
        <translation>Налаштування рамки:</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>Без рамки</translation>
    </message>
    <message>
        <source>Use selected border:</source>
        <translation>Вибрана рамка:</translation>
    </message>
    <message>
        <source>Border file</source>
        <translation>Файл рамки</translation>
    </message>
    <message>
        <source>Choose border file</source>
        <translation>Вибрати файл рамки</translation>
    </message>
    <message>
        <source>Help on borders</source>
        <translation>Довідка про рамки</translation>
    </message>
    <message>
        <source>Picture quality settings:</source>
        <translation>Налаштування якості:</translation>
    </message>
    <message>
        <source>Select picture quality:</source>
        <translation>Якість зображення:</translation>
    </message>
    <message>
        <source>Format of modified pictures:</source>
        <translation>Формат змінених зображень:</translation>
    </message>
    <message>
        <source>Send modified pictures as:</source>
        <translation>Надсилати змінені як:</translation>
    </message>
    <message>
        <source>WebP quality:</source>
        <translation>Якість WebP:</translation>
    </message>
    <message>
        <source>AVIF quality:</source>
        <translation>Якість AVIF:</translation>
    </message>
    <message>
        <source>Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)</source>
        <translation>Перетворювати формати, які хостинги можуть не показати (HEIC, AVIF, JPEG XL)</translation>
    </message>
    <message>
        <source>Help on picture quality</source>
        <translation>Довідка про якість</translation>
    </message>
    <message>
        <source>Upload settings:</source>
        <translation>Налаштування надсилання:</translation>
    </message>
    <message>
        <source>Tries again after a passing failure:</source>
        <translation>Повтори після тимчасової помилки:</translation>
    </message>
    <message>
        <source>Pictures sent at once:</source>
        <translation>Зображень одночасно:</translation>
    </message>
    <message>
        <source>Only hosts that allow it are sent more than one picture at a time.</source>
        <translation>Кілька зображень одразу отримують лише хостинги, які це дозволяють.</translation>
    </message>
    <message>
        <source>Before a picture is sent:</source>
        <translation>Перед надсиланням зображення:</translation>
    </message>
    <message>
        <source>Remove location, camera and owner details (metadata)</source>
        <translation>Вилучати місце, камеру й власника (метадані)</translation>
    </message>
    <message>
        <source>Turn modified photos upright</source>
        <translation>Вирівнювати змінені фото</translation>
    </message>
    <message>
        <source>Ask before uploading</source>
        <translation>Питати перед надсиланням</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Language of the program (from its next start):</source>
        <translation>Мова програми (з наступного запуску):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Мова системи</translation>
    </message>
    <message>
        <source>Help on upload settings</source>
        <translation>Довідка про надсилання</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>When a run ends:</source>
        <translation>Коли надсилання завершено:</translation>
    </message>
    <message>
        <source>Copy links of pictures sent at once (command line, file manager)</source>
        <translation>Копіювати посилання зображень, надісланих одразу (командний рядок, файловий менеджер)</translation>
    </message>
    <message>
        <source>Copy links after &quot;Upload checked&quot;</source>
        <translation>Копіювати посилання після «Надіслати позначені»</translation>
    </message>
    <message>
        <source>Notify when a run ends</source>
        <translation>Сповіщати про завершення надсилання</translation>
    </message>
    <message>
        <source>Show in the tray</source>
        <translation>Показувати в області сповіщень</translation>
    </message>
    <message>
        <source>Keep copied links after quitting (minutes):</source>
        <translation>Зберігати скопійовані посилання після виходу (хвилин):</translation>
    </message>
    <message>
        <source>Screenshots and pasted pictures:</source>
        <translation>Знімки екрана та вставлені зображення:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>Hide the window while capturing</source>
        <translation>Ховати вікно під час знімка</translation>
    </message>
    <message>
        <source>Upload captured and pasted pictures at once</source>
        <translation>Одразу надсилати зняті та вставлені зображення</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Сталася неочікувана помилка.</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelProgram</name>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Зробити знімок екрана й надіслати</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>Буфер обміну порожній.</translation>
    </message>
</context>
<context>
    <name>tovrel::TrayIcon</name>
    <message>
        <source>&amp;Upload files...</source>
        <translation>&amp;Надіслати файли…</translation>
    </message>
    <message>
        <source>Show &amp;window</source>
        <translation>&amp;Показати вікно</translation>
    </message>
    <message>
        <source>Last links</source>
        <translation>Останні посилання</translation>
    </message>
    <message>
        <source>Copy this link</source>
        <translation>Копіювати це посилання</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>Надіслано %1 з %2</translation>
    </message>
</context>
<context>
    <name>tovrel::UploadQuestion</name>
    <message>
        <source>Upload 1 picture (%1)?</source>
        <translation>Надіслати 1 зображення (%1)?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2)?</source>
        <translation>Надіслати зображення (%1 шт., %2)?</translation>
    </message>
    <message>
        <source>Upload 1 picture (%1) to %2?</source>
        <translation>Надіслати 1 зображення (%1) на %2?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2) to %3?</source>
        <translation>Надіслати зображення (%1 шт., %2) на %3?</translation>
    </message>
</context>
<context>
    <name>tovrel::UploaderDescriptionImport</name>
    <message>
        <source>Pictures uploaded with the custom uploader description in %1 are sent to %2.

Import it as &quot;%3&quot;?</source>
        <translation>Зображення, надіслані за описом власного завантажувача з %1, потрапляють на %2.

Імпортувати його як «%3»?</translation>
    </message>
    <message>
        <source>

%1; importing replaces it.</source>
        <translation>

%1; імпорт замінить його.</translation>
    </message>
    <message>
        <source>Custom uploader description &quot;%1&quot; imported as %2.</source>
        <translation>Опис власного завантажувача «%1» імпортовано як %2.</translation>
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
        <translation>  --settings ФАЙЛ     читати налаштування з ФАЙЛУ замість «setings.ini» поряд з
                      програмою; якщо файлу немає, діють типові значення. Ніколи
                      не записується.
  -h, --help          показати цю довідку

Код виходу: 0, якщо все вдалося, 1, якщо якийсь файл не вдався, 2 для хибного
командного рядка. Помилки й перебіг роботи йдуть у стандартний потік помилок.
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
        <translation>Використання: tovrel-cli [--settings ФАЙЛ] КОМАНДА [ПАРАМЕТРИ] АРГУМЕНТИ

Команди:
  upload   надіслати зображення на хостинг і вивести їхні посилання
  process  підготувати зображення, як для надсилання, і записати у файли
  links    вивести посилання з файлу списку зображень
  hosts    перелічити придатні модулі хостингів з теки «Hosts»
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Параметри всіх команд:
</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli COMMAND --help&apos; for the options of a command.
</source>
        <translation>«tovrel-cli КОМАНДА --help» покаже параметри команди.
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
        <translation>Використання: tovrel-cli upload [--host НАЗВА] [--link-format НАЗВА] [--history ФАЙЛ] ФАЙЛ…

Готує кожне зображення з увімкненими в налаштуваннях змінами, надсилає його на
хостинг і виводить посилання надісланих зображень у форматі посилань
(«[COMMENT]» порожнє).

  --host НАЗВА        показувана назва хостингу (регістр не важливий); типово:
                      збережений хостинг
  --link-format НАЗВА формат посилань (регістр не важливий); типово: збережений
  --history ФАЙЛ      база журналу, куди записуються спроби; типово: та, яку
                      показує вікно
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
        <translation>Використання: tovrel-cli process [ПАРАМЕТРИ] ФАЙЛ… (-o ВИХІД | --output-dir ТЕКА)

Готує кожне зображення, як для надсилання, але не надсилає, а записує у файл;
виводить шлях кожного записаного файлу. Параметри важливіші за збережені
налаштування; ті, що вмикають крок, також ставлять «Змінювати зображення» в «Так».

  --original          зберегти розмір зображення
  --predefined НОМЕР  змінити до заданої ширини: 0 1280, 1 1024, 2 800, 3 640,
                      4 448, 5 314, 6 160, 7 100
  --width Ш           змінити до ширини Ш пікселів (1..5000)
  --percent В         змінити до В відсотків ширини (1..100)
  --filter НАЗВА      Bell, Box, Hermite, Lanczos, Mitchell, Spline або Triangle
  --watermark ФАЙЛ    нанести цей водяний знак
  --corner 0..3       кут водяного знака: 0 лівий верхній, 1 правий верхній,
                      2 лівий нижній, 3 правий нижній
  --offset X,Y        зсув водяного знака від кута (кожен -100..100);
                      ці два наносять збережений водяний знак, якщо
                      --watermark не називає інший
  --no-watermark      без водяного знака
  --border ФАЙЛ       обрамити зображення цією рамкою
  --no-border         без рамки
  --quality Я         якість зміненого зображення у записуваному форматі:
                      JPEG 5..100, WebP і AVIF 1..100
  --no-modify         лишити зображення як є («Змінювати зображення» «Ні»)
  --format Ф          auto: байти, які надіслало б надсилання, під його назвою
                      (змінене зображення у збереженому вихідному форматі);
                      jpeg, webp або avif; png або bmp: підготовлене
                      зображення без втрат
  -o ВИХІД            вихідний файл (лише одне зображення)
  --output-dir ТЕКА   записати кожен результат туди під назвою, яку вжило б
                      надсилання (розширення формату); створюється, якщо немає
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli links [--link-format NAME] LIST.pli

Prints every row of the picture list file formatted with the link format, with
the comments from the file.

  --link-format NAME  the link format (letter case ignored); default: the stored one
</source>
        <translation>Використання: tovrel-cli links [--link-format НАЗВА] СПИСОК.pli

Виводить кожен рядок файлу списку зображень у форматі посилань, з коментарями з
файлу.

  --link-format НАЗВА формат посилань (регістр не важливий); типово: збережений
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli hosts

Lists the usable host plug-ins of the program&apos;s plug-in folders, one display name
a line; the stored host, which upload uses, is marked with &apos;*&apos;. Standard error
names each plug-in file that is not listed, or cannot upload, and why.

</source>
        <translation>Використання: tovrel-cli hosts

Перелічує придатні модулі хостингів з тек модулів програми, по одній показуваній
назві в рядку; збережений хостинг, який використовує upload, позначено «*». Потік
помилок називає кожен файл модуля, що не перелічений або не може надсилати, і
причину.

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
        <translation>%1% %2/%3 готово, %4 надсилається</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A picture whose upload failed: %1 its file, %2 why.</extracomment>
        <translation>%1: не надіслано: %2</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli %1--help&apos; for the usage.</source>
        <translation>«tovrel-cli %1--help» покаже використання.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>невідома команда «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (options other than --settings and --help follow the command)</source>
        <translation>невідомий параметр «%1» (окрім --settings і --help, параметри йдуть після команди)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>невідомий параметр «%1» для %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр «%1» не приймає значення</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>параметру «%1» потрібне ціле число від %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>option &apos;--offset&apos; needs X,Y with whole numbers from -100 to 100, not &apos;%1&apos;</source>
        <translation>параметру «--offset» потрібно X,Y — цілі числа від -100 до 100, а не «%1»</translation>
    </message>
    <message>
        <source>unknown filter &apos;%1&apos; (one of %2)</source>
        <translation>невідомий фільтр «%1» (один із: %2)</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (auto, jpeg, webp, avif, png or bmp)</source>
        <translation>невідомий формат «%1» (auto, jpeg, webp, avif, png або bmp)</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be combined</source>
        <translation>параметри «%1» і «%2» не можна поєднувати</translation>
    </message>
    <message>
        <source>option &apos;--quality&apos; needs a whole number from 5 to 100 for JPEG, not &apos;%1&apos;</source>
        <translation>параметру «--quality» для JPEG потрібне ціле число від 5 до 100, а не «%1»</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команду не вказано</translation>
    </message>
    <message>
        <source>no picture file given</source>
        <translation>файл зображення не вказано</translation>
    </message>
    <message>
        <source>say where to write: -o FILE or --output-dir DIR</source>
        <translation>вкажіть, куди записати: -o ФАЙЛ або --output-dir ТЕКА</translation>
    </message>
    <message>
        <source>-o takes one picture; use --output-dir DIR for several</source>
        <translation>-o приймає одне зображення; для кількох використайте --output-dir ТЕКА</translation>
    </message>
    <message>
        <source>&apos;--no-watermark&apos; cannot be combined with --watermark, --corner or --offset</source>
        <translation>«--no-watermark» не можна поєднувати з --watermark, --corner або --offset</translation>
    </message>
    <message>
        <source>no picture list file given</source>
        <translation>файл списку зображень не вказано</translation>
    </message>
    <message>
        <source>links takes one picture list file</source>
        <translation>links приймає один файл списку зображень</translation>
    </message>
    <message>
        <source>hosts takes no arguments</source>
        <translation>hosts не приймає аргументів</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>тека %1</translation>
    </message>
    <message>
        <source>the folders %1 and %2</source>
        <translation>теки %1 і %2</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Не вдалося завантажити водяний знак</translation>
    </message>
    <message>
        <source>Failed to load border</source>
        <translation>Не вдалося завантажити рамку</translation>
    </message>
    <message>
        <source>no host named &quot;%1&quot;; %2 have %3</source>
        <translation>немає хостингу «%1»; хостинги (%2): %3</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in (&quot;%2&quot; %3)</source>
        <translation>%1: немає придатного модуля хостингу («%2» %3)</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in</source>
        <translation>%1: немає придатного модуля хостингу</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>це не тека</translation>
    </message>
    <message>
        <source>the output %1 would replace the picture itself</source>
        <translation>вивід %1 замінив би саме зображення</translation>
    </message>
    <message>
        <source>the output %1 was already written for another picture</source>
        <translation>вивід %1 уже записано для іншого зображення</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>the plug-in could not be loaded again</source>
        <translation>модуль не вдалося завантажити повторно</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: теки немає</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>пропущено: %1</translation>
    </message>
    <message>
        <source>cannot upload: %1</source>
        <translation>не може надсилати: %1</translation>
    </message>
    <message>
        <source>%1: no usable host plug-in</source>
        <translation>%1: немає придатного модуля хостингу</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру «%1» потрібне значення</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>no link format is selected in the settings</source>
        <translation>у налаштуваннях не вибрано формат посилань</translation>
    </message>
    <message>
        <source>no link format named &quot;%1&quot;; the settings have %2</source>
        <translation>немає формату посилань «%1»; у налаштуваннях є: %2</translation>
    </message>
</context>
</TS>
