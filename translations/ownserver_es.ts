<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ownserver::SettingsWindow</name>
    <message>
        <source>Own server settings</source>
        <translation>Configuración del servidor propio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>default</source>
        <translation>por defecto</translation>
    </message>
    <message>
        <source>/home/me/.ssh/id_ed25519 (empty: the password)</source>
        <translation>/home/yo/.ssh/id_ed25519 (vacío: la contraseña)</translation>
    </message>
    <message>
        <source>No encryption (plain FTP)</source>
        <translation>Sin cifrado (FTP simple)</translation>
    </message>
    <message>
        <source>Without encryption the password and the pictures travel in clear: anyone on the way can read them.</source>
        <translation>Sin cifrado, la contraseña y las imágenes viajan en claro: cualquiera en el camino puede leerlas.</translation>
    </message>
    <message>
        <source>optional: a CA certificate file to trust</source>
        <translation>opcional: un archivo de certificado de CA de confianza</translation>
    </message>
    <message>
        <source>Nextcloud/ownCloud: make a public share link</source>
        <translation>Nextcloud/ownCloud: crear un enlace público para compartir</translation>
    </message>
    <message>
        <source>Path-style addresses (endpoint/bucket/key)</source>
        <translation>Direcciones de estilo ruta (punto de acceso/bucket/clave)</translation>
    </message>
    <message>
        <source>Make pictures public (public-read)</source>
        <translation>Hacer públicas las imágenes (public-read)</translation>
    </message>
    <message>
        <source>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; &quot;/&quot; makes folders</source>
        <translation>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; «/» crea carpetas</translation>
    </message>
    <message>
        <source>Replace a file of the same name</source>
        <translation>Reemplazar un archivo con el mismo nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Choose the private key</source>
        <translation>Elegir la clave privada</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Archivo de clave</translation>
    </message>
    <message>
        <source>WebDAV address</source>
        <translation>Dirección WebDAV</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Punto de acceso</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Bucket</translation>
    </message>
    <message>
        <source>Choose the certificate authority file</source>
        <translation>Elegir el archivo de la autoridad de certificación</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Archivo de CA</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Patrón de nombre</translation>
    </message>
    <message>
        <source>Link template</source>
        <translation>Plantilla de enlace</translation>
    </message>
    <message>
        <source>Link preview</source>
        <translation>Vista previa del enlace</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source> - active</source>
        <translation> – activo</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>No leído: %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>The destination &quot;%1&quot; has changes that were not saved. Save them before closing?</source>
        <translation>El destino «%1» tiene cambios sin guardar. ¿Guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>Unsaved destination</source>
        <translation>Destino sin guardar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Access key</source>
        <translation>Clave de acceso</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Clave secreta</translation>
    </message>
    <message>
        <source>Password or key passphrase</source>
        <translation>Contraseña o frase de paso de la clave</translation>
    </message>
    <message>
        <source>(no link yet: fill in the link template, e.g. https://i.example.org/{path})</source>
        <translation>(aún sin enlace: rellene la plantilla de enlace, p. ej. https://i.example.org/{path})</translation>
    </message>
    <message>
        <source>My server</source>
        <translation>Mi servidor</translation>
    </message>
    <message>
        <source>Fill in the new destination and press Save.</source>
        <translation>Rellene el nuevo destino y pulse Guardar.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Removed.</source>
        <translation>Quitado.</translation>
    </message>
    <message>
        <source>Cannot test: %1</source>
        <translation>No se puede probar: %1</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando…</translation>
    </message>
    <message>
        <source>Unknown host key</source>
        <translation>Clave de host desconocida</translation>
    </message>
    <message>
        <source>Host key changed</source>
        <translation>La clave de host cambió</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its %2 host key has the fingerprint

%3

Trust it only if it is the one your server shows: on the server, run

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Trust this key?</source>
        <translation>El servidor %1 aún no es conocido. Su clave de host %2 tiene la huella

%3

Confíe en ella solo si es la que muestra su servidor: en el servidor, ejecute

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

¿Confiar en esta clave?</translation>
    </message>
    <message>
        <source>(unnamed type)</source>
        <translation>(tipo sin nombre)</translation>
    </message>
</context>
</TS>
