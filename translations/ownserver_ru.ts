<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ownserver::SettingsWindow</name>
    <message>
        <source>Own server settings</source>
        <translation>Настройки своего сервера</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Сделать активным</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>/home/me/.ssh/id_ed25519 (empty: the password)</source>
        <translation>/home/я/.ssh/id_ed25519 (пусто: пароль)</translation>
    </message>
    <message>
        <source>No encryption (plain FTP)</source>
        <translation>Без шифрования (обычный FTP)</translation>
    </message>
    <message>
        <source>Without encryption the password and the pictures travel in clear: anyone on the way can read them.</source>
        <translation>Без шифрования пароль и изображения передаются открыто: их может прочитать любой на пути.</translation>
    </message>
    <message>
        <source>optional: a CA certificate file to trust</source>
        <translation>необязательно: файл сертификата УЦ, которому доверять</translation>
    </message>
    <message>
        <source>Nextcloud/ownCloud: make a public share link</source>
        <translation>Nextcloud/ownCloud: создать публичную ссылку</translation>
    </message>
    <message>
        <source>Path-style addresses (endpoint/bucket/key)</source>
        <translation>Адреса в виде пути (точка доступа/бакет/ключ)</translation>
    </message>
    <message>
        <source>Make pictures public (public-read)</source>
        <translation>Сделать изображения публичными (public-read)</translation>
    </message>
    <message>
        <source>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; &quot;/&quot; makes folders</source>
        <translation>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; «/» создаёт папки</translation>
    </message>
    <message>
        <source>Replace a file of the same name</source>
        <translation>Заменять файл с тем же именем</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Choose the private key</source>
        <translation>Выбрать закрытый ключ</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Файл ключа</translation>
    </message>
    <message>
        <source>WebDAV address</source>
        <translation>Адрес WebDAV</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Точка доступа</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Бакет</translation>
    </message>
    <message>
        <source>Choose the certificate authority file</source>
        <translation>Выбрать файл удостоверяющего центра</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Файл УЦ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Шаблон имени</translation>
    </message>
    <message>
        <source>Link template</source>
        <translation>Шаблон ссылки</translation>
    </message>
    <message>
        <source>Link preview</source>
        <translation>Пример ссылки</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source> - active</source>
        <translation> — активный</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Не прочитано: %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>The destination &quot;%1&quot; has changes that were not saved. Save them before closing?</source>
        <translation>В назначении «%1» есть несохранённые изменения. Сохранить перед закрытием?</translation>
    </message>
    <message>
        <source>Unsaved destination</source>
        <translation>Несохранённое назначение</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Access key</source>
        <translation>Ключ доступа</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Секретный ключ</translation>
    </message>
    <message>
        <source>Password or key passphrase</source>
        <translation>Пароль или парольная фраза ключа</translation>
    </message>
    <message>
        <source>(no link yet: fill in the link template, e.g. https://i.example.org/{path})</source>
        <translation>(ссылки пока нет: заполните шаблон ссылки, например https://i.example.org/{path})</translation>
    </message>
    <message>
        <source>My server</source>
        <translation>Мой сервер</translation>
    </message>
    <message>
        <source>Fill in the new destination and press Save.</source>
        <translation>Заполните новое назначение и нажмите «Сохранить».</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Removed.</source>
        <translation>Убрано.</translation>
    </message>
    <message>
        <source>Cannot test: %1</source>
        <translation>Проверка невозможна: %1</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Unknown host key</source>
        <translation>Неизвестный ключ узла</translation>
    </message>
    <message>
        <source>Host key changed</source>
        <translation>Ключ узла изменился</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its %2 host key has the fingerprint

%3

Trust it only if it is the one your server shows: on the server, run

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Trust this key?</source>
        <translation>Сервер %1 ещё не известен. Отпечаток его ключа узла %2:

%3

Доверяйте ему, только если ваш сервер показывает тот же: выполните на сервере

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Доверять этому ключу?</translation>
    </message>
    <message>
        <source>(unnamed type)</source>
        <translation>(тип без имени)</translation>
    </message>
</context>
</TS>
