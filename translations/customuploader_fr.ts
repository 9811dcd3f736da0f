<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>customuploader::ConfigEditDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>Modifier&#xa0;%1</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Texte de la description</translation>
    </message>
    <message>
        <source>Secrets (kept outside the file)</source>
        <translation>Secrets (gardés hors du fichier)</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher&#xa0;%1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré&#xa0;:&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>customuploader::SettingsWindow</name>
    <message>
        <source>Custom uploader</source>
        <translation>Envoi personnalisé</translation>
    </message>
    <message>
        <source>Hosts described by .sxcu files. The active one receives the uploads.
Folder: %1</source>
        <translation>Hébergeurs décrits par des fichiers .sxcu. L’actif reçoit les envois.
Dossier&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Custom uploader descriptions</source>
        <translation>Descriptions d’envoi personnalisé</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Import descriptions</source>
        <translation>Importer des descriptions</translation>
    </message>
    <message>
        <source>Make the selected description active</source>
        <translation>Activer la description sélectionnée</translation>
    </message>
    <message>
        <source>Edit the selected description</source>
        <translation>Modifier la description sélectionnée</translation>
    </message>
    <message>
        <source>Test the selected description</source>
        <translation>Tester la description sélectionnée</translation>
    </message>
    <message>
        <source>Remove the selected description</source>
        <translation>Retirer la description sélectionnée</translation>
    </message>
    <message>
        <source>API keys, tokens and passwords are kept in the desktop keyring.</source>
        <translation>Clés d’API, jetons et mots de passe sont gardés dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>No desktop keyring answered: API keys, tokens and passwords are kept in %1, readable only by you.</source>
        <translation>Aucun trousseau du bureau n’a répondu&#xa0;: clés d’API, jetons et mots de passe sont gardés dans&#xa0;%1, lisible par vous seul.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Import custom uploader files</source>
        <translation>Importer des fichiers d’envoi personnalisé</translation>
    </message>
    <message>
        <source>Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)</source>
        <translation>Fichiers d’envoi personnalisé (*.sxcu);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (active)</translation>
    </message>
    <message>
        <source>Some files in the folder could not be read:</source>
        <translation>Certains fichiers du dossier n’ont pas pu être lus&#xa0;:</translation>
    </message>
    <message>
        <source>.

Replace it?</source>
        <translation>.

La remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importé&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Kept as they were: %1</source>
        <translation>Gardés tels quels&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Refused:
%1</source>
        <translation>Refusé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>Test not started: %1</source>
        <translation>Test non lancé&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Sending a small test picture to %1...</source>
        <translation>Envoi d’une petite image de test à&#xa0;%1…</translation>
    </message>
    <message>
        <source>Test upload failed: %1</source>
        <translation>L’envoi de test a échoué&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Test upload worked: %1</source>
        <translation>L’envoi de test a réussi&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Test upload failed: not enough memory</source>
        <translation>L’envoi de test a échoué&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <source>Test upload failed: internal error (%1)</source>
        <translation>L’envoi de test a échoué&#xa0;: erreur interne (%1)</translation>
    </message>
    <message>
        <source>Test upload failed: internal error</source>
        <translation>L’envoi de test a échoué&#xa0;: erreur interne</translation>
    </message>
    <message>
        <source>Remove %1 and its stored secrets?</source>
        <translation>Retirer&#xa0;%1 et ses secrets enregistrés&#xa0;?</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 retiré.</translation>
    </message>
</context>
</TS>
