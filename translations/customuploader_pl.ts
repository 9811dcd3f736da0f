<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>customuploader::ConfigEditDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>Edytuj %1</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Tekst opisu</translation>
    </message>
    <message>
        <source>Secrets (kept outside the file)</source>
        <translation>Sekrety (przechowywane poza plikiem)</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nie ustawiono</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Pokaż %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
</context>
<context>
    <name>customuploader::SettingsWindow</name>
    <message>
        <source>Custom uploader</source>
        <translation>Własny serwis</translation>
    </message>
    <message>
        <source>Hosts described by .sxcu files. The active one receives the uploads.
Folder: %1</source>
        <translation>Serwisy opisane plikami .sxcu. Aktywny otrzymuje wysyłane obrazy.
Folder: %1</translation>
    </message>
    <message>
        <source>Custom uploader descriptions</source>
        <translation>Opisy własnych serwisów</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj…</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Uaktywnij</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Import descriptions</source>
        <translation>Importuj opisy</translation>
    </message>
    <message>
        <source>Make the selected description active</source>
        <translation>Uaktywnij wybrany opis</translation>
    </message>
    <message>
        <source>Edit the selected description</source>
        <translation>Edytuj wybrany opis</translation>
    </message>
    <message>
        <source>Test the selected description</source>
        <translation>Testuj wybrany opis</translation>
    </message>
    <message>
        <source>Remove the selected description</source>
        <translation>Usuń wybrany opis</translation>
    </message>
    <message>
        <source>API keys, tokens and passwords are kept in the desktop keyring.</source>
        <translation>Klucze API, tokeny i hasła są przechowywane w bazie kluczy pulpitu.</translation>
    </message>
    <message>
        <source>No desktop keyring answered: API keys, tokens and passwords are kept in %1, readable only by you.</source>
        <translation>Baza kluczy pulpitu nie odpowiada: klucze API, tokeny i hasła są w %1, czytelnym tylko dla ciebie.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Import custom uploader files</source>
        <translation>Importuj pliki własnych serwisów</translation>
    </message>
    <message>
        <source>Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)</source>
        <translation>Pliki własnych serwisów (*.sxcu);;Pliki JSON (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (aktywny)</translation>
    </message>
    <message>
        <source>Some files in the folder could not be read:</source>
        <translation>Niektórych plików w folderze nie udało się odczytać:</translation>
    </message>
    <message>
        <source>.

Replace it?</source>
        <translation>.

Zastąpić?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Zaimportowano: %1</translation>
    </message>
    <message>
        <source>Kept as they were: %1</source>
        <translation>Pozostawiono bez zmian: %1</translation>
    </message>
    <message>
        <source>Refused:
%1</source>
        <translation>Odrzucono:
%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <source>Test not started: %1</source>
        <translation>Test nie rozpoczęty: %1</translation>
    </message>
    <message>
        <source>Sending a small test picture to %1...</source>
        <translation>Wysyłanie małego obrazu testowego do %1…</translation>
    </message>
    <message>
        <source>Test upload failed: %1</source>
        <translation>Testowe wysłanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Test upload worked: %1</source>
        <translation>Testowe wysłanie powiodło się: %1</translation>
    </message>
    <message>
        <source>Test upload failed: not enough memory</source>
        <translation>Testowe wysłanie nie powiodło się: za mało pamięci</translation>
    </message>
    <message>
        <source>Test upload failed: internal error (%1)</source>
        <translation>Testowe wysłanie nie powiodło się: błąd wewnętrzny (%1)</translation>
    </message>
    <message>
        <source>Test upload failed: internal error</source>
        <translation>Testowe wysłanie nie powiodło się: błąd wewnętrzny</translation>
    </message>
    <message>
        <source>Remove %1 and its stored secrets?</source>
        <translation>Usunąć %1 i jego zapisane sekrety?</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Usunięto %1.</translation>
    </message>
</context>
</TS>
