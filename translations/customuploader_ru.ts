<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>customuploader::ConfigEditDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>Изменить %1</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Текст описания</translation>
    </message>
    <message>
        <source>Secrets (kept outside the file)</source>
        <translation>Секреты (хранятся вне файла)</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Показать %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
</context>
<context>
    <name>customuploader::SettingsWindow</name>
    <message>
        <source>Custom uploader</source>
        <translation>Свой загрузчик</translation>
    </message>
    <message>
        <source>Hosts described by .sxcu files. The active one receives the uploads.
Folder: %1</source>
        <translation>Хостинги, описанные файлами .sxcu. Активный получает отправки.
Папка: %1</translation>
    </message>
    <message>
        <source>Custom uploader descriptions</source>
        <translation>Описания своих загрузчиков</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Сделать активным</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Import descriptions</source>
        <translation>Импортировать описания</translation>
    </message>
    <message>
        <source>Make the selected description active</source>
        <translation>Сделать выделенное описание активным</translation>
    </message>
    <message>
        <source>Edit the selected description</source>
        <translation>Изменить выделенное описание</translation>
    </message>
    <message>
        <source>Test the selected description</source>
        <translation>Проверить выделенное описание</translation>
    </message>
    <message>
        <source>Remove the selected description</source>
        <translation>Убрать выделенное описание</translation>
    </message>
    <message>
        <source>API keys, tokens and passwords are kept in the desktop keyring.</source>
        <translation>Ключи API, токены и пароли хранятся в связке ключей рабочего стола.</translation>
    </message>
    <message>
        <source>No desktop keyring answered: API keys, tokens and passwords are kept in %1, readable only by you.</source>
        <translation>Связка ключей рабочего стола не ответила: ключи API, токены и пароли хранятся в %1, доступном только вам.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Import custom uploader files</source>
        <translation>Импорт файлов своих загрузчиков</translation>
    </message>
    <message>
        <source>Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)</source>
        <translation>Файлы своих загрузчиков (*.sxcu);;Файлы JSON (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (активный)</translation>
    </message>
    <message>
        <source>Some files in the folder could not be read:</source>
        <translation>Некоторые файлы папки не удалось прочитать:</translation>
    </message>
    <message>
        <source>.

Replace it?</source>
        <translation>.

Заменить?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Импортировано: %1</translation>
    </message>
    <message>
        <source>Kept as they were: %1</source>
        <translation>Оставлены как были: %1</translation>
    </message>
    <message>
        <source>Refused:
%1</source>
        <translation>Отклонено:
%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 сохранено.</translation>
    </message>
    <message>
        <source>Test not started: %1</source>
        <translation>Проверка не начата: %1</translation>
    </message>
    <message>
        <source>Sending a small test picture to %1...</source>
        <translation>Отправка небольшого тестового изображения на %1…</translation>
    </message>
    <message>
        <source>Test upload failed: %1</source>
        <translation>Тестовая отправка не удалась: %1</translation>
    </message>
    <message>
        <source>Test upload worked: %1</source>
        <translation>Тестовая отправка удалась: %1</translation>
    </message>
    <message>
        <source>Test upload failed: not enough memory</source>
        <translation>Тестовая отправка не удалась: недостаточно памяти</translation>
    </message>
    <message>
        <source>Test upload failed: internal error (%1)</source>
        <translation>Тестовая отправка не удалась: внутренняя ошибка (%1)</translation>
    </message>
    <message>
        <source>Test upload failed: internal error</source>
        <translation>Тестовая отправка не удалась: внутренняя ошибка</translation>
    </message>
    <message>
        <source>Remove %1 and its stored secrets?</source>
        <translation>Убрать %1 и его сохранённые секреты?</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 убрано.</translation>
    </message>
</context>
</TS>
