<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Picture Uploader</source>
        <translation>Bilder-Uploader</translation>
    </message>
    <message>
        <source>Upload pictures to image hosts and copy their links</source>
        <translation>Bilder zu Bilder-Hosts hochladen und ihre Links kopieren</translation>
    </message>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Bildschirmfoto aufnehmen und hochladen</translation>
    </message>
    <message>
        <source>Paste and upload</source>
        <translation>Einfügen und hochladen</translation>
    </message>
    <message>
        <source>Upload with Kestrin Tovrel</source>
        <translation>Mit Kestrin Tovrel hochladen</translation>
    </message>
    <message>
        <source>Send the pictures to the image host and copy their links</source>
        <translation>Die Bilder zum Bilder-Host hochladen und ihre Links kopieren</translation>
    </message>
</context>
<context>
    <name>TovrelProgram</name>
    <message>
        <source>Still running in the tray. Choose Quit in its menu to end the program.</source>
        <translation>Läuft im Infobereich weiter. Wählen Sie „Beenden“ in seinem Menü, um das Programm zu beenden.</translation>
    </message>
</context>
<context>
    <name>tovrel::CantLoadPictureBox</name>
    <message>
        <source>This picture could not be loaded:</source>
        <translation>Dieses Bild konnte nicht geladen werden:</translation>
    </message>
    <message>
        <source>These %1 pictures could not be loaded:</source>
        <translation>Diese %1 Bilder konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all)</source>
        <translation>
… und %1 weitere („Details einblenden“ listet alle)</translation>
    </message>
</context>
<context>
    <name>tovrel::DescriptionImportBox</name>
    <message>
        <source>Import custom uploader description</source>
        <translation>Uploader-Beschreibung importieren</translation>
    </message>
</context>
<context>
    <name>tovrel::DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy again</source>
        <translation>Erneut kopieren</translation>
    </message>
    <message>
        <source>Upload stopped: 1 picture uploaded</source>
        <translation>Hochladen abgebrochen: 1 Bild hochgeladen</translation>
    </message>
    <message>
        <source>Upload stopped: %1 pictures uploaded</source>
        <translation>Hochladen abgebrochen: %1 Bilder hochgeladen</translation>
    </message>
    <message>
        <source>1 picture failed</source>
        <translation>1 Bild fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 pictures failed</source>
        <translation>%1 Bilder fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 uploaded</source>
        <translation>, %1 hochgeladen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>1 picture uploaded, link copied</source>
        <translation>1 Bild hochgeladen, Link kopiert</translation>
    </message>
    <message>
        <source>%1 pictures uploaded, links copied</source>
        <translation>%1 Bilder hochgeladen, Links kopiert</translation>
    </message>
    <message>
        <source>1 picture uploaded</source>
        <translation>1 Bild hochgeladen</translation>
    </message>
    <message>
        <source>%1 pictures uploaded</source>
        <translation>%1 Bilder hochgeladen</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryDatabase</name>
    <message>
        <source>The upload history %1 cannot be read (%2) and cannot be put aside; no history is kept.</source>
        <translation>Der Upload-Verlauf %1 kann nicht gelesen werden (%2) und lässt sich nicht beiseitelegen; es wird kein Verlauf geführt.</translation>
    </message>
    <message>
        <source>The upload history %1 could not be read (%2). It was kept as %3 and a new history was started.</source>
        <translation>Der Upload-Verlauf %1 konnte nicht gelesen werden (%2). Er wurde als %3 aufbewahrt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The upload history is not kept: %1</source>
        <translation>Der Upload-Verlauf wird nicht geführt: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite).</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryTableModel</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Deletion address</source>
        <translation>Löschadresse</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryWindow</name>
    <message>
        <source>Upload history</source>
        <translation>Upload-Verlauf</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Verlauf als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;Alle (*)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>File name, host or link</source>
        <translation>Dateiname, Host oder Link</translation>
    </message>
    <message>
        <source>Link &amp;format:</source>
        <translation>Link&amp;format:</translation>
    </message>
    <message>
        <source>&amp;Copy links</source>
        <translation>Links &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Open link</source>
        <translation>Link &amp;öffnen</translation>
    </message>
    <message>
        <source>Open &amp;deletion address</source>
        <translation>Lösch&amp;adresse öffnen</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>Zur &amp;Liste hinzufügen</translation>
    </message>
    <message>
        <source>D&amp;elete...</source>
        <translation>&amp;Entfernen…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>No link format to copy the links with; add one in the settings.</source>
        <translation>Kein Linkformat zum Kopieren der Links; legen Sie in den Einstellungen eines an.</translation>
    </message>
    <message>
        <source>The selected entries have no link.</source>
        <translation>Die ausgewählten Einträge haben keinen Link.</translation>
    </message>
    <message>
        <source>%1 link(s) copied.</source>
        <translation>Links kopiert: %1.</translation>
    </message>
    <message>
        <source>The selected entries have no web link to open.</source>
        <translation>Die ausgewählten Einträge haben keinen Weblink zum Öffnen.</translation>
    </message>
    <message>
        <source>The selected entries have no web deletion address to open.</source>
        <translation>Die ausgewählten Einträge haben keine Web-Löschadresse zum Öffnen.</translation>
    </message>
    <message>
        <source>%1 file(s) added to the picture list.</source>
        <translation>Zur Bilderliste hinzugefügte Dateien: %1.</translation>
    </message>
    <message>
        <source> Gone: %1 and %2 more.</source>
        <translation> Nicht mehr vorhanden: %1 und %2 weitere.</translation>
    </message>
    <message>
        <source> Gone: %1.</source>
        <translation> Nicht mehr vorhanden: %1.</translation>
    </message>
    <message>
        <source>The entries were not deleted: %1</source>
        <translation>Die Einträge wurden nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>The history was not exported: %1</source>
        <translation>Der Verlauf wurde nicht exportiert: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
</context>
<context>
    <name>tovrel::LinkCopy</name>
    <message>
        <source>No link format is selected; the clipboard was left unchanged. Choose one in the settings.</source>
        <translation>Kein Linkformat gewählt; die Zwischenablage bleibt unverändert. Wählen Sie eines in den Einstellungen.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureIntake</name>
    <message>
        <source>No screenshot: the desktop offers none, and this window system lets no program read the screen.</source>
        <translation>Kein Bildschirmfoto: Die Arbeitsumgebung bietet keines an, und dieses Fenstersystem lässt kein Programm den Bildschirm lesen.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureListModel</name>
    <message>
        <source>Showing %1</source>
        <translation>Anzeige: %1</translation>
    </message>
    <message>
        <source>Cannot show %1: not a picture this program can read</source>
        <translation>%1 kann nicht angezeigt werden: kein Bild, das dieses Programm lesen kann</translation>
    </message>
    <message>
        <source>The picture file %1 does not exist</source>
        <translation>Die Bilddatei %1 existiert nicht</translation>
    </message>
    <message>
        <source>The picture list %1 cannot be loaded.</source>
        <translation>Die Bilderliste %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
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
        <translation>Die Arbeitsumgebung hat die Bildschirmfoto-Anfrage nicht innerhalb von %1 Sekunden beantwortet.</translation>
    </message>
    <message>
        <source>No session bus.</source>
        <translation>Kein Sitzungsbus.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot: %1</source>
        <translation>Die Arbeitsumgebung hat das Bildschirmfoto abgelehnt: %1</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Die Arbeitsumgebung konnte das Bildschirmfoto nicht aufnehmen.</translation>
    </message>
</context>
<context>
    <name>tovrel::ProgramArguments</name>
    <message>
        <source>Prints this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>A picture, a .pli list or a .sxcu description.</source>
        <translation>Ein Bild, eine .pli-Liste oder eine .sxcu-Beschreibung.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.
</source>
        <translation>
Siehe „%1 --help“.
</translation>
    </message>
    <message>
        <source>Uploads pictures to image hosts. Pictures are added to the list, picture lists
(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for
import. When the window is already open, the files go to it.
With --upload the pictures are sent at once with the stored host and settings;
the exit status is 0 when every one was sent, 1 otherwise.</source>
        <translation>Lädt Bilder zu Bilder-Hosts hoch. Bilder kommen in die Liste, Bilderlisten
(.pli) werden geladen und Uploader-Beschreibungen (.sxcu) zum Import
angeboten. Ist das Fenster schon offen, gehen die Dateien dorthin.
Mit --upload werden die Bilder sofort mit gespeichertem Host und Einstellungen
hochgeladen; der Exit-Status ist 0, wenn alle hochgeladen wurden, sonst 1.</translation>
    </message>
    <message>
        <source>Takes a screenshot and adds it to the list.</source>
        <translation>Nimmt ein Bildschirmfoto auf und fügt es der Liste hinzu.</translation>
    </message>
    <message>
        <source>Adds what the clipboard holds: a picture, files or addresses.</source>
        <translation>Fügt hinzu, was die Zwischenablage enthält: ein Bild, Dateien oder Adressen.</translation>
    </message>
    <message>
        <source>Sends the files given, the screenshot or the pasted pictures at once.</source>
        <translation>Lädt die angegebenen Dateien, das Bildschirmfoto oder die eingefügten Bilder sofort hoch.</translation>
    </message>
    <message>
        <source>--upload needs picture files, --capture or --paste.</source>
        <translation>--upload braucht Bilddateien, --capture oder --paste.</translation>
    </message>
    <message>
        <source>Only pictures can be uploaded at once: %1</source>
        <translation>Nur Bilder können sofort hochgeladen werden: %1</translation>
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
        <translation>Bild lässt sich nicht laden</translation>
    </message>
    <message>
        <source>No upload host</source>
        <translation>Kein Host zum Hochladen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>The host reported a failure (%1)</source>
        <translation>Der Host meldet einen Fehler (%1)</translation>
    </message>
    <message>
        <source>Unknown error while preparing the picture</source>
        <translation>Unbekannter Fehler beim Vorbereiten des Bildes</translation>
    </message>
    <message>
        <source>Unknown error while sending the picture</source>
        <translation>Unbekannter Fehler beim Senden des Bildes</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail address is not a web address and was left out</source>
        <translation>die Vorschauadresse des Hosts ist keine Webadresse und wurde weggelassen</translation>
    </message>
    <message>
        <source>the host&apos;s deletion address is not a web address and was left out</source>
        <translation>die Löschadresse des Hosts ist keine Webadresse und wurde weggelassen</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail and deletion addresses are not web addresses and were left out</source>
        <translation>die Vorschau- und die Löschadresse des Hosts sind keine Webadressen und wurden weggelassen</translation>
    </message>
    <message>
        <source>Sent with its metadata: this format is sent as it is</source>
        <translation>Mit Metadaten gesendet: dieses Format wird unverändert gesendet</translation>
    </message>
    <message>
        <source>Sent with its metadata: EPS files are sent as they are</source>
        <translation>Mit Metadaten gesendet: EPS-Dateien werden unverändert gesendet</translation>
    </message>
    <message>
        <source>Not sent: its location, camera and owner details could not be removed (%1); switch off &quot;Remove location, camera and owner details&quot; to send it as it is</source>
        <translation>Nicht gesendet: Ort, Kamera und Besitzer ließen sich nicht entfernen (%1); „Ort, Kamera und Besitzer entfernen“ ausschalten, um es unverändert zu senden</translation>
    </message>
    <message>
        <source>Converted from %1 to %2, which hosts show</source>
        <translation>Von %1 in %2 umgewandelt, das Hosts anzeigen</translation>
    </message>
    <message>
        <source>only the first frame</source>
        <translation>nur das erste Einzelbild</translation>
    </message>
    <message>
        <source>Retrying (%1 of %2)</source>
        <translation>Neuer Versuch (%1 von %2)</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>Die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>nach Endung</translation>
    </message>
    <message>
        <source>system decoder</source>
        <translation>Systemdecoder</translation>
    </message>
    <message>
        <source>Not a PNG file</source>
        <translation>Keine PNG-Datei</translation>
    </message>
    <message>
        <source>Not a BMP file</source>
        <translation>Keine BMP-Datei</translation>
    </message>
    <message>
        <source>Not a picture the system decoder reads</source>
        <translation>Kein Bild, das der Systemdecoder liest</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF reader</source>
        <translation>Zu wenig Speicher zum Lesen von AVIF</translation>
    </message>
    <message>
        <source>Damaged AVIF file</source>
        <translation>Beschädigte AVIF-Datei</translation>
    </message>
    <message>
        <source>The AVIF picture does not decode</source>
        <translation>Das AVIF-Bild lässt sich nicht dekodieren</translation>
    </message>
    <message>
        <source>The AVIF picture&apos;s colours do not convert</source>
        <translation>Die Farben des AVIF-Bildes lassen sich nicht umrechnen</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF encoder</source>
        <translation>Zu wenig Speicher für den AVIF-Encoder</translation>
    </message>
    <message>
        <source>The AVIF encoder failed</source>
        <translation>Der AVIF-Encoder ist gescheitert</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>Das Bild hat keine Pixel</translation>
    </message>
    <message>
        <source>The picture has too many pixels</source>
        <translation>Das Bild hat zu viele Pixel</translation>
    </message>
    <message>
        <source>Out of memory for the HEIF reader</source>
        <translation>Zu wenig Speicher zum Lesen von HEIF</translation>
    </message>
    <message>
        <source>Damaged HEIF file</source>
        <translation>Beschädigte HEIF-Datei</translation>
    </message>
    <message>
        <source>The HEIF file holds too many pictures</source>
        <translation>Die HEIF-Datei enthält zu viele Bilder</translation>
    </message>
    <message>
        <source>HEIF file without a picture</source>
        <translation>HEIF-Datei ohne Bild</translation>
    </message>
    <message>
        <source>The HEIF picture does not decode</source>
        <translation>Das HEIF-Bild lässt sich nicht dekodieren</translation>
    </message>
    <message>
        <source>JPEG picture larger than 2^28 pixels</source>
        <translation>JPEG-Bild größer als 2^28 Pixel</translation>
    </message>
    <message>
        <source>JPEG decoding stopped</source>
        <translation>JPEG-Dekodierung abgebrochen</translation>
    </message>
    <message>
        <source>JPEG picture too large</source>
        <translation>JPEG-Bild zu groß</translation>
    </message>
    <message>
        <source>Empty JPEG data</source>
        <translation>Leere JPEG-Daten</translation>
    </message>
    <message>
        <source>Out of memory for the JPEG XL reader</source>
        <translation>Zu wenig Speicher zum Lesen von JPEG XL</translation>
    </message>
    <message>
        <source>JPEG XL reader of another version</source>
        <translation>JPEG XL-Leser einer anderen Version</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file</source>
        <translation>Beschädigte JPEG XL-Datei</translation>
    </message>
    <message>
        <source>The JPEG XL file is cut off</source>
        <translation>Die JPEG-XL-Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>JPEG XL file without a picture</source>
        <translation>JPEG-XL-Datei ohne Bild</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file, or one too large to decode</source>
        <translation>Beschädigte JPEG-XL-Datei oder eine zu große zum Dekodieren</translation>
    </message>
    <message>
        <source>This format is read, never written</source>
        <translation>Dieses Format wird gelesen, nie geschrieben</translation>
    </message>
    <message>
        <source>An empty picture cannot be encoded</source>
        <translation>Ein leeres Bild lässt sich nicht kodieren</translation>
    </message>
    <message>
        <source>Picture without pixels</source>
        <translation>Bild ohne Pixel</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leere Datei</translation>
    </message>
    <message>
        <source>PNG picture larger than 2^28 pixels</source>
        <translation>PNG-Bild größer als 2^28 Pixel</translation>
    </message>
    <message>
        <source>Invalid BMP header</source>
        <translation>Ungültiger BMP-Header</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels</source>
        <translation>Bild größer als 2^28 Pixel</translation>
    </message>
    <message>
        <source>BMP data ends early</source>
        <translation>BMP-Daten enden zu früh</translation>
    </message>
    <message>
        <source>GIF data ends early</source>
        <translation>GIF-Daten enden zu früh</translation>
    </message>
    <message>
        <source>WebP animation reader of another version</source>
        <translation>WebP-Animationsleser einer anderen Version</translation>
    </message>
    <message>
        <source>Damaged WebP animation</source>
        <translation>Beschädigte WebP-Animation</translation>
    </message>
    <message>
        <source>The animation has too many frames</source>
        <translation>Die Animation hat zu viele Einzelbilder</translation>
    </message>
    <message>
        <source>The animation&apos;s first frame does not decode</source>
        <translation>Das erste Einzelbild der Animation lässt sich nicht dekodieren</translation>
    </message>
    <message>
        <source>WebP reader of another version</source>
        <translation>WebP-Leser einer anderen Version</translation>
    </message>
    <message>
        <source>The WebP picture is damaged or cut off</source>
        <translation>Das WebP-Bild ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>The WebP file is cut off</source>
        <translation>Die WebP-Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>The WebP file uses a feature this reader lacks</source>
        <translation>Die WebP-Datei nutzt eine Funktion, die diesem Leser fehlt</translation>
    </message>
    <message>
        <source>Not a WebP file, or a damaged one</source>
        <translation>Keine WebP-Datei oder eine beschädigte</translation>
    </message>
    <message>
        <source>WebP encoder of another version</source>
        <translation>WebP-Encoder einer anderen Version</translation>
    </message>
    <message>
        <source>Out of memory for the WebP encoder</source>
        <translation>Zu wenig Speicher für den WebP-Encoder</translation>
    </message>
    <message>
        <source>Unknown extension &quot;%1&quot;</source>
        <translation>Unbekannte Endung „%1“</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>Picture too large (%1 pixels)</source>
        <translation>Bild zu groß (%1 Pixel)</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1)</source>
        <translation>Bild größer als 2^28 Pixel (%1)</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1)</source>
        <translation>Der WebP-Encoder ist gescheitert (Fehler %1)</translation>
    </message>
    <message>
        <source>EPS file without a binary header</source>
        <translation>EPS-Datei ohne binären Header</translation>
    </message>
    <message>
        <source>EPS file without a TIFF preview</source>
        <translation>EPS-Datei ohne TIFF-Vorschau</translation>
    </message>
    <message>
        <source>EPS preview lies outside the file</source>
        <translation>Die EPS-Vorschau liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>kein Bild in der Datei</translation>
    </message>
    <message>
        <source>Invalid portable anymap header</source>
        <translation>Ungültiger Portable-Anymap-Header</translation>
    </message>
    <message>
        <source>No metafile reader</source>
        <translation>Kein Leser für Metadateien</translation>
    </message>
    <message>
        <source>No Autodesk picture reader</source>
        <translation>Kein Leser für Autodesk-Bilder</translation>
    </message>
    <message>
        <source>No Paintshop Pro reader</source>
        <translation>Kein Leser für Paintshop Pro</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1, frame %2)</source>
        <translation>Bild größer als 2^28 Pixel (%1, Einzelbild %2)</translation>
    </message>
</context>
<context>
    <name>tovrel::RowState</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Wird hochgeladen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>tovrel::TAboutBox</name>
    <message>
        <source>About Kestrin tovrel</source>
        <translation>Über Kestrin tovrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Copyright © the Kestrin Tovrel developers</source>
        <translation>Copyright © die Entwickler von Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Free software: uploads your pictures to image hosts and keeps their links.</source>
        <translation>Freie Software: lädt Ihre Bilder zu Bilder-Hosts hoch und behält die Links.</translation>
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
        <translation>Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG-Bilddatei (*.jpg);;JPEG-Bilddatei (*.jpeg);;Bitmaps (*.bmp);;Symbole (*.ico);;Erweiterte Metadateien (*.emf);;Metadateien (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Picture List (*.pli);;All (*)</source>
        <translation>Bilderliste (*.pli);;Alle (*)</translation>
    </message>
    <message>
        <source>Add Picture(s)</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Save picture list as</source>
        <translation>Bilderliste speichern unter</translation>
    </message>
    <message>
        <source>Load picture list</source>
        <translation>Bilderliste laden</translation>
    </message>
    <message>
        <source>Picture list</source>
        <translation>Bilderliste</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Picture comment:</source>
        <translation>Bildkommentar:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add &amp;Picture(s)...</source>
        <translation>Bilder &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Save picture list</source>
        <translation>Bilderliste &amp;speichern</translation>
    </message>
    <message>
        <source>Save picture list &amp;as...</source>
        <translation>Bilderliste speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Load picture list...</source>
        <translation>Bilderliste &amp;laden…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>&amp;Upload checked</source>
        <translation>Markierte &amp;hochladen</translation>
    </message>
    <message>
        <source>&amp;Retry failed</source>
        <translation>Fehlgeschlagene &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Stop upload</source>
        <translation>Hochladen &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Delete checked</source>
        <translation>Markierte &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Copy checked links</source>
        <translation>Links der Markierten &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Alle markieren</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>Alle a&amp;bwählen</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>Markierung &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;pages</source>
        <translation>&amp;Hilfeseiten</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber…</translation>
    </message>
    <message>
        <source>Delete selected rows</source>
        <translation>Ausgewählte Zeilen löschen</translation>
    </message>
    <message>
        <source>Stop upload</source>
        <translation>Hochladen abbrechen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this build.</source>
        <translation>„%1“ ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>Upload checked</source>
        <translation>Markierte hochladen</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>Copy checked links</source>
        <translation>Links der Markierten kopieren</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Take scree&amp;nshot...</source>
        <translation>Bildschirmfoto auf&amp;nehmen…</translation>
    </message>
    <message>
        <source>Take screenshot...</source>
        <translation>Bildschirmfoto aufnehmen…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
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
        <translation>Details…</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettings</name>
    <message>
        <source>%1
The settings were not read: the defaults are in effect, and changes are not saved.</source>
        <translation>%1
Die Einstellungen wurden nicht gelesen: Es gelten die Vorgaben, und Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Failed load watermark</source>
        <translation>Wasserzeichen nicht geladen</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Wasserzeichen konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Failed load border</source>
        <translation>Rahmen nicht geladen</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Linkformat umbenennen</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettingsForm</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG-Bilddatei (*.jpg);;JPEG-Bilddatei (*.jpeg);;Bitmaps (*.bmp);;Symbole (*.ico);;Erweiterte Metadateien (*.emf);;Metadateien (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;All (*)</source>
        <translation>Bitmaps (*.bmp);;Alle (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Link Format</source>
        <translation>Linkformat</translation>
    </message>
    <message>
        <source>Modify Picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Host settings:</source>
        <translation>Host-Einstellungen:</translation>
    </message>
    <message>
        <source>Select picture upload host:</source>
        <translation>Host zum Hochladen der Bilder wählen:</translation>
    </message>
    <message>
        <source>Host settings...</source>
        <translation>Host-Einstellungen…</translation>
    </message>
    <message>
        <source>Help on connection</source>
        <translation>Hilfe zur Verbindung</translation>
    </message>
    <message>
        <source>Link format settings:</source>
        <translation>Linkformat-Einstellungen:</translation>
    </message>
    <message>
        <source>Select link format:</source>
        <translation>Linkformat wählen:</translation>
    </message>
    <message>
        <source>Link format template</source>
        <translation>Linkformat-Vorlage</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Linkformat umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete link format</source>
        <translation>Linkformat löschen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New link format</source>
        <translation>Neues Linkformat</translation>
    </message>
    <message>
        <source>Help on link formats</source>
        <translation>Hilfe zu Linkformaten</translation>
    </message>
    <message>
        <source>Modify picture:</source>
        <translation>Bild ändern:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>modify pictures</source>
        <translation>Bilder ändern</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>send pictures unmodified</source>
        <translation>Bilder unverändert senden</translation>
    </message>
    <message>
        <source>Help on modifying pictures</source>
        <translation>Hilfe zum Ändern von Bildern</translation>
    </message>
    <message>
        <source>Picture resize settings:</source>
        <translation>Einstellungen zur Bildgröße:</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>keep the size as it is</source>
        <translation>Größe beibehalten</translation>
    </message>
    <message>
        <source>Predefided width x height:</source>
        <translation>Vorgegebene Breite × Höhe:</translation>
    </message>
    <message>
        <source>resize to a predefined size</source>
        <translation>auf eine vorgegebene Größe skalieren</translation>
    </message>
    <message>
        <source>Predefined width</source>
        <translation>Vorgegebene Breite</translation>
    </message>
    <message>
        <source>Custom width:</source>
        <translation>Eigene Breite:</translation>
    </message>
    <message>
        <source>resize to a width of your own</source>
        <translation>auf eine eigene Breite skalieren</translation>
    </message>
    <message>
        <source>Custom width</source>
        <translation>Eigene Breite</translation>
    </message>
    <message>
        <source>Percentage of original:</source>
        <translation>Prozent des Originals:</translation>
    </message>
    <message>
        <source>resize by a percentage</source>
        <translation>prozentual skalieren</translation>
    </message>
    <message>
        <source>Percentage of original</source>
        <translation>Prozent des Originals</translation>
    </message>
    <message>
        <source>Picture resize algorithm:</source>
        <translation>Skalierungsverfahren:</translation>
    </message>
    <message>
        <source>Select picture resize algorithm:</source>
        <translation>Skalierungsverfahren wählen:</translation>
    </message>
    <message>
        <source>Help on resizing</source>
        <translation>Hilfe zum Skalieren</translation>
    </message>
    <message>
        <source>Picture watermark settings:</source>
        <translation>Wasserzeichen-Einstellungen:</translation>
    </message>
    <message>
        <source>No watermark</source>
        <translation>Kein Wasserzeichen</translation>
    </message>
    <message>
        <source>Use selected watermark:</source>
        <translation>Gewähltes Wasserzeichen verwenden:</translation>
    </message>
    <message>
        <source>Watermark file</source>
        <translation>Wasserzeichendatei</translation>
    </message>
    <message>
        <source>Choose watermark file</source>
        <translation>Wasserzeichendatei wählen</translation>
    </message>
    <message>
        <source>Watermark position:</source>
        <translation>Position des Wasserzeichens:</translation>
    </message>
    <message>
        <source>Select watermark offset point:</source>
        <translation>Bezugsecke des Wasserzeichens:</translation>
    </message>
    <message>
        <source>Select X offset:</source>
        <translation>X-Abstand:</translation>
    </message>
    <message>
        <source>Select Y offset:</source>
        <translation>Y-Abstand:</translation>
    </message>
    <message>
        <source>Help on watermarks</source>
        <translation>Hilfe zu Wasserzeichen</translation>
    </message>
    <message>
        <source>Picture border settings:</source>
        <translation>Rahmen-Einstellungen:</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>Kein Rahmen</translation>
    </message>
    <message>
        <source>Use selected border:</source>
        <translation>Gewählten Rahmen verwenden:</translation>
    </message>
    <message>
        <source>Border file</source>
        <translation>Rahmendatei</translation>
    </message>
    <message>
        <source>Choose border file</source>
        <translation>Rahmendatei wählen</translation>
    </message>
    <message>
        <source>Help on borders</source>
        <translation>Hilfe zu Rahmen</translation>
    </message>
    <message>
        <source>Picture quality settings:</source>
        <translation>Einstellungen zur Bildqualität:</translation>
    </message>
    <message>
        <source>Select picture quality:</source>
        <translation>Bildqualität wählen:</translation>
    </message>
    <message>
        <source>Format of modified pictures:</source>
        <translation>Format geänderter Bilder:</translation>
    </message>
    <message>
        <source>Send modified pictures as:</source>
        <translation>Geänderte Bilder senden als:</translation>
    </message>
    <message>
        <source>WebP quality:</source>
        <translation>WebP-Qualität:</translation>
    </message>
    <message>
        <source>AVIF quality:</source>
        <translation>AVIF-Qualität:</translation>
    </message>
    <message>
        <source>Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)</source>
        <translation>Bilder umwandeln, die Hosts evtl. nicht zeigen (HEIC, AVIF, JPEG XL)</translation>
    </message>
    <message>
        <source>Help on picture quality</source>
        <translation>Hilfe zur Bildqualität</translation>
    </message>
    <message>
        <source>Upload settings:</source>
        <translation>Einstellungen zum Hochladen:</translation>
    </message>
    <message>
        <source>Tries again after a passing failure:</source>
        <translation>Neue Versuche nach vorübergehendem Fehler:</translation>
    </message>
    <message>
        <source>Pictures sent at once:</source>
        <translation>Gleichzeitig gesendete Bilder:</translation>
    </message>
    <message>
        <source>Only hosts that allow it are sent more than one picture at a time.</source>
        <translation>Nur Hosts, die es erlauben, erhalten mehr als ein Bild gleichzeitig.</translation>
    </message>
    <message>
        <source>Before a picture is sent:</source>
        <translation>Bevor ein Bild gesendet wird:</translation>
    </message>
    <message>
        <source>Remove location, camera and owner details (metadata)</source>
        <translation>Ort, Kamera und Besitzer entfernen (Metadaten)</translation>
    </message>
    <message>
        <source>Turn modified photos upright</source>
        <translation>Geänderte Fotos aufrichten</translation>
    </message>
    <message>
        <source>Ask before uploading</source>
        <translation>Vor dem Hochladen fragen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Language of the program (from its next start):</source>
        <translation>Sprache des Programms (ab dem nächsten Start):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>Help on upload settings</source>
        <translation>Hilfe zum Hochladen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>When a run ends:</source>
        <translation>Wenn das Hochladen endet:</translation>
    </message>
    <message>
        <source>Copy links of pictures sent at once (command line, file manager)</source>
        <translation>Links sofort hochgeladener Bilder kopieren (Befehlszeile, Dateimanager)</translation>
    </message>
    <message>
        <source>Copy links after &quot;Upload checked&quot;</source>
        <translation>Links nach „Markierte hochladen“ kopieren</translation>
    </message>
    <message>
        <source>Notify when a run ends</source>
        <translation>Benachrichtigen, wenn das Hochladen endet</translation>
    </message>
    <message>
        <source>Show in the tray</source>
        <translation>Im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Keep copied links after quitting (minutes):</source>
        <translation>Kopierte Links nach dem Beenden behalten (Minuten):</translation>
    </message>
    <message>
        <source>Screenshots and pasted pictures:</source>
        <translation>Bildschirmfotos und eingefügte Bilder:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Hide the window while capturing</source>
        <translation>Fenster während der Aufnahme ausblenden</translation>
    </message>
    <message>
        <source>Upload captured and pasted pictures at once</source>
        <translation>Aufgenommene und eingefügte Bilder sofort hochladen</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelProgram</name>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Bildschirmfoto aufnehmen und hochladen</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>Die Zwischenablage ist leer.</translation>
    </message>
</context>
<context>
    <name>tovrel::TrayIcon</name>
    <message>
        <source>&amp;Upload files...</source>
        <translation>Dateien &amp;hochladen…</translation>
    </message>
    <message>
        <source>Show &amp;window</source>
        <translation>&amp;Fenster anzeigen</translation>
    </message>
    <message>
        <source>Last links</source>
        <translation>Letzte Links</translation>
    </message>
    <message>
        <source>Copy this link</source>
        <translation>Diesen Link kopieren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>%1 von %2 hochgeladen</translation>
    </message>
</context>
<context>
    <name>tovrel::UploadQuestion</name>
    <message>
        <source>Upload 1 picture (%1)?</source>
        <translation>1 Bild (%1) hochladen?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2)?</source>
        <translation>%1 Bilder (%2) hochladen?</translation>
    </message>
    <message>
        <source>Upload 1 picture (%1) to %2?</source>
        <translation>1 Bild (%1) zu %2 hochladen?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2) to %3?</source>
        <translation>%1 Bilder (%2) zu %3 hochladen?</translation>
    </message>
</context>
<context>
    <name>tovrel::UploaderDescriptionImport</name>
    <message>
        <source>Pictures uploaded with the custom uploader description in %1 are sent to %2.

Import it as &quot;%3&quot;?</source>
        <translation>Bilder, die mit der Uploader-Beschreibung in %1 hochgeladen werden, gehen an %2.

Als „%3“ importieren?</translation>
    </message>
    <message>
        <source>

%1; importing replaces it.</source>
        <translation>

%1; der Import ersetzt sie.</translation>
    </message>
    <message>
        <source>Custom uploader description &quot;%1&quot; imported as %2.</source>
        <translation>Uploader-Beschreibung „%1“ als %2 importiert.</translation>
    </message>
</context>
<context>
    <name>tovrel::cli::CliText</name>
    <message>
        <source>Done %1/%2: %3</source>
        <translation>Fertig %1/%2: %3</translation>
    </message>
    <message>
        <source>Done %1/%2: %3 (%4)</source>
        <translation>Fertig %1/%2: %3 (%4)</translation>
    </message>
    <message>
        <source>%1% %2/%3 done, %4 sending</source>
        <translation>%1 % %2/%3 fertig, %4 werden gesendet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A picture whose upload failed: %1 its file, %2 why.</extracomment>
        <translation>%1: nicht hochgeladen: %2</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli %1--help&apos; for the usage.</source>
        <translation>„tovrel-cli %1--help“ zeigt den Aufruf.</translation>
    </message>
    <message>
        <source>  --settings FILE     read the settings from FILE instead of &quot;setings.ini&quot; beside
                      the program; a missing file gives the defaults. Never written.
  -h, --help          show this help

Exit status: 0 when everything succeeded, 1 when any file failed, 2 for a wrong
command line. Errors and progress go to standard error.
</source>
        <translation>  --settings DATEI    liest die Einstellungen aus DATEI statt aus „setings.ini“
                      neben dem Programm; fehlt sie, gelten die Vorgaben. Wird nie
                      geschrieben.
  -h, --help          zeigt diese Hilfe

Rückgabewert: 0, wenn alles gelang, 1, wenn eine Datei scheiterte, 2 bei einer
falschen Befehlszeile. Fehler und Fortschritt gehen in die Standardfehlerausgabe.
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
        <translation>Aufruf: tovrel-cli [--settings DATEI] BEFEHL [OPTIONEN] ARGUMENTE

Befehle:
  upload   lädt Bilder zum Host hoch und gibt ihre Links aus
  process  bereitet Bilder wie beim Hochladen vor und schreibt sie in Dateien
  links    gibt die Links einer Bilderliste aus
  hosts    listet die nutzbaren Host-Plug-ins des Ordners „Hosts“
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Optionen aller Befehle:
</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli COMMAND --help&apos; for the options of a command.
</source>
        <translation>„tovrel-cli BEFEHL --help“ zeigt die Optionen eines Befehls.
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
        <translation>Aufruf: tovrel-cli upload [--host NAME] [--link-format NAME] [--history DATEI] DATEI …

Bereitet jedes Bild mit den in den Einstellungen eingeschalteten Änderungen vor,
sendet es an den Host und gibt die Links der gesendeten Bilder im Linkformat aus
(„[COMMENT]“ bleibt leer).

  --host NAME         Anzeigename des Hosts (ohne Beachtung der Groß-/Klein-
                      schreibung); Vorgabe: der gespeicherte Host
  --link-format NAME  das Linkformat (ohne Beachtung der Groß-/Kleinschreibung);
                      Vorgabe: das gespeicherte
  --history DATEI     die Verlaufsdatenbank für die Versuche; Vorgabe: die des
                      Fensters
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
        <translation>Aufruf: tovrel-cli process [OPTIONEN] DATEI … (-o AUS | --output-dir ORDNER)

Bereitet jedes Bild wie beim Hochladen vor, ohne es zu senden, und schreibt es in
eine Datei; gibt den Pfad jeder geschriebenen Datei aus. Die Optionen gehen den
gespeicherten Einstellungen vor; wer einen Schritt einschaltet, stellt auch
„Bild ändern“ auf „Ja“.

  --original          Größe des Bildes beibehalten
  --predefined INDEX  auf eine vorgegebene Breite skalieren: 0 1280, 1 1024,
                      2 800, 3 640, 4 448, 5 314, 6 160, 7 100
  --width W           auf W Pixel Breite skalieren (1..5000)
  --percent P         auf P Prozent der Breite skalieren (1..100)
  --filter NAME       Bell, Box, Hermite, Lanczos, Mitchell, Spline oder Triangle
  --watermark DATEI   dieses Wasserzeichenbild aufbringen
  --corner 0..3       Ecke des Wasserzeichens: 0 links oben, 1 rechts oben,
                      2 links unten, 3 rechts unten
  --offset X,Y        Abstand des Wasserzeichens von der Ecke (je -100..100);
                      diese beiden bringen das gespeicherte Wasserzeichen auf,
                      sofern --watermark kein anderes nennt
  --no-watermark      kein Wasserzeichen
  --border DATEI      das Bild mit diesem Rahmenbild einrahmen
  --no-border         kein Rahmen
  --quality Q         Qualität eines geänderten Bildes im geschriebenen Format:
                      JPEG 5..100, WebP und AVIF 1..100
  --no-modify         das Bild lassen, wie es ist („Bild ändern“ „Nein“)
  --format F          auto: die Bytes, die ein Hochladen senden würde, unter
                      dessen Namen (ein geändertes Bild im gespeicherten
                      Ausgabeformat); jpeg, webp oder avif; png oder bmp: das
                      vorbereitete Bild verlustfrei
  -o AUS              die Ausgabedatei (nur ein Bild)
  --output-dir ORDNER jede Ausgabe dort unter dem Namen ablegen, den ein
                      Hochladen senden würde (Endung des Formats); wird bei
                      Bedarf angelegt
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli links [--link-format NAME] LIST.pli

Prints every row of the picture list file formatted with the link format, with
the comments from the file.

  --link-format NAME  the link format (letter case ignored); default: the stored one
</source>
        <translation>Aufruf: tovrel-cli links [--link-format NAME] LISTE.pli

Gibt jede Zeile der Bilderliste im Linkformat aus, mit den Kommentaren aus der
Datei.

  --link-format NAME  das Linkformat (ohne Beachtung der Groß-/Kleinschreibung);
                      Vorgabe: das gespeicherte
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli hosts

Lists the usable host plug-ins of the program&apos;s plug-in folders, one display name
a line; the stored host, which upload uses, is marked with &apos;*&apos;. Standard error
names each plug-in file that is not listed, or cannot upload, and why.

</source>
        <translation>Aufruf: tovrel-cli hosts

Listet die nutzbaren Host-Plug-ins der Plug-in-Ordner des Programms, ein
Anzeigename je Zeile; der gespeicherte Host, den „upload“ nutzt, ist mit „*“
markiert. Die Standardfehlerausgabe nennt jede Plug-in-Datei, die nicht gelistet
ist oder nicht hochladen kann, und den Grund.

</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (options other than --settings and --help follow the command)</source>
        <translation>unbekannte Option „%1“ (außer --settings und --help stehen Optionen hinter dem Befehl)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>unbekannte Option „%1“ für %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option „%1“ nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>Option „%1“ braucht eine ganze Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>option &apos;--offset&apos; needs X,Y with whole numbers from -100 to 100, not &apos;%1&apos;</source>
        <translation>Option „--offset“ braucht X,Y mit ganzen Zahlen von -100 bis 100, nicht „%1“</translation>
    </message>
    <message>
        <source>unknown filter &apos;%1&apos; (one of %2)</source>
        <translation>unbekannter Filter „%1“ (einer von %2)</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (auto, jpeg, webp, avif, png or bmp)</source>
        <translation>unbekanntes Format „%1“ (auto, jpeg, webp, avif, png oder bmp)</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be combined</source>
        <translation>Optionen „%1“ und „%2“ lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>option &apos;--quality&apos; needs a whole number from 5 to 100 for JPEG, not &apos;%1&apos;</source>
        <translation>Option „--quality“ braucht für JPEG eine ganze Zahl von 5 bis 100, nicht „%1“</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>no picture file given</source>
        <translation>keine Bilddatei angegeben</translation>
    </message>
    <message>
        <source>say where to write: -o FILE or --output-dir DIR</source>
        <translation>wohin schreiben? -o DATEI oder --output-dir ORDNER angeben</translation>
    </message>
    <message>
        <source>-o takes one picture; use --output-dir DIR for several</source>
        <translation>-o nimmt ein Bild; für mehrere --output-dir ORDNER verwenden</translation>
    </message>
    <message>
        <source>&apos;--no-watermark&apos; cannot be combined with --watermark, --corner or --offset</source>
        <translation>„--no-watermark“ lässt sich nicht mit --watermark, --corner oder --offset kombinieren</translation>
    </message>
    <message>
        <source>no picture list file given</source>
        <translation>keine Bilderlisten-Datei angegeben</translation>
    </message>
    <message>
        <source>links takes one picture list file</source>
        <translation>links nimmt eine Bilderlisten-Datei</translation>
    </message>
    <message>
        <source>hosts takes no arguments</source>
        <translation>hosts nimmt keine Argumente</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>Ordner %1</translation>
    </message>
    <message>
        <source>the folders %1 and %2</source>
        <translation>Ordner %1 und %2</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Wasserzeichen konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Failed to load border</source>
        <translation>Rahmen konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>no host named &quot;%1&quot;; %2 have %3</source>
        <translation>kein Host namens „%1“; Hosts in %2: %3</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in (&quot;%2&quot; %3)</source>
        <translation>%1: kein nutzbares Host-Plug-in („%2“ %3)</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in</source>
        <translation>%1: kein nutzbares Host-Plug-in</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <source>the output %1 would replace the picture itself</source>
        <translation>die Ausgabe %1 würde das Bild selbst ersetzen</translation>
    </message>
    <message>
        <source>the output %1 was already written for another picture</source>
        <translation>die Ausgabe %1 wurde schon für ein anderes Bild geschrieben</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the plug-in could not be loaded again</source>
        <translation>das Plug-in ließ sich nicht erneut laden</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>cannot upload: %1</source>
        <translation>kann nicht hochladen: %1</translation>
    </message>
    <message>
        <source>%1: no usable host plug-in</source>
        <translation>%1: kein nutzbares Host-Plug-in</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>no link format is selected in the settings</source>
        <translation>in den Einstellungen ist kein Linkformat ausgewählt</translation>
    </message>
    <message>
        <source>no link format named &quot;%1&quot;; the settings have %2</source>
        <translation>kein Linkformat namens „%1“; die Einstellungen haben %2</translation>
    </message>
</context>
</TS>
