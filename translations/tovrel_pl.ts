<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Picture Uploader</source>
        <translation>Wysyłanie obrazów</translation>
    </message>
    <message>
        <source>Upload pictures to image hosts and copy their links</source>
        <translation>Wysyłanie obrazów do serwisów hostingu i kopiowanie linków</translation>
    </message>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Zrób zrzut ekranu i wyślij</translation>
    </message>
    <message>
        <source>Paste and upload</source>
        <translation>Wklej i wyślij</translation>
    </message>
    <message>
        <source>Upload with Kestrin Tovrel</source>
        <translation>Wyślij przez Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Send the pictures to the image host and copy their links</source>
        <translation>Wyślij obrazy do serwisu i skopiuj ich linki</translation>
    </message>
</context>
<context>
    <name>TovrelProgram</name>
    <message>
        <source>Still running in the tray. Choose Quit in its menu to end the program.</source>
        <translation>Program nadal działa w zasobniku systemowym. Aby go zamknąć, wybierz „Zakończ” w jego menu.</translation>
    </message>
</context>
<context>
    <name>tovrel::CantLoadPictureBox</name>
    <message>
        <source>This picture could not be loaded:</source>
        <translation>Nie udało się wczytać tego obrazu:</translation>
    </message>
    <message>
        <source>These %1 pictures could not be loaded:</source>
        <translation>Nie udało się wczytać obrazów (%1):</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all)</source>
        <translation>
… i jeszcze %1 („Pokaż szczegóły” wymienia wszystkie)</translation>
    </message>
</context>
<context>
    <name>tovrel::DescriptionImportBox</name>
    <message>
        <source>Import custom uploader description</source>
        <translation>Importuj opis własnego serwisu</translation>
    </message>
</context>
<context>
    <name>tovrel::DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Copy again</source>
        <translation>Kopiuj ponownie</translation>
    </message>
    <message>
        <source>Upload stopped: 1 picture uploaded</source>
        <translation>Wysyłanie zatrzymane: wysłano 1 obraz</translation>
    </message>
    <message>
        <source>Upload stopped: %1 pictures uploaded</source>
        <translation>Wysyłanie zatrzymane, wysłane obrazy: %1</translation>
    </message>
    <message>
        <source>1 picture failed</source>
        <translation>Nie wysłano 1 obrazu</translation>
    </message>
    <message>
        <source>%1 pictures failed</source>
        <translation>Niewysłane obrazy: %1</translation>
    </message>
    <message>
        <source>, %1 uploaded</source>
        <translation>, wysłane: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>1 picture uploaded, link copied</source>
        <translation>Wysłano 1 obraz, link skopiowany</translation>
    </message>
    <message>
        <source>%1 pictures uploaded, links copied</source>
        <translation>Wysłane obrazy: %1, linki skopiowane</translation>
    </message>
    <message>
        <source>1 picture uploaded</source>
        <translation>Wysłano 1 obraz</translation>
    </message>
    <message>
        <source>%1 pictures uploaded</source>
        <translation>Wysłane obrazy: %1</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryDatabase</name>
    <message>
        <source>The upload history %1 cannot be read (%2) and cannot be put aside; no history is kept.</source>
        <translation>Historii wysyłania %1 nie można odczytać (%2) ani odłożyć; historia nie jest prowadzona.</translation>
    </message>
    <message>
        <source>The upload history %1 could not be read (%2). It was kept as %3 and a new history was started.</source>
        <translation>Nie udało się odczytać historii wysyłania %1 (%2). Zachowano ją jako %3 i rozpoczęto nową historię.</translation>
    </message>
    <message>
        <source>The upload history is not kept: %1</source>
        <translation>Historia wysyłania nie jest prowadzona: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Brak sterownika SQLite dla Qt (pakiet Debiana libqt6sql6-sqlite).</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryTableModel</name>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Deletion address</source>
        <translation>Adres usunięcia</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Powód</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryWindow</name>
    <message>
        <source>Upload history</source>
        <translation>Historia wysyłania</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Eksportuj historię do CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;Wszystkie (*)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>File name, host or link</source>
        <translation>Nazwa pliku, serwis lub link</translation>
    </message>
    <message>
        <source>Link &amp;format:</source>
        <translation>&amp;Format linków:</translation>
    </message>
    <message>
        <source>&amp;Copy links</source>
        <translation>&amp;Kopiuj linki</translation>
    </message>
    <message>
        <source>&amp;Open link</source>
        <translation>&amp;Otwórz link</translation>
    </message>
    <message>
        <source>Open &amp;deletion address</source>
        <translation>Otwórz adres &amp;usunięcia</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>&amp;Dodaj do listy</translation>
    </message>
    <message>
        <source>D&amp;elete...</source>
        <translation>Usu&amp;ń…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>&amp;Eksportuj CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Szukanie…</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>Wpisy: 1</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>Wpisy: %1</translation>
    </message>
    <message>
        <source>No link format to copy the links with; add one in the settings.</source>
        <translation>Brak formatu linków do skopiowania; dodaj go w ustawieniach.</translation>
    </message>
    <message>
        <source>The selected entries have no link.</source>
        <translation>Wybrane wpisy nie mają linku.</translation>
    </message>
    <message>
        <source>%1 link(s) copied.</source>
        <translation>Skopiowane linki: %1.</translation>
    </message>
    <message>
        <source>The selected entries have no web link to open.</source>
        <translation>Wybrane wpisy nie mają linku WWW do otwarcia.</translation>
    </message>
    <message>
        <source>The selected entries have no web deletion address to open.</source>
        <translation>Wybrane wpisy nie mają adresu WWW usunięcia do otwarcia.</translation>
    </message>
    <message>
        <source>%1 file(s) added to the picture list.</source>
        <translation>Pliki dodane do listy obrazów: %1.</translation>
    </message>
    <message>
        <source> Gone: %1 and %2 more.</source>
        <translation> Już nie istnieją: %1 i jeszcze %2.</translation>
    </message>
    <message>
        <source> Gone: %1.</source>
        <translation> Już nie istnieje: %1.</translation>
    </message>
    <message>
        <source>The entries were not deleted: %1</source>
        <translation>Wpisy nie zostały usunięte: %1</translation>
    </message>
    <message>
        <source>The history was not exported: %1</source>
        <translation>Historia nie została wyeksportowana: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Wyeksportowano do %1.</translation>
    </message>
</context>
<context>
    <name>tovrel::LinkCopy</name>
    <message>
        <source>No link format is selected; the clipboard was left unchanged. Choose one in the settings.</source>
        <translation>Nie wybrano formatu linków; schowek pozostał bez zmian. Wybierz format w ustawieniach.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureIntake</name>
    <message>
        <source>No screenshot: the desktop offers none, and this window system lets no program read the screen.</source>
        <translation>Brak zrzutu ekranu: środowisko pulpitu go nie oferuje, a ten system okien nie pozwala programom odczytywać ekranu.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureListModel</name>
    <message>
        <source>Showing %1</source>
        <translation>Podgląd: %1</translation>
    </message>
    <message>
        <source>Cannot show %1: not a picture this program can read</source>
        <translation>Nie można pokazać %1: to nie obraz, który ten program potrafi odczytać</translation>
    </message>
    <message>
        <source>The picture file %1 does not exist</source>
        <translation>Plik obrazu %1 nie istnieje</translation>
    </message>
    <message>
        <source>The picture list %1 cannot be loaded.</source>
        <translation>Nie można wczytać listy obrazów %1.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Postęp wysyłania</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>tovrel::PortalScreenshot</name>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>Środowisko pulpitu nie odpowiedziało na prośbę o zrzut ekranu w ciągu %1 s.</translation>
    </message>
    <message>
        <source>No session bus.</source>
        <translation>Brak magistrali sesji.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot: %1</source>
        <translation>Środowisko pulpitu odrzuciło zrzut ekranu: %1</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Środowisko pulpitu nie mogło wykonać zrzutu ekranu.</translation>
    </message>
</context>
<context>
    <name>tovrel::ProgramArguments</name>
    <message>
        <source>Prints this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <translation>Pokazuje wersję.</translation>
    </message>
    <message>
        <source>A picture, a .pli list or a .sxcu description.</source>
        <translation>Obraz, lista .pli lub opis .sxcu.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.
</source>
        <translation>
Spróbuj „%1 --help”.
</translation>
    </message>
    <message>
        <source>Uploads pictures to image hosts. Pictures are added to the list, picture lists
(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for
import. When the window is already open, the files go to it.
With --upload the pictures are sent at once with the stored host and settings;
the exit status is 0 when every one was sent, 1 otherwise.</source>
        <translation>Wysyła obrazy do serwisów hostingu. Obrazy trafiają na listę, listy obrazów
(.pli) są wczytywane, a opisy własnych serwisów (.sxcu) proponowane do importu.
Gdy okno jest już otwarte, pliki trafiają do niego.
Z --upload obrazy są wysyłane od razu z zapisanym serwisem i ustawieniami;
kod wyjścia to 0, gdy wysłano wszystkie, w przeciwnym razie 1.</translation>
    </message>
    <message>
        <source>Takes a screenshot and adds it to the list.</source>
        <translation>Wykonuje zrzut ekranu i dodaje go do listy.</translation>
    </message>
    <message>
        <source>Adds what the clipboard holds: a picture, files or addresses.</source>
        <translation>Dodaje zawartość schowka: obraz, pliki lub adresy.</translation>
    </message>
    <message>
        <source>Sends the files given, the screenshot or the pasted pictures at once.</source>
        <translation>Od razu wysyła podane pliki, zrzut ekranu lub wklejone obrazy.</translation>
    </message>
    <message>
        <source>--upload needs picture files, --capture or --paste.</source>
        <translation>--upload wymaga plików obrazów, --capture lub --paste.</translation>
    </message>
    <message>
        <source>Only pictures can be uploaded at once: %1</source>
        <translation>Od razu można wysłać tylko obrazy: %1</translation>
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
        <translation>Nie można wczytać obrazu</translation>
    </message>
    <message>
        <source>No upload host</source>
        <translation>Brak serwisu do wysyłania</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>The host reported a failure (%1)</source>
        <translation>Serwis zgłosił błąd (%1)</translation>
    </message>
    <message>
        <source>Unknown error while preparing the picture</source>
        <translation>Nieznany błąd podczas przygotowania obrazu</translation>
    </message>
    <message>
        <source>Unknown error while sending the picture</source>
        <translation>Nieznany błąd podczas wysyłania obrazu</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail address is not a web address and was left out</source>
        <translation>adres miniatury od serwisu nie jest adresem WWW i został pominięty</translation>
    </message>
    <message>
        <source>the host&apos;s deletion address is not a web address and was left out</source>
        <translation>adres usuwania od serwisu nie jest adresem WWW i został pominięty</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail and deletion addresses are not web addresses and were left out</source>
        <translation>adresy miniatury i usuwania od serwisu nie są adresami WWW i zostały pominięte</translation>
    </message>
    <message>
        <source>Sent with its metadata: this format is sent as it is</source>
        <translation>Wysłano z metadanymi: ten format jest wysyłany bez zmian</translation>
    </message>
    <message>
        <source>Sent with its metadata: EPS files are sent as they are</source>
        <translation>Wysłano z metadanymi: pliki EPS są wysyłane bez zmian</translation>
    </message>
    <message>
        <source>Not sent: its location, camera and owner details could not be removed (%1); switch off &quot;Remove location, camera and owner details&quot; to send it as it is</source>
        <translation>Nie wysłano: nie udało się usunąć miejsca, aparatu i właściciela (%1); wyłącz „Usuń miejsce, aparat i właściciela”, aby wysłać bez zmian</translation>
    </message>
    <message>
        <source>Converted from %1 to %2, which hosts show</source>
        <translation>Przekonwertowano z %1 na %2, który serwisy wyświetlają</translation>
    </message>
    <message>
        <source>only the first frame</source>
        <translation>tylko pierwsza klatka</translation>
    </message>
    <message>
        <source>Retrying (%1 of %2)</source>
        <translation>Ponowna próba (%1 z %2)</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>To nie jest plik</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>według rozszerzenia</translation>
    </message>
    <message>
        <source>system decoder</source>
        <translation>dekoder systemowy</translation>
    </message>
    <message>
        <source>Not a PNG file</source>
        <translation>To nie jest plik PNG</translation>
    </message>
    <message>
        <source>Not a BMP file</source>
        <translation>To nie jest plik BMP</translation>
    </message>
    <message>
        <source>Not a picture the system decoder reads</source>
        <translation>To nie jest obraz, który czyta dekoder systemowy</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF reader</source>
        <translation>Za mało pamięci do odczytu AVIF</translation>
    </message>
    <message>
        <source>Damaged AVIF file</source>
        <translation>Uszkodzony plik AVIF</translation>
    </message>
    <message>
        <source>The AVIF picture does not decode</source>
        <translation>Obrazu AVIF nie da się zdekodować</translation>
    </message>
    <message>
        <source>The AVIF picture&apos;s colours do not convert</source>
        <translation>Kolorów obrazu AVIF nie da się przekształcić</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF encoder</source>
        <translation>Za mało pamięci dla kodera AVIF</translation>
    </message>
    <message>
        <source>The AVIF encoder failed</source>
        <translation>Koder AVIF zawiódł</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>Obraz nie ma pikseli</translation>
    </message>
    <message>
        <source>The picture has too many pixels</source>
        <translation>Obraz ma za dużo pikseli</translation>
    </message>
    <message>
        <source>Out of memory for the HEIF reader</source>
        <translation>Za mało pamięci do odczytu HEIF</translation>
    </message>
    <message>
        <source>Damaged HEIF file</source>
        <translation>Uszkodzony plik HEIF</translation>
    </message>
    <message>
        <source>The HEIF file holds too many pictures</source>
        <translation>Plik HEIF zawiera za dużo obrazów</translation>
    </message>
    <message>
        <source>HEIF file without a picture</source>
        <translation>Plik HEIF bez obrazu</translation>
    </message>
    <message>
        <source>The HEIF picture does not decode</source>
        <translation>Obrazu HEIF nie da się zdekodować</translation>
    </message>
    <message>
        <source>JPEG picture larger than 2^28 pixels</source>
        <translation>Obraz JPEG większy niż 2^28 pikseli</translation>
    </message>
    <message>
        <source>JPEG decoding stopped</source>
        <translation>Dekodowanie JPEG przerwane</translation>
    </message>
    <message>
        <source>JPEG picture too large</source>
        <translation>Obraz JPEG jest za duży</translation>
    </message>
    <message>
        <source>Empty JPEG data</source>
        <translation>Puste dane JPEG</translation>
    </message>
    <message>
        <source>Out of memory for the JPEG XL reader</source>
        <translation>Za mało pamięci do odczytu JPEG XL</translation>
    </message>
    <message>
        <source>JPEG XL reader of another version</source>
        <translation>Czytnik JPEG XL w innej wersji</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file</source>
        <translation>Uszkodzony plik JPEG XL</translation>
    </message>
    <message>
        <source>The JPEG XL file is cut off</source>
        <translation>Plik JPEG XL jest ucięty</translation>
    </message>
    <message>
        <source>JPEG XL file without a picture</source>
        <translation>Plik JPEG XL bez obrazu</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file, or one too large to decode</source>
        <translation>Uszkodzony plik JPEG XL lub za duży do zdekodowania</translation>
    </message>
    <message>
        <source>This format is read, never written</source>
        <translation>Ten format jest tylko odczytywany, nigdy zapisywany</translation>
    </message>
    <message>
        <source>An empty picture cannot be encoded</source>
        <translation>Pustego obrazu nie da się zakodować</translation>
    </message>
    <message>
        <source>Picture without pixels</source>
        <translation>Obraz bez pikseli</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Pusty plik</translation>
    </message>
    <message>
        <source>PNG picture larger than 2^28 pixels</source>
        <translation>Obraz PNG większy niż 2^28 pikseli</translation>
    </message>
    <message>
        <source>Invalid BMP header</source>
        <translation>Nieprawidłowy nagłówek BMP</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels</source>
        <translation>Obraz większy niż 2^28 pikseli</translation>
    </message>
    <message>
        <source>BMP data ends early</source>
        <translation>Dane BMP kończą się przedwcześnie</translation>
    </message>
    <message>
        <source>GIF data ends early</source>
        <translation>Dane GIF kończą się przedwcześnie</translation>
    </message>
    <message>
        <source>WebP animation reader of another version</source>
        <translation>Czytnik animacji WebP w innej wersji</translation>
    </message>
    <message>
        <source>Damaged WebP animation</source>
        <translation>Uszkodzona animacja WebP</translation>
    </message>
    <message>
        <source>The animation has too many frames</source>
        <translation>Animacja ma za dużo klatek</translation>
    </message>
    <message>
        <source>The animation&apos;s first frame does not decode</source>
        <translation>Pierwszej klatki animacji nie da się zdekodować</translation>
    </message>
    <message>
        <source>WebP reader of another version</source>
        <translation>Czytnik WebP w innej wersji</translation>
    </message>
    <message>
        <source>The WebP picture is damaged or cut off</source>
        <translation>Obraz WebP jest uszkodzony lub ucięty</translation>
    </message>
    <message>
        <source>The WebP file is cut off</source>
        <translation>Plik WebP jest ucięty</translation>
    </message>
    <message>
        <source>The WebP file uses a feature this reader lacks</source>
        <translation>Plik WebP używa funkcji, której brak temu czytnikowi</translation>
    </message>
    <message>
        <source>Not a WebP file, or a damaged one</source>
        <translation>To nie jest plik WebP albo jest uszkodzony</translation>
    </message>
    <message>
        <source>WebP encoder of another version</source>
        <translation>Koder WebP w innej wersji</translation>
    </message>
    <message>
        <source>Out of memory for the WebP encoder</source>
        <translation>Za mało pamięci dla kodera WebP</translation>
    </message>
    <message>
        <source>Unknown extension &quot;%1&quot;</source>
        <translation>Nieznane rozszerzenie „%1”</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Picture too large (%1 pixels)</source>
        <translation>Obraz jest za duży (%1 pikseli)</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1)</source>
        <translation>Obraz większy niż 2^28 pikseli (%1)</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1)</source>
        <translation>Koder WebP zawiódł (błąd %1)</translation>
    </message>
    <message>
        <source>EPS file without a binary header</source>
        <translation>Plik EPS bez nagłówka binarnego</translation>
    </message>
    <message>
        <source>EPS file without a TIFF preview</source>
        <translation>Plik EPS bez podglądu TIFF</translation>
    </message>
    <message>
        <source>EPS preview lies outside the file</source>
        <translation>Podgląd EPS leży poza plikiem</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>w pliku nie ma obrazu</translation>
    </message>
    <message>
        <source>Invalid portable anymap header</source>
        <translation>Nieprawidłowy nagłówek Portable Anymap</translation>
    </message>
    <message>
        <source>No metafile reader</source>
        <translation>Brak czytnika metaplików</translation>
    </message>
    <message>
        <source>No Autodesk picture reader</source>
        <translation>Brak czytnika obrazów Autodesk</translation>
    </message>
    <message>
        <source>No Paintshop Pro reader</source>
        <translation>Brak czytnika Paintshop Pro</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1, frame %2)</source>
        <translation>Obraz większy niż 2^28 pikseli (%1, klatka %2)</translation>
    </message>
</context>
<context>
    <name>tovrel::RowState</name>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Wysłany</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>tovrel::TAboutBox</name>
    <message>
        <source>About Kestrin tovrel</source>
        <translation>O programie Kestrin tovrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Copyright © the Kestrin Tovrel developers</source>
        <translation>Copyright © twórcy Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Free software: uploads your pictures to image hosts and keeps their links.</source>
        <translation>Wolne oprogramowanie: wysyła obrazy do serwisów hostingu i zachowuje ich linki.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tovrel::TMain</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;All Files (*)</source>
        <translation>Wszystkie (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;Obraz JPEG (*.jpg);;Obraz JPEG (*.jpeg);;Mapy bitowe (*.bmp);;Ikony (*.ico);;Rozszerzone metapliki (*.emf);;Metapliki (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Picture List (*.pli);;All (*)</source>
        <translation>Lista obrazów (*.pli);;Wszystkie (*)</translation>
    </message>
    <message>
        <source>Add Picture(s)</source>
        <translation>Dodaj obrazy</translation>
    </message>
    <message>
        <source>Save picture list as</source>
        <translation>Zapisz listę obrazów jako</translation>
    </message>
    <message>
        <source>Load picture list</source>
        <translation>Wczytaj listę obrazów</translation>
    </message>
    <message>
        <source>Picture list</source>
        <translation>Lista obrazów</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Podgląd obrazu</translation>
    </message>
    <message>
        <source>Picture comment:</source>
        <translation>Komentarz do obrazu:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Add &amp;Picture(s)...</source>
        <translation>&amp;Dodaj obrazy…</translation>
    </message>
    <message>
        <source>&amp;Save picture list</source>
        <translation>&amp;Zapisz listę obrazów</translation>
    </message>
    <message>
        <source>Save picture list &amp;as...</source>
        <translation>Zapisz listę &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Load picture list...</source>
        <translation>&amp;Wczytaj listę obrazów…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Obraz</translation>
    </message>
    <message>
        <source>&amp;Upload checked</source>
        <translation>&amp;Wyślij zaznaczone</translation>
    </message>
    <message>
        <source>&amp;Retry failed</source>
        <translation>&amp;Ponów nieudane</translation>
    </message>
    <message>
        <source>&amp;Stop upload</source>
        <translation>Za&amp;trzymaj wysyłanie</translation>
    </message>
    <message>
        <source>&amp;Delete checked</source>
        <translation>&amp;Usuń zaznaczone</translation>
    </message>
    <message>
        <source>&amp;Copy checked links</source>
        <translation>&amp;Kopiuj linki zaznaczonych</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Zaznaczanie</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Zaznacz &amp;wszystkie</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>&amp;Odznacz wszystkie</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>O&amp;dwróć zaznaczenie</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ustawienia…</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historia…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help &amp;pages</source>
        <translation>&amp;Strony pomocy</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie…</translation>
    </message>
    <message>
        <source>Delete selected rows</source>
        <translation>Usuń wybrane wiersze</translation>
    </message>
    <message>
        <source>Stop upload</source>
        <translation>Zatrzymaj wysyłanie</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this build.</source>
        <translation>„%1” nie jest dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>Upload checked</source>
        <translation>Wyślij zaznaczone</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Ponów nieudane</translation>
    </message>
    <message>
        <source>Copy checked links</source>
        <translation>Kopiuj linki zaznaczonych</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historia…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Take scree&amp;nshot...</source>
        <translation>Zrób &amp;zrzut ekranu…</translation>
    </message>
    <message>
        <source>Take screenshot...</source>
        <translation>Zrób zrzut ekranu…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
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
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Szczegóły…</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettings</name>
    <message>
        <source>%1
The settings were not read: the defaults are in effect, and changes are not saved.</source>
        <translation>%1
Ustawień nie odczytano: obowiązują wartości domyślne, a zmiany nie są zapisywane.</translation>
    </message>
    <message>
        <source>Failed load watermark</source>
        <translation>Błąd wczytywania znaku wodnego</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Nie udało się wczytać znaku wodnego</translation>
    </message>
    <message>
        <source>Failed load border</source>
        <translation>Błąd wczytywania ramki</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Zmień nazwę formatu linków</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettingsForm</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Wszystkie (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;Obraz JPEG (*.jpg);;Obraz JPEG (*.jpeg);;Mapy bitowe (*.bmp);;Ikony (*.ico);;Rozszerzone metapliki (*.emf);;Metapliki (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;All (*)</source>
        <translation>Mapy bitowe (*.bmp);;Wszystkie (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Link Format</source>
        <translation>Format linków</translation>
    </message>
    <message>
        <source>Modify Picture</source>
        <translation>Zmiana obrazu</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Znak wodny</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Host settings:</source>
        <translation>Ustawienia serwisu:</translation>
    </message>
    <message>
        <source>Select picture upload host:</source>
        <translation>Serwis, do którego wysyłać obrazy:</translation>
    </message>
    <message>
        <source>Host settings...</source>
        <translation>Ustawienia serwisu…</translation>
    </message>
    <message>
        <source>Help on connection</source>
        <translation>Pomoc dotycząca połączenia</translation>
    </message>
    <message>
        <source>Link format settings:</source>
        <translation>Ustawienia formatu linków:</translation>
    </message>
    <message>
        <source>Select link format:</source>
        <translation>Format linków:</translation>
    </message>
    <message>
        <source>Link format template</source>
        <translation>Szablon formatu linków</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Zmień nazwę formatu linków</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete link format</source>
        <translation>Usuń format linków</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>New link format</source>
        <translation>Nowy format linków</translation>
    </message>
    <message>
        <source>Help on link formats</source>
        <translation>Pomoc dotycząca formatów linków</translation>
    </message>
    <message>
        <source>Modify picture:</source>
        <translation>Zmieniaj obraz:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>modify pictures</source>
        <translation>zmieniaj obrazy</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>send pictures unmodified</source>
        <translation>wysyłaj obrazy bez zmian</translation>
    </message>
    <message>
        <source>Help on modifying pictures</source>
        <translation>Pomoc dotycząca zmiany obrazów</translation>
    </message>
    <message>
        <source>Picture resize settings:</source>
        <translation>Ustawienia rozmiaru:</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Oryginalny rozmiar</translation>
    </message>
    <message>
        <source>keep the size as it is</source>
        <translation>zachowaj rozmiar</translation>
    </message>
    <message>
        <source>Predefided width x height:</source>
        <translation>Określona szerokość × wysokość:</translation>
    </message>
    <message>
        <source>resize to a predefined size</source>
        <translation>zmień do określonego rozmiaru</translation>
    </message>
    <message>
        <source>Predefined width</source>
        <translation>Określona szerokość</translation>
    </message>
    <message>
        <source>Custom width:</source>
        <translation>Własna szerokość:</translation>
    </message>
    <message>
        <source>resize to a width of your own</source>
        <translation>zmień do własnej szerokości</translation>
    </message>
    <message>
        <source>Custom width</source>
        <translation>Własna szerokość</translation>
    </message>
    <message>
        <source>Percentage of original:</source>
        <translation>Procent oryginału:</translation>
    </message>
    <message>
        <source>resize by a percentage</source>
        <translation>zmień procentowo</translation>
    </message>
    <message>
        <source>Percentage of original</source>
        <translation>Procent oryginału</translation>
    </message>
    <message>
        <source>Picture resize algorithm:</source>
        <translation>Algorytm skalowania:</translation>
    </message>
    <message>
        <source>Select picture resize algorithm:</source>
        <translation>Wybierz algorytm:</translation>
    </message>
    <message>
        <source>Help on resizing</source>
        <translation>Pomoc dotycząca skalowania</translation>
    </message>
    <message>
        <source>Picture watermark settings:</source>
        <translation>Ustawienia znaku wodnego:</translation>
    </message>
    <message>
        <source>No watermark</source>
        <translation>Bez znaku wodnego</translation>
    </message>
    <message>
        <source>Use selected watermark:</source>
        <translation>Użyj wybranego znaku wodnego:</translation>
    </message>
    <message>
        <source>Watermark file</source>
        <translation>Plik znaku wodnego</translation>
    </message>
    <message>
        <source>Choose watermark file</source>
        <translation>Wybierz plik znaku wodnego</translation>
    </message>
    <message>
        <source>Watermark position:</source>
        <translation>Położenie znaku wodnego:</translation>
    </message>
    <message>
        <source>Select watermark offset point:</source>
        <translation>Róg odniesienia:</translation>
    </message>
    <message>
        <source>Select X offset:</source>
        <translation>Przesunięcie X:</translation>
    </message>
    <message>
        <source>Select Y offset:</source>
        <translation>Przesunięcie Y:</translation>
    </message>
    <message>
        <source>Help on watermarks</source>
        <translation>Pomoc dotycząca znaków wodnych</translation>
    </message>
    <message>
        <source>Picture border settings:</source>
        <translation>Ustawienia ramki:</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>Bez ramki</translation>
    </message>
    <message>
        <source>Use selected border:</source>
        <translation>Użyj wybranej ramki:</translation>
    </message>
    <message>
        <source>Border file</source>
        <translation>Plik ramki</translation>
    </message>
    <message>
        <source>Choose border file</source>
        <translation>Wybierz plik ramki</translation>
    </message>
    <message>
        <source>Help on borders</source>
        <translation>Pomoc dotycząca ramek</translation>
    </message>
    <message>
        <source>Picture quality settings:</source>
        <translation>Ustawienia jakości:</translation>
    </message>
    <message>
        <source>Select picture quality:</source>
        <translation>Jakość obrazu:</translation>
    </message>
    <message>
        <source>Format of modified pictures:</source>
        <translation>Format zmienionych obrazów:</translation>
    </message>
    <message>
        <source>Send modified pictures as:</source>
        <translation>Wysyłaj zmienione obrazy jako:</translation>
    </message>
    <message>
        <source>WebP quality:</source>
        <translation>Jakość WebP:</translation>
    </message>
    <message>
        <source>AVIF quality:</source>
        <translation>Jakość AVIF:</translation>
    </message>
    <message>
        <source>Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)</source>
        <translation>Konwertuj obrazy, których serwisy mogą nie pokazać (HEIC, AVIF, JPEG XL)</translation>
    </message>
    <message>
        <source>Help on picture quality</source>
        <translation>Pomoc dotycząca jakości</translation>
    </message>
    <message>
        <source>Upload settings:</source>
        <translation>Ustawienia wysyłania:</translation>
    </message>
    <message>
        <source>Tries again after a passing failure:</source>
        <translation>Ponowienia po chwilowym błędzie:</translation>
    </message>
    <message>
        <source>Pictures sent at once:</source>
        <translation>Obrazy wysyłane naraz:</translation>
    </message>
    <message>
        <source>Only hosts that allow it are sent more than one picture at a time.</source>
        <translation>Więcej niż jeden obraz naraz dostają tylko serwisy, które na to pozwalają.</translation>
    </message>
    <message>
        <source>Before a picture is sent:</source>
        <translation>Przed wysłaniem obrazu:</translation>
    </message>
    <message>
        <source>Remove location, camera and owner details (metadata)</source>
        <translation>Usuń miejsce, aparat i właściciela (metadane)</translation>
    </message>
    <message>
        <source>Turn modified photos upright</source>
        <translation>Prostuj zmienione zdjęcia</translation>
    </message>
    <message>
        <source>Ask before uploading</source>
        <translation>Pytaj przed wysłaniem</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Language of the program (from its next start):</source>
        <translation>Język programu (od następnego uruchomienia):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Help on upload settings</source>
        <translation>Pomoc dotycząca wysyłania</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>When a run ends:</source>
        <translation>Po zakończeniu wysyłania:</translation>
    </message>
    <message>
        <source>Copy links of pictures sent at once (command line, file manager)</source>
        <translation>Kopiuj linki obrazów wysłanych od razu (wiersz poleceń, menedżer plików)</translation>
    </message>
    <message>
        <source>Copy links after &quot;Upload checked&quot;</source>
        <translation>Kopiuj linki po „Wyślij zaznaczone”</translation>
    </message>
    <message>
        <source>Notify when a run ends</source>
        <translation>Powiadamiaj o zakończeniu wysyłania</translation>
    </message>
    <message>
        <source>Show in the tray</source>
        <translation>Pokazuj w zasobniku systemowym</translation>
    </message>
    <message>
        <source>Keep copied links after quitting (minutes):</source>
        <translation>Zachowaj skopiowane linki po zamknięciu (minuty):</translation>
    </message>
    <message>
        <source>Screenshots and pasted pictures:</source>
        <translation>Zrzuty ekranu i wklejone obrazy:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Hide the window while capturing</source>
        <translation>Ukrywaj okno podczas zrzutu</translation>
    </message>
    <message>
        <source>Upload captured and pasted pictures at once</source>
        <translation>Od razu wysyłaj przechwycone i wklejone obrazy</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelProgram</name>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Zrób zrzut ekranu i wyślij</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>Schowek jest pusty.</translation>
    </message>
</context>
<context>
    <name>tovrel::TrayIcon</name>
    <message>
        <source>&amp;Upload files...</source>
        <translation>Wyślij &amp;pliki…</translation>
    </message>
    <message>
        <source>Show &amp;window</source>
        <translation>Pokaż &amp;okno</translation>
    </message>
    <message>
        <source>Last links</source>
        <translation>Ostatnie linki</translation>
    </message>
    <message>
        <source>Copy this link</source>
        <translation>Kopiuj ten link</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>Wysłano %1 z %2</translation>
    </message>
</context>
<context>
    <name>tovrel::UploadQuestion</name>
    <message>
        <source>Upload 1 picture (%1)?</source>
        <translation>Wysłać 1 obraz (%1)?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2)?</source>
        <translation>Wysłać obrazy (%1 szt., %2)?</translation>
    </message>
    <message>
        <source>Upload 1 picture (%1) to %2?</source>
        <translation>Wysłać 1 obraz (%1) do %2?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2) to %3?</source>
        <translation>Wysłać obrazy (%1 szt., %2) do %3?</translation>
    </message>
</context>
<context>
    <name>tovrel::UploaderDescriptionImport</name>
    <message>
        <source>Pictures uploaded with the custom uploader description in %1 are sent to %2.

Import it as &quot;%3&quot;?</source>
        <translation>Obrazy wysyłane według opisu własnego serwisu z %1 trafiają do %2.

Zaimportować go jako „%3”?</translation>
    </message>
    <message>
        <source>

%1; importing replaces it.</source>
        <translation>

%1; import go zastąpi.</translation>
    </message>
    <message>
        <source>Custom uploader description &quot;%1&quot; imported as %2.</source>
        <translation>Opis własnego serwisu „%1” zaimportowano jako %2.</translation>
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
        <translation>  --settings PLIK     czyta ustawienia z PLIKU zamiast z „setings.ini” obok
                      programu; brak pliku daje wartości domyślne. Nigdy nie jest
                      zapisywany.
  -h, --help          pokazuje tę pomoc

Kod wyjścia: 0, gdy wszystko się udało, 1, gdy któryś plik się nie udał, 2 przy
błędnym wierszu poleceń. Błędy i postęp trafiają na standardowe wyjście błędów.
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
        <translation>Użycie: tovrel-cli [--settings PLIK] POLECENIE [OPCJE] ARGUMENTY

Polecenia:
  upload   wysyła obrazy do serwisu i wypisuje ich linki
  process  przygotowuje obrazy jak do wysłania i zapisuje je do plików
  links    wypisuje linki z pliku listy obrazów
  hosts    wymienia użyteczne wtyczki serwisów z folderu „Hosts”
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Opcje wszystkich poleceń:
</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli COMMAND --help&apos; for the options of a command.
</source>
        <translation>„tovrel-cli POLECENIE --help” pokazuje opcje polecenia.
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
        <translation>Użycie: tovrel-cli upload [--host NAZWA] [--link-format NAZWA] [--history PLIK] PLIK…

Przygotowuje każdy obraz ze zmianami włączonymi w ustawieniach, wysyła go do
serwisu i wypisuje linki wysłanych obrazów w formacie linków („[COMMENT]” jest
pusty).

  --host NAZWA        wyświetlana nazwa serwisu (wielkość liter bez znaczenia);
                      domyślnie: zapisany serwis
  --link-format NAZWA format linków (wielkość liter bez znaczenia); domyślnie:
                      zapisany
  --history PLIK      baza historii, w której zapisuje się próby; domyślnie:
                      ta, którą pokazuje okno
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
        <translation>Użycie: tovrel-cli process [OPCJE] PLIK… (-o WYJŚCIE | --output-dir FOLDER)

Przygotowuje każdy obraz jak do wysłania, nie wysyłając go, i zapisuje do pliku;
wypisuje ścieżkę każdego zapisanego pliku. Opcje mają pierwszeństwo przed
zapisanymi ustawieniami; te, które włączają krok, ustawiają też „Zmieniaj obraz”
na „Tak”.

  --original          zachowaj rozmiar obrazu
  --predefined NUMER  zmień do określonej szerokości: 0 1280, 1 1024, 2 800,
                      3 640, 4 448, 5 314, 6 160, 7 100
  --width S           zmień do szerokości S pikseli (1..5000)
  --percent P         zmień do P procent szerokości (1..100)
  --filter NAZWA      Bell, Box, Hermite, Lanczos, Mitchell, Spline lub Triangle
  --watermark PLIK    nałóż ten znak wodny
  --corner 0..3       róg znaku wodnego: 0 lewy górny, 1 prawy górny, 2 lewy
                      dolny, 3 prawy dolny
  --offset X,Y        przesunięcie znaku wodnego od rogu (każde -100..100);
                      te dwie nakładają zapisany znak wodny, chyba że
                      --watermark wskazuje inny
  --no-watermark      bez znaku wodnego
  --border PLIK       otocz obraz tą ramką
  --no-border         bez ramki
  --quality J         jakość zmienionego obrazu w zapisywanym formacie:
                      JPEG 5..100, WebP i AVIF 1..100
  --no-modify         zostaw obraz bez zmian („Zmieniaj obraz” „Nie”)
  --format F          auto: bajty, które wysłałoby wysyłanie, pod jego nazwą
                      (zmieniony obraz w zapisanym formacie wyjściowym);
                      jpeg, webp lub avif; png lub bmp: przygotowany obraz
                      bezstratnie
  -o WYJŚCIE          plik wyjściowy (tylko jeden obraz)
  --output-dir FOLDER zapisz każde wyjście tam, pod nazwą, której użyłoby
                      wysyłanie (rozszerzenie formatu); tworzony, gdy go brak
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli links [--link-format NAME] LIST.pli

Prints every row of the picture list file formatted with the link format, with
the comments from the file.

  --link-format NAME  the link format (letter case ignored); default: the stored one
</source>
        <translation>Użycie: tovrel-cli links [--link-format NAZWA] LISTA.pli

Wypisuje każdy wiersz pliku listy obrazów w formacie linków, z komentarzami z
pliku.

  --link-format NAZWA format linków (wielkość liter bez znaczenia); domyślnie:
                      zapisany
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli hosts

Lists the usable host plug-ins of the program&apos;s plug-in folders, one display name
a line; the stored host, which upload uses, is marked with &apos;*&apos;. Standard error
names each plug-in file that is not listed, or cannot upload, and why.

</source>
        <translation>Użycie: tovrel-cli hosts

Wymienia użyteczne wtyczki serwisów z folderów wtyczek programu, po jednej nazwie
w wierszu; zapisany serwis, którego używa upload, jest oznaczony „*”. Wyjście
błędów wymienia każdy plik wtyczki, którego nie ma na liście lub który nie może
wysyłać, i powód.

</translation>
    </message>
    <message>
        <source>Done %1/%2: %3</source>
        <translation>Gotowe %1/%2: %3</translation>
    </message>
    <message>
        <source>Done %1/%2: %3 (%4)</source>
        <translation>Gotowe %1/%2: %3 (%4)</translation>
    </message>
    <message>
        <source>%1% %2/%3 done, %4 sending</source>
        <translation>%1% %2/%3 gotowe, wysyłane: %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A picture whose upload failed: %1 its file, %2 why.</extracomment>
        <translation>%1: nie wysłano: %2</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli %1--help&apos; for the usage.</source>
        <translation>„tovrel-cli %1--help” pokazuje sposób użycia.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (options other than --settings and --help follow the command)</source>
        <translation>nieznana opcja „%1” (poza --settings i --help opcje stoją po poleceniu)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>nieznana opcja „%1” dla %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>opcja „%1” nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>opcja „%1” wymaga liczby całkowitej od %2 do %3, a nie „%4”</translation>
    </message>
    <message>
        <source>option &apos;--offset&apos; needs X,Y with whole numbers from -100 to 100, not &apos;%1&apos;</source>
        <translation>opcja „--offset” wymaga X,Y – liczb całkowitych od -100 do 100, a nie „%1”</translation>
    </message>
    <message>
        <source>unknown filter &apos;%1&apos; (one of %2)</source>
        <translation>nieznany filtr „%1” (jeden z: %2)</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (auto, jpeg, webp, avif, png or bmp)</source>
        <translation>nieznany format „%1” (auto, jpeg, webp, avif, png lub bmp)</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be combined</source>
        <translation>opcji „%1” i „%2” nie można łączyć</translation>
    </message>
    <message>
        <source>option &apos;--quality&apos; needs a whole number from 5 to 100 for JPEG, not &apos;%1&apos;</source>
        <translation>opcja „--quality” wymaga dla JPEG liczby całkowitej od 5 do 100, a nie „%1”</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>no picture file given</source>
        <translation>nie podano pliku obrazu</translation>
    </message>
    <message>
        <source>say where to write: -o FILE or --output-dir DIR</source>
        <translation>podaj, gdzie zapisać: -o PLIK lub --output-dir FOLDER</translation>
    </message>
    <message>
        <source>-o takes one picture; use --output-dir DIR for several</source>
        <translation>-o przyjmuje jeden obraz; dla kilku użyj --output-dir FOLDER</translation>
    </message>
    <message>
        <source>&apos;--no-watermark&apos; cannot be combined with --watermark, --corner or --offset</source>
        <translation>„--no-watermark” nie można łączyć z --watermark, --corner ani --offset</translation>
    </message>
    <message>
        <source>no picture list file given</source>
        <translation>nie podano pliku listy obrazów</translation>
    </message>
    <message>
        <source>links takes one picture list file</source>
        <translation>links przyjmuje jeden plik listy obrazów</translation>
    </message>
    <message>
        <source>hosts takes no arguments</source>
        <translation>hosts nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>folder %1</translation>
    </message>
    <message>
        <source>the folders %1 and %2</source>
        <translation>foldery %1 i %2</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Nie udało się wczytać znaku wodnego</translation>
    </message>
    <message>
        <source>Failed to load border</source>
        <translation>Nie udało się wczytać ramki</translation>
    </message>
    <message>
        <source>no host named &quot;%1&quot;; %2 have %3</source>
        <translation>brak serwisu „%1”; serwisy (%2): %3</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in (&quot;%2&quot; %3)</source>
        <translation>%1: brak użytecznej wtyczki serwisu („%2” %3)</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in</source>
        <translation>%1: brak użytecznej wtyczki serwisu</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>the output %1 would replace the picture itself</source>
        <translation>wynik %1 zastąpiłby sam obraz</translation>
    </message>
    <message>
        <source>the output %1 was already written for another picture</source>
        <translation>wynik %1 został już zapisany dla innego obrazu</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the plug-in could not be loaded again</source>
        <translation>nie udało się ponownie wczytać wtyczki</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: folder nie istnieje</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>pominięto: %1</translation>
    </message>
    <message>
        <source>cannot upload: %1</source>
        <translation>nie może wysyłać: %1</translation>
    </message>
    <message>
        <source>%1: no usable host plug-in</source>
        <translation>%1: brak użytecznej wtyczki serwisu</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>no link format is selected in the settings</source>
        <translation>w ustawieniach nie wybrano formatu linków</translation>
    </message>
    <message>
        <source>no link format named &quot;%1&quot;; the settings have %2</source>
        <translation>brak formatu linków „%1”; ustawienia mają: %2</translation>
    </message>
</context>
</TS>
