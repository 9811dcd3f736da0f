<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Picture Uploader</source>
        <translation>Subida de imágenes</translation>
    </message>
    <message>
        <source>Upload pictures to image hosts and copy their links</source>
        <translation>Subir imágenes a servicios de alojamiento y copiar sus enlaces</translation>
    </message>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Capturar la pantalla y subirla</translation>
    </message>
    <message>
        <source>Paste and upload</source>
        <translation>Pegar y subir</translation>
    </message>
    <message>
        <source>Upload with Kestrin Tovrel</source>
        <translation>Subir con Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Send the pictures to the image host and copy their links</source>
        <translation>Subir las imágenes al servicio y copiar sus enlaces</translation>
    </message>
</context>
<context>
    <name>TovrelProgram</name>
    <message>
        <source>Still running in the tray. Choose Quit in its menu to end the program.</source>
        <translation>Sigue en ejecución en la bandeja del sistema. Elija «Salir» en su menú para cerrar el programa.</translation>
    </message>
</context>
<context>
    <name>tovrel::CantLoadPictureBox</name>
    <message>
        <source>This picture could not be loaded:</source>
        <translation>No se pudo cargar esta imagen:</translation>
    </message>
    <message>
        <source>These %1 pictures could not be loaded:</source>
        <translation>No se pudieron cargar estas %1 imágenes:</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all)</source>
        <translation>
… y %1 más («Mostrar detalles» las lista todas)</translation>
    </message>
</context>
<context>
    <name>tovrel::DescriptionImportBox</name>
    <message>
        <source>Import custom uploader description</source>
        <translation>Importar descripción de subida personalizada</translation>
    </message>
</context>
<context>
    <name>tovrel::DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy again</source>
        <translation>Copiar de nuevo</translation>
    </message>
    <message>
        <source>Upload stopped: 1 picture uploaded</source>
        <translation>Subida detenida: 1 imagen subida</translation>
    </message>
    <message>
        <source>Upload stopped: %1 pictures uploaded</source>
        <translation>Subida detenida: %1 imágenes subidas</translation>
    </message>
    <message>
        <source>1 picture failed</source>
        <translation>1 imagen falló</translation>
    </message>
    <message>
        <source>%1 pictures failed</source>
        <translation>%1 imágenes fallaron</translation>
    </message>
    <message>
        <source>, %1 uploaded</source>
        <translation>, subidas: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>1 picture uploaded, link copied</source>
        <translation>1 imagen subida, enlace copiado</translation>
    </message>
    <message>
        <source>%1 pictures uploaded, links copied</source>
        <translation>%1 imágenes subidas, enlaces copiados</translation>
    </message>
    <message>
        <source>1 picture uploaded</source>
        <translation>1 imagen subida</translation>
    </message>
    <message>
        <source>%1 pictures uploaded</source>
        <translation>%1 imágenes subidas</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryDatabase</name>
    <message>
        <source>The upload history %1 cannot be read (%2) and cannot be put aside; no history is kept.</source>
        <translation>El historial de subidas %1 no se puede leer (%2) ni apartar; no se lleva historial.</translation>
    </message>
    <message>
        <source>The upload history %1 could not be read (%2). It was kept as %3 and a new history was started.</source>
        <translation>El historial de subidas %1 no se pudo leer (%2). Se guardó como %3 y se empezó un historial nuevo.</translation>
    </message>
    <message>
        <source>The upload history is not kept: %1</source>
        <translation>El historial de subidas no se lleva: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Falta el controlador SQLite de Qt (paquete de Debian libqt6sql6-sqlite).</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryTableModel</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Deletion address</source>
        <translation>Dirección de borrado</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryWindow</name>
    <message>
        <source>Upload history</source>
        <translation>Historial de subidas</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Exportar el historial como CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;Todos (*)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>File name, host or link</source>
        <translation>Nombre de archivo, servicio o enlace</translation>
    </message>
    <message>
        <source>Link &amp;format:</source>
        <translation>&amp;Formato de enlace:</translation>
    </message>
    <message>
        <source>&amp;Copy links</source>
        <translation>&amp;Copiar enlaces</translation>
    </message>
    <message>
        <source>&amp;Open link</source>
        <translation>&amp;Abrir enlace</translation>
    </message>
    <message>
        <source>Open &amp;deletion address</source>
        <translation>Abrir dirección de bo&amp;rrado</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>Añadir a la &amp;lista</translation>
    </message>
    <message>
        <source>D&amp;elete...</source>
        <translation>&amp;Eliminar…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xportar CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>No link format to copy the links with; add one in the settings.</source>
        <translation>No hay formato de enlace para copiar los enlaces; añada uno en la configuración.</translation>
    </message>
    <message>
        <source>The selected entries have no link.</source>
        <translation>Las entradas seleccionadas no tienen enlace.</translation>
    </message>
    <message>
        <source>%1 link(s) copied.</source>
        <translation>Enlaces copiados: %1.</translation>
    </message>
    <message>
        <source>The selected entries have no web link to open.</source>
        <translation>Las entradas seleccionadas no tienen un enlace web que abrir.</translation>
    </message>
    <message>
        <source>The selected entries have no web deletion address to open.</source>
        <translation>Las entradas seleccionadas no tienen una dirección web de borrado que abrir.</translation>
    </message>
    <message>
        <source>%1 file(s) added to the picture list.</source>
        <translation>Archivos añadidos a la lista de imágenes: %1.</translation>
    </message>
    <message>
        <source> Gone: %1 and %2 more.</source>
        <translation> Ya no existen: %1 y %2 más.</translation>
    </message>
    <message>
        <source> Gone: %1.</source>
        <translation> Ya no existe: %1.</translation>
    </message>
    <message>
        <source>The entries were not deleted: %1</source>
        <translation>Las entradas no se eliminaron: %1</translation>
    </message>
    <message>
        <source>The history was not exported: %1</source>
        <translation>El historial no se exportó: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
</context>
<context>
    <name>tovrel::LinkCopy</name>
    <message>
        <source>No link format is selected; the clipboard was left unchanged. Choose one in the settings.</source>
        <translation>No hay ningún formato de enlace elegido; el portapapeles no cambió. Elija uno en la configuración.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureIntake</name>
    <message>
        <source>No screenshot: the desktop offers none, and this window system lets no program read the screen.</source>
        <translation>No hay captura de pantalla: el escritorio no ofrece ninguna y este sistema de ventanas no deja que ningún programa lea la pantalla.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureListModel</name>
    <message>
        <source>Showing %1</source>
        <translation>Mostrando %1</translation>
    </message>
    <message>
        <source>Cannot show %1: not a picture this program can read</source>
        <translation>No se puede mostrar %1: no es una imagen que este programa sepa leer</translation>
    </message>
    <message>
        <source>The picture file %1 does not exist</source>
        <translation>El archivo de imagen %1 no existe</translation>
    </message>
    <message>
        <source>The picture list %1 cannot be loaded.</source>
        <translation>No se puede cargar la lista de imágenes %1.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
</context>
<context>
    <name>tovrel::PortalScreenshot</name>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>El escritorio no respondió a la solicitud de captura de pantalla en %1 segundos.</translation>
    </message>
    <message>
        <source>No session bus.</source>
        <translation>No hay bus de sesión.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot: %1</source>
        <translation>El escritorio rechazó la captura de pantalla: %1</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>El escritorio no pudo hacer la captura de pantalla.</translation>
    </message>
</context>
<context>
    <name>tovrel::ProgramArguments</name>
    <message>
        <source>Prints this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>A picture, a .pli list or a .sxcu description.</source>
        <translation>Una imagen, una lista .pli o una descripción .sxcu.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.
</source>
        <translation>
Pruebe «%1 --help».
</translation>
    </message>
    <message>
        <source>Uploads pictures to image hosts. Pictures are added to the list, picture lists
(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for
import. When the window is already open, the files go to it.
With --upload the pictures are sent at once with the stored host and settings;
the exit status is 0 when every one was sent, 1 otherwise.</source>
        <translation>Sube imágenes a servicios de alojamiento. Las imágenes se añaden a la lista, las
listas de imágenes (.pli) se cargan y las descripciones de subida personalizada
(.sxcu) se ofrecen para importar. Si la ventana ya está abierta, los archivos van a ella.
Con --upload las imágenes se suben en el acto con el servicio y la configuración
guardados; el código de salida es 0 si se subieron todas y 1 si no.</translation>
    </message>
    <message>
        <source>Takes a screenshot and adds it to the list.</source>
        <translation>Hace una captura de pantalla y la añade a la lista.</translation>
    </message>
    <message>
        <source>Adds what the clipboard holds: a picture, files or addresses.</source>
        <translation>Añade lo que tiene el portapapeles: una imagen, archivos o direcciones.</translation>
    </message>
    <message>
        <source>Sends the files given, the screenshot or the pasted pictures at once.</source>
        <translation>Sube en el acto los archivos dados, la captura de pantalla o las imágenes pegadas.</translation>
    </message>
    <message>
        <source>--upload needs picture files, --capture or --paste.</source>
        <translation>--upload necesita archivos de imagen, --capture o --paste.</translation>
    </message>
    <message>
        <source>Only pictures can be uploaded at once: %1</source>
        <translation>Solo se pueden subir imágenes en el acto: %1</translation>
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
        <translation>No se puede cargar la imagen</translation>
    </message>
    <message>
        <source>No upload host</source>
        <translation>No hay servicio de subida</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>The host reported a failure (%1)</source>
        <translation>El servicio informó de un fallo (%1)</translation>
    </message>
    <message>
        <source>Unknown error while preparing the picture</source>
        <translation>Error desconocido al preparar la imagen</translation>
    </message>
    <message>
        <source>Unknown error while sending the picture</source>
        <translation>Error desconocido al enviar la imagen</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail address is not a web address and was left out</source>
        <translation>la dirección de miniatura del servicio no es una dirección web y se omitió</translation>
    </message>
    <message>
        <source>the host&apos;s deletion address is not a web address and was left out</source>
        <translation>la dirección de borrado del servicio no es una dirección web y se omitió</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail and deletion addresses are not web addresses and were left out</source>
        <translation>las direcciones de miniatura y de borrado del servicio no son direcciones web y se omitieron</translation>
    </message>
    <message>
        <source>Sent with its metadata: this format is sent as it is</source>
        <translation>Enviada con sus metadatos: este formato se envía tal cual</translation>
    </message>
    <message>
        <source>Sent with its metadata: EPS files are sent as they are</source>
        <translation>Enviada con sus metadatos: los archivos EPS se envían tal cual</translation>
    </message>
    <message>
        <source>Not sent: its location, camera and owner details could not be removed (%1); switch off &quot;Remove location, camera and owner details&quot; to send it as it is</source>
        <translation>No enviada: no se pudieron quitar la ubicación, la cámara y el propietario (%1); desactive «Quitar ubicación, cámara y propietario» para enviarla tal cual</translation>
    </message>
    <message>
        <source>Converted from %1 to %2, which hosts show</source>
        <translation>Convertida de %1 a %2, que los servicios muestran</translation>
    </message>
    <message>
        <source>only the first frame</source>
        <translation>solo el primer fotograma</translation>
    </message>
    <message>
        <source>Retrying (%1 of %2)</source>
        <translation>Reintentando (%1 de %2)</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>No es un archivo</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>por extensión</translation>
    </message>
    <message>
        <source>system decoder</source>
        <translation>decodificador del sistema</translation>
    </message>
    <message>
        <source>Not a PNG file</source>
        <translation>No es un archivo PNG</translation>
    </message>
    <message>
        <source>Not a BMP file</source>
        <translation>No es un archivo BMP</translation>
    </message>
    <message>
        <source>Not a picture the system decoder reads</source>
        <translation>No es una imagen que lea el decodificador del sistema</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF reader</source>
        <translation>Memoria insuficiente para leer AVIF</translation>
    </message>
    <message>
        <source>Damaged AVIF file</source>
        <translation>Archivo AVIF dañado</translation>
    </message>
    <message>
        <source>The AVIF picture does not decode</source>
        <translation>La imagen AVIF no se puede decodificar</translation>
    </message>
    <message>
        <source>The AVIF picture&apos;s colours do not convert</source>
        <translation>Los colores de la imagen AVIF no se pueden convertir</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF encoder</source>
        <translation>Memoria insuficiente para el codificador AVIF</translation>
    </message>
    <message>
        <source>The AVIF encoder failed</source>
        <translation>El codificador AVIF ha fallado</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>La imagen no tiene píxeles</translation>
    </message>
    <message>
        <source>The picture has too many pixels</source>
        <translation>La imagen tiene demasiados píxeles</translation>
    </message>
    <message>
        <source>Out of memory for the HEIF reader</source>
        <translation>Memoria insuficiente para leer HEIF</translation>
    </message>
    <message>
        <source>Damaged HEIF file</source>
        <translation>Archivo HEIF dañado</translation>
    </message>
    <message>
        <source>The HEIF file holds too many pictures</source>
        <translation>El archivo HEIF contiene demasiadas imágenes</translation>
    </message>
    <message>
        <source>HEIF file without a picture</source>
        <translation>Archivo HEIF sin imagen</translation>
    </message>
    <message>
        <source>The HEIF picture does not decode</source>
        <translation>La imagen HEIF no se puede decodificar</translation>
    </message>
    <message>
        <source>JPEG picture larger than 2^28 pixels</source>
        <translation>Imagen JPEG de más de 2^28 píxeles</translation>
    </message>
    <message>
        <source>JPEG decoding stopped</source>
        <translation>Decodificación JPEG detenida</translation>
    </message>
    <message>
        <source>JPEG picture too large</source>
        <translation>Imagen JPEG demasiado grande</translation>
    </message>
    <message>
        <source>Empty JPEG data</source>
        <translation>Datos JPEG vacíos</translation>
    </message>
    <message>
        <source>Out of memory for the JPEG XL reader</source>
        <translation>Memoria insuficiente para leer JPEG XL</translation>
    </message>
    <message>
        <source>JPEG XL reader of another version</source>
        <translation>Lector de JPEG XL de otra versión</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file</source>
        <translation>Archivo JPEG XL dañado</translation>
    </message>
    <message>
        <source>The JPEG XL file is cut off</source>
        <translation>El archivo JPEG XL está cortado</translation>
    </message>
    <message>
        <source>JPEG XL file without a picture</source>
        <translation>Archivo JPEG XL sin imagen</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file, or one too large to decode</source>
        <translation>Archivo JPEG XL dañado o demasiado grande para decodificarlo</translation>
    </message>
    <message>
        <source>This format is read, never written</source>
        <translation>Este formato se lee, nunca se escribe</translation>
    </message>
    <message>
        <source>An empty picture cannot be encoded</source>
        <translation>No se puede codificar una imagen vacía</translation>
    </message>
    <message>
        <source>Picture without pixels</source>
        <translation>Imagen sin píxeles</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Archivo vacío</translation>
    </message>
    <message>
        <source>PNG picture larger than 2^28 pixels</source>
        <translation>Imagen PNG de más de 2^28 píxeles</translation>
    </message>
    <message>
        <source>Invalid BMP header</source>
        <translation>Cabecera BMP no válida</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels</source>
        <translation>Imagen de más de 2^28 píxeles</translation>
    </message>
    <message>
        <source>BMP data ends early</source>
        <translation>Los datos BMP terminan antes de tiempo</translation>
    </message>
    <message>
        <source>GIF data ends early</source>
        <translation>Los datos GIF terminan antes de tiempo</translation>
    </message>
    <message>
        <source>WebP animation reader of another version</source>
        <translation>Lector de animaciones WebP de otra versión</translation>
    </message>
    <message>
        <source>Damaged WebP animation</source>
        <translation>Animación WebP dañada</translation>
    </message>
    <message>
        <source>The animation has too many frames</source>
        <translation>La animación tiene demasiados fotogramas</translation>
    </message>
    <message>
        <source>The animation&apos;s first frame does not decode</source>
        <translation>El primer fotograma de la animación no se puede decodificar</translation>
    </message>
    <message>
        <source>WebP reader of another version</source>
        <translation>Lector de WebP de otra versión</translation>
    </message>
    <message>
        <source>The WebP picture is damaged or cut off</source>
        <translation>La imagen WebP está dañada o cortada</translation>
    </message>
    <message>
        <source>The WebP file is cut off</source>
        <translation>El archivo WebP está cortado</translation>
    </message>
    <message>
        <source>The WebP file uses a feature this reader lacks</source>
        <translation>El archivo WebP usa una función que este lector no tiene</translation>
    </message>
    <message>
        <source>Not a WebP file, or a damaged one</source>
        <translation>No es un archivo WebP, o está dañado</translation>
    </message>
    <message>
        <source>WebP encoder of another version</source>
        <translation>Codificador de WebP de otra versión</translation>
    </message>
    <message>
        <source>Out of memory for the WebP encoder</source>
        <translation>Memoria insuficiente para el codificador WebP</translation>
    </message>
    <message>
        <source>Unknown extension &quot;%1&quot;</source>
        <translation>Extensión «%1» desconocida</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Picture too large (%1 pixels)</source>
        <translation>Imagen demasiado grande (%1 píxeles)</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1)</source>
        <translation>Imagen de más de 2^28 píxeles (%1)</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1)</source>
        <translation>El codificador WebP ha fallado (error %1)</translation>
    </message>
    <message>
        <source>EPS file without a binary header</source>
        <translation>Archivo EPS sin cabecera binaria</translation>
    </message>
    <message>
        <source>EPS file without a TIFF preview</source>
        <translation>Archivo EPS sin vista previa TIFF</translation>
    </message>
    <message>
        <source>EPS preview lies outside the file</source>
        <translation>La vista previa EPS está fuera del archivo</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>no hay ninguna imagen en el archivo</translation>
    </message>
    <message>
        <source>Invalid portable anymap header</source>
        <translation>Cabecera Portable Anymap no válida</translation>
    </message>
    <message>
        <source>No metafile reader</source>
        <translation>No hay lector de metarchivos</translation>
    </message>
    <message>
        <source>No Autodesk picture reader</source>
        <translation>No hay lector de imágenes de Autodesk</translation>
    </message>
    <message>
        <source>No Paintshop Pro reader</source>
        <translation>No hay lector de Paintshop Pro</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1, frame %2)</source>
        <translation>Imagen de más de 2^28 píxeles (%1, fotograma %2)</translation>
    </message>
</context>
<context>
    <name>tovrel::RowState</name>
    <message>
        <source>Ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
</context>
<context>
    <name>tovrel::TAboutBox</name>
    <message>
        <source>About Kestrin tovrel</source>
        <translation>Acerca de Kestrin tovrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Copyright © the Kestrin Tovrel developers</source>
        <translation>Copyright © los desarrolladores de Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Free software: uploads your pictures to image hosts and keeps their links.</source>
        <translation>Software libre: sube sus imágenes a servicios de alojamiento y guarda sus enlaces.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tovrel::TMain</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;All Files (*)</source>
        <translation>Todas (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;Imagen JPEG (*.jpg);;Imagen JPEG (*.jpeg);;Mapas de bits (*.bmp);;Iconos (*.ico);;Metarchivos mejorados (*.emf);;Metarchivos (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Picture List (*.pli);;All (*)</source>
        <translation>Lista de imágenes (*.pli);;Todos (*)</translation>
    </message>
    <message>
        <source>Add Picture(s)</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Save picture list as</source>
        <translation>Guardar lista de imágenes como</translation>
    </message>
    <message>
        <source>Load picture list</source>
        <translation>Cargar lista de imágenes</translation>
    </message>
    <message>
        <source>Picture list</source>
        <translation>Lista de imágenes</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Picture comment:</source>
        <translation>Comentario de la imagen:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Add &amp;Picture(s)...</source>
        <translation>&amp;Añadir imágenes…</translation>
    </message>
    <message>
        <source>&amp;Save picture list</source>
        <translation>&amp;Guardar lista de imágenes</translation>
    </message>
    <message>
        <source>Save picture list &amp;as...</source>
        <translation>Guardar lista &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Load picture list...</source>
        <translation>Ca&amp;rgar lista de imágenes…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>&amp;Upload checked</source>
        <translation>&amp;Subir marcadas</translation>
    </message>
    <message>
        <source>&amp;Retry failed</source>
        <translation>&amp;Reintentar fallidas</translation>
    </message>
    <message>
        <source>&amp;Stop upload</source>
        <translation>&amp;Detener subida</translation>
    </message>
    <message>
        <source>&amp;Delete checked</source>
        <translation>&amp;Eliminar marcadas</translation>
    </message>
    <message>
        <source>&amp;Copy checked links</source>
        <translation>&amp;Copiar enlaces marcados</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Selección</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Marcar todas</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>&amp;Desmarcar todas</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>&amp;Invertir selección</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configuración…</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help &amp;pages</source>
        <translation>&amp;Páginas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>Delete selected rows</source>
        <translation>Eliminar filas seleccionadas</translation>
    </message>
    <message>
        <source>Stop upload</source>
        <translation>Detener subida</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this build.</source>
        <translation>«%1» no está disponible en esta compilación.</translation>
    </message>
    <message>
        <source>Upload checked</source>
        <translation>Subir marcadas</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Reintentar fallidas</translation>
    </message>
    <message>
        <source>Copy checked links</source>
        <translation>Copiar enlaces marcados</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Take scree&amp;nshot...</source>
        <translation>Capturar la pa&amp;ntalla…</translation>
    </message>
    <message>
        <source>Take screenshot...</source>
        <translation>Capturar la pantalla…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
        <translation>Enlace: %1</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Detalles…</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettings</name>
    <message>
        <source>%1
The settings were not read: the defaults are in effect, and changes are not saved.</source>
        <translation>%1
No se leyó la configuración: rigen los valores predeterminados y los cambios no se guardan.</translation>
    </message>
    <message>
        <source>Failed load watermark</source>
        <translation>Fallo al cargar la marca de agua</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>No se pudo cargar la marca de agua</translation>
    </message>
    <message>
        <source>Failed load border</source>
        <translation>Fallo al cargar el borde</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Renombrar formato de enlace</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettingsForm</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Todas (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;Imagen JPEG (*.jpg);;Imagen JPEG (*.jpeg);;Mapas de bits (*.bmp);;Iconos (*.ico);;Metarchivos mejorados (*.emf);;Metarchivos (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;All (*)</source>
        <translation>Mapas de bits (*.bmp);;Todos (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configuración</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Link Format</source>
        <translation>Formato de enlace</translation>
    </message>
    <message>
        <source>Modify Picture</source>
        <translation>Modificar imagen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Host settings:</source>
        <translation>Configuración del servicio:</translation>
    </message>
    <message>
        <source>Select picture upload host:</source>
        <translation>Servicio al que subir las imágenes:</translation>
    </message>
    <message>
        <source>Host settings...</source>
        <translation>Configuración del servicio…</translation>
    </message>
    <message>
        <source>Help on connection</source>
        <translation>Ayuda sobre la conexión</translation>
    </message>
    <message>
        <source>Link format settings:</source>
        <translation>Configuración del formato de enlace:</translation>
    </message>
    <message>
        <source>Select link format:</source>
        <translation>Formato de enlace:</translation>
    </message>
    <message>
        <source>Link format template</source>
        <translation>Plantilla del formato de enlace</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Renombrar formato de enlace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete link format</source>
        <translation>Eliminar formato de enlace</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New link format</source>
        <translation>Nuevo formato de enlace</translation>
    </message>
    <message>
        <source>Help on link formats</source>
        <translation>Ayuda sobre formatos de enlace</translation>
    </message>
    <message>
        <source>Modify picture:</source>
        <translation>Modificar imagen:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>modify pictures</source>
        <translation>modificar las imágenes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>send pictures unmodified</source>
        <translation>enviar las imágenes sin modificar</translation>
    </message>
    <message>
        <source>Help on modifying pictures</source>
        <translation>Ayuda sobre la modificación de imágenes</translation>
    </message>
    <message>
        <source>Picture resize settings:</source>
        <translation>Configuración del tamaño:</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>keep the size as it is</source>
        <translation>conservar el tamaño</translation>
    </message>
    <message>
        <source>Predefided width x height:</source>
        <translation>Ancho × alto predefinidos:</translation>
    </message>
    <message>
        <source>resize to a predefined size</source>
        <translation>redimensionar a un tamaño predefinido</translation>
    </message>
    <message>
        <source>Predefined width</source>
        <translation>Ancho predefinido</translation>
    </message>
    <message>
        <source>Custom width:</source>
        <translation>Ancho propio:</translation>
    </message>
    <message>
        <source>resize to a width of your own</source>
        <translation>redimensionar a un ancho propio</translation>
    </message>
    <message>
        <source>Custom width</source>
        <translation>Ancho propio</translation>
    </message>
    <message>
        <source>Percentage of original:</source>
        <translation>Porcentaje del original:</translation>
    </message>
    <message>
        <source>resize by a percentage</source>
        <translation>redimensionar por porcentaje</translation>
    </message>
    <message>
        <source>Percentage of original</source>
        <translation>Porcentaje del original</translation>
    </message>
    <message>
        <source>Picture resize algorithm:</source>
        <translation>Algoritmo de redimensionado:</translation>
    </message>
    <message>
        <source>Select picture resize algorithm:</source>
        <translation>Algoritmo a usar:</translation>
    </message>
    <message>
        <source>Help on resizing</source>
        <translation>Ayuda sobre el redimensionado</translation>
    </message>
    <message>
        <source>Picture watermark settings:</source>
        <translation>Configuración de la marca de agua:</translation>
    </message>
    <message>
        <source>No watermark</source>
        <translation>Sin marca de agua</translation>
    </message>
    <message>
        <source>Use selected watermark:</source>
        <translation>Usar la marca de agua elegida:</translation>
    </message>
    <message>
        <source>Watermark file</source>
        <translation>Archivo de la marca de agua</translation>
    </message>
    <message>
        <source>Choose watermark file</source>
        <translation>Elegir archivo de la marca de agua</translation>
    </message>
    <message>
        <source>Watermark position:</source>
        <translation>Posición de la marca de agua:</translation>
    </message>
    <message>
        <source>Select watermark offset point:</source>
        <translation>Esquina de referencia:</translation>
    </message>
    <message>
        <source>Select X offset:</source>
        <translation>Desplazamiento X:</translation>
    </message>
    <message>
        <source>Select Y offset:</source>
        <translation>Desplazamiento Y:</translation>
    </message>
    <message>
        <source>Help on watermarks</source>
        <translation>Ayuda sobre marcas de agua</translation>
    </message>
    <message>
        <source>Picture border settings:</source>
        <translation>Configuración del borde:</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>Sin borde</translation>
    </message>
    <message>
        <source>Use selected border:</source>
        <translation>Usar el borde elegido:</translation>
    </message>
    <message>
        <source>Border file</source>
        <translation>Archivo del borde</translation>
    </message>
    <message>
        <source>Choose border file</source>
        <translation>Elegir archivo del borde</translation>
    </message>
    <message>
        <source>Help on borders</source>
        <translation>Ayuda sobre bordes</translation>
    </message>
    <message>
        <source>Picture quality settings:</source>
        <translation>Configuración de la calidad:</translation>
    </message>
    <message>
        <source>Select picture quality:</source>
        <translation>Calidad de la imagen:</translation>
    </message>
    <message>
        <source>Format of modified pictures:</source>
        <translation>Formato de las imágenes modificadas:</translation>
    </message>
    <message>
        <source>Send modified pictures as:</source>
        <translation>Enviar las imágenes modificadas como:</translation>
    </message>
    <message>
        <source>WebP quality:</source>
        <translation>Calidad WebP:</translation>
    </message>
    <message>
        <source>AVIF quality:</source>
        <translation>Calidad AVIF:</translation>
    </message>
    <message>
        <source>Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)</source>
        <translation>Convertir imágenes que los servicios quizá no muestren (HEIC, AVIF, JPEG XL)</translation>
    </message>
    <message>
        <source>Help on picture quality</source>
        <translation>Ayuda sobre la calidad</translation>
    </message>
    <message>
        <source>Upload settings:</source>
        <translation>Configuración de subida:</translation>
    </message>
    <message>
        <source>Tries again after a passing failure:</source>
        <translation>Reintentos tras un fallo pasajero:</translation>
    </message>
    <message>
        <source>Pictures sent at once:</source>
        <translation>Imágenes enviadas a la vez:</translation>
    </message>
    <message>
        <source>Only hosts that allow it are sent more than one picture at a time.</source>
        <translation>Solo los servicios que lo permiten reciben más de una imagen a la vez.</translation>
    </message>
    <message>
        <source>Before a picture is sent:</source>
        <translation>Antes de enviar una imagen:</translation>
    </message>
    <message>
        <source>Remove location, camera and owner details (metadata)</source>
        <translation>Quitar ubicación, cámara y propietario (metadatos)</translation>
    </message>
    <message>
        <source>Turn modified photos upright</source>
        <translation>Enderezar las fotos modificadas</translation>
    </message>
    <message>
        <source>Ask before uploading</source>
        <translation>Preguntar antes de subir</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Language of the program (from its next start):</source>
        <translation>Idioma del programa (desde el próximo inicio):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Help on upload settings</source>
        <translation>Ayuda sobre la subida</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>When a run ends:</source>
        <translation>Cuando termina una subida:</translation>
    </message>
    <message>
        <source>Copy links of pictures sent at once (command line, file manager)</source>
        <translation>Copiar enlaces de imágenes subidas en el acto (línea de órdenes, gestor de archivos)</translation>
    </message>
    <message>
        <source>Copy links after &quot;Upload checked&quot;</source>
        <translation>Copiar enlaces tras «Subir marcadas»</translation>
    </message>
    <message>
        <source>Notify when a run ends</source>
        <translation>Avisar cuando termina una subida</translation>
    </message>
    <message>
        <source>Show in the tray</source>
        <translation>Mostrar en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Keep copied links after quitting (minutes):</source>
        <translation>Conservar los enlaces copiados tras salir (minutos):</translation>
    </message>
    <message>
        <source>Screenshots and pasted pictures:</source>
        <translation>Capturas de pantalla e imágenes pegadas:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Hide the window while capturing</source>
        <translation>Ocultar la ventana durante la captura</translation>
    </message>
    <message>
        <source>Upload captured and pasted pictures at once</source>
        <translation>Subir en el acto las imágenes capturadas y pegadas</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelProgram</name>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Capturar la pantalla y subirla</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>El portapapeles está vacío.</translation>
    </message>
</context>
<context>
    <name>tovrel::TrayIcon</name>
    <message>
        <source>&amp;Upload files...</source>
        <translation>S&amp;ubir archivos…</translation>
    </message>
    <message>
        <source>Show &amp;window</source>
        <translation>Mostrar &amp;ventana</translation>
    </message>
    <message>
        <source>Last links</source>
        <translation>Últimos enlaces</translation>
    </message>
    <message>
        <source>Copy this link</source>
        <translation>Copiar este enlace</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>%1 de %2 subidas</translation>
    </message>
</context>
<context>
    <name>tovrel::UploadQuestion</name>
    <message>
        <source>Upload 1 picture (%1)?</source>
        <translation>¿Subir 1 imagen (%1)?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2)?</source>
        <translation>¿Subir %1 imágenes (%2)?</translation>
    </message>
    <message>
        <source>Upload 1 picture (%1) to %2?</source>
        <translation>¿Subir 1 imagen (%1) a %2?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2) to %3?</source>
        <translation>¿Subir %1 imágenes (%2) a %3?</translation>
    </message>
</context>
<context>
    <name>tovrel::UploaderDescriptionImport</name>
    <message>
        <source>Pictures uploaded with the custom uploader description in %1 are sent to %2.

Import it as &quot;%3&quot;?</source>
        <translation>Las imágenes subidas con la descripción de subida personalizada de %1 se envían a %2.

¿Importarla como «%3»?</translation>
    </message>
    <message>
        <source>

%1; importing replaces it.</source>
        <translation>

%1; importarla la reemplaza.</translation>
    </message>
    <message>
        <source>Custom uploader description &quot;%1&quot; imported as %2.</source>
        <translation>Descripción de subida personalizada «%1» importada como %2.</translation>
    </message>
</context>
<context>
    <name>tovrel::cli::CliText</name>
    <message>
        <source>  --settings FILE     read the settings from FILE instead of &quot;setings.ini&quot; beside
                      the program; a missing file gives the defaults. Never written.
  -h, --help          show this help

Exit status: 0 when everything succeeded, 1 when any file failed, 2 for a wrong
command line. Errors and progress go to standard error.
</source>
        <translation>  --settings ARCHIVO  lee la configuración de ARCHIVO en lugar de «setings.ini»
                      junto al programa; si falta, rigen los valores por defecto.
                      Nunca se escribe.
  -h, --help          muestra esta ayuda

Estado de salida: 0 si todo salió bien, 1 si falló algún archivo, 2 si la línea de
órdenes es incorrecta. Los errores y el progreso van a la salida de errores.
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
        <translation>Uso: tovrel-cli [--settings ARCHIVO] ORDEN [OPCIONES] ARGUMENTOS

Órdenes:
  upload   sube imágenes al servicio y muestra sus enlaces
  process  prepara imágenes como lo haría una subida y las escribe en archivos
  links    muestra los enlaces de un archivo de lista de imágenes
  hosts    lista los complementos de servicio utilizables de la carpeta «Hosts»
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Opciones de todas las órdenes:
</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli COMMAND --help&apos; for the options of a command.
</source>
        <translation>«tovrel-cli ORDEN --help» muestra las opciones de una orden.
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
        <translation>Uso: tovrel-cli upload [--host NOMBRE] [--link-format NOMBRE] [--history ARCHIVO] ARCHIVO…

Prepara cada imagen con las modificaciones activadas en la configuración, la envía
al servicio y muestra, en el formato de enlace, los enlaces de las imágenes
enviadas («[COMMENT]» queda vacío).

  --host NOMBRE       nombre visible del servicio (sin distinguir mayúsculas);
                      por defecto: el guardado
  --link-format NOMBRE el formato de enlace (sin distinguir mayúsculas); por
                      defecto: el guardado
  --history ARCHIVO   la base de datos del historial donde se anotan los intentos;
                      por defecto: la que muestra la ventana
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
        <translation>Uso: tovrel-cli process [OPCIONES] ARCHIVO… (-o SALIDA | --output-dir CARPETA)

Prepara cada imagen como lo haría una subida, sin enviarla, y la escribe en un
archivo; muestra la ruta de cada archivo escrito. Las opciones prevalecen sobre la
configuración guardada; las que activan un paso también ponen «Modificar imagen»
en «Sí».

  --original          conservar el tamaño de la imagen
  --predefined ÍNDICE redimensionar a un ancho predefinido: 0 1280, 1 1024,
                      2 800, 3 640, 4 448, 5 314, 6 160, 7 100
  --width A           redimensionar a A píxeles de ancho (1..5000)
  --percent P         redimensionar al P por ciento del ancho (1..100)
  --filter NOMBRE     Bell, Box, Hermite, Lanczos, Mitchell, Spline o Triangle
  --watermark ARCHIVO estampar esta imagen de marca de agua
  --corner 0..3       esquina de la marca de agua: 0 arriba a la izquierda,
                      1 arriba a la derecha, 2 abajo a la izquierda, 3 abajo a la
                      derecha
  --offset X,Y        desplazamiento de la marca de agua desde la esquina
                      (-100..100 cada uno); estas dos estampan la marca guardada
                      salvo que --watermark indique otra
  --no-watermark      sin marca de agua
  --border ARCHIVO    enmarcar la imagen con esta imagen de borde
  --no-border         sin borde
  --quality C         calidad de una imagen modificada en el formato escrito:
                      JPEG 5..100, WebP y AVIF 1..100
  --no-modify         dejar la imagen como está («Modificar imagen» «No»)
  --format F          auto: los bytes que enviaría una subida, con su nombre (una
                      imagen modificada en el formato de salida guardado);
                      jpeg, webp o avif; png o bmp: la imagen preparada sin
                      pérdida
  -o SALIDA           el archivo de salida (una sola imagen)
  --output-dir CARPETA escribir cada salida allí con el nombre que usaría una
                      subida (extensión del formato); se crea si falta
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli links [--link-format NAME] LIST.pli

Prints every row of the picture list file formatted with the link format, with
the comments from the file.

  --link-format NAME  the link format (letter case ignored); default: the stored one
</source>
        <translation>Uso: tovrel-cli links [--link-format NOMBRE] LISTA.pli

Muestra cada fila del archivo de lista de imágenes en el formato de enlace, con
los comentarios del archivo.

  --link-format NOMBRE el formato de enlace (sin distinguir mayúsculas); por
                      defecto: el guardado
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli hosts

Lists the usable host plug-ins of the program&apos;s plug-in folders, one display name
a line; the stored host, which upload uses, is marked with &apos;*&apos;. Standard error
names each plug-in file that is not listed, or cannot upload, and why.

</source>
        <translation>Uso: tovrel-cli hosts

Lista los complementos de servicio utilizables de las carpetas de complementos del
programa, un nombre visible por línea; el servicio guardado, que usa upload, va
marcado con «*». La salida de errores nombra cada archivo de complemento que no se
lista, o que no puede subir, y por qué.

</translation>
    </message>
    <message>
        <source>Done %1/%2: %3</source>
        <translation>Hecho %1/%2: %3</translation>
    </message>
    <message>
        <source>Done %1/%2: %3 (%4)</source>
        <translation>Hecho %1/%2: %3 (%4)</translation>
    </message>
    <message>
        <source>%1% %2/%3 done, %4 sending</source>
        <translation>%1 % %2/%3 hechas, %4 enviándose</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A picture whose upload failed: %1 its file, %2 why.</extracomment>
        <translation>%1: no subida: %2</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli %1--help&apos; for the usage.</source>
        <translation>«tovrel-cli %1--help» muestra el uso.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (options other than --settings and --help follow the command)</source>
        <translation>opción desconocida «%1» (salvo --settings y --help, las opciones van tras la orden)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>opción desconocida «%1» para %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción «%1» no lleva valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>la opción «%1» necesita un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>option &apos;--offset&apos; needs X,Y with whole numbers from -100 to 100, not &apos;%1&apos;</source>
        <translation>la opción «--offset» necesita X,Y con números enteros de -100 a 100, no «%1»</translation>
    </message>
    <message>
        <source>unknown filter &apos;%1&apos; (one of %2)</source>
        <translation>filtro desconocido «%1» (uno de %2)</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (auto, jpeg, webp, avif, png or bmp)</source>
        <translation>formato desconocido «%1» (auto, jpeg, webp, avif, png o bmp)</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be combined</source>
        <translation>las opciones «%1» y «%2» no se pueden combinar</translation>
    </message>
    <message>
        <source>option &apos;--quality&apos; needs a whole number from 5 to 100 for JPEG, not &apos;%1&apos;</source>
        <translation>la opción «--quality» necesita para JPEG un número entero de 5 a 100, no «%1»</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ninguna orden</translation>
    </message>
    <message>
        <source>no picture file given</source>
        <translation>no se indicó ningún archivo de imagen</translation>
    </message>
    <message>
        <source>say where to write: -o FILE or --output-dir DIR</source>
        <translation>indique dónde escribir: -o ARCHIVO o --output-dir CARPETA</translation>
    </message>
    <message>
        <source>-o takes one picture; use --output-dir DIR for several</source>
        <translation>-o admite una sola imagen; para varias use --output-dir CARPETA</translation>
    </message>
    <message>
        <source>&apos;--no-watermark&apos; cannot be combined with --watermark, --corner or --offset</source>
        <translation>«--no-watermark» no se puede combinar con --watermark, --corner ni --offset</translation>
    </message>
    <message>
        <source>no picture list file given</source>
        <translation>no se indicó ningún archivo de lista de imágenes</translation>
    </message>
    <message>
        <source>links takes one picture list file</source>
        <translation>links admite un solo archivo de lista de imágenes</translation>
    </message>
    <message>
        <source>hosts takes no arguments</source>
        <translation>hosts no admite argumentos</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>carpeta %1</translation>
    </message>
    <message>
        <source>the folders %1 and %2</source>
        <translation>carpetas %1 y %2</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>No se pudo cargar la marca de agua</translation>
    </message>
    <message>
        <source>Failed to load border</source>
        <translation>No se pudo cargar el borde</translation>
    </message>
    <message>
        <source>no host named &quot;%1&quot;; %2 have %3</source>
        <translation>no hay ningún servicio llamado «%1»; servicios en %2: %3</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in (&quot;%2&quot; %3)</source>
        <translation>%1: ningún complemento de servicio utilizable («%2» %3)</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in</source>
        <translation>%1: ningún complemento de servicio utilizable</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>the output %1 would replace the picture itself</source>
        <translation>la salida %1 reemplazaría la propia imagen</translation>
    </message>
    <message>
        <source>the output %1 was already written for another picture</source>
        <translation>la salida %1 ya se escribió para otra imagen</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the plug-in could not be loaded again</source>
        <translation>el complemento no se pudo volver a cargar</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: la carpeta no existe</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>omitido: %1</translation>
    </message>
    <message>
        <source>cannot upload: %1</source>
        <translation>no puede subir: %1</translation>
    </message>
    <message>
        <source>%1: no usable host plug-in</source>
        <translation>%1: ningún complemento de servicio utilizable</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>no link format is selected in the settings</source>
        <translation>no hay ningún formato de enlace elegido en la configuración</translation>
    </message>
    <message>
        <source>no link format named &quot;%1&quot;; the settings have %2</source>
        <translation>no hay ningún formato de enlace llamado «%1»; la configuración tiene %2</translation>
    </message>
</context>
</TS>
