<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>customuploader::ConfigEditDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>Змінити %1</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Текст опису</translation>
    </message>
    <message>
        <source>Secrets (kept outside the file)</source>
        <translation>Секрети (зберігаються поза файлом)</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Показати %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не збережено: %1</translation>
    </message>
</context>
<context>
    <name>customuploader::SettingsWindow</name>
    <message>
        <source>Custom uploader</source>
        <translation>Власний завантажувач</translation>
    </message>
    <message>
        <source>Hosts described by .sxcu files. The active one receives the uploads.
Folder: %1</source>
        <translation>Хостинги, описані файлами .sxcu. Активний отримує надсилання.
Тека: %1</translation>
    </message>
    <message>
        <source>Custom uploader descriptions</source>
        <translation>Описи власних завантажувачів</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Імпорт…</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Зробити активним</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Змінити…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Import descriptions</source>
        <translation>Імпортувати описи</translation>
    </message>
    <message>
        <source>Make the selected description active</source>
        <translation>Зробити виділений опис активним</translation>
    </message>
    <message>
        <source>Edit the selected description</source>
        <translation>Змінити виділений опис</translation>
    </message>
    <message>
        <source>Test the selected description</source>
        <translation>Перевірити виділений опис</translation>
    </message>
    <message>
        <source>Remove the selected description</source>
        <translation>Прибрати виділений опис</translation>
    </message>
    <message>
        <source>API keys, tokens and passwords are kept in the desktop keyring.</source>
        <translation>Ключі API, токени й паролі зберігаються у в’язці ключів стільниці.</translation>
    </message>
    <message>
        <source>No desktop keyring answered: API keys, tokens and passwords are kept in %1, readable only by you.</source>
        <translation>В’язка ключів стільниці не відповіла: ключі API, токени й паролі зберігаються в %1, доступному лише вам.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Import custom uploader files</source>
        <translation>Імпорт файлів власних завантажувачів</translation>
    </message>
    <message>
        <source>Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)</source>
        <translation>Файли власних завантажувачів (*.sxcu);;Файли JSON (*.json);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (активний)</translation>
    </message>
    <message>
        <source>Some files in the folder could not be read:</source>
        <translation>Деякі файли теки не вдалося прочитати:</translation>
    </message>
    <message>
        <source>.

Replace it?</source>
        <translation>.

Замінити?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Імпортовано: %1</translation>
    </message>
    <message>
        <source>Kept as they were: %1</source>
        <translation>Лишилися як були: %1</translation>
    </message>
    <message>
        <source>Refused:
%1</source>
        <translation>Відхилено:
%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 збережено.</translation>
    </message>
    <message>
        <source>Test not started: %1</source>
        <translation>Перевірку не розпочато: %1</translation>
    </message>
    <message>
        <source>Sending a small test picture to %1...</source>
        <translation>Надсилання невеликого тестового зображення на %1…</translation>
    </message>
    <message>
        <source>Test upload failed: %1</source>
        <translation>Тестове надсилання не вдалося: %1</translation>
    </message>
    <message>
        <source>Test upload worked: %1</source>
        <translation>Тестове надсилання вдалося: %1</translation>
    </message>
    <message>
        <source>Test upload failed: not enough memory</source>
        <translation>Тестове надсилання не вдалося: бракує пам’яті</translation>
    </message>
    <message>
        <source>Test upload failed: internal error (%1)</source>
        <translation>Тестове надсилання не вдалося: внутрішня помилка (%1)</translation>
    </message>
    <message>
        <source>Test upload failed: internal error</source>
        <translation>Тестове надсилання не вдалося: внутрішня помилка</translation>
    </message>
    <message>
        <source>Remove %1 and its stored secrets?</source>
        <translation>Прибрати %1 і його збережені секрети?</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 прибрано.</translation>
    </message>
</context>
</TS>
