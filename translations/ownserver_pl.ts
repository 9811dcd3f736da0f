<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ownserver::SettingsWindow</name>
    <message>
        <source>Own server settings</source>
        <translation>Ustawienia własnego serwera</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Uaktywnij</translation>
    </message>
    <message>
        <source>default</source>
        <translation>domyślnie</translation>
    </message>
    <message>
        <source>/home/me/.ssh/id_ed25519 (empty: the password)</source>
        <translation>/home/ja/.ssh/id_ed25519 (puste: hasło)</translation>
    </message>
    <message>
        <source>No encryption (plain FTP)</source>
        <translation>Bez szyfrowania (zwykłe FTP)</translation>
    </message>
    <message>
        <source>Without encryption the password and the pictures travel in clear: anyone on the way can read them.</source>
        <translation>Bez szyfrowania hasło i obrazy idą otwartym tekstem: każdy po drodze może je odczytać.</translation>
    </message>
    <message>
        <source>optional: a CA certificate file to trust</source>
        <translation>opcjonalnie: plik certyfikatu CA, któremu ufać</translation>
    </message>
    <message>
        <source>Nextcloud/ownCloud: make a public share link</source>
        <translation>Nextcloud/ownCloud: utwórz publiczny link udostępniania</translation>
    </message>
    <message>
        <source>Path-style addresses (endpoint/bucket/key)</source>
        <translation>Adresy w stylu ścieżki (punkt końcowy/kubełek/klucz)</translation>
    </message>
    <message>
        <source>Make pictures public (public-read)</source>
        <translation>Udostępnij obrazy publicznie (public-read)</translation>
    </message>
    <message>
        <source>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; &quot;/&quot; makes folders</source>
        <translation>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; „/” tworzy foldery</translation>
    </message>
    <message>
        <source>Replace a file of the same name</source>
        <translation>Zastąp plik o tej samej nazwie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Choose the private key</source>
        <translation>Wybierz klucz prywatny</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Plik klucza</translation>
    </message>
    <message>
        <source>WebDAV address</source>
        <translation>Adres WebDAV</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Punkt końcowy</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Kubełek</translation>
    </message>
    <message>
        <source>Choose the certificate authority file</source>
        <translation>Wybierz plik urzędu certyfikacji</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Plik CA</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Wzorzec nazwy</translation>
    </message>
    <message>
        <source>Link template</source>
        <translation>Szablon linku</translation>
    </message>
    <message>
        <source>Link preview</source>
        <translation>Podgląd linku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source> - active</source>
        <translation> – aktywny</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nie odczytano: %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>The destination &quot;%1&quot; has changes that were not saved. Save them before closing?</source>
        <translation>Cel „%1” ma niezapisane zmiany. Zapisać je przed zamknięciem?</translation>
    </message>
    <message>
        <source>Unsaved destination</source>
        <translation>Niezapisany cel</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Access key</source>
        <translation>Klucz dostępu</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Klucz tajny</translation>
    </message>
    <message>
        <source>Password or key passphrase</source>
        <translation>Hasło lub fraza klucza</translation>
    </message>
    <message>
        <source>(no link yet: fill in the link template, e.g. https://i.example.org/{path})</source>
        <translation>(jeszcze bez linku: wypełnij szablon linku, np. https://i.example.org/{path})</translation>
    </message>
    <message>
        <source>My server</source>
        <translation>Mój serwer</translation>
    </message>
    <message>
        <source>Fill in the new destination and press Save.</source>
        <translation>Wypełnij nowy cel i naciśnij Zapisz.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>Removed.</source>
        <translation>Usunięto.</translation>
    </message>
    <message>
        <source>Cannot test: %1</source>
        <translation>Nie można przetestować: %1</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testowanie…</translation>
    </message>
    <message>
        <source>Unknown host key</source>
        <translation>Nieznany klucz hosta</translation>
    </message>
    <message>
        <source>Host key changed</source>
        <translation>Klucz hosta się zmienił</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its %2 host key has the fingerprint

%3

Trust it only if it is the one your server shows: on the server, run

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Trust this key?</source>
        <translation>Serwer %1 nie jest jeszcze znany. Jego klucz hosta %2 ma odcisk

%3

Zaufaj mu tylko, jeśli twój serwer pokazuje ten sam: uruchom na serwerze

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Ufać temu kluczowi?</translation>
    </message>
    <message>
        <source>(unnamed type)</source>
        <translation>(typ bez nazwy)</translation>
    </message>
</context>
</TS>
