<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Picture Uploader</source>
        <translation>Envoi d’images</translation>
    </message>
    <message>
        <source>Upload pictures to image hosts and copy their links</source>
        <translation>Envoyer des images à des hébergeurs et copier leurs liens</translation>
    </message>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Faire une capture d’écran et l’envoyer</translation>
    </message>
    <message>
        <source>Paste and upload</source>
        <translation>Coller et envoyer</translation>
    </message>
    <message>
        <source>Upload with Kestrin Tovrel</source>
        <translation>Envoyer avec Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Send the pictures to the image host and copy their links</source>
        <translation>Envoyer les images à l’hébergeur et copier leurs liens</translation>
    </message>
</context>
<context>
    <name>TovrelProgram</name>
    <message>
        <source>Still running in the tray. Choose Quit in its menu to end the program.</source>
        <translation>Toujours actif dans la zone de notification. Choisissez «&#xa0;Quitter&#xa0;» dans son menu pour fermer le programme.</translation>
    </message>
</context>
<context>
    <name>tovrel::CantLoadPictureBox</name>
    <message>
        <source>This picture could not be loaded:</source>
        <translation>Cette image n’a pas pu être chargée&#xa0;:</translation>
    </message>
    <message>
        <source>These %1 pictures could not be loaded:</source>
        <translation>Ces&#xa0;%1 images n’ont pas pu être chargées&#xa0;:</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all)</source>
        <translation>
… et&#xa0;%1 de plus («&#xa0;Afficher les détails&#xa0;» les liste toutes)</translation>
    </message>
</context>
<context>
    <name>tovrel::DescriptionImportBox</name>
    <message>
        <source>Import custom uploader description</source>
        <translation>Importer une description d’envoi personnalisé</translation>
    </message>
</context>
<context>
    <name>tovrel::DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Copy again</source>
        <translation>Copier à nouveau</translation>
    </message>
    <message>
        <source>Upload stopped: 1 picture uploaded</source>
        <translation>Envoi arrêté&#xa0;: 1 image envoyée</translation>
    </message>
    <message>
        <source>Upload stopped: %1 pictures uploaded</source>
        <translation>Envoi arrêté&#xa0;: %1 images envoyées</translation>
    </message>
    <message>
        <source>1 picture failed</source>
        <translation>1 image en échec</translation>
    </message>
    <message>
        <source>%1 pictures failed</source>
        <translation>%1 images en échec</translation>
    </message>
    <message>
        <source>, %1 uploaded</source>
        <translation>, %1 envoyée(s)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>1 picture uploaded, link copied</source>
        <translation>1 image envoyée, lien copié</translation>
    </message>
    <message>
        <source>%1 pictures uploaded, links copied</source>
        <translation>%1 images envoyées, liens copiés</translation>
    </message>
    <message>
        <source>1 picture uploaded</source>
        <translation>1 image envoyée</translation>
    </message>
    <message>
        <source>%1 pictures uploaded</source>
        <translation>%1 images envoyées</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryDatabase</name>
    <message>
        <source>The upload history %1 cannot be read (%2) and cannot be put aside; no history is kept.</source>
        <translation>L’historique des envois %1 ne peut pas être lu (%2) ni être mis de côté&#xa0;; aucun historique n’est tenu.</translation>
    </message>
    <message>
        <source>The upload history %1 could not be read (%2). It was kept as %3 and a new history was started.</source>
        <translation>L’historique des envois %1 n’a pas pu être lu (%2). Il a été gardé sous %3 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The upload history is not kept: %1</source>
        <translation>L’historique des envois n’est pas tenu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Le pilote SQLite de Qt manque (paquet Debian libqt6sql6-sqlite).</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryTableModel</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hébergeur</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Deletion address</source>
        <translation>Adresse de suppression</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryWindow</name>
    <message>
        <source>Upload history</source>
        <translation>Historique des envois</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Exporter l’historique en CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;Tous (*)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>File name, host or link</source>
        <translation>Nom de fichier, hébergeur ou lien</translation>
    </message>
    <message>
        <source>Link &amp;format:</source>
        <translation>&amp;Format de lien&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy links</source>
        <translation>&amp;Copier les liens</translation>
    </message>
    <message>
        <source>&amp;Open link</source>
        <translation>&amp;Ouvrir le lien</translation>
    </message>
    <message>
        <source>Open &amp;deletion address</source>
        <translation>Ouvrir l’adresse de &amp;suppression</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>&amp;Ajouter à la liste</translation>
    </message>
    <message>
        <source>D&amp;elete...</source>
        <translation>Supprim&amp;er…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>No link format to copy the links with; add one in the settings.</source>
        <translation>Aucun format de lien pour copier les liens&#xa0;; ajoutez-en un dans les paramètres.</translation>
    </message>
    <message>
        <source>The selected entries have no link.</source>
        <translation>Les entrées sélectionnées n’ont pas de lien.</translation>
    </message>
    <message>
        <source>%1 link(s) copied.</source>
        <translation>Liens copiés&#xa0;:&#xa0;%1.</translation>
    </message>
    <message>
        <source>The selected entries have no web link to open.</source>
        <translation>Les entrées sélectionnées n’ont pas de lien web à ouvrir.</translation>
    </message>
    <message>
        <source>The selected entries have no web deletion address to open.</source>
        <translation>Les entrées sélectionnées n’ont pas d’adresse web de suppression à ouvrir.</translation>
    </message>
    <message>
        <source>%1 file(s) added to the picture list.</source>
        <translation>Fichiers ajoutés à la liste d’images&#xa0;:&#xa0;%1.</translation>
    </message>
    <message>
        <source> Gone: %1 and %2 more.</source>
        <translation> Disparus&#xa0;:&#xa0;%1 et %2 de plus.</translation>
    </message>
    <message>
        <source> Gone: %1.</source>
        <translation> Disparu&#xa0;:&#xa0;%1.</translation>
    </message>
    <message>
        <source>The entries were not deleted: %1</source>
        <translation>Les entrées n’ont pas été supprimées&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>The history was not exported: %1</source>
        <translation>L’historique n’a pas été exporté&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers&#xa0;%1.</translation>
    </message>
</context>
<context>
    <name>tovrel::LinkCopy</name>
    <message>
        <source>No link format is selected; the clipboard was left unchanged. Choose one in the settings.</source>
        <translation>Aucun format de lien n’est choisi&#xa0;; le presse-papiers est inchangé. Choisissez-en un dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureIntake</name>
    <message>
        <source>No screenshot: the desktop offers none, and this window system lets no program read the screen.</source>
        <translation>Pas de capture d’écran&#xa0;: le bureau n’en propose pas, et ce système de fenêtres ne laisse aucun programme lire l’écran.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureListModel</name>
    <message>
        <source>Showing %1</source>
        <translation>Affichage de&#xa0;%1</translation>
    </message>
    <message>
        <source>Cannot show %1: not a picture this program can read</source>
        <translation>Impossible d’afficher&#xa0;%1&#xa0;: ce n’est pas une image que ce programme sait lire</translation>
    </message>
    <message>
        <source>The picture file %1 does not exist</source>
        <translation>Le fichier image&#xa0;%1 n’existe pas</translation>
    </message>
    <message>
        <source>The picture list %1 cannot be loaded.</source>
        <translation>La liste d’images&#xa0;%1 ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
</context>
<context>
    <name>tovrel::PortalScreenshot</name>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>Le bureau n’a pas répondu à la demande de capture d’écran en %1 secondes.</translation>
    </message>
    <message>
        <source>No session bus.</source>
        <translation>Pas de bus de session.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot: %1</source>
        <translation>Le bureau a refusé la capture d’écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Le bureau n’a pas pu faire la capture d’écran.</translation>
    </message>
</context>
<context>
    <name>tovrel::ProgramArguments</name>
    <message>
        <source>Prints this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>A picture, a .pli list or a .sxcu description.</source>
        <translation>Une image, une liste .pli ou une description .sxcu.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.
</source>
        <translation>
Essayez «&#xa0;%1 --help&#xa0;».
</translation>
    </message>
    <message>
        <source>Uploads pictures to image hosts. Pictures are added to the list, picture lists
(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for
import. When the window is already open, the files go to it.
With --upload the pictures are sent at once with the stored host and settings;
the exit status is 0 when every one was sent, 1 otherwise.</source>
        <translation>Envoie des images à des hébergeurs. Les images sont ajoutées à la liste, les
listes d’images (.pli) sont chargées et les descriptions d’envoi personnalisé
(.sxcu) proposées à l’import. Si la fenêtre est déjà ouverte, les fichiers y vont.
Avec --upload, les images sont envoyées aussitôt avec l’hébergeur et les
paramètres enregistrés&#xa0;; le code de sortie est 0 si toutes ont été envoyées, 1 sinon.</translation>
    </message>
    <message>
        <source>Takes a screenshot and adds it to the list.</source>
        <translation>Fait une capture d’écran et l’ajoute à la liste.</translation>
    </message>
    <message>
        <source>Adds what the clipboard holds: a picture, files or addresses.</source>
        <translation>Ajoute le contenu du presse-papiers&#xa0;: une image, des fichiers ou des adresses.</translation>
    </message>
    <message>
        <source>Sends the files given, the screenshot or the pasted pictures at once.</source>
        <translation>Envoie aussitôt les fichiers donnés, la capture d’écran ou les images collées.</translation>
    </message>
    <message>
        <source>--upload needs picture files, --capture or --paste.</source>
        <translation>--upload demande des fichiers d’images, --capture ou --paste.</translation>
    </message>
    <message>
        <source>Only pictures can be uploaded at once: %1</source>
        <translation>Seules des images peuvent être envoyées aussitôt&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tovrel::RowReason</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason and its detail: &quot;Cant Load picture: not a picture&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cant Load picture</source>
        <translation>Impossible de charger l’image</translation>
    </message>
    <message>
        <source>No upload host</source>
        <translation>Aucun hébergeur d’envoi</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>The host reported a failure (%1)</source>
        <translation>L’hébergeur signale un échec (%1)</translation>
    </message>
    <message>
        <source>Unknown error while preparing the picture</source>
        <translation>Erreur inconnue pendant la préparation de l’image</translation>
    </message>
    <message>
        <source>Unknown error while sending the picture</source>
        <translation>Erreur inconnue pendant l’envoi de l’image</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail address is not a web address and was left out</source>
        <translation>l’adresse de miniature de l’hébergeur n’est pas une adresse web et a été omise</translation>
    </message>
    <message>
        <source>the host&apos;s deletion address is not a web address and was left out</source>
        <translation>l’adresse de suppression de l’hébergeur n’est pas une adresse web et a été omise</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail and deletion addresses are not web addresses and were left out</source>
        <translation>les adresses de miniature et de suppression de l’hébergeur ne sont pas des adresses web et ont été omises</translation>
    </message>
    <message>
        <source>Sent with its metadata: this format is sent as it is</source>
        <translation>Envoyée avec ses métadonnées&#xa0;: ce format est envoyé tel quel</translation>
    </message>
    <message>
        <source>Sent with its metadata: EPS files are sent as they are</source>
        <translation>Envoyée avec ses métadonnées&#xa0;: les fichiers EPS sont envoyés tels quels</translation>
    </message>
    <message>
        <source>Not sent: its location, camera and owner details could not be removed (%1); switch off &quot;Remove location, camera and owner details&quot; to send it as it is</source>
        <translation>Non envoyée&#xa0;: lieu, appareil et propriétaire n’ont pas pu être retirés (%1)&#xa0;; désactivez «&#xa0;Retirer lieu, appareil et propriétaire&#xa0;» pour l’envoyer telle quelle</translation>
    </message>
    <message>
        <source>Converted from %1 to %2, which hosts show</source>
        <translation>Convertie de %1 en %2, que les hébergeurs affichent</translation>
    </message>
    <message>
        <source>only the first frame</source>
        <translation>seulement la première image de l’animation</translation>
    </message>
    <message>
        <source>Retrying (%1 of %2)</source>
        <translation>Nouvel essai (%1 sur %2)</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Pas un fichier</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>selon l’extension</translation>
    </message>
    <message>
        <source>system decoder</source>
        <translation>décodeur du système</translation>
    </message>
    <message>
        <source>Not a PNG file</source>
        <translation>Pas un fichier PNG</translation>
    </message>
    <message>
        <source>Not a BMP file</source>
        <translation>Pas un fichier BMP</translation>
    </message>
    <message>
        <source>Not a picture the system decoder reads</source>
        <translation>Pas une image que le décodeur du système sait lire</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF reader</source>
        <translation>Mémoire insuffisante pour lire un fichier AVIF</translation>
    </message>
    <message>
        <source>Damaged AVIF file</source>
        <translation>Fichier AVIF endommagé</translation>
    </message>
    <message>
        <source>The AVIF picture does not decode</source>
        <translation>L’image AVIF ne se décode pas</translation>
    </message>
    <message>
        <source>The AVIF picture&apos;s colours do not convert</source>
        <translation>Les couleurs de l’image AVIF ne se convertissent pas</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF encoder</source>
        <translation>Mémoire insuffisante pour l’encodeur AVIF</translation>
    </message>
    <message>
        <source>The AVIF encoder failed</source>
        <translation>L’encodeur AVIF a échoué</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>L’image n’a aucun pixel</translation>
    </message>
    <message>
        <source>The picture has too many pixels</source>
        <translation>L’image a trop de pixels</translation>
    </message>
    <message>
        <source>Out of memory for the HEIF reader</source>
        <translation>Mémoire insuffisante pour lire un fichier HEIF</translation>
    </message>
    <message>
        <source>Damaged HEIF file</source>
        <translation>Fichier HEIF endommagé</translation>
    </message>
    <message>
        <source>The HEIF file holds too many pictures</source>
        <translation>Le fichier HEIF contient trop d’images</translation>
    </message>
    <message>
        <source>HEIF file without a picture</source>
        <translation>Fichier HEIF sans image</translation>
    </message>
    <message>
        <source>The HEIF picture does not decode</source>
        <translation>L’image HEIF ne se décode pas</translation>
    </message>
    <message>
        <source>JPEG picture larger than 2^28 pixels</source>
        <translation>Image JPEG de plus de 2^28 pixels</translation>
    </message>
    <message>
        <source>JPEG decoding stopped</source>
        <translation>Décodage JPEG interrompu</translation>
    </message>
    <message>
        <source>JPEG picture too large</source>
        <translation>Image JPEG trop grande</translation>
    </message>
    <message>
        <source>Empty JPEG data</source>
        <translation>Données JPEG vides</translation>
    </message>
    <message>
        <source>Out of memory for the JPEG XL reader</source>
        <translation>Mémoire insuffisante pour lire un fichier JPEG XL</translation>
    </message>
    <message>
        <source>JPEG XL reader of another version</source>
        <translation>Lecteur JPEG XL d’une autre version</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file</source>
        <translation>Fichier JPEG XL endommagé</translation>
    </message>
    <message>
        <source>The JPEG XL file is cut off</source>
        <translation>Le fichier JPEG XL est tronqué</translation>
    </message>
    <message>
        <source>JPEG XL file without a picture</source>
        <translation>Fichier JPEG XL sans image</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file, or one too large to decode</source>
        <translation>Fichier JPEG XL endommagé, ou trop grand pour être décodé</translation>
    </message>
    <message>
        <source>This format is read, never written</source>
        <translation>Ce format est lu, jamais écrit</translation>
    </message>
    <message>
        <source>An empty picture cannot be encoded</source>
        <translation>Une image vide ne peut pas être encodée</translation>
    </message>
    <message>
        <source>Picture without pixels</source>
        <translation>Image sans pixels</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Fichier vide</translation>
    </message>
    <message>
        <source>PNG picture larger than 2^28 pixels</source>
        <translation>Image PNG de plus de 2^28 pixels</translation>
    </message>
    <message>
        <source>Invalid BMP header</source>
        <translation>En-tête BMP non valide</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels</source>
        <translation>Image de plus de 2^28 pixels</translation>
    </message>
    <message>
        <source>BMP data ends early</source>
        <translation>Les données BMP s’arrêtent trop tôt</translation>
    </message>
    <message>
        <source>GIF data ends early</source>
        <translation>Les données GIF s’arrêtent trop tôt</translation>
    </message>
    <message>
        <source>WebP animation reader of another version</source>
        <translation>Lecteur d’animations WebP d’une autre version</translation>
    </message>
    <message>
        <source>Damaged WebP animation</source>
        <translation>Animation WebP endommagée</translation>
    </message>
    <message>
        <source>The animation has too many frames</source>
        <translation>L’animation a trop d’images</translation>
    </message>
    <message>
        <source>The animation&apos;s first frame does not decode</source>
        <translation>La première image de l’animation ne se décode pas</translation>
    </message>
    <message>
        <source>WebP reader of another version</source>
        <translation>Lecteur WebP d’une autre version</translation>
    </message>
    <message>
        <source>The WebP picture is damaged or cut off</source>
        <translation>L’image WebP est endommagée ou tronquée</translation>
    </message>
    <message>
        <source>The WebP file is cut off</source>
        <translation>Le fichier WebP est tronqué</translation>
    </message>
    <message>
        <source>The WebP file uses a feature this reader lacks</source>
        <translation>Le fichier WebP utilise une fonction que ce lecteur n’a pas</translation>
    </message>
    <message>
        <source>Not a WebP file, or a damaged one</source>
        <translation>Pas un fichier WebP, ou un fichier endommagé</translation>
    </message>
    <message>
        <source>WebP encoder of another version</source>
        <translation>Encodeur WebP d’une autre version</translation>
    </message>
    <message>
        <source>Out of memory for the WebP encoder</source>
        <translation>Mémoire insuffisante pour l’encodeur WebP</translation>
    </message>
    <message>
        <source>Unknown extension &quot;%1&quot;</source>
        <translation>Extension «&#xa0;%1&#xa0;» inconnue</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>Picture too large (%1 pixels)</source>
        <translation>Image trop grande (%1 pixels)</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1)</source>
        <translation>Image de plus de 2^28 pixels (%1)</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1)</source>
        <translation>L’encodeur WebP a échoué (erreur %1)</translation>
    </message>
    <message>
        <source>EPS file without a binary header</source>
        <translation>Fichier EPS sans en-tête binaire</translation>
    </message>
    <message>
        <source>EPS file without a TIFF preview</source>
        <translation>Fichier EPS sans aperçu TIFF</translation>
    </message>
    <message>
        <source>EPS preview lies outside the file</source>
        <translation>L’aperçu EPS se trouve hors du fichier</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>aucune image dans le fichier</translation>
    </message>
    <message>
        <source>Invalid portable anymap header</source>
        <translation>En-tête Portable Anymap non valide</translation>
    </message>
    <message>
        <source>No metafile reader</source>
        <translation>Aucun lecteur de métafichiers</translation>
    </message>
    <message>
        <source>No Autodesk picture reader</source>
        <translation>Aucun lecteur d’images Autodesk</translation>
    </message>
    <message>
        <source>No Paintshop Pro reader</source>
        <translation>Aucun lecteur Paintshop Pro</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1, frame %2)</source>
        <translation>Image de plus de 2^28 pixels (%1, image %2 de l’animation)</translation>
    </message>
</context>
<context>
    <name>tovrel::RowState</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>tovrel::TAboutBox</name>
    <message>
        <source>About Kestrin tovrel</source>
        <translation>À propos de Kestrin tovrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Copyright © the Kestrin Tovrel developers</source>
        <translation>Copyright © les développeurs de Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Free software: uploads your pictures to image hosts and keeps their links.</source>
        <translation>Logiciel libre&#xa0;: envoie vos images à des hébergeurs et garde leurs liens.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tovrel::TMain</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;All Files (*)</source>
        <translation>Toutes (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;Image JPEG (*.jpg);;Image JPEG (*.jpeg);;Bitmaps (*.bmp);;Icônes (*.ico);;Métafichiers améliorés (*.emf);;Métafichiers (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Picture List (*.pli);;All (*)</source>
        <translation>Liste d’images (*.pli);;Tous (*)</translation>
    </message>
    <message>
        <source>Add Picture(s)</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Save picture list as</source>
        <translation>Enregistrer la liste d’images sous</translation>
    </message>
    <message>
        <source>Load picture list</source>
        <translation>Charger une liste d’images</translation>
    </message>
    <message>
        <source>Picture list</source>
        <translation>Liste d’images</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Aperçu de l’image</translation>
    </message>
    <message>
        <source>Picture comment:</source>
        <translation>Commentaire de l’image&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add &amp;Picture(s)...</source>
        <translation>&amp;Ajouter des images…</translation>
    </message>
    <message>
        <source>&amp;Save picture list</source>
        <translation>&amp;Enregistrer la liste d’images</translation>
    </message>
    <message>
        <source>Save picture list &amp;as...</source>
        <translation>Enregistrer la liste &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Load picture list...</source>
        <translation>&amp;Charger une liste d’images…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>&amp;Upload checked</source>
        <translation>&amp;Envoyer les cochées</translation>
    </message>
    <message>
        <source>&amp;Retry failed</source>
        <translation>&amp;Réessayer les échecs</translation>
    </message>
    <message>
        <source>&amp;Stop upload</source>
        <translation>&amp;Arrêter l’envoi</translation>
    </message>
    <message>
        <source>&amp;Delete checked</source>
        <translation>&amp;Supprimer les cochées</translation>
    </message>
    <message>
        <source>&amp;Copy checked links</source>
        <translation>&amp;Copier les liens cochés</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Tout cocher</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>Tout &amp;décocher</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>&amp;Inverser la sélection</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres…</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help &amp;pages</source>
        <translation>&amp;Pages d’aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À pr&amp;opos…</translation>
    </message>
    <message>
        <source>Delete selected rows</source>
        <translation>Supprimer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Stop upload</source>
        <translation>Arrêter l’envoi</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this build.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Upload checked</source>
        <translation>Envoyer les cochées</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <source>Copy checked links</source>
        <translation>Copier les liens cochés</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Coller</translation>
    </message>
    <message>
        <source>Take scree&amp;nshot...</source>
        <translation>Faire une capture d’écra&amp;n…</translation>
    </message>
    <message>
        <source>Take screenshot...</source>
        <translation>Faire une capture d’écran…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>tovrel::TPictureView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Lien&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Détails…</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettings</name>
    <message>
        <source>%1
The settings were not read: the defaults are in effect, and changes are not saved.</source>
        <translation>%1
Les paramètres n’ont pas été lus&#xa0;: les valeurs par défaut s’appliquent et les modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Failed load watermark</source>
        <translation>Échec du chargement du filigrane</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Impossible de charger le filigrane</translation>
    </message>
    <message>
        <source>Failed load border</source>
        <translation>Échec du chargement de la bordure</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Renommer le format de lien</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettingsForm</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Toutes (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;Image JPEG (*.jpg);;Image JPEG (*.jpeg);;Bitmaps (*.bmp);;Icônes (*.ico);;Métafichiers améliorés (*.emf);;Métafichiers (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;All (*)</source>
        <translation>Bitmaps (*.bmp);;Tous (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages des paramètres</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Link Format</source>
        <translation>Format de lien</translation>
    </message>
    <message>
        <source>Modify Picture</source>
        <translation>Modifier l’image</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Host settings:</source>
        <translation>Paramètres de l’hébergeur&#xa0;:</translation>
    </message>
    <message>
        <source>Select picture upload host:</source>
        <translation>Hébergeur des images envoyées&#xa0;:</translation>
    </message>
    <message>
        <source>Host settings...</source>
        <translation>Paramètres de l’hébergeur…</translation>
    </message>
    <message>
        <source>Help on connection</source>
        <translation>Aide sur la connexion</translation>
    </message>
    <message>
        <source>Link format settings:</source>
        <translation>Paramètres du format de lien&#xa0;:</translation>
    </message>
    <message>
        <source>Select link format:</source>
        <translation>Format de lien&#xa0;:</translation>
    </message>
    <message>
        <source>Link format template</source>
        <translation>Modèle du format de lien</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Renommer le format de lien</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete link format</source>
        <translation>Supprimer le format de lien</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New link format</source>
        <translation>Nouveau format de lien</translation>
    </message>
    <message>
        <source>Help on link formats</source>
        <translation>Aide sur les formats de lien</translation>
    </message>
    <message>
        <source>Modify picture:</source>
        <translation>Modifier l’image&#xa0;:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>modify pictures</source>
        <translation>modifier les images</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>send pictures unmodified</source>
        <translation>envoyer les images sans modification</translation>
    </message>
    <message>
        <source>Help on modifying pictures</source>
        <translation>Aide sur la modification des images</translation>
    </message>
    <message>
        <source>Picture resize settings:</source>
        <translation>Paramètres de redimensionnement&#xa0;:</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>keep the size as it is</source>
        <translation>garder la taille telle quelle</translation>
    </message>
    <message>
        <source>Predefided width x height:</source>
        <translation>Largeur × hauteur prédéfinies&#xa0;:</translation>
    </message>
    <message>
        <source>resize to a predefined size</source>
        <translation>redimensionner à une taille prédéfinie</translation>
    </message>
    <message>
        <source>Predefined width</source>
        <translation>Largeur prédéfinie</translation>
    </message>
    <message>
        <source>Custom width:</source>
        <translation>Largeur personnalisée&#xa0;:</translation>
    </message>
    <message>
        <source>resize to a width of your own</source>
        <translation>redimensionner à une largeur choisie</translation>
    </message>
    <message>
        <source>Custom width</source>
        <translation>Largeur personnalisée</translation>
    </message>
    <message>
        <source>Percentage of original:</source>
        <translation>Pourcentage de l’original&#xa0;:</translation>
    </message>
    <message>
        <source>resize by a percentage</source>
        <translation>redimensionner en pourcentage</translation>
    </message>
    <message>
        <source>Percentage of original</source>
        <translation>Pourcentage de l’original</translation>
    </message>
    <message>
        <source>Picture resize algorithm:</source>
        <translation>Algorithme de redimensionnement&#xa0;:</translation>
    </message>
    <message>
        <source>Select picture resize algorithm:</source>
        <translation>Algorithme à utiliser&#xa0;:</translation>
    </message>
    <message>
        <source>Help on resizing</source>
        <translation>Aide sur le redimensionnement</translation>
    </message>
    <message>
        <source>Picture watermark settings:</source>
        <translation>Paramètres du filigrane&#xa0;:</translation>
    </message>
    <message>
        <source>No watermark</source>
        <translation>Pas de filigrane</translation>
    </message>
    <message>
        <source>Use selected watermark:</source>
        <translation>Utiliser le filigrane choisi&#xa0;:</translation>
    </message>
    <message>
        <source>Watermark file</source>
        <translation>Fichier du filigrane</translation>
    </message>
    <message>
        <source>Choose watermark file</source>
        <translation>Choisir le fichier du filigrane</translation>
    </message>
    <message>
        <source>Watermark position:</source>
        <translation>Position du filigrane&#xa0;:</translation>
    </message>
    <message>
        <source>Select watermark offset point:</source>
        <translation>Coin de référence du filigrane&#xa0;:</translation>
    </message>
    <message>
        <source>Select X offset:</source>
        <translation>Décalage X&#xa0;:</translation>
    </message>
    <message>
        <source>Select Y offset:</source>
        <translation>Décalage Y&#xa0;:</translation>
    </message>
    <message>
        <source>Help on watermarks</source>
        <translation>Aide sur les filigranes</translation>
    </message>
    <message>
        <source>Picture border settings:</source>
        <translation>Paramètres de la bordure&#xa0;:</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>Pas de bordure</translation>
    </message>
    <message>
        <source>Use selected border:</source>
        <translation>Utiliser la bordure choisie&#xa0;:</translation>
    </message>
    <message>
        <source>Border file</source>
        <translation>Fichier de la bordure</translation>
    </message>
    <message>
        <source>Choose border file</source>
        <translation>Choisir le fichier de la bordure</translation>
    </message>
    <message>
        <source>Help on borders</source>
        <translation>Aide sur les bordures</translation>
    </message>
    <message>
        <source>Picture quality settings:</source>
        <translation>Paramètres de qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Select picture quality:</source>
        <translation>Qualité de l’image&#xa0;:</translation>
    </message>
    <message>
        <source>Format of modified pictures:</source>
        <translation>Format des images modifiées&#xa0;:</translation>
    </message>
    <message>
        <source>Send modified pictures as:</source>
        <translation>Envoyer les images modifiées en&#xa0;:</translation>
    </message>
    <message>
        <source>WebP quality:</source>
        <translation>Qualité WebP&#xa0;:</translation>
    </message>
    <message>
        <source>AVIF quality:</source>
        <translation>Qualité AVIF&#xa0;:</translation>
    </message>
    <message>
        <source>Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)</source>
        <translation>Convertir les images que les hébergeurs risquent de ne pas afficher (HEIC, AVIF, JPEG XL)</translation>
    </message>
    <message>
        <source>Help on picture quality</source>
        <translation>Aide sur la qualité des images</translation>
    </message>
    <message>
        <source>Upload settings:</source>
        <translation>Paramètres d’envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Tries again after a passing failure:</source>
        <translation>Nouveaux essais après un échec passager&#xa0;:</translation>
    </message>
    <message>
        <source>Pictures sent at once:</source>
        <translation>Images envoyées à la fois&#xa0;:</translation>
    </message>
    <message>
        <source>Only hosts that allow it are sent more than one picture at a time.</source>
        <translation>Seuls les hébergeurs qui l’acceptent reçoivent plusieurs images à la fois.</translation>
    </message>
    <message>
        <source>Before a picture is sent:</source>
        <translation>Avant l’envoi d’une image&#xa0;:</translation>
    </message>
    <message>
        <source>Remove location, camera and owner details (metadata)</source>
        <translation>Retirer lieu, appareil et propriétaire (métadonnées)</translation>
    </message>
    <message>
        <source>Turn modified photos upright</source>
        <translation>Redresser les photos modifiées</translation>
    </message>
    <message>
        <source>Ask before uploading</source>
        <translation>Demander avant d’envoyer</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Language of the program (from its next start):</source>
        <translation>Langue du programme (au prochain démarrage)&#xa0;:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Help on upload settings</source>
        <translation>Aide sur l’envoi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>When a run ends:</source>
        <translation>À la fin d’un envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Copy links of pictures sent at once (command line, file manager)</source>
        <translation>Copier les liens des images envoyées aussitôt (ligne de commande, gestionnaire de fichiers)</translation>
    </message>
    <message>
        <source>Copy links after &quot;Upload checked&quot;</source>
        <translation>Copier les liens après «&#xa0;Envoyer les cochées&#xa0;»</translation>
    </message>
    <message>
        <source>Notify when a run ends</source>
        <translation>Notifier à la fin d’un envoi</translation>
    </message>
    <message>
        <source>Show in the tray</source>
        <translation>Afficher dans la zone de notification</translation>
    </message>
    <message>
        <source>Keep copied links after quitting (minutes):</source>
        <translation>Garder les liens copiés après la fermeture (minutes)&#xa0;:</translation>
    </message>
    <message>
        <source>Screenshots and pasted pictures:</source>
        <translation>Captures d’écran et images collées&#xa0;:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Hide the window while capturing</source>
        <translation>Masquer la fenêtre pendant la capture</translation>
    </message>
    <message>
        <source>Upload captured and pasted pictures at once</source>
        <translation>Envoyer aussitôt les images capturées et collées</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelProgram</name>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Faire une capture d’écran et l’envoyer</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>Le presse-papiers est vide.</translation>
    </message>
</context>
<context>
    <name>tovrel::TrayIcon</name>
    <message>
        <source>&amp;Upload files...</source>
        <translation>&amp;Envoyer des fichiers…</translation>
    </message>
    <message>
        <source>Show &amp;window</source>
        <translation>Afficher la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Last links</source>
        <translation>Derniers liens</translation>
    </message>
    <message>
        <source>Copy this link</source>
        <translation>Copier ce lien</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>%1 sur %2 envoyées</translation>
    </message>
</context>
<context>
    <name>tovrel::UploadQuestion</name>
    <message>
        <source>Upload 1 picture (%1)?</source>
        <translation>Envoyer 1 image (%1) ?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2)?</source>
        <translation>Envoyer %1 images (%2) ?</translation>
    </message>
    <message>
        <source>Upload 1 picture (%1) to %2?</source>
        <translation>Envoyer 1 image (%1) vers %2 ?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2) to %3?</source>
        <translation>Envoyer %1 images (%2) vers %3 ?</translation>
    </message>
</context>
<context>
    <name>tovrel::UploaderDescriptionImport</name>
    <message>
        <source>Pictures uploaded with the custom uploader description in %1 are sent to %2.

Import it as &quot;%3&quot;?</source>
        <translation>Les images envoyées avec la description d’envoi personnalisé de&#xa0;%1 vont à %2.

L’importer sous le nom «&#xa0;%3&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>

%1; importing replaces it.</source>
        <translation>

%1&#xa0;; l’import la remplace.</translation>
    </message>
    <message>
        <source>Custom uploader description &quot;%1&quot; imported as %2.</source>
        <translation>Description d’envoi personnalisé «&#xa0;%1&#xa0;» importée sous&#xa0;%2.</translation>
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
        <translation>  --settings FICHIER  lit les paramètres dans FICHIER au lieu de «&#xa0;setings.ini&#xa0;» à
                      côté du programme&#xa0;; un fichier absent donne les valeurs par
                      défaut. Jamais écrit.
  -h, --help          affiche cette aide

Code de sortie&#xa0;: 0 si tout a réussi, 1 si un fichier a échoué, 2 pour une ligne de
commande erronée. Erreurs et progression vont sur la sortie d’erreur.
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
        <translation>Usage&#xa0;: tovrel-cli [--settings FICHIER] COMMANDE [OPTIONS] ARGUMENTS

Commandes&#xa0;:
  upload   envoie des images à l’hébergeur et affiche leurs liens
  process  prépare des images comme pour un envoi et les écrit dans des fichiers
  links    affiche les liens d’un fichier de liste d’images
  hosts    liste les modules d’hébergeur utilisables du dossier «&#xa0;Hosts&#xa0;»
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Options de toutes les commandes&#xa0;:
</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli COMMAND --help&apos; for the options of a command.
</source>
        <translation>«&#xa0;tovrel-cli COMMANDE --help&#xa0;» affiche les options d’une commande.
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
        <translation>Usage&#xa0;: tovrel-cli upload [--host NOM] [--link-format NOM] [--history FICHIER] FICHIER…

Prépare chaque image avec les modifications activées dans les paramètres,
l’envoie à l’hébergeur et affiche, dans le format de lien, les liens des images
envoyées («&#xa0;[COMMENT]&#xa0;» est vide).

  --host NOM          nom affiché de l’hébergeur (sans tenir compte de la casse)&#xa0;;
                      par défaut&#xa0;: l’hébergeur enregistré
  --link-format NOM   le format de lien (sans tenir compte de la casse)&#xa0;; par
                      défaut&#xa0;: celui enregistré
  --history FICHIER   la base d’historique où les essais sont notés&#xa0;; par
                      défaut&#xa0;: celle que montre la fenêtre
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
        <translation>Usage&#xa0;: tovrel-cli process [OPTIONS] FICHIER… (-o SORTIE | --output-dir DOSSIER)

Prépare chaque image comme pour un envoi, sans l’envoyer, et l’écrit dans un
fichier&#xa0;; affiche le chemin de chaque fichier écrit. Les options priment sur les
paramètres enregistrés&#xa0;; celles qui activent une étape mettent aussi «&#xa0;Modifier
l’image&#xa0;» sur «&#xa0;Oui&#xa0;».

  --original          garder la taille de l’image
  --predefined INDEX  redimensionner à une largeur prédéfinie&#xa0;: 0 1280, 1 1024,
                      2 800, 3 640, 4 448, 5 314, 6 160, 7 100
  --width L           redimensionner à L pixels de large (1..5000)
  --percent P         redimensionner à P pour cent de la largeur (1..100)
  --filter NOM        Bell, Box, Hermite, Lanczos, Mitchell, Spline ou Triangle
  --watermark FICHIER apposer cette image de filigrane
  --corner 0..3       coin du filigrane&#xa0;: 0 en haut à gauche, 1 en haut à droite,
                      2 en bas à gauche, 3 en bas à droite
  --offset X,Y        décalage du filigrane depuis le coin (-100..100 chacun)&#xa0;;
                      ces deux options apposent le filigrane enregistré sauf si
                      --watermark en nomme un autre
  --no-watermark      pas de filigrane
  --border FICHIER    encadrer l’image avec cette image de bordure
  --no-border         pas de bordure
  --quality Q         qualité d’une image modifiée dans le format écrit&#xa0;:
                      JPEG 5..100, WebP et AVIF 1..100
  --no-modify         laisser l’image telle quelle («&#xa0;Modifier l’image&#xa0;» «&#xa0;Non&#xa0;»)
  --format F          auto&#xa0;: les octets qu’un envoi enverrait, sous son nom (une
                      image modifiée dans le format de sortie enregistré)&#xa0;;
                      jpeg, webp ou avif&#xa0;; png ou bmp&#xa0;: l’image préparée sans
                      perte
  -o SORTIE           le fichier de sortie (une seule image)
  --output-dir DOSSIER écrire chaque sortie là, sous le nom qu’un envoi
                      utiliserait (extension du format)&#xa0;; créé s’il manque
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli links [--link-format NAME] LIST.pli

Prints every row of the picture list file formatted with the link format, with
the comments from the file.

  --link-format NAME  the link format (letter case ignored); default: the stored one
</source>
        <translation>Usage&#xa0;: tovrel-cli links [--link-format NOM] LISTE.pli

Affiche chaque ligne du fichier de liste d’images dans le format de lien, avec
les commentaires du fichier.

  --link-format NOM   le format de lien (sans tenir compte de la casse)&#xa0;; par
                      défaut&#xa0;: celui enregistré
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli hosts

Lists the usable host plug-ins of the program&apos;s plug-in folders, one display name
a line; the stored host, which upload uses, is marked with &apos;*&apos;. Standard error
names each plug-in file that is not listed, or cannot upload, and why.

</source>
        <translation>Usage&#xa0;: tovrel-cli hosts

Liste les modules d’hébergeur utilisables des dossiers de modules du programme,
un nom affiché par ligne&#xa0;; l’hébergeur enregistré, qu’utilise upload, est marqué
d’un «&#xa0;*&#xa0;». La sortie d’erreur nomme chaque fichier de module non listé, ou qui
ne peut pas envoyer, et pourquoi.

</translation>
    </message>
    <message>
        <source>Done %1/%2: %3</source>
        <translation>Terminé&#xa0;%1/%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Done %1/%2: %3 (%4)</source>
        <translation>Terminé&#xa0;%1/%2&#xa0;: %3 (%4)</translation>
    </message>
    <message>
        <source>%1% %2/%3 done, %4 sending</source>
        <translation>%1 % %2/%3 terminé(s), %4 en cours d’envoi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A picture whose upload failed: %1 its file, %2 why.</extracomment>
        <translation>%1&#xa0;: non envoyé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli %1--help&apos; for the usage.</source>
        <translation>«&#xa0;tovrel-cli&#xa0;%1--help&#xa0;» affiche l’usage.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (options other than --settings and --help follow the command)</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» (hors --settings et --help, les options suivent la commande)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» pour %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l’option «&#xa0;%1&#xa0;» ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande un nombre entier de %2 à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;--offset&apos; needs X,Y with whole numbers from -100 to 100, not &apos;%1&apos;</source>
        <translation>l’option «&#xa0;--offset&#xa0;» demande X,Y en nombres entiers de -100 à 100, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown filter &apos;%1&apos; (one of %2)</source>
        <translation>filtre inconnu «&#xa0;%1&#xa0;» (l’un de %2)</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (auto, jpeg, webp, avif, png or bmp)</source>
        <translation>format inconnu «&#xa0;%1&#xa0;» (auto, jpeg, webp, avif, png ou bmp)</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be combined</source>
        <translation>les options «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» ne peuvent pas être combinées</translation>
    </message>
    <message>
        <source>option &apos;--quality&apos; needs a whole number from 5 to 100 for JPEG, not &apos;%1&apos;</source>
        <translation>l’option «&#xa0;--quality&#xa0;» demande pour JPEG un nombre entier de 5 à 100, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>no picture file given</source>
        <translation>aucun fichier image donné</translation>
    </message>
    <message>
        <source>say where to write: -o FILE or --output-dir DIR</source>
        <translation>indiquez où écrire&#xa0;: -o FICHIER ou --output-dir DOSSIER</translation>
    </message>
    <message>
        <source>-o takes one picture; use --output-dir DIR for several</source>
        <translation>-o prend une seule image&#xa0;; pour plusieurs, utilisez --output-dir DOSSIER</translation>
    </message>
    <message>
        <source>&apos;--no-watermark&apos; cannot be combined with --watermark, --corner or --offset</source>
        <translation>«&#xa0;--no-watermark&#xa0;» ne peut pas être combinée avec --watermark, --corner ou --offset</translation>
    </message>
    <message>
        <source>no picture list file given</source>
        <translation>aucun fichier de liste d’images donné</translation>
    </message>
    <message>
        <source>links takes one picture list file</source>
        <translation>links prend un seul fichier de liste d’images</translation>
    </message>
    <message>
        <source>hosts takes no arguments</source>
        <translation>hosts ne prend pas d’argument</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>dossier %1</translation>
    </message>
    <message>
        <source>the folders %1 and %2</source>
        <translation>dossiers %1 et %2</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Impossible de charger le filigrane</translation>
    </message>
    <message>
        <source>Failed to load border</source>
        <translation>Impossible de charger la bordure</translation>
    </message>
    <message>
        <source>no host named &quot;%1&quot;; %2 have %3</source>
        <translation>aucun hébergeur nommé «&#xa0;%1&#xa0;»&#xa0;; hébergeurs dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in (&quot;%2&quot; %3)</source>
        <translation>%1&#xa0;: aucun module d’hébergeur utilisable («&#xa0;%2&#xa0;» %3)</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in</source>
        <translation>%1&#xa0;: aucun module d’hébergeur utilisable</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>n’est pas un dossier</translation>
    </message>
    <message>
        <source>the output %1 would replace the picture itself</source>
        <translation>la sortie %1 remplacerait l’image elle-même</translation>
    </message>
    <message>
        <source>the output %1 was already written for another picture</source>
        <translation>la sortie %1 a déjà été écrite pour une autre image</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the plug-in could not be loaded again</source>
        <translation>le module n’a pas pu être rechargé</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1&#xa0;: dossier introuvable</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot upload: %1</source>
        <translation>envoi impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: no usable host plug-in</source>
        <translation>%1&#xa0;: aucun module d’hébergeur utilisable</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>no link format is selected in the settings</source>
        <translation>aucun format de lien n’est choisi dans les réglages</translation>
    </message>
    <message>
        <source>no link format named &quot;%1&quot;; the settings have %2</source>
        <translation>aucun format de lien nommé «&#xa0;%1&#xa0;»&#xa0;; les réglages ont %2</translation>
    </message>
</context>
</TS>
