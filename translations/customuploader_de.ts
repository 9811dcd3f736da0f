<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>customuploader::ConfigEditDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Text der Beschreibung</translation>
    </message>
    <message>
        <source>Secrets (kept outside the file)</source>
        <translation>Geheimnisse (außerhalb der Datei verwahrt)</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>customuploader::SettingsWindow</name>
    <message>
        <source>Custom uploader</source>
        <translation>Eigener Uploader</translation>
    </message>
    <message>
        <source>Hosts described by .sxcu files. The active one receives the uploads.
Folder: %1</source>
        <translation>Durch .sxcu-Dateien beschriebene Hosts. Der aktive erhält die Uploads.
Ordner: %1</translation>
    </message>
    <message>
        <source>Custom uploader descriptions</source>
        <translation>Uploader-Beschreibungen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Import descriptions</source>
        <translation>Beschreibungen importieren</translation>
    </message>
    <message>
        <source>Make the selected description active</source>
        <translation>Die gewählte Beschreibung aktivieren</translation>
    </message>
    <message>
        <source>Edit the selected description</source>
        <translation>Die gewählte Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Test the selected description</source>
        <translation>Die gewählte Beschreibung testen</translation>
    </message>
    <message>
        <source>Remove the selected description</source>
        <translation>Die gewählte Beschreibung entfernen</translation>
    </message>
    <message>
        <source>API keys, tokens and passwords are kept in the desktop keyring.</source>
        <translation>API-Schlüssel, Token und Passwörter werden im Schlüsselbund des Desktops verwahrt.</translation>
    </message>
    <message>
        <source>No desktop keyring answered: API keys, tokens and passwords are kept in %1, readable only by you.</source>
        <translation>Kein Schlüsselbund des Desktops antwortet: API-Schlüssel, Token und Passwörter werden in %1 verwahrt, nur für Sie lesbar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Import custom uploader files</source>
        <translation>Uploader-Dateien importieren</translation>
    </message>
    <message>
        <source>Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)</source>
        <translation>Uploader-Dateien (*.sxcu);;JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (aktiv)</translation>
    </message>
    <message>
        <source>Some files in the folder could not be read:</source>
        <translation>Einige Dateien im Ordner konnten nicht gelesen werden:</translation>
    </message>
    <message>
        <source>.

Replace it?</source>
        <translation>.

Ersetzen?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importiert: %1</translation>
    </message>
    <message>
        <source>Kept as they were: %1</source>
        <translation>Unverändert behalten: %1</translation>
    </message>
    <message>
        <source>Refused:
%1</source>
        <translation>Abgelehnt:
%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Test not started: %1</source>
        <translation>Test nicht gestartet: %1</translation>
    </message>
    <message>
        <source>Sending a small test picture to %1...</source>
        <translation>Ein kleines Testbild wird an %1 gesendet …</translation>
    </message>
    <message>
        <source>Test upload failed: %1</source>
        <translation>Testupload fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Test upload worked: %1</source>
        <translation>Testupload gelungen: %1</translation>
    </message>
    <message>
        <source>Test upload failed: not enough memory</source>
        <translation>Testupload fehlgeschlagen: nicht genug Speicher</translation>
    </message>
    <message>
        <source>Test upload failed: internal error (%1)</source>
        <translation>Testupload fehlgeschlagen: interner Fehler (%1)</translation>
    </message>
    <message>
        <source>Test upload failed: internal error</source>
        <translation>Testupload fehlgeschlagen: interner Fehler</translation>
    </message>
    <message>
        <source>Remove %1 and its stored secrets?</source>
        <translation>%1 und die gespeicherten Geheimnisse entfernen?</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 entfernt.</translation>
    </message>
</context>
</TS>
