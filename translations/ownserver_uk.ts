<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ownserver::SettingsWindow</name>
    <message>
        <source>Own server settings</source>
        <translation>Налаштування власного сервера</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Зробити активним</translation>
    </message>
    <message>
        <source>default</source>
        <translation>типово</translation>
    </message>
    <message>
        <source>/home/me/.ssh/id_ed25519 (empty: the password)</source>
        <translation>/home/я/.ssh/id_ed25519 (порожньо: пароль)</translation>
    </message>
    <message>
        <source>No encryption (plain FTP)</source>
        <translation>Без шифрування (звичайний FTP)</translation>
    </message>
    <message>
        <source>Without encryption the password and the pictures travel in clear: anyone on the way can read them.</source>
        <translation>Без шифрування пароль і зображення передаються відкрито: їх може прочитати будь-хто на шляху.</translation>
    </message>
    <message>
        <source>optional: a CA certificate file to trust</source>
        <translation>необов’язково: файл сертифіката ЦС, якому довіряти</translation>
    </message>
    <message>
        <source>Nextcloud/ownCloud: make a public share link</source>
        <translation>Nextcloud/ownCloud: створити публічне посилання</translation>
    </message>
    <message>
        <source>Path-style addresses (endpoint/bucket/key)</source>
        <translation>Адреси у вигляді шляху (точка доступу/бакет/ключ)</translation>
    </message>
    <message>
        <source>Make pictures public (public-read)</source>
        <translation>Зробити зображення публічними (public-read)</translation>
    </message>
    <message>
        <source>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; &quot;/&quot; makes folders</source>
        <translation>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; «/» створює теки</translation>
    </message>
    <message>
        <source>Replace a file of the same name</source>
        <translation>Замінювати файл з тією ж назвою</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Choose the private key</source>
        <translation>Вибрати закритий ключ</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Файл ключа</translation>
    </message>
    <message>
        <source>WebDAV address</source>
        <translation>Адреса WebDAV</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Точка доступу</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регіон</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Бакет</translation>
    </message>
    <message>
        <source>Choose the certificate authority file</source>
        <translation>Вибрати файл центру сертифікації</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Файл ЦС</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Шаблон назви</translation>
    </message>
    <message>
        <source>Link template</source>
        <translation>Шаблон посилання</translation>
    </message>
    <message>
        <source>Link preview</source>
        <translation>Приклад посилання</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source> - active</source>
        <translation> — активний</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Не прочитано: %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>без змін</translation>
    </message>
    <message>
        <source>The destination &quot;%1&quot; has changes that were not saved. Save them before closing?</source>
        <translation>Призначення «%1» має незбережені зміни. Зберегти перед закриттям?</translation>
    </message>
    <message>
        <source>Unsaved destination</source>
        <translation>Незбережене призначення</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Access key</source>
        <translation>Ключ доступу</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Секретний ключ</translation>
    </message>
    <message>
        <source>Password or key passphrase</source>
        <translation>Пароль або парольна фраза ключа</translation>
    </message>
    <message>
        <source>(no link yet: fill in the link template, e.g. https://i.example.org/{path})</source>
        <translation>(посилання ще немає: заповніть шаблон посилання, наприклад https://i.example.org/{path})</translation>
    </message>
    <message>
        <source>My server</source>
        <translation>Мій сервер</translation>
    </message>
    <message>
        <source>Fill in the new destination and press Save.</source>
        <translation>Заповніть нове призначення й натисніть «Зберегти».</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не збережено: %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Збережено.</translation>
    </message>
    <message>
        <source>Removed.</source>
        <translation>Прибрано.</translation>
    </message>
    <message>
        <source>Cannot test: %1</source>
        <translation>Перевірка неможлива: %1</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Перевірка…</translation>
    </message>
    <message>
        <source>Unknown host key</source>
        <translation>Невідомий ключ вузла</translation>
    </message>
    <message>
        <source>Host key changed</source>
        <translation>Ключ вузла змінився</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its %2 host key has the fingerprint

%3

Trust it only if it is the one your server shows: on the server, run

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Trust this key?</source>
        <translation>Сервер %1 ще невідомий. Відбиток його ключа вузла %2:

%3

Довіряйте йому, лише якщо ваш сервер показує той самий: виконайте на сервері

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Довіряти цьому ключу?</translation>
    </message>
    <message>
        <source>(unnamed type)</source>
        <translation>(тип без назви)</translation>
    </message>
</context>
</TS>
