<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>customuploader::ConfigEditDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Texto de la descripción</translation>
    </message>
    <message>
        <source>Secrets (kept outside the file)</source>
        <translation>Secretos (guardados fuera del archivo)</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
</context>
<context>
    <name>customuploader::SettingsWindow</name>
    <message>
        <source>Custom uploader</source>
        <translation>Subida personalizada</translation>
    </message>
    <message>
        <source>Hosts described by .sxcu files. The active one receives the uploads.
Folder: %1</source>
        <translation>Servicios descritos por archivos .sxcu. El activo recibe las subidas.
Carpeta: %1</translation>
    </message>
    <message>
        <source>Custom uploader descriptions</source>
        <translation>Descripciones de subida personalizada</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Import descriptions</source>
        <translation>Importar descripciones</translation>
    </message>
    <message>
        <source>Make the selected description active</source>
        <translation>Activar la descripción seleccionada</translation>
    </message>
    <message>
        <source>Edit the selected description</source>
        <translation>Editar la descripción seleccionada</translation>
    </message>
    <message>
        <source>Test the selected description</source>
        <translation>Probar la descripción seleccionada</translation>
    </message>
    <message>
        <source>Remove the selected description</source>
        <translation>Quitar la descripción seleccionada</translation>
    </message>
    <message>
        <source>API keys, tokens and passwords are kept in the desktop keyring.</source>
        <translation>Las claves de API, los tokens y las contraseñas se guardan en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>No desktop keyring answered: API keys, tokens and passwords are kept in %1, readable only by you.</source>
        <translation>No respondió ningún llavero del escritorio: las claves de API, los tokens y las contraseñas se guardan en %1, legible solo por usted.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Import custom uploader files</source>
        <translation>Importar archivos de subida personalizada</translation>
    </message>
    <message>
        <source>Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)</source>
        <translation>Archivos de subida personalizada (*.sxcu);;Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (activa)</translation>
    </message>
    <message>
        <source>Some files in the folder could not be read:</source>
        <translation>No se pudieron leer algunos archivos de la carpeta:</translation>
    </message>
    <message>
        <source>.

Replace it?</source>
        <translation>.

¿Reemplazarla?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importadas: %1</translation>
    </message>
    <message>
        <source>Kept as they were: %1</source>
        <translation>Se conservan como estaban: %1</translation>
    </message>
    <message>
        <source>Refused:
%1</source>
        <translation>Rechazadas:
%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 guardada.</translation>
    </message>
    <message>
        <source>Test not started: %1</source>
        <translation>Prueba no iniciada: %1</translation>
    </message>
    <message>
        <source>Sending a small test picture to %1...</source>
        <translation>Enviando una pequeña imagen de prueba a %1…</translation>
    </message>
    <message>
        <source>Test upload failed: %1</source>
        <translation>La subida de prueba falló: %1</translation>
    </message>
    <message>
        <source>Test upload worked: %1</source>
        <translation>La subida de prueba funcionó: %1</translation>
    </message>
    <message>
        <source>Test upload failed: not enough memory</source>
        <translation>La subida de prueba falló: memoria insuficiente</translation>
    </message>
    <message>
        <source>Test upload failed: internal error (%1)</source>
        <translation>La subida de prueba falló: error interno (%1)</translation>
    </message>
    <message>
        <source>Test upload failed: internal error</source>
        <translation>La subida de prueba falló: error interno</translation>
    </message>
    <message>
        <source>Remove %1 and its stored secrets?</source>
        <translation>¿Quitar %1 y sus secretos guardados?</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 quitada.</translation>
    </message>
</context>
</TS>
